#pragma once

#include "chip.h"

namespace avrsim {

// The system clock a chip runs on after reset, in Hz, as its low fuse byte selects it:
// CKSEL3:0 (and CKDIV8 on the ATmega328P). externalHz is whatever drives XTAL1 (an external
// clock, a crystal or resonator, or the ATmega8's external RC oscillator); a low-frequency
// crystal is a 32.768 kHz watch crystal. 0 for a reserved setting, on which the chip does not
// start.
double ChipClockHz(const ChipState& chip, double externalHz);

// Serial programming needs the SCK high and low phases to last at least two CPU clock cycles
// each: an ISP clock above a quarter of the chip clock is too fast for the chip to follow.
bool IspClockTooFast(double ispHz, double chipHz);

}  // namespace avrsim
