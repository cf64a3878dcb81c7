#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "run/run_outcome.h"

namespace avrpilot {

class ReadFolder;
class RunScheduler;

// 轮询: after a good auto program the series waits for the next board, asking about once a second
// whether a chip answers (a signature read): first until the chip programmed goes away, then
// until a chip answers again, and then runs the same auto program on it. It goes on until
// Stop (取消, or 轮询 unticked); a failed auto program ends it, its hint on screen.
class ProductionSeries : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 1000;

    ProductionSeries(RunScheduler& runner, std::function<void()> autoProgram,
                     QObject* parent = nullptr);
    ~ProductionSeries() override;

    // Told after every auto program; polling says whether 轮询 is ticked.
    void AutoProgramEnded(const RunOutcome& outcome, bool polling);
    void Stop();

    enum class Phase { Idle, WaitingForRemoval, WaitingForChip, Programming };
    Phase phase() const { return phase_; }
    bool active() const { return phase_ != Phase::Idle; }
    int passes() const { return passes_; }
    int failures() const { return failures_; }
    void SetPollInterval(int ms) { timer_.setInterval(ms); }

signals:
    // The phase or the counts changed.
    void changed();

private:
    void Poll();
    void OnPolled(const RunOutcome& outcome);
    void Wait(Phase phase);

    RunScheduler& runner_;
    std::function<void()> autoProgram_;
    QTimer timer_;
    Phase phase_ = Phase::Idle;
    int passes_ = 0;
    int failures_ = 0;
    std::shared_ptr<ReadFolder> folder_;
};

}  // namespace avrpilot
