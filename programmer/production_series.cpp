#include "programmer/production_series.h"

#include "run/avrdude_text.h"
#include "run/command_line.h"
#include "run/read_files.h"
#include "run/run_scheduler.h"

namespace avrpilot {

ProductionSeries::ProductionSeries(RunScheduler& runner, std::function<void()> autoProgram,
                                   QObject* parent)
    : QObject(parent), runner_(runner), autoProgram_(std::move(autoProgram)) {
    timer_.setSingleShot(true);
    timer_.setInterval(kPollIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &ProductionSeries::Poll);
}

ProductionSeries::~ProductionSeries() = default;

void ProductionSeries::AutoProgramEnded(const RunOutcome& outcome, bool polling) {
    const bool good = RunLogNumber(outcome) == kLogDone;
    if (phase_ == Phase::Programming) {
        if (good) {
            ++passes_;
            Wait(Phase::WaitingForRemoval);
        } else {
            ++failures_;
            Stop();
        }
        emit changed();
        return;
    }
    // A series begins with a good auto program while 轮询 is ticked.
    if (phase_ != Phase::Idle || !polling || !good) return;
    passes_ = 1;
    failures_ = 0;
    Wait(Phase::WaitingForRemoval);
    emit changed();
}

void ProductionSeries::Stop() {
    timer_.stop();
    if (phase_ == Phase::Idle) return;
    phase_ = Phase::Idle;
    emit changed();
}

void ProductionSeries::Wait(Phase phase) {
    phase_ = phase;
    timer_.start();
}

void ProductionSeries::Poll() {
    if (phase_ != Phase::WaitingForRemoval && phase_ != Phase::WaitingForChip) return;
    folder_ = std::make_shared<ReadFolder>();
    if (!folder_->Problem().isEmpty()) {
        Stop();
        return;
    }
    // No -F of its own: a socket without a chip fails at programming mode either way.
    runner_.RequestQuietRun(
        RunSequence(ReadMemoryItem(QStringLiteral("signature"),
                                   folder_->File(QStringLiteral("signature.txt")))),
        [this, folder = folder_](const RunOutcome& outcome) { OnPolled(outcome); });
}

void ProductionSeries::OnPolled(const RunOutcome& outcome) {
    if (phase_ == Phase::Idle) return;
    // 取消, or another operation took the run's place.
    if (outcome.end == RunEnd::Cancelled || outcome.end == RunEnd::Refused) {
        Stop();
        return;
    }
    const bool chipAnswers = RunLogNumber(outcome) == kLogDone;
    if (phase_ == Phase::WaitingForRemoval) {
        Wait(chipAnswers ? Phase::WaitingForRemoval : Phase::WaitingForChip);
    } else if (!chipAnswers) {
        Wait(Phase::WaitingForChip);
    } else {
        phase_ = Phase::Programming;
        emit changed();
        // Out of the tick that handed this outcome over, so the auto program's own start
        // message is logged by the next one as after a click.
        QTimer::singleShot(0, this, [this] {
            if (phase_ != Phase::Programming) return;
            autoProgram_();
            // Refused before anything ran (its message said why): the series cannot go on.
            if (!runner_.runRequested() && !runner_.running()) {
                ++failures_;
                Stop();
            }
        });
    }
}

}  // namespace avrpilot
