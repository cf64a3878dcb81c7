#include "app/output_feed.h"

#include <QPlainTextEdit>

#include "app/output_window.h"

namespace avrpilot {

namespace {

// Moves a cut that falls between the two UTF-16 units of one character to after it.
qsizetype WholeCharacterCut(const QString& text, qsizetype at) {
    return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at + 1 : at;
}

}  // namespace

OutputFeed::OutputFeed(QPlainTextEdit& box) : box_(box) {
    stepTimer_.setSingleShot(true);
    connect(&stepTimer_, &QTimer::timeout, this, [this] { ShowStep(kStepChars); });
}

void OutputFeed::Add(const QString& text) {
    queued_ += text;
    if (queued_.size() > kOutputKeptChars) {
        // All the box holds would give way: it starts again with the last whole lines.
        const qsizetype line = queued_.indexOf(u'\n', queued_.size() - kOutputKeptChars);
        const qsizetype from =
            line < 0 ? WholeCharacterCut(queued_, queued_.size() - kOutputKeptChars) : line + 1;
        queued_.remove(0, from);
        restart_ = true;
    }
    if (!stepTimer_.isActive()) ScheduleStep();
}

void OutputFeed::ScheduleStep() {
    const qint64 since = sinceStep_.isValid() ? sinceStep_.elapsed() : kStepIntervalMs;
    if (since >= kStepIntervalMs)
        ShowStep(kStepChars);
    else
        stepTimer_.start(int(kStepIntervalMs - since));
}

void OutputFeed::ShowAll() {
    stepTimer_.stop();
    ShowStep(queued_.size());
}

void OutputFeed::Clear() {
    stepTimer_.stop();
    queued_.clear();
    restart_ = false;
}

void OutputFeed::ShowStep(qsizetype most) {
    sinceStep_.start();
    if (restart_) {
        box_.setPlainText(OutputDroppedLine());
        restart_ = false;
        // Emptying a full box is a step's work of its own.
        if (most < queued_.size()) {
            stepTimer_.start(kStepIntervalMs);
            return;
        }
    }
    if (queued_.isEmpty()) return;
    const qsizetype n = WholeCharacterCut(queued_, std::min(most, queued_.size()));
    AppendRunOutput(box_, n == queued_.size() ? queued_ : queued_.first(n));
    queued_.remove(0, n);
    if (!queued_.isEmpty()) stepTimer_.start(kStepIntervalMs);
}

}  // namespace avrpilot
