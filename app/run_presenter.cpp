/*
 * Passes what the run core reports on to the main window's controls, the message log and the
 * output window. Opening the output window, locking the controls and holding back input are
 * separate calls, and their order is up to the caller. The presenter owns both the output window
 * and the input guard that spares it.
 */
#include "app/run_presenter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>

#include "app/output_window.h"
#include "app/run_input_guard.h"
#include "shell/message_log.h"

namespace avrpilot {


// The guard keeps a reference to the output window, so output_ must be declared before
// inputGuard_: it is then built first and destroyed last.
RunPresenter::RunPresenter(RunControls controls, MessageLog& log, RuntimeServices& services,
                           const Session& session)
    : controls_(std::move(controls)),
      log_(log),
      services_(services),
      session_(session),
      output_(std::make_unique<OutputWindow>()),
      inputGuard_(std::make_unique<RunInputGuard>(*output_)) {
    // The text shown is derived from the argument list and never read back, so it is never
    // cut: a line edit's default limit would drop the end of a long command.
    controls_.commandLine->setMaxLength(std::numeric_limits<int>::max());
}

RunPresenter::~RunPresenter() { inputGuard_->Release(); }

void RunPresenter::ShowCommandText(const QString& text) { controls_.commandLine->setText(text); }

void RunPresenter::SetControlsLocked(bool locked) {
    for (QAbstractButton* control : controls_.interlocked) control->setDisabled(locked);
}

void RunPresenter::LogMessage(int number) { log_.LogMessage(number); }

// Warns without stopping anything: no result goes back to the caller. An image that exactly fills
// its memory passes, so 32768 bytes used of 32768 bring no message, while 32769 do. Both memories
// are checked, so two messages can follow each other.
void RunPresenter::WarnBeforeRun() {
    if (session_.image(Memory::Flash).stats.used > session_.chip().flashSize) {
        services_.messageBox(QCoreApplication::translate("RunPresenter", "FALSH文件写入出错!\r\n请检查FALSH文件和芯片型号"),
                             kStyleErrorOk, QCoreApplication::translate("RunPresenter", "文件出错"));
    }
    if (session_.image(Memory::Eeprom).stats.used > session_.chip().eepromSize) {
        services_.messageBox(QCoreApplication::translate("RunPresenter", "EEPROM文件出错!\r\n请检查EEPROM文件和芯片型号"),
                             kStyleErrorOk, QCoreApplication::translate("RunPresenter", "文件出错"));
    }
}

void RunPresenter::ShowRefusal(const QString& problem) {
    services_.messageBox(problem, kStyleErrorOk, QCoreApplication::translate("RunPresenter", "提示"));
}

void RunPresenter::OperationStarting() { output_->Open(); }

void RunPresenter::SetRunActive(bool active) {
    // The window learns of the run's end before input is released elsewhere.
    output_->SetRunActive(active);
    if (active)
        inputGuard_->Engage();
    else
        inputGuard_->Release();
}

void RunPresenter::ShowOutput(const QString& text) { output_->AppendOutput(text); }

void RunPresenter::SetProgress(int percent) { controls_.progress->setValue(percent); }

void RunPresenter::ShowRunEnd(const QString& line, const QString& hint, bool succeeded) {
    // A failed run cancels the timed closing before its closing line is shown.
    if (!succeeded) output_->KeepOpen();
    output_->ShowOutcome(line, hint);
}

void RunPresenter::ShowStall(const QString& text) { output_->ShowStall(text); }

// Shares the outcome's path, with no hint, and leaves the close time as it is.
void RunPresenter::ShowNote(const QString& text) { output_->ShowOutcome(text, {}); }

void RunPresenter::LogLine(const QString& line) { log_.LogLine(line); }

void RunPresenter::OfferSlowerRetry(bool offered) { output_->OfferSlowerRetry(offered); }

}  // namespace avrpilot
