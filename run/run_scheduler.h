#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "run/avrdude_text.h"
#include "run/command_line.h"
#include "run/run_outcome.h"
#include "run/run_sequence.h"
#include "run/stall_watch.h"

namespace avrpilot {

class AvrdudeRun;

// What the user sees of the runs: the main window's 命令行, 进度条1, log and locked controls, and
// the output window. The run core tells it; it never decides anything.
class RunView {
public:
    virtual ~RunView() = default;

    virtual void ShowCommandText(const QString& text) = 0;
    // The operation buttons and the option boxes.
    virtual void SetControlsLocked(bool locked) = 0;
    virtual void LogMessage(int number) = 0;
    // The warnings that precede every run (an image larger than the chip).
    virtual void WarnBeforeRun() = 0;
    // A run refused before anything started, with what was wrong.
    virtual void ShowRefusal(const QString& problem) = 0;
    // An operation's first run is about to start: the output window opens empty.
    virtual void OperationStarting() = 0;
    // While avrdude runs, input outside the output window is held back.
    virtual void SetRunActive(bool active) = 0;
    virtual void ShowOutput(const QString& text) = 0;
    virtual void SetProgress(int percent) = 0;
    // A run's own closing line and hint under its output; a failed run keeps the window open.
    virtual void ShowRunEnd(const QString& line, const QString& hint, bool succeeded) = 0;
    // avrdude has stopped getting anywhere: the text says so and offers 取消. Empty when it
    // has got going again or its run has ended.
    virtual void ShowStall(const QString& text) = 0;
    // A line of the program's own under the output of the operation that just ended.
    virtual void ShowNote(const QString& text) = 0;
    // A line of the program's own in the main window's log.
    virtual void LogLine(const QString& /*line*/) {}
    // Whether the output window offers to repeat the failed run at slower ISP clocks.
    virtual void OfferSlowerRetry(bool /*offered*/) {}
};

// The ISP clock a run is given when the speed list says 自动, and why, as the log says it.
struct RunSpeed {
    QString entry;   // the speed list's entry that goes into -B
    QString reason;  // "自动：1 MHz 时钟 → 187.5kHz"
};

// Where the run core takes what it does not own.
struct RunEnvironment {
    std::function<CommandValues()> values;  // read when each run's command is made
    std::function<QString()> recordPath;    // avrdude.log
    HintContext hints;
    // What 自动 gives the run about to start, from the chip's clock as known now; nothing when
    // it gives no entry (avrdude then keeps its own ISP clock).
    std::function<std::optional<RunSpeed>()> autoSpeed{};
    // The speed list's entries slower than entry, fastest first: those tried in turn when the
    // chip did not answer at entry.
    std::function<QStringList(const QString& entry)> slowerSpeeds{};
};

// Runs avrdude for the operations: an operation is requested, the 10 ms run timer takes it on
// its next tick and runs its steps, each run's output streamed to the view, and the tick after
// the operation logs its message ("完成！" only when every step succeeded), unlocks the controls
// and hands the outcome to the completion its requester passed.
class RunScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr int kRunTimerMs = 10;

    RunScheduler(RunView& view, RunEnvironment environment, QObject* parent = nullptr);
    ~RunScheduler() override;

    // Shows the request's first part in 命令行 and lets the next tick run it, leaving the
    // controls and the log alone (erase, fuse write). A request that replaces one not yet
    // taken hands the earlier completion a refused outcome.
    void RequestRun(RunSequence sequence, RunCompletion done = {});
    // The same, after leaving the start message for the next tick and locking the controls.
    void RequestLockedRun(RunSequence sequence, int logNumber, RunCompletion done = {});
    // A run the user does not follow (轮询 asking whether a chip answers, about once a second):
    // it shows only in 命令行; no output window, no log message, no run record, no held input.
    void RequestQuietRun(RunSequence sequence, RunCompletion done);

    // Empties 命令行 (an operation that may be refused before it requests a run).
    void ClearCommandText() { view_.ShowCommandText({}); }
    // A line under the output of the operation that has just ended (told by its completion).
    void ShowNote(const QString& text) { view_.ShowNote(text); }

    // How long avrdude may go without progress before the view is told, inside a progress
    // phase and outside one, and the clock that measures it.
    void SetStallLimits(qint64 phaseMs, qint64 otherMs);
    void SetStallClock(StallWatch::Clock clock);

    // The values the next run's command starts from, with 自动 settled to the entry it would
    // take now: what a window shows of a command before its run starts.
    CommandValues ValuesForNextRun() const;

    // Whether the operation that has just ended failed because the chip did not enter
    // programming mode, and slower entries of the speed list are left to try.
    bool canRetrySlower() const { return retry_.has_value(); }
    // Repeats that operation from its failed run on, trying the slower entries in turn until
    // the chip answers; the rest of the operation runs at the entry that answered. The
    // operation's completion is called again, with the retry's outcome.
    void RetrySlower();

    // 取消 or the output window closed: ends the running avrdude; the operation is cancelled.
    void Cancel();
    // The program ends: the running avrdude is killed at once, its outcome still reported.
    void Abandon();

    bool running() const;
    // Whether the run timer is ticking: only while a request, a pending message, a locked
    // control or an ended operation's outcome waits for a tick.
    bool runTimerActive() const { return runTimer_.isActive(); }
    bool runRequested() const { return request_.has_value(); }
    int pendingLogNumber() const { return pendingLogNumber_; }
    // Nothing requested, running or waiting for a tick.
    bool idle() const { return !HasWork() && !operation_; }

signals:
    void runStarted(const QString& commandLine);
    // Output in pieces of at most 1023 characters, however much one step reads.
    void outputReceived(const QString& text);
    // Each avrdude run (or attempt to start one) of an operation has ended.
    void runFinished();

private:
    struct Request {
        RunSequence sequence;
        RunCompletion done;
        QStringList slowerSpeeds{};  // a retry: the entries to try, in turn, for its first run
        bool quiet = false;
        int logNumber = 0;  // RequestLockedRun's start message
    };
    struct Operation;
    // What a slower retry repeats: the operation from its failed run on.
    struct Retry {
        RunSequence rest;
        RunCompletion done;
        QStringList slowerSpeeds;
        int logNumber = 0;  // the operation's start message, logged again for the retry
    };

    void OnRunTimer();
    void HandOverOutcomes();
    void TakeRequest();
    void NextStep();
    void StartRun(const CommandPart& part);
    // Settles the speed of the next run's values: a retry's entry, or what 自动 gives. The
    // reason 自动 gives when it differs from the one last shown; empty otherwise.
    // The entry and reason 自动 gives now; nothing without a known choice.
    std::optional<RunSpeed> AutoSpeedNow() const;
    QString SettleSpeed(CommandValues& values);
    // After a run the chip did not answer: starts it again at the next slower entry. False
    // when there is none to try.
    bool RetryAtSlowerSpeed();
    // The chip did not answer and the operation ends: what the retry button would repeat.
    void KeepForRetry();
    static QString RetryNote(const QString& entry);
    void OnRunOutput(const QString& text);
    void OnRunFinished(RunOutcome outcome, const AvrdudeCommand& command);
    void EndOperation(RunOutcome outcome);
    void ReportRun(const AvrdudeCommand& command, const RunOutcome& outcome);
    QString HintOf(const AvrdudeCommand& command, const RunOutcome& outcome, TextUse use) const;
    void EmitInPieces(const QString& text);
    bool HasWork() const;
    void WakeRunTimer();
    void OnStallCheck();
    int StallCheckIntervalMs() const;

    RunView& view_;
    RunEnvironment environment_;
    QTimer runTimer_;
    QTimer stallTimer_;  // runs while avrdude does
    StallWatch stallWatch_;
    std::optional<Request> request_;
    std::unique_ptr<Operation> operation_;
    std::optional<Retry> retry_;
    int pendingLogNumber_ = 0;
    bool interlockEngaged_ = false;
    // Completions of operations that ended and wait for the tick after them.
    std::vector<std::pair<RunCompletion, RunOutcome>> endedRuns_;
};

}  // namespace avrpilot
