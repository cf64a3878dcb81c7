/*
 * Puts a board's serial number and calibration byte into copies of the planned images and has
 * avrdude write those copies. WithProductionPatch queues the calibration read, when one is
 * planned, then Apply, then the caller's own steps. The read leaves a text file in the private
 * folder; Apply parses it, patches each affected image and saves it as Intel HEX beside it.
 * ImagePath gives the same paths before Apply has run, so write commands can be composed early,
 * but the files exist only afterwards.
 */
#include "run/production_run.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include "session/hex_writer.h"

namespace avrpilot {

namespace {

// The slot in sha256_: Flash takes 0 and any other memory shares 1.
size_t Index(Memory memory) { return memory == Memory::Flash ? 0 : 1; }

QString ImageName(Memory memory) {
    // ASCII, so that avrdude.exe opens it whatever the system's code page.
    return memory == Memory::Flash ? QStringLiteral("flash-board.hex")
                                   : QStringLiteral("eeprom-board.hex");
}

const QString kCalibrationFile = QStringLiteral("calibration.txt");

}  // namespace

bool PatchesMemory(const ProductionPatchPlan& plan, Memory memory) {
    return (plan.serialNumber && plan.serialNumber->memory == memory) ||
           (plan.calibration && plan.calibration->memory == memory);
}

ProductionPatch::ProductionPatch(ProductionPatchPlan plan) : plan_(std::move(plan)) {}

QString ProductionPatch::ImagePath(Memory memory) const {
    return PatchesMemory(plan_, memory) ? folder_.File(ImageName(memory)) : QString();
}

CommandPart ProductionPatch::CalibrationReadPart() const {
    if (!plan_.calibration) return {};
    return ReadMemoryItem(QStringLiteral("calibration"), folder_.File(kCalibrationFile));
}

QString ProductionPatch::Apply() {
    if (plan_.calibration) {
        const QString path = folder_.File(kCalibrationFile);
        QFile file(path);
        std::optional<std::vector<quint8>> read;
        if (file.open(QIODevice::ReadOnly)) read = ParseHexBytesText(file.read(256));
        // A missing, malformed or empty read stops here, before any image is written.
        if (!read || read->empty())
            return QCoreApplication::translate("ProductionPatch",
                                               "avrdude 没有读出芯片的校准字节，操作终止！");
        // The index counts from 0: of four bytes, index 3 is the last, and 4 ends in the message
        // below.
        calibrationByte_ = ChosenCalibrationByte(*read, plan_.calibration->byteIndex);
        if (!calibrationByte_)
            return QCoreApplication::translate(
                       "ProductionPatch",
                       "芯片只有 %1 个校准字节，没有第 %2 个（从 0 起），操作终止！")
                .arg(read->size())
                .arg(plan_.calibration->byteIndex);
    }
    for (Memory memory : {Memory::Flash, Memory::Eeprom}) {
        if (!PatchesMemory(plan_, memory)) continue;
        std::optional<MemoryImage>& base = memory == Memory::Flash ? plan_.flash : plan_.eeprom;
        if (!base) continue;  // planned with every memory it patches
        // Patching a copy keeps plan_ as planned. When both patches target one memory they go into
        // this same copy, the calibration byte second, and one file carries both.
        MemoryImage image = *base;
        if (plan_.serialNumber && plan_.serialNumber->memory == memory &&
            !PatchSerialNumber(image, *plan_.serialNumber))
            return SerialNumberProblem(*plan_.serialNumber, image.memorySize());
        if (plan_.calibration && plan_.calibration->memory == memory &&
            !PatchCalibration(image, *plan_.calibration, *calibrationByte_))
            return CalibrationProblem(*plan_.calibration, image.memorySize());
        const QString path = ImagePath(memory);
        if (const QString problem = SaveIntelHexFile(path, image); !problem.isEmpty())
            return problem;
        // Hashes the saved HEX text, not the memory bytes it describes.
        sha256_[Index(memory)] = FileSha256(path);
    }
    return {};
}

QByteArray ProductionPatch::Sha256(Memory memory) const { return sha256_[Index(memory)]; }

RunSequence WithProductionPatch(std::shared_ptr<ProductionPatch> patch,
                                const RunSequence& sequence) {
    RunSequence with;
    if (patch->plan().calibration) with.Run(patch->CalibrationReadPart());
    // The captured shared_ptr keeps the patch, and with it the private folder, alive as long as
    // the sequence holds this step.
    with.Then([patch] { return patch->Apply(); });
    for (const RunSequence::Step& step : sequence.steps()) {
        // Made parts are passed on unmade, so each is still composed only when its turn comes,
        // after Apply.
        if (step.part)
            with.Run(*step.part);
        else if (step.makePart)
            with.RunMade(step.makePart);
        else
            with.Then(step.work);
    }
    return with;
}

QByteArray FileSha256(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    return hash.result();
}

}  // namespace avrpilot
