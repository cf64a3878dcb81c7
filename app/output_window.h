#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace avrpilot {

// The output box keeps the last this many characters of a run; older lines give way to one
// line that says so, so a run that prints without end cannot exhaust memory.
constexpr int kOutputKeptChars = 2 * 1024 * 1024;
inline const QString kOutputDroppedLine =
    QStringLiteral("……（较早的输出已省略，完整记录见 avrdude.log）……\n");

// Appends run output at the end of the box in one insertion. The view follows the end unless
// the user has scrolled away from it.
void AppendRunOutput(QPlainTextEdit& box, const QString& text, int keptChars = kOutputKeptChars);

// The window that shows the output of each avrdude run. It closes itself a fixed time after it
// was opened; when that time falls inside a run it closes as soon as the run is over. After a
// failed run it stays open.
class OutputWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCloseAfterMs = 10000;

    explicit OutputWindow(int closeAfterMs = kCloseAfterMs);
    void SetCloseInterval(int closeAfterMs) { closeTimer_.setInterval(closeAfterMs); }

    // Shows the window at its place, or reuses it when it is still open, with an empty output
    // box and the close time counted afresh.
    void Open();

    // While a run is active the close time only marks the window for closing at the run's end.
    void SetRunActive(bool active);
    // Keeps the window open with its text until 取消 or the next run: a failed run's output is
    // the one place that says what went wrong.
    void KeepOpen();
    // Puts the program's own closing line, and a hint when there is one, under the output.
    void ShowOutcome(const QString& line, const QString& hint);

    QPlainTextEdit& outputBox() { return *output_; }
    // Milliseconds until the window closes by itself; -1 when that time is not running.
    int closeTimeRemainingMs() const { return closeTimer_.remainingTime(); }

signals:
    // The window was closed by the user (取消 or the window frame) or by its close time.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void OnCloseTimer();

    QPlainTextEdit* output_ = nullptr;
    QTimer closeTimer_;
    bool runActive_ = false;
    bool closeDue_ = false;
};

}  // namespace avrpilot
