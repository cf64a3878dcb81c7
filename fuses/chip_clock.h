#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "catalog/catalog_db.h"

namespace avrpilot {

// The system clock a chip runs at, as far as its fuse setting tells: one frequency, a range
// (a crystal of that band), or only a bound.
struct SystemClock {
    std::optional<double> lowHz;   // the slowest it may be
    std::optional<double> highHz;  // the fastest it may be
    bool exact() const { return lowHz && highHz && *lowHz == *highHz; }
};

// The system clock a low-byte setting's text states: "系统时钟 8 MHz", "系统时钟 3–8 MHz",
// "系统时钟 900 kHz–3 MHz", "系统时钟 1 MHz 以上", "系统时钟 900 kHz 以下". Nothing when the text
// states none (an external clock on XTAL1, a reserved value).
std::optional<SystemClock> SystemClockOfText(const QString& text);

// The system clock of a chip whose low fuse byte is low, from its table's LOW rows: the first
// setting the byte matches that states one. Nothing when none does.
std::optional<SystemClock> ChipSystemClock(const std::vector<FuseDefinitionRow>& lowRows,
                                           quint8 low);

// The clock to reckon the ISP clock with: the slowest the chip may run at. Nothing when even
// that is not known.
std::optional<double> SafeClockHz(const std::optional<SystemClock>& clock);

// How the log names a clock: "1 MHz", "128 kHz", "32.768 kHz".
QString ClockText(double hz);

}  // namespace avrpilot
