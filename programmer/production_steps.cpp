#include "programmer/production_steps.h"

#include <QCoreApplication>

#include "run/avrdude_text.h"
#include "run/production_record.h"
#include "run/run_scheduler.h"

namespace avrpilot {

namespace {

bool Writes(const AutoProgramSteps& steps, Memory memory) {
    return memory == Memory::Flash ? steps.writeFlash : steps.writeEeprom;
}

std::optional<quint8> HexByte(const QString& text) {
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok || value > 0xFF) return std::nullopt;
    return quint8(value);
}

// The log's word for the outcome, as the record keeps it (untranslated).
QString OutcomeWord(const RunOutcome& outcome) {
    switch (RunLogNumber(outcome)) {
        case kLogDone:
            return QStringLiteral("完成！");
        case kLogCancelled:
            return QStringLiteral("已取消！");
        default:
            return QStringLiteral("失败！");
    }
}

}  // namespace

ProductionSteps::ProductionSteps(AppContext& context, RunScheduler& runner)
    : context_(context), runner_(runner) {}

QString ProductionSteps::PatchProblem(const AutoProgramSteps& steps, Memory memory,
                                      const QString& setting, const QString& sizeProblem) const {
    if (!Writes(steps, memory))
        return memory == Memory::Flash
                   ? QCoreApplication::translate(
                         "ProductionSteps", "%1要写入FLASH，请同时勾选“编程Flash”，\r\n操作终止！")
                         .arg(setting)
                   : QCoreApplication::translate(
                         "ProductionSteps",
                         "%1要写入EEPROM，请同时勾选“编程EEProm”，\r\n操作终止！")
                         .arg(setting);
    if (!sizeProblem.isEmpty())
        return sizeProblem + QStringLiteral("\r\n") +
               QCoreApplication::translate("ProductionSteps", "操作终止！");
    if (const QString problem = context_.session.image(memory).bufferProblem; !problem.isEmpty())
        return problem;
    return {};
}

bool ProductionSteps::Prepare(const AutoProgramSteps& steps, AutoProgramInputs& inputs) {
    prepared_ = true;
    patch_.reset();
    steps_ = steps;
    started_ = QDateTime::currentDateTime();
    const Session& session = context_.session;
    const OptionBoxes& options = session.options();
    ProductionPatchPlan plan;
    if (options.serialNumber) {
        const SerialNumberSettings& s = session.serialNumber();
        const QString problem = PatchProblem(
            steps, s.memory, QCoreApplication::translate("ProductionSteps", "设置序列号"),
            SerialNumberProblem(s, session.memorySize(s.memory)));
        if (!problem.isEmpty()) {
            context_.services.messageBox(problem, kStyleErrorOk,
                                         QCoreApplication::translate("ProductionSteps", "提示"));
            return false;
        }
        plan.serialNumber = s;
    }
    if (options.rcCalibration) {
        const CalibrationSettings& c = session.calibration();
        const QString problem = PatchProblem(
            steps, c.memory, QCoreApplication::translate("ProductionSteps", "内部RC校准"),
            CalibrationProblem(c, session.memorySize(c.memory)));
        if (!problem.isEmpty()) {
            context_.services.messageBox(problem, kStyleErrorOk,
                                         QCoreApplication::translate("ProductionSteps", "提示"));
            return false;
        }
        plan.calibration = c;
    }
    if (plan.serialNumber || plan.calibration) {
        for (Memory memory : {Memory::Flash, Memory::Eeprom}) {
            if (!PatchesMemory(plan, memory)) continue;
            MemoryImage image = session.buffer(memory).image();
            image.setMemorySize(session.memorySize(memory));
            (memory == Memory::Flash ? plan.flash : plan.eeprom) = image;
        }
        patch_ = std::make_shared<ProductionPatch>(std::move(plan));
        if (const QString problem = patch_->Problem(); !problem.isEmpty()) {
            patch_.reset();
            context_.services.messageBox(
                problem, kStyleErrorOk, QCoreApplication::translate("ProductionSteps", "文件出错"));
            return false;
        }
        if (const QString path = patch_->ImagePath(Memory::Flash); !path.isEmpty()) {
            inputs.flashImage = path;
            inputs.flashFormat = ImageFormat::Detect;
        }
        if (const QString path = patch_->ImagePath(Memory::Eeprom); !path.isEmpty()) {
            inputs.eepromImage = path;
            inputs.eepromFormat = ImageFormat::Detect;
        }
    }
    inputs_ = inputs;
    return true;
}

RunSequence ProductionSteps::Wrap(RunSequence sequence) const {
    if (!patch_) return sequence;
    return WithProductionPatch(patch_, sequence);
}

void ProductionSteps::Finished(const RunOutcome& outcome) {
    if (!prepared_) return;
    prepared_ = false;
    usedUp_ = false;
    const bool good = RunLogNumber(outcome) == kLogDone;
    if (good && patch_ && patch_->plan().serialNumber) {
        const SerialNumberSettings used = *patch_->plan().serialNumber;
        runner_.ShowNote(
            QCoreApplication::translate("ProductionSteps", "序列号 %1 已写入。").arg(used.next));
        if (const auto after = AfterSerialNumberUsed(used)) {
            context_.session.SetSerialNumber(*after);
        } else {
            // The number just written must not go onto another board: 设置序列号 is unticked
            // until the user sets a new range.
            usedUp_ = true;
            context_.session.EditOptions(
                [](OptionBoxes& options) { options.serialNumber = false; });
            runner_.ShowNote(QCoreApplication::translate(
                "ProductionSteps", "序列号已用完：下一个值放不进所设的长度，请重新设置序列号。"));
        }
        // Saved at once: the next board must never get this number again.
        if (saveSettings) saveSettings();
    }
    if (good && patch_ && patch_->calibrationByte())
        runner_.ShowNote(QCoreApplication::translate("ProductionSteps", "校准字节 0x%1 已写入。")
                             .arg(*patch_->calibrationByte(), 2, 16, QLatin1Char('0')));
    Record(outcome);
    patch_.reset();
    if (finished) finished(outcome);
}

void ProductionSteps::Record(const RunOutcome& outcome) {
    ProductionEntry entry;
    entry.time = started_;
    entry.chip = context_.session.chip().model;
    entry.signature = context_.session.chip().id;
    if (patch_ && patch_->plan().serialNumber)
        entry.serialNumber = patch_->plan().serialNumber->next;
    if (patch_) entry.calibration = patch_->calibrationByte();
    for (Memory memory : {Memory::Flash, Memory::Eeprom}) {
        if (!Writes(steps_, memory)) continue;
        QByteArray sha = patch_ ? patch_->Sha256(memory) : QByteArray();
        if (sha.isEmpty())
            sha = FileSha256(memory == Memory::Flash ? inputs_.flashImage : inputs_.eepromImage);
        (memory == Memory::Flash ? entry.flashSha256 : entry.eepromSha256) = sha;
    }
    if (steps_.fuses)
        for (size_t i = 0; i < 3; ++i) entry.fuses[i] = context_.session.fuses().values[i];
    if (steps_.lock) entry.fuses[3] = HexByte(inputs_.lockHex);
    entry.outcome = OutcomeWord(outcome);
    entry.durationMs = started_.msecsTo(QDateTime::currentDateTime());
    const QString folder = recordFolder ? recordFolder() : context_.session.dataFolder();
    if (const QString problem = AppendProductionRecord(folder, entry); !problem.isEmpty())
        runner_.ShowNote(problem);
}

}  // namespace avrpilot
