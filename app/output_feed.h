#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QPlainTextEdit;

namespace avrpilot {

// Carries run output into the output box: at once when it comes slowly, as avrdude's does, and
// in steps of bounded size at most every kStepIntervalMs when it floods in, so that the box is
// laid out once per step and the windows repaint between steps however fast the child writes. What
// waits to be shown is bounded as the box is: when more arrives than the box keeps, the box starts
// again under the line that says earlier output was dropped, and the text it would have dropped is
// never laid out at all.
class OutputFeed : public QObject {
public:
    static constexpr int kStepIntervalMs = 15;
    // One step's insertion and layout stay well inside the time between two repaints, and still
    // take the output far faster than avrdude writes it.
    static constexpr qsizetype kStepChars = 256 * 1024;

    explicit OutputFeed(QPlainTextEdit& box);

    void Add(const QString& text);
    // Shows everything still waiting, at once: the run has ended.
    void ShowAll();
    // Forgets what waits: the box has been emptied.
    void Clear();

private:
    void ShowStep(qsizetype most);
    void ScheduleStep();

    QPlainTextEdit& box_;
    QString queued_;  // handed on, not yet shown
    bool restart_ = false;
    QTimer stepTimer_;
    QElapsedTimer sinceStep_;
};

}  // namespace avrpilot
