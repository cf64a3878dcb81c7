#include "run/run_scheduler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <algorithm>
#include <memory>

#include "run/avrdude_run.h"
#include "run/run_record.h"

namespace avrpilot {

namespace {

// Output is handed on to listeners in pieces of at most this many characters.
constexpr qsizetype kPieceChars = 1023;

// What stands for the output of an avrdude that could not be started.
constexpr const char* kNotStartedOutput = QT_TRANSLATE_NOOP("RunScheduler", "创建进程失败");

RunOutcome RefusedOutcome(const QString& problem = {}) {
    RunOutcome outcome;
    outcome.end = RunEnd::Refused;
    outcome.problem = problem;
    return outcome;
}

// Whether the sequence goes on after this run: only a run the log would call "完成！".
bool RunLetsSequenceGoOn(const RunOutcome& outcome) { return RunLogNumber(outcome) == kLogDone; }

bool ChipDidNotAnswer(const RunOutcome& outcome) {
    return RunLogNumber(outcome) == kLogProgrammingModeFailed;
}

}  // namespace

// The operation taken from a request: its steps, the step it is at, and its running avrdude.
struct RunScheduler::Operation {
    RunSequence sequence;
    RunCompletion done;
    size_t next = 0;
    bool started = false;  // the output window has been opened for it
    bool abandoned = false;
    AvrdudeRun* run = nullptr;  // deleted later: it may be inside one of its own signals
    bool quiet = false;         // RequestQuietRun
    int logNumber = 0;          // RequestLockedRun's start message
    ProgressMarks marks;
    RunOutcome last;  // of the last run that ended
    QString stallNote;  // of the running avrdude, once it has been seen stalled
    int stallSeconds = 0;
    bool stallShown = false;
    CommandPart lastPart;    // of the run that started last
    size_t lastStep = 0;     // the index of its step
    QString lastEntry;       // the speed list entry it was given; empty: none
    bool autoSpeed = false;  // that entry came from 自动
    QString lastReason;      // the last reason 自动 gave, logged once
    // A slower entry that answered (or is being tried): kept for the rest of the operation.
    std::optional<QString> speedOverride;
    QStringList slowerLeft;  // the entries still to try for the run the chip did not answer
    bool walking = false;    // that run is being tried at slower entries
    bool walked = false;     // the slower entries have had their one try
    QString retryNote;       // shown once the output window has opened for the retry
};

namespace {

// The clock the stall watch measures with unless told otherwise.
StallWatch::Clock SteadyClock() {
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return [started] { return started->elapsed(); };
}

}  // namespace

RunScheduler::RunScheduler(RunView& view, RunEnvironment environment, QObject* parent)
    : QObject(parent),
      view_(view),
      environment_(std::move(environment)),
      stallWatch_(SteadyClock()) {
    runTimer_.setInterval(kRunTimerMs);
    connect(&runTimer_, &QTimer::timeout, this, &RunScheduler::OnRunTimer);
    stallTimer_.setInterval(StallCheckIntervalMs());
    connect(&stallTimer_, &QTimer::timeout, this, &RunScheduler::OnStallCheck);
}

void RunScheduler::SetStallLimits(qint64 phaseMs, qint64 otherMs) {
    stallWatch_.SetLimits(phaseMs, otherMs);
    stallTimer_.setInterval(StallCheckIntervalMs());
}

void RunScheduler::SetStallClock(StallWatch::Clock clock) {
    StallWatch watch(std::move(clock));
    watch.SetLimits(stallWatch_.LimitMs(true), stallWatch_.LimitMs(false));
    stallWatch_ = std::move(watch);
}

// Often enough that the limit is not overrun by much, rarely enough to cost nothing.
int RunScheduler::StallCheckIntervalMs() const {
    const qint64 shortest = std::min(stallWatch_.LimitMs(true), stallWatch_.LimitMs(false));
    return int(std::clamp<qint64>(shortest / 20, 10, 1000));
}

RunScheduler::~RunScheduler() { Abandon(); }

bool RunScheduler::running() const { return operation_ && operation_->run; }

void RunScheduler::RequestRun(RunSequence sequence, RunCompletion done) {
    if (request_ && request_->done)
        endedRuns_.emplace_back(std::move(request_->done), RefusedOutcome());
    view_.ShowCommandText(sequence.RequestText());
    request_ = Request{std::move(sequence), std::move(done)};
    WakeRunTimer();
}

void RunScheduler::RequestQuietRun(RunSequence sequence, RunCompletion done) {
    RequestRun(std::move(sequence), std::move(done));
    request_->quiet = true;
}

void RunScheduler::RequestLockedRun(RunSequence sequence, int logNumber, RunCompletion done) {
    pendingLogNumber_ = logNumber;
    view_.SetControlsLocked(true);
    interlockEngaged_ = true;
    RequestRun(std::move(sequence), std::move(done));
    request_->logNumber = logNumber;
}

void RunScheduler::RetrySlower() {
    if (!retry_ || operation_ || request_) return;
    Retry retry = std::move(*retry_);
    retry_.reset();
    view_.OfferSlowerRetry(false);
    // The retry is the same operation again: its start message opens the line its outcome ends,
    // after the failure's own outcome if that is still to be logged.
    if (retry.logNumber != 0) {
        if (pendingLogNumber_ != 0) view_.LogMessage(pendingLogNumber_);
        pendingLogNumber_ = retry.logNumber;
    }
    view_.SetControlsLocked(true);
    interlockEngaged_ = true;
    RequestRun(std::move(retry.rest), std::move(retry.done));
    request_->slowerSpeeds = std::move(retry.slowerSpeeds);
    request_->logNumber = retry.logNumber;
}

void RunScheduler::Cancel() {
    if (running()) operation_->run->Cancel();
}

void RunScheduler::Abandon() {
    if (!running()) return;
    operation_->abandoned = true;
    operation_->run->Abandon();
}

bool RunScheduler::HasWork() const {
    return request_ || pendingLogNumber_ != 0 || interlockEngaged_ || !endedRuns_.empty();
}

// The timer ticks only while a tick has something to do, so the idle program never wakes.
void RunScheduler::WakeRunTimer() {
    if (!runTimer_.isActive() && !operation_ && HasWork()) runTimer_.start();
}

void RunScheduler::OnRunTimer() {
    if (pendingLogNumber_ != 0) view_.LogMessage(pendingLogNumber_);
    pendingLogNumber_ = 0;
    HandOverOutcomes();
    if (request_) {
        TakeRequest();
    } else if (interlockEngaged_) {
        // The controls are touched only when something has locked them.
        view_.SetControlsLocked(false);
        interlockEngaged_ = false;
    }
    if (!HasWork() || operation_) runTimer_.stop();
}

// Each requester learns how its operation ended once the log shows it; a requester may request
// its next run from here, and this tick takes it.
void RunScheduler::HandOverOutcomes() {
    for (auto& [done, outcome] : std::exchange(endedRuns_, {}))
        if (done) done(outcome);
}

void RunScheduler::TakeRequest() {
    Request request = std::move(*request_);
    request_.reset();
    operation_ = std::make_unique<Operation>();
    operation_->sequence = std::move(request.sequence);
    operation_->done = std::move(request.done);
    operation_->quiet = request.quiet;
    operation_->logNumber = request.logNumber;
    operation_->last.end = RunEnd::Exited;
    operation_->last.exitCode = 0;
    if (retry_) {
        retry_.reset();
        view_.OfferSlowerRetry(false);
    }
    if (!request.slowerSpeeds.isEmpty()) {
        operation_->slowerLeft = std::move(request.slowerSpeeds);
        operation_->speedOverride = operation_->slowerLeft.takeFirst();
        operation_->walking = true;
        operation_->walked = true;
        operation_->retryNote = RetryNote(*operation_->speedOverride);
    }
    // The operation is one step: no tick may start a second one while it runs.
    runTimer_.stop();
    NextStep();
}

void RunScheduler::NextStep() {
    const std::vector<RunSequence::Step>& steps = operation_->sequence.steps();
    while (operation_->next < steps.size()) {
        const RunSequence::Step& step = steps[operation_->next++];
        if (step.work) {
            const QString problem = step.work();
            if (problem.isEmpty()) continue;
            RunOutcome failed = operation_->last;
            failed.end = RunEnd::StepFailed;
            failed.problem = problem;
            view_.ShowRunEnd(problem, {}, false);
            EndOperation(std::move(failed));
            return;
        }
        operation_->lastPart = step.part ? *step.part : step.makePart();
        operation_->lastStep = operation_->next - 1;
        StartRun(operation_->lastPart);
        return;
    }
    EndOperation(operation_->last);
}

std::optional<RunSpeed> RunScheduler::AutoSpeedNow() const {
    return environment_.autoSpeed ? environment_.autoSpeed() : std::nullopt;
}

CommandValues RunScheduler::ValuesForNextRun() const {
    CommandValues values = environment_.values();
    if (values.speedOption.isEmpty()) {
        values.speedText.clear();
    } else if (values.speedText == kAutoSpeedEntry) {
        const std::optional<RunSpeed> chosen = AutoSpeedNow();
        values.speedText = chosen ? chosen->entry : QString();
    }
    return values;
}

QString RunScheduler::SettleSpeed(CommandValues& values) {
    Operation& operation = *operation_;
    operation.autoSpeed = false;
    QString reason;
    if (values.speedOption.isEmpty()) {
        values.speedText.clear();
    } else if (operation.speedOverride) {
        values.speedText = *operation.speedOverride;
    } else if (values.speedText == kAutoSpeedEntry) {
        operation.autoSpeed = true;
        const std::optional<RunSpeed> chosen = AutoSpeedNow();
        // Without an entry avrdude keeps its own ISP clock; 自动 never reaches it.
        values.speedText = chosen ? chosen->entry : QString();
        if (chosen && chosen->reason != operation.lastReason) reason = chosen->reason;
        if (chosen) operation.lastReason = chosen->reason;
    }
    operation.lastEntry = values.speedText;
    return reason;
}

void RunScheduler::StartRun(const CommandPart& part) {
    CommandValues values = environment_.values();
    const QString speedReason = SettleSpeed(values);
    if (const QString problem = CommandValuesProblem(values); !problem.isEmpty()) {
        view_.ShowRefusal(problem);
        EndOperation(RefusedOutcome(problem));
        return;
    }
    if (!operation_->started && !operation_->quiet) {
        view_.WarnBeforeRun();
        view_.OperationStarting();
        // From the first run to the operation's end, the steps between runs included.
        view_.SetRunActive(true);
        operation_->started = true;
    }
    if (!operation_->retryNote.isEmpty()) view_.ShowNote(std::exchange(operation_->retryNote, {}));
    if (!speedReason.isEmpty() && !operation_->quiet) {
        view_.LogLine(speedReason);
        view_.ShowNote(speedReason);
    }
    if (!operation_->quiet) view_.SetProgress(0);
    operation_->marks = ProgressMarks();
    const AvrdudeCommand command = ComposeCommand(values, part);
    view_.ShowCommandText(command.text);
    emit runStarted(command.text);

    auto* run = new AvrdudeRun(this);
    operation_->run = run;
    operation_->stallNote.clear();
    stallWatch_.Start();
    stallTimer_.start();
    connect(run, &AvrdudeRun::output, this, &RunScheduler::OnRunOutput);
    connect(run, &AvrdudeRun::finished, this,
            [this, command](const RunOutcome& o) { OnRunFinished(o, command); });
    run->Start(command);
}

void RunScheduler::OnRunOutput(const QString& text) {
    if (operation_->quiet) return;
    view_.ShowOutput(text);
    ProgressMarks& marks = operation_->marks;
    const qint64 advancesBefore = marks.advances();
    // Once a piece: the bar repaints itself at once on every change of its value.
    if (marks.Feed(text)) view_.SetProgress(marks.percent());
    stallWatch_.Feed(text, marks.advances() != advancesBefore);
    // avrdude has got going again.
    if (operation_->stallShown && !stallWatch_.Stalled(marks.inPhase())) {
        operation_->stallShown = false;
        view_.ShowStall({});
    }
    EmitInPieces(text);
}

void RunScheduler::OnStallCheck() {
    if (!running() || operation_->stallShown || operation_->quiet) return;
    const bool inPhase = operation_->marks.inPhase();
    if (!stallWatch_.Stalled(inPhase)) return;
    operation_->stallSeconds = int(stallWatch_.LimitMs(inPhase) / 1000);
    operation_->stallNote = StallText(operation_->stallSeconds);
    operation_->stallShown = true;
    view_.ShowStall(operation_->stallNote);
}

void RunScheduler::OnRunFinished(RunOutcome outcome, const AvrdudeCommand& command) {
    stallTimer_.stop();
    operation_->run->deleteLater();
    operation_->run = nullptr;
    outcome.stalled = !operation_->stallNote.isEmpty();
    if (operation_->stallShown) view_.ShowStall({});
    operation_->stallShown = false;
    if (outcome.end == RunEnd::NotStarted)
        view_.ShowOutput(QCoreApplication::translate("RunScheduler", kNotStartedOutput));
    emit runFinished();
    if (!operation_->quiet) ReportRun(command, outcome);
    operation_->last = outcome;
    // A poll for the next board expects silence while no chip is in: it is never retried.
    const bool mayRetry = !operation_->abandoned && !operation_->quiet && ChipDidNotAnswer(outcome);
    if (mayRetry && RetryAtSlowerSpeed()) return;
    if (operation_->walking && RunLetsSequenceGoOn(outcome)) {
        operation_->walking = false;
        const QString worked = QCoreApplication::translate("RunScheduler", "以 %1 重试成功")
                                   .arg(operation_->lastEntry);
        view_.LogLine(worked);
        view_.ShowNote(worked);
    }
    if (!RunLetsSequenceGoOn(outcome) || operation_->abandoned) {
        if (mayRetry) KeepForRetry();
        EndOperation(outcome);
        return;
    }
    NextStep();
}

bool RunScheduler::RetryAtSlowerSpeed() {
    Operation& operation = *operation_;
    if (!operation.walking) {
        // 自动 tries the slower entries once by itself; a retry the user asked for has its own.
        if (!operation.autoSpeed || operation.walked || !environment_.slowerSpeeds ||
            operation.lastEntry.isEmpty())
            return false;
        operation.slowerLeft = environment_.slowerSpeeds(operation.lastEntry);
        operation.walking = true;
        operation.walked = true;
    }
    if (operation.slowerLeft.isEmpty()) {
        operation.walking = false;
        view_.ShowNote(QCoreApplication::translate("RunScheduler", "更慢的速度芯片也无应答"));
        return false;
    }
    operation.speedOverride = operation.slowerLeft.takeFirst();
    view_.ShowNote(RetryNote(*operation.speedOverride));
    StartRun(operation.lastPart);
    return true;
}

QString RunScheduler::RetryNote(const QString& entry) {
    return QCoreApplication::translate("RunScheduler", "芯片无应答，以 %1 重试......").arg(entry);
}

void RunScheduler::KeepForRetry() {
    const Operation& operation = *operation_;
    if (operation.lastEntry.isEmpty() || !environment_.slowerSpeeds) return;
    const QStringList slower = environment_.slowerSpeeds(operation.lastEntry);
    if (slower.isEmpty()) return;
    Retry retry{RunSequence(operation.lastPart), operation.done, slower, operation.logNumber};
    const std::vector<RunSequence::Step>& steps = operation.sequence.steps();
    for (size_t i = operation.lastStep + 1; i < steps.size(); ++i) {
        const RunSequence::Step& step = steps[i];
        if (step.work)
            retry.rest.Then(step.work);
        else if (step.part)
            retry.rest.Run(*step.part);
        else
            retry.rest.RunMade(step.makePart);
    }
    retry_ = std::move(retry);
    view_.OfferSlowerRetry(true);
}

void RunScheduler::EndOperation(RunOutcome outcome) {
    if (operation_->started) view_.SetRunActive(false);
    if (!operation_->quiet) pendingLogNumber_ = RunLogNumber(outcome);
    endedRuns_.emplace_back(std::move(operation_->done), std::move(outcome));
    operation_.reset();
    WakeRunTimer();
}

QString RunScheduler::HintOf(const AvrdudeCommand& command, const RunOutcome& outcome,
                             TextUse use) const {
    QStringList hints;
    if (const QString hint = RunHint(outcome, environment_.hints, use); !hint.isEmpty())
        hints << hint;
    if (command.signatureCheckSkipped)
        hints << SignatureSkippedNote(outcome.output, environment_.hints, use);
    return hints.join(u'\n');
}

void RunScheduler::ReportRun(const AvrdudeCommand& command, const RunOutcome& outcome) {
    const QString line = OutcomeLine(outcome);
    const QString hint = HintOf(command, outcome, TextUse::Shown);
    // Only a run the log calls "完成！" shows as one: an exit code of 0 after -F let avrdude
    // go on without a chip is no success.
    const bool good = RunLogNumber(outcome) == kLogDone;
    view_.ShowRunEnd(line, hint, good);
    view_.SetProgress(good ? 100 : 0);
    if (!environment_.recordPath) return;
    // The record keeps the program's own lines in their source words, whatever the language.
    const QString output =
        outcome.end == RunEnd::NotStarted ? QString::fromUtf8(kNotStartedOutput) : outcome.output;
    const QString record = environment_.recordPath();
    QStringList notes;
    if (outcome.stalled) notes << StallText(operation_->stallSeconds, TextUse::Kept);
    const WriteOutcome written =
        AppendRunRecord(record, FormatRunRecord({QDateTime::currentDateTime(), command.text, output,
                                                 OutcomeLine(outcome, TextUse::Kept),
                                                 HintOf(command, outcome, TextUse::Kept), notes}));
    // The record is where a failure is looked up later: that it is missing must be seen now.
    if (!written.ok()) view_.ShowRunEnd(RunRecordProblemText(record, written), {}, false);
}

void RunScheduler::EmitInPieces(const QString& text) {
    for (qsizetype at = 0; at < text.size();) {
        qsizetype n = std::min(kPieceChars, text.size() - at);
        // A piece never ends inside a character that takes two UTF-16 units.
        if (at + n < text.size() && text[at + n - 1].isHighSurrogate()) --n;
        emit outputReceived(text.mid(at, n));
        at += n;
    }
}

}  // namespace avrpilot
