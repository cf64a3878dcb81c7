/*
 * Checks calibration settings against a memory's size, picks one byte from those read, and writes
 * it into an image; PatchCalibration runs the CalibrationProblem check itself before it touches
 * the image.
 */
#include "session/calibration_patch.h"

#include <QCoreApplication>

namespace avrpilot {

QString CalibrationProblem(const CalibrationSettings& s, qint64 memorySize) {
    if (s.byteIndex < 0 || s.byteIndex > kMaxCalibrationIndex)
        return QCoreApplication::translate("CalibrationPatch", "校准字节的序号须为 0 到 %1。")
            .arg(kMaxCalibrationIndex);
    // With 512 bytes, address 511 is the last that passes and 512 is refused.
    if (s.address < 0 || s.address >= memorySize)
        return QCoreApplication::translate("CalibrationPatch",
                                           "校准字节的地址 %1 超出了存储器（%2 字节）。")
            .arg(s.address)
            .arg(memorySize);
    return {};
}

std::optional<quint8> ChosenCalibrationByte(const std::vector<quint8>& read, int byteIndex) {
    if (byteIndex < 0 || size_t(byteIndex) >= read.size()) return std::nullopt;
    return read[size_t(byteIndex)];
}

bool PatchCalibration(MemoryImage& image, const CalibrationSettings& settings, quint8 value) {
    if (!CalibrationProblem(settings, image.memorySize()).isEmpty()) return false;
    image.setByte(settings.address, value);
    return true;
}

}  // namespace avrpilot
