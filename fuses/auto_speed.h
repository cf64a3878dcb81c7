#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "fuses/speed_advice.h"

namespace avrpilot {

// The ISP clock must stay below a quarter of the chip's clock.
inline constexpr double kIspClockShare = 0.25;
// A factory-new chip most often runs at 1 MHz (internal 8 MHz divided by eight).
inline constexpr double kFactoryClockHz = 1e6;

// The speed 自动 picks for one run, and why, as the log says it.
struct AutoSpeed {
    QString entry;   // the entry of the speed list
    QString reason;  // "自动：1 MHz 时钟 → 187.5kHz"
};

// The fastest entry of the programmer's clock list that stays below a quarter of clockHz (the
// slowest the chip may run at); with no known clock, the fastest one that suits a chip at
// 1 MHz. Nothing when the list sets no ISP clock or no entry is slow enough.
std::optional<AutoSpeed> ChooseAutoSpeed(const ProgrammerSpeeds& speeds,
                                         std::optional<double> clockHz);

// The entries of the list slower than entry, fastest first: the ones to try in turn when a chip
// does not answer.
QStringList SlowerEntries(const ProgrammerSpeeds& speeds, const QString& entry);

}  // namespace avrpilot
