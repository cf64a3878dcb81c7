#include "run/avrdude_run.h"

#include <QProcessEnvironment>

#include "run/child_process.h"

namespace avrpilot {

namespace {

// Output is taken in steps at most this often, each of at most this many bytes, so that a
// child writing without pause arrives in few large pieces and the windows repaint between
// them.
constexpr int kStepIntervalMs = 15;
constexpr qint64 kStepBytes = 1024 * 1024;

}  // namespace

AvrdudeRun::AvrdudeRun(QObject* parent) : QObject(parent) {
    child_.setProcessChannelMode(QProcess::MergedChannels);
    child_.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    TieChildToProgram(child_);
    stepTimer_.setSingleShot(true);
    connect(&stepTimer_, &QTimer::timeout, this, &AvrdudeRun::Step);
    killTimer_.setSingleShot(true);
    killTimer_.setInterval(kKillAfterMs);
    connect(&killTimer_, &QTimer::timeout, this, [this] { child_.kill(); });
    connect(&child_, &QProcess::readyReadStandardOutput, this, &AvrdudeRun::OnReadyRead);
    connect(&child_, &QProcess::finished, this, &AvrdudeRun::OnChildFinished);
}

AvrdudeRun::~AvrdudeRun() { Abandon(); }

void AvrdudeRun::Start(const AvrdudeCommand& command) {
    if (!command.program.isEmpty())
        child_.start(command.program, command.arguments, QIODevice::ReadOnly);
    if (command.program.isEmpty() || !child_.waitForStarted(-1)) {
        RunOutcome outcome;
        outcome.end = RunEnd::NotStarted;
        emit finished(outcome);
        return;
    }
    running_ = true;
    cancelled_ = false;
    sinceStep_.start();
    emit started();
}

void AvrdudeRun::Cancel() {
    if (!running_) return;
    cancelled_ = true;
#ifdef Q_OS_WIN
    // terminate() posts WM_CLOSE, which a console program such as avrdude.exe never reads.
    child_.kill();
#else
    child_.terminate();
    killTimer_.start();
#endif
}

void AvrdudeRun::Abandon() {
    if (!running_) return;
    cancelled_ = true;
    child_.kill();
    child_.waitForFinished(-1);
    // waitForFinished has delivered the finished signal, and with it the outcome.
}

void AvrdudeRun::OnReadyRead() {
    if (stepTimer_.isActive()) return;
    stepTimer_.start(std::max<int>(0, kStepIntervalMs - int(sinceStep_.elapsed())));
}

void AvrdudeRun::Step() {
    sinceStep_.start();
    EmitText(decoder_.decode(child_.read(kStepBytes)));
    if (child_.bytesAvailable() > 0) OnReadyRead();
}

void AvrdudeRun::OnChildFinished() {
    // What the child wrote before it ended is read and handed on before the outcome.
    while (child_.bytesAvailable() > 0) EmitText(decoder_.decode(child_.read(kStepBytes)));
    EmitText(decoder_.decode(QByteArray()));
    Finish();
}

void AvrdudeRun::Finish() {
    stepTimer_.stop();
    killTimer_.stop();
    running_ = false;
    RunOutcome outcome;
    outcome.output = transcript_.Text();
    if (cancelled_)
        outcome.end = RunEnd::Cancelled;
    else if (child_.exitStatus() == QProcess::CrashExit)
        outcome.end = RunEnd::Crashed;
    else {
        outcome.end = RunEnd::Exited;
        outcome.exitCode = child_.exitCode();
    }
    emit finished(outcome);
}

void AvrdudeRun::EmitText(const QString& text) {
    if (text.isEmpty()) return;
    transcript_.Append(text);
    emit output(text);
}

}  // namespace avrpilot
