#include "run/stall_watch.h"

#include "run/avrdude_text.h"

namespace avrpilot {

namespace {

// A line this long without its end is output all the same.
constexpr qsizetype kLongestLine = 4096;

}  // namespace

StallWatch::StallWatch(Clock clock) : clock_(std::move(clock)) { Start(); }

void StallWatch::SetLimits(qint64 phaseMs, qint64 otherMs) {
    phaseLimitMs_ = phaseMs;
    otherLimitMs_ = otherMs;
}

void StallWatch::Start() {
    lastProgress_ = clock_();
    partial_.clear();
}

void StallWatch::Feed(QStringView piece, bool progressed) {
    if (progressed) lastProgress_ = clock_();
    partial_ += piece;
    qsizetype from = 0;
    for (qsizetype end = partial_.indexOf(u'\n'); end >= 0; end = partial_.indexOf(u'\n', from)) {
        TakeLine(QStringView(partial_).mid(from, end - from));
        from = end + 1;
    }
    partial_.remove(0, from);
    if (partial_.size() > kLongestLine) {
        lastProgress_ = clock_();
        partial_.clear();
    }
}

void StallWatch::TakeLine(QStringView line) {
    line = line.trimmed();
    // A progress bar's line counts by its marks alone: avrdude ends the bar of a phase it
    // could not finish when it gives up waiting, which is no progress.
    if (line.isEmpty() || line.startsWith(QLatin1String("Reading |")) ||
        line.startsWith(QLatin1String("Writing |")) || IsNoAnswerLine(line))
        return;
    lastProgress_ = clock_();
}

}  // namespace avrpilot
