#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "run/command_line.h"
#include "run/read_files.h"
#include "run/run_sequence.h"
#include "session/calibration_patch.h"
#include "session/memory_image.h"
#include "session/serial_number.h"

namespace avrpilot {

// What one auto program puts into its images besides the images themselves: the board's serial
// number, the chip's calibration byte, or both. The images are patched in memory and written
// from a private folder; the files the slots were loaded from never change.
struct ProductionPatchPlan {
    std::optional<SerialNumberSettings> serialNumber;  // 设置序列号 ticked
    std::optional<CalibrationSettings> calibration;    // 内部RC校准 ticked
    // The images as they would be written without the patch, for the memories patched.
    std::optional<MemoryImage> flash;
    std::optional<MemoryImage> eeprom;
};

// The memories a plan patches.
bool PatchesMemory(const ProductionPatchPlan& plan, Memory memory);

// One auto program's patch: its private folder, the calibration read, the patched images.
class ProductionPatch {
public:
    explicit ProductionPatch(ProductionPatchPlan plan);

    // Empty when the private folder can be used; otherwise why not.
    QString Problem() const { return folder_.Problem(); }
    // The file avrdude writes the memory from; empty for a memory not patched.
    QString ImagePath(Memory memory) const;
    // The read of the chip's calibration bytes (format h) into the private folder; empty when
    // no calibration byte is wanted.
    CommandPart CalibrationReadPart() const;
    // The program's step before the write: takes the calibration byte avrdude read, patches the
    // images and writes them. Empty when that worked; otherwise what was wrong, and nothing is
    // written to the chip.
    QString Apply();

    const ProductionPatchPlan& plan() const { return plan_; }
    std::optional<quint8> calibrationByte() const { return calibrationByte_; }
    // The SHA-256 of the patched image file avrdude got; empty before Apply or when not patched.
    QByteArray Sha256(Memory memory) const;

private:
    ReadFolder folder_;
    ProductionPatchPlan plan_;
    std::optional<quint8> calibrationByte_;
    std::array<QByteArray, 2> sha256_;
};

// The sequence with the patch's steps before it: the calibration read (when wanted) and the
// patch; the runs of sequence follow as they are.
RunSequence WithProductionPatch(std::shared_ptr<ProductionPatch> patch,
                                const RunSequence& sequence);

// The SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray FileSha256(const QString& path);

}  // namespace avrpilot
