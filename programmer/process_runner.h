#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

#include "programmer/run_outcome.h"
#include "shell/app_context.h"

class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;
class QProcess;
class QProgressBar;
class QWidget;

namespace avrpilot {

class OutputWindow;
class RunInputGuard;

// Runs avrdude for the operation handlers: a handler requests a run, the 10 ms run timer
// composes the command line on its next tick, runs avrdude with its output streamed into the
// output window, and leaves the run's message ("完成！" only for a run that succeeded) and the
// unlocking of the controls for the tick after. That tick also hands the run's outcome to the
// completion its requester passed, if any.
class ProcessRunner : public QObject {
    Q_OBJECT
public:
    static constexpr int kRunTimerMs = 10;
    static constexpr int kKillAfterMs = 1000;

    ProcessRunner(QWidget& mainWindow, AppContext& context);
    ~ProcessRunner() override;

    // Puts the operation part into 命令行 and lets the next tick run it, leaving the controls
    // and the log alone (erase, fuse write). A request that replaces one not yet taken hands
    // the earlier completion a refused outcome.
    void RequestRun(const QString& operationPart, RunCompletion done = {});
    // The same, after leaving the start message for the next tick and locking the controls.
    void RequestLockedRun(const QString& operationPart, int logNumber, RunCompletion done = {});

    void DisableOperationButtons();
    void DisableOptionBoxes();
    void EnableOptionBoxes();
    void EnableOperationButtons();

    void OnRunTimer();
    void RunPendingCommand();
    // Returns when the child has ended or could not be started.
    RunOutcome RunChildProcess(const QString& commandLine, QPlainTextEdit& target);

    // Ends a running child: terminate, and kill if it is still there a second later (on
    // Windows kill at once).
    void EndChild();

    bool running() const { return child_ != nullptr; }
    // Whether the run timer is ticking: only while a request, a pending message, a locked
    // control or an ended run's outcome waits for a tick.
    bool runTimerActive() const { return runTimer_.isActive(); }
    QLineEdit& commandLine() { return *commandLine_; }
    OutputWindow& outputWindow() { return *output_; }

signals:
    void runStarted(const QString& commandLine);
    void outputReceived(const QString& text);
    void runFinished();

private:
    bool RefuseQuotedProgramPath();
    void WarnAboutOversizedImages();
    QString ComposeCommandLine();
    // Tells how the run ended: the line and hint under its output, 进度条1, avrdude.log.
    void ReportRun(const QString& commandLine, const RunOutcome& outcome);
    QString HintFor(const RunOutcome& outcome);
    void HandOverOutcomes();
    void EmitInPieces(const QString& text);
    bool HasWork() const;
    void WakeRunTimer();

    AppContext& context_;
    QLineEdit* commandLine_;
    QProgressBar* progress_;
    std::vector<QAbstractButton*> operationButtons_;
    std::vector<QAbstractButton*> optionBoxes_;
    std::unique_ptr<OutputWindow> output_;
    std::unique_ptr<RunInputGuard> inputGuard_;
    QTimer runTimer_;
    QTimer killTimer_;
    QProcess* child_ = nullptr;
    bool cancelled_ = false;
    bool interlockEngaged_ = false;
    // The completion of the request waiting for its tick, and those of runs that ended and
    // wait for the tick after them.
    RunCompletion requestedDone_;
    std::vector<std::pair<RunCompletion, RunOutcome>> endedRuns_;
};

}  // namespace avrpilot
