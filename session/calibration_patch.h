#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "session/memory_image.h"
#include "session/memory_kind.h"

namespace avrpilot {

// Where 内部RC校准 puts the chip's own calibration byte, read from the chip before the write.
struct CalibrationSettings {
    Memory memory = Memory::Eeprom;
    qint64 address = 0;
    // Which of the chip's calibration bytes, from 0: the ATmega8 holds four (1, 2, 4, 8 MHz),
    // most chips one.
    int byteIndex = 0;
    friend bool operator==(const CalibrationSettings&, const CalibrationSettings&) = default;
};

// The largest index a chip's calibration bytes take (avrdude 7.1 knows none with more than four).
inline constexpr int kMaxCalibrationIndex = 3;

// Empty when the byte fits a memory of memorySize bytes; otherwise what is wrong.
QString CalibrationProblem(const CalibrationSettings& settings, qint64 memorySize);

// The chosen byte of those avrdude read from the chip's calibration memory; nothing when the
// chip has fewer.
std::optional<quint8> ChosenCalibrationByte(const std::vector<quint8>& read, int byteIndex);

// Puts value into the image at the settings' address; false, with the image unchanged, when it
// does not fit there.
bool PatchCalibration(MemoryImage& image, const CalibrationSettings& settings, quint8 value);

}  // namespace avrpilot
