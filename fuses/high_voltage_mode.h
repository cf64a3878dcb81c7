#pragma once

#include <QString>

namespace avrpilot {

// How a chip is programmed at 12 V, the way back from settings that shut out ISP.
enum class HighVoltageMode {
    Parallel,  // HVPP
    Serial,    // HVSP
    None,      // no high-voltage mode in avrdude's part definition
};

// The mode of an avrdude part id (the catalogue's 代号, "m328p"), compared without case, as
// avrdude 7.1's part definitions give it (prog_modes PM_HVPP or PM_HVSP).
HighVoltageMode HighVoltageModeOfPart(const QString& partId);

// The programmer the user needs: "高压并行编程器（HVPP）", "高压串行编程器（HVSP）".
QString HighVoltageProgrammerText(HighVoltageMode mode);

}  // namespace avrpilot
