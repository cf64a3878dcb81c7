#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "run/auto_program.h"
#include "run/production_run.h"
#include "run/run_outcome.h"
#include "run/run_sequence.h"
#include "shell/app_context.h"

namespace avrpilot {

class RunScheduler;

// What auto program does besides its avrdude items: 设置序列号 and 内部RC校准 patch the images
// before the write, a good run moves the serial number on, and every auto program leaves a line
// in the production record. With neither box ticked the command stays exactly as it was.
class ProductionSteps {
public:
    ProductionSteps(AppContext& context, RunScheduler& runner);

    // After auto program chose its images and bytes: plans the patch and points the inputs at
    // the patched images. False, after its message, when the settings do not fit the job.
    bool Prepare(const AutoProgramSteps& steps, AutoProgramInputs& inputs);
    // The sequence with the calibration read and the patch before it, when planned.
    RunSequence Wrap(RunSequence sequence) const;
    // The auto program has ended.
    void Finished(const RunOutcome& outcome);

    // Saves the serial number settings after the counter moved (program.ini or the device file).
    std::function<void()> saveSettings;
    // The folder the production record goes in.
    std::function<QString()> recordFolder;
    // Told after each auto program, after the record.
    std::function<void(const RunOutcome&)> finished;
    // The auto program that just ended wrote the last number the settings allow.
    bool serialNumbersUsedUp() const { return usedUp_; }

private:
    // Empty when memory is written by the job and the image may be patched; else the message.
    QString PatchProblem(const AutoProgramSteps& steps, Memory memory, const QString& setting,
                         const QString& sizeProblem) const;
    void Record(const RunOutcome& outcome);

    AppContext& context_;
    RunScheduler& runner_;
    std::shared_ptr<ProductionPatch> patch_;
    AutoProgramSteps steps_;
    AutoProgramInputs inputs_;
    QDateTime started_;
    bool prepared_ = false;
    bool usedUp_ = false;
};

}  // namespace avrpilot
