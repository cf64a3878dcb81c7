#include "programmer/process_runner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QStringDecoder>
#include <QWindow>
#include <functional>
#include <utility>

#include "catalog/catalog_db.h"
#include "catalog/chip_signature.h"
#include "programmer/avrdude_text.h"
#include "programmer/command_line.h"
#include "programmer/output_window.h"
#include "programmer/run_record.h"
#include "shell/find_control.h"

namespace avrpilot {

namespace {

// Switched in this order; the selection lists, path lists and menus are never locked.
constexpr const char* kOperationButtons[] = {
    "载入FALSH按钮",  "写FALSH按钮",    "读FALSH按钮",    "校验FALSH按钮", "重载FALSH按钮",
    "复位MCU按钮",    "编辑按钮",       "载入EEPROM按钮", "写EEPROM按钮",  "读EEPROM按钮",
    "校验EEPROM按钮", "重载EEPROM按钮", "擦除按钮",       "自动编程按钮",  "校验按钮",
    "读取按钮",       "退出按钮",
};
constexpr const char* kOptionBoxes[] = {
    "重载文件选择框",     "擦除芯片选择框",   "检查片空选择框",   "编程Flash选择框",
    "编程EEProm选择框",   "校验Flash选择框",  "校验EEProm选择框", "加密选择框",
    "校验芯片ID码选择框", "内部RC校准选择框", "配置熔丝选择框",   "设置序列号选择框",
    "轮询选择框",
};

// Output is handed on to listeners in pieces of at most this many characters, however much one
// step reads.
constexpr qsizetype kPieceChars = 1023;

std::vector<QAbstractButton*> FindButtons(const QWidget& window, const auto& names) {
    std::vector<QAbstractButton*> buttons;
    for (const char* name : names)
        buttons.push_back(FindControl<QAbstractButton>(window, QString::fromUtf8(name)));
    return buttons;
}

void SetDisabled(const std::vector<QAbstractButton*>& controls, bool disabled) {
    for (QAbstractButton* control : controls) control->setDisabled(disabled);
}

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::ContextMenu:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

RunOutcome RefusedOutcome() {
    RunOutcome outcome;
    outcome.end = RunEnd::Refused;
    return outcome;
}

}  // namespace

// While a child runs, the windows keep painting and output streams in, but user input goes
// nowhere except into the output window, whose 取消 is the one way to end a run that hangs.
class RunInputGuard : public QObject {
public:
    explicit RunInputGuard(QWidget& allowed) : allowed_(allowed) {}

    void Engage() { qApp->installEventFilter(this); }
    void Release() { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Shortcut || type == QEvent::ShortcutOverride)
            return QGuiApplication::focusWindow() != allowed_.windowHandle();
        // Only what comes from the window system is held back; the program's own events pass.
        if (!event->spontaneous() || !IsUserInput(type)) return false;
        if (auto* window = qobject_cast<QWindow*>(receiver))
            return window != allowed_.windowHandle();
        if (auto* widget = qobject_cast<QWidget*>(receiver)) return widget->window() != &allowed_;
        return false;
    }

private:
    QWidget& allowed_;
};

ProcessRunner::ProcessRunner(QWidget& mainWindow, AppContext& context)
    : context_(context),
      commandLine_(FindControl<QLineEdit>(mainWindow, QStringLiteral("命令行"))),
      progress_(FindControl<QProgressBar>(mainWindow, QStringLiteral("进度条1"))),
      operationButtons_(FindButtons(mainWindow, kOperationButtons)),
      optionBoxes_(FindButtons(mainWindow, kOptionBoxes)),
      output_(std::make_unique<OutputWindow>()),
      inputGuard_(std::make_unique<RunInputGuard>(*output_)) {
    connect(output_.get(), &OutputWindow::closed, this, [this] {
        if (running()) EndChild();
    });
    killTimer_.setSingleShot(true);
    killTimer_.setInterval(kKillAfterMs);
    connect(&killTimer_, &QTimer::timeout, this, [this] {
        if (child_) child_->kill();
    });
    runTimer_.setInterval(kRunTimerMs);
    connect(&runTimer_, &QTimer::timeout, this, &ProcessRunner::OnRunTimer);
}

ProcessRunner::~ProcessRunner() = default;

void ProcessRunner::RequestRun(const QString& operationPart, RunCompletion done) {
    if (context_.state.runRequested && requestedDone_)
        endedRuns_.emplace_back(std::move(requestedDone_), RefusedOutcome());
    commandLine_->setText(operationPart);
    requestedDone_ = std::move(done);
    context_.state.runRequested = true;
    WakeRunTimer();
}

void ProcessRunner::RequestLockedRun(const QString& operationPart, int logNumber,
                                     RunCompletion done) {
    context_.state.pendingLogNumber = logNumber;
    DisableOperationButtons();
    DisableOptionBoxes();
    RequestRun(operationPart, std::move(done));
}

void ProcessRunner::DisableOperationButtons() {
    SetDisabled(operationButtons_, true);
    interlockEngaged_ = true;
    WakeRunTimer();
}

void ProcessRunner::DisableOptionBoxes() {
    SetDisabled(optionBoxes_, true);
    interlockEngaged_ = true;
    WakeRunTimer();
}

bool ProcessRunner::HasWork() const {
    const AppState& state = context_.state;
    return state.runRequested || state.pendingLogNumber != 0 || interlockEngaged_ ||
           !endedRuns_.empty();
}

// The timer ticks only while a tick has something to do, so the idle program never wakes.
void ProcessRunner::WakeRunTimer() {
    if (!runTimer_.isActive() && !running() && HasWork()) runTimer_.start();
}

void ProcessRunner::EnableOptionBoxes() { SetDisabled(optionBoxes_, false); }
void ProcessRunner::EnableOperationButtons() { SetDisabled(operationButtons_, false); }

void ProcessRunner::OnRunTimer() {
    context_.log.LogMessage(context_.state.pendingLogNumber);
    context_.state.pendingLogNumber = 0;
    HandOverOutcomes();
    RunPendingCommand();
    if (!HasWork()) runTimer_.stop();
}

// Each requester learns how its run ended once the log shows it; a requester may request its
// next run from here, and this tick takes it.
void ProcessRunner::HandOverOutcomes() {
    for (auto& [done, outcome] : std::exchange(endedRuns_, {}))
        if (done) done(outcome);
}

void ProcessRunner::RunPendingCommand() {
    AppState& state = context_.state;
    if (!state.runRequested) {
        // The 30 controls are touched only when something has locked them; that done, the
        // tick finds no work left and the timer stops.
        if (interlockEngaged_) {
            EnableOptionBoxes();
            EnableOperationButtons();
            interlockEngaged_ = false;
        }
        return;
    }
    state.runRequested = false;
    RunCompletion done = std::exchange(requestedDone_, {});
    // The run is one step: no tick may start a second run from inside a warning box or while
    // the child runs.
    runTimer_.stop();
    if (RefuseQuotedProgramPath()) {
        state.pendingLogNumber = 2;  // the next tick logs "失败！" and unlocks the controls
        endedRuns_.emplace_back(std::move(done), RefusedOutcome());
        WakeRunTimer();
        return;
    }
    WarnAboutOversizedImages();
    output_->Open();
    progress_->setValue(0);
    const QString command = ComposeCommandLine();
    RunOutcome outcome = RunChildProcess(command, output_->outputBox());
    ReportRun(command, outcome);
    state.pendingLogNumber = RunLogNumber(outcome);
    endedRuns_.emplace_back(std::move(done), std::move(outcome));
    WakeRunTimer();
}

void ProcessRunner::ReportRun(const QString& commandLine, const RunOutcome& outcome) {
    const QString line = OutcomeLine(outcome);
    const QString hint = HintFor(outcome);
    if (!outcome.succeeded()) output_->KeepOpen();
    output_->ShowOutcome(line, hint);
    output_->SetRunActive(false);
    progress_->setValue(outcome.succeeded() ? 100 : 0);
    const QString output =
        outcome.end == RunEnd::NotStarted ? QStringLiteral("创建进程失败") : outcome.output;
    AppendRunRecord(
        RunRecordPath(context_.settings.SettingsPath()),
        FormatRunRecord({QDateTime::currentDateTime(), commandLine, output, line, hint}));
}

QString ProcessRunner::HintFor(const RunOutcome& outcome) {
    HintContext hints;
    hints.chipsWithSignature = [this](const QString& signature) {
        const std::optional<ChipSignature> wanted = SignatureFromChipId(signature);
        CatalogDb catalog(context_.state.runFolder, context_.services);
        if (!wanted || !catalog.OpenCatalog()) return QStringList();
        const auto chips = catalog.ReadCatalogChips();
        catalog.CloseCatalog();
        return chips ? ModelsOf(ChipsWithSignature(*chips, *wanted)) : QStringList();
    };
#ifdef Q_OS_LINUX
    hints.onLinux = true;
#else
    hints.onLinux = false;
#endif
    return RunHint(outcome, hints);
}

// A run folder whose path holds a double quote would split the program path into several
// arguments; every run, erase and fuse writes included, is refused then.
bool ProcessRunner::RefuseQuotedProgramPath() {
    const QString program = AvrdudeProgramPath(context_.state.runFolder);
    if (!PathChangesArguments(program)) return false;
    context_.services.messageBox(QuotedPathRefusalText(program), kStyleErrorOk,
                                 QStringLiteral("文件出错"));
    return true;
}

void ProcessRunner::WarnAboutOversizedImages() {
    const AppState& state = context_.state;
    if (state.flashStats.used > state.flashSize) {
        context_.services.messageBox(
            QStringLiteral("FALSH文件写入出错!\r\n请检查FALSH文件和芯片型号"), kStyleErrorOk,
            QStringLiteral("文件出错"));
    }
    if (state.eepromStats.used > state.eepromSize) {
        context_.services.messageBox(
            QStringLiteral("EEPROM文件出错!\r\n请检查EEPROM文件和芯片型号"), kStyleErrorOk,
            QStringLiteral("文件出错"));
    }
}

QString ProcessRunner::ComposeCommandLine() {
    commandLine_->setText(
        avrpilot::ComposeCommandLine(CommandValuesOf(context_.state), commandLine_->text()));
    return commandLine_->text();
}

// Moves the child's output into the box one step at a time. QProcess empties the pipe as soon as
// the child writes; a step takes what it holds, up to a bound, decodes it, and shows a bounded
// share of it in one insertion, so the box
// is laid out once per step and the windows repaint between steps however fast the child
// writes. Steps come at most every kStepIntervalMs, so a flood arrives in few, large steps.
// What waits to be shown is bounded as the box is: when more arrives than the box keeps, the
// box starts again under the line that says earlier output was dropped. The run's loop ends
// once the child has ended and everything it wrote is read and shown.
class OutputPump {
public:
    // shown is called once a step with the text read, after the step's insertion.
    OutputPump(QProcess& child, QPlainTextEdit& target, QEventLoop& loop,
               std::function<void(const QString&)> shown)
        : child_(child), target_(target), loop_(loop), shown_(std::move(shown)) {
        sinceStep_.start();
    }

    void OnOutput() { Schedule(); }
    void OnFinished() {
        finished_ = true;
        Schedule();
    }
    void DrainAll() {
        for (QString text = ReadAvailable(); !text.isEmpty(); text = ReadAvailable()) {
            ShowQueued(queued_.size());
            shown_(text);
        }
        ShowQueued(queued_.size());
    }

private:
    static constexpr int kStepIntervalMs = 15;
    // One step's reading and its insertion and layout stay well inside the 50 ms between two
    // repaints, and still take the output far faster than avrdude writes it.
    static constexpr qint64 kStepBytes = 1024 * 1024;
    static constexpr qsizetype kStepChars = 256 * 1024;

    void Schedule() {
        if (scheduled_) return;
        scheduled_ = true;
        const int wait = std::max<int>(0, kStepIntervalMs - int(sinceStep_.elapsed()));
        QTimer::singleShot(wait, &loop_, [this] { Step(); });
    }
    void Step() {
        scheduled_ = false;
        sinceStep_.start();
        const QString text = ReadAvailable();
        ShowQueued(kStepChars);
        if (!text.isEmpty()) shown_(text);
        if (child_.bytesAvailable() > 0 || !queued_.isEmpty())
            Schedule();
        else if (finished_)
            loop_.quit();
    }
    QString ReadAvailable() {
        const QString text = decoder_.decode(child_.read(kStepBytes));
        queued_ += text;
        if (queued_.size() > kOutputKeptChars) {
            // All the box holds would give way: it starts again with the last whole lines.
            const qsizetype from = queued_.indexOf(u'\n', queued_.size() - kOutputKeptChars);
            queued_.remove(0, from < 0 ? queued_.size() - kOutputKeptChars : from + 1);
            restart_ = true;
        }
        return text;
    }
    void ShowQueued(qsizetype most) {
        if (restart_) {
            // Emptying a full box is a step's work of its own.
            target_.setPlainText(kOutputDroppedLine);
            restart_ = false;
            if (most < queued_.size()) return;
        }
        if (queued_.isEmpty()) return;
        const qsizetype n = std::min(most, queued_.size());
        AppendRunOutput(target_, n == queued_.size() ? queued_ : queued_.first(n));
        queued_.remove(0, n);
    }

    QProcess& child_;
    QPlainTextEdit& target_;
    QEventLoop& loop_;
    std::function<void(const QString&)> shown_;
    // One decoder for the whole run, so a character split between two reads stays whole.
    QStringDecoder decoder_{QStringDecoder::System};
    QString queued_;  // read, not yet shown
    bool restart_ = false;
    QElapsedTimer sinceStep_;
    bool scheduled_ = false;
    bool finished_ = false;
};

RunOutcome ProcessRunner::RunChildProcess(const QString& commandLine, QPlainTextEdit& target) {
    target.clear();
    RunOutcome outcome;
    const ChildCommand command = SplitCommandLine(commandLine);
    emit runStarted(commandLine);

    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    QEventLoop loop;
    RunTranscript transcript;
    ProgressMarks marks;
    OutputPump pump(child, target, loop, [&](const QString& text) {
        transcript.Append(text);
        // Once a step: the bar repaints itself at once on every change of its value.
        if (marks.Feed(text)) progress_->setValue(marks.percent());
        EmitInPieces(text);
    });
    connect(&child, &QProcess::readyReadStandardOutput, &loop, [&] { pump.OnOutput(); });
    connect(&child, &QProcess::finished, &loop, [&] { pump.OnFinished(); });

    if (!command.program.isEmpty())
        child.start(command.program, command.arguments, QIODevice::ReadOnly);
    if (command.program.isEmpty() || !child.waitForStarted(-1)) {
        target.setPlainText(QStringLiteral("创建进程失败"));
        emit runFinished();
        return outcome;
    }

    child_ = &child;
    cancelled_ = false;
    output_->SetRunActive(true);
    inputGuard_->Engage();
    loop.exec();
    inputGuard_->Release();
    killTimer_.stop();
    // The loop ends early only when the program is being ended during the run: the child goes
    // with it, and what it wrote until then is still shown.
    if (child.state() != QProcess::NotRunning) {
        cancelled_ = true;
        child.kill();
        child.waitForFinished(-1);
    }
    pump.DrainAll();
    child_ = nullptr;
    outcome.output = transcript.Text();
    if (cancelled_)
        outcome.end = RunEnd::Cancelled;
    else if (child.exitStatus() == QProcess::CrashExit)
        outcome.end = RunEnd::Crashed;
    else {
        outcome.end = RunEnd::Exited;
        outcome.exitCode = child.exitCode();
    }
    emit runFinished();
    return outcome;
}

void ProcessRunner::EmitInPieces(const QString& text) {
    for (qsizetype at = 0; at < text.size();) {
        qsizetype n = std::min(kPieceChars, text.size() - at);
        // A piece never ends inside a character that takes two UTF-16 units.
        if (at + n < text.size() && text[at + n - 1].isHighSurrogate()) --n;
        emit outputReceived(text.mid(at, n));
        at += n;
    }
}

void ProcessRunner::EndChild() {
    if (!child_) return;
    cancelled_ = true;
#ifdef Q_OS_WIN
    // terminate() posts WM_CLOSE, which a console program such as avrdude.exe never reads.
    child_->kill();
#else
    child_->terminate();
    killTimer_.start();
#endif
}

}  // namespace avrpilot
