#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

namespace avrpilot {

// Notices an avrdude that has stopped getting anywhere. On a line that drops mid-write avrdude
// 7.1 does not end: it repeats that the programmer does not answer every few seconds, or prints
// nothing at all. So progress is a phase header or mark, or any line but such a complaint, and
// the run counts as stalled once there has been none for a while: shorter inside a progress
// phase, where marks come every fraction of a second, longer outside one (an erase, a slow
// programmer's start).
class StallWatch {
public:
    static constexpr qint64 kPhaseLimitMs = 20000;
    static constexpr qint64 kOtherLimitMs = 60000;
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    explicit StallWatch(Clock clock);

    void SetLimits(qint64 phaseMs, qint64 otherMs);
    qint64 LimitMs(bool inPhase) const { return inPhase ? phaseLimitMs_ : otherLimitMs_; }

    // A run starts: its silence is counted from now.
    void Start();
    // A piece of output; progressed when it held a phase header or mark.
    void Feed(QStringView piece, bool progressed);
    // Whether the run has gone the limit without progress.
    bool Stalled(bool inPhase) const { return SilentMs() >= LimitMs(inPhase); }
    qint64 SilentMs() const { return clock_() - lastProgress_; }

private:
    void TakeLine(QStringView line);

    Clock clock_;
    qint64 phaseLimitMs_ = kPhaseLimitMs;
    qint64 otherLimitMs_ = kOtherLimitMs;
    qint64 lastProgress_ = 0;
    QString partial_;  // the line begun and not yet ended
};

}  // namespace avrpilot
