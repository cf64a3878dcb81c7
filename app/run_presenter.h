#pragma once

#include <memory>
#include <vector>

#include "run/run_scheduler.h"
#include "session/session.h"
#include "shell/runtime_services.h"

class QAbstractButton;
class QLineEdit;
class QProgressBar;

namespace avrpilot {

class MessageLog;
class OutputWindow;
class RunInputGuard;

// The main window's controls that show the runs.
struct RunControls {
    QLineEdit* commandLine = nullptr;  // 命令行
    QProgressBar* progress = nullptr;  // 进度条1
    // Locked while an operation runs, in this order: the operation buttons, then the option
    // boxes; the selection lists, path lists and menus are never locked.
    std::vector<QAbstractButton*> interlocked;
};

// Shows the runs of the run core in the main window and the output window.
class RunPresenter : public RunView {
public:
    RunPresenter(RunControls controls, MessageLog& log, RuntimeServices& services,
                 const Session& session);
    ~RunPresenter() override;

    OutputWindow& outputWindow() { return *output_; }

    void ShowCommandText(const QString& text) override;
    void SetControlsLocked(bool locked) override;
    void LogMessage(int number) override;
    void WarnBeforeRun() override;
    void ShowRefusal(const QString& problem) override;
    void OperationStarting() override;
    void SetRunActive(bool active) override;
    void ShowOutput(const QString& text) override;
    void SetProgress(int percent) override;
    void ShowRunEnd(const QString& line, const QString& hint, bool succeeded) override;
    void ShowStall(const QString& text) override;
    void ShowNote(const QString& text) override;
    void LogLine(const QString& line) override;
    void OfferSlowerRetry(bool offered) override;

private:
    RunControls controls_;
    MessageLog& log_;
    RuntimeServices& services_;
    const Session& session_;
    std::unique_ptr<OutputWindow> output_;
    std::unique_ptr<RunInputGuard> inputGuard_;
};

}  // namespace avrpilot
