#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace avrpilot {

class OutputFeed;

// The output box keeps the last this many characters of a run; older lines give way to one
// line that says so, so a run that prints without end cannot exhaust memory.
constexpr int kOutputKeptChars = 2 * 1024 * 1024;
QString OutputDroppedLine();

// The longest line the box lays out. The box lays out a whole line again each time text is added
// to its end, so output that never ends its line would cost the square of its length, and its
// trimming drops whole lines only, so it would never trim. A longer line goes on in the next
// line of the view; 512 characters are several widths of the box, and keep what the lines in
// view cost to lay out and paint again small. Only the view breaks it: the run record and the
// run's outcome keep the text as avrdude wrote it.
constexpr int kOutputViewLineChars = 512;

// The text with a line break put in wherever a line, counted on from the lineSoFar characters
// the box's last line already holds, would grow past mostChars. A character made of two UTF-16
// units is never split, so such a line may hold one unit more.
QString BreakOverlongLines(const QString& text, qsizetype lineSoFar,
                           qsizetype mostChars = kOutputViewLineChars);

// Appends run output at the end of the box in one insertion, with overlong lines broken. The
// view follows the end unless the user has scrolled away from it.
void AppendRunOutput(QPlainTextEdit& box, const QString& text, int keptChars = kOutputKeptChars);

// The window that shows the output of each avrdude run. It closes itself a fixed time after it
// was opened; when that time falls inside a run it closes as soon as the run is over. After a
// failed run it stays open.
class OutputWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCloseAfterMs = 10000;

    explicit OutputWindow(int closeAfterMs = kCloseAfterMs);
    ~OutputWindow() override;
    void SetCloseInterval(int closeAfterMs) { closeTimer_.setInterval(closeAfterMs); }

    // Shows the window at its place, or reuses it when it is still open, with an empty output
    // box and the close time counted afresh.
    void Open();

    // While a run is active the close time only marks the window for closing at the run's end.
    void SetRunActive(bool active);
    // Keeps the window open with its text until 取消 or the next run: a failed run's output is
    // the one place that says what went wrong.
    void KeepOpen();
    // Run output for the box, shown in bounded steps (OutputFeed).
    void AppendOutput(const QString& text);
    // Puts the program's own closing line, and a hint when there is one, under the output,
    // after all of the output still waiting to be shown.
    void ShowOutcome(const QString& line, const QString& hint);
    // Says over the output that avrdude has stopped getting anywhere, and puts the focus on
    // 取消; an empty text takes the message away.
    void ShowStall(const QString& text);
    // Shows or takes away the button that repeats a run the chip did not answer at slower
    // ISP clocks.
    void OfferSlowerRetry(bool offered);

    QPlainTextEdit& outputBox() { return *output_; }
    // Milliseconds until the window closes by itself; -1 when that time is not running.
    int closeTimeRemainingMs() const { return closeTimer_.remainingTime(); }

signals:
    // The window was closed by the user (取消 or the window frame) or by its close time.
    void closed();
    // The user asked for the failed run again at slower ISP clocks.
    void slowerRetryClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void OnCloseTimer();

    QPlainTextEdit* output_ = nullptr;
    std::unique_ptr<OutputFeed> feed_;
    QLabel* stall_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* slowerRetry_ = nullptr;
    QTimer closeTimer_;
    bool runActive_ = false;
    bool closeDue_ = false;
};

}  // namespace avrpilot
