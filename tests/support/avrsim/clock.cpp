#include "clock.h"

namespace avrsim {
namespace {

constexpr double kWatchCrystalHz = 32768.0;

// ATmega8 data sheet, "Device Clocking Options Select".
double Atmega8ClockHz(uint8_t cksel, double externalHz) {
    switch (cksel) {
        case 0x1:
            return 1e6;
        case 0x2:
            return 2e6;
        case 0x3:
            return 4e6;
        case 0x4:
            return 8e6;
        case 0x9:
            return kWatchCrystalHz;
        default:  // 0000 external clock, 0101-1000 external RC, 1010-1111 crystal
            return externalHz;
    }
}

// ATmega328P data sheet, "Device Clocking Options Select"; CKDIV8 sets the prescaler to 8.
double Atmega328PClockHz(uint8_t lfuse, double externalHz) {
    const uint8_t cksel = lfuse & 0x0F;
    double hz = externalHz;  // 0000 external clock, 0110-1111 crystal or resonator
    if (cksel == 0x1)
        return 0;
    else if (cksel == 0x2)
        hz = 8e6;
    else if (cksel == 0x3)
        hz = 128e3;
    else if (cksel == 0x4 || cksel == 0x5)
        hz = kWatchCrystalHz;
    const bool divideBy8 = (lfuse & 0x80) == 0;
    return divideBy8 ? hz / 8 : hz;
}

}  // namespace

double ChipClockHz(const ChipState& chip, double externalHz) {
    switch (chip.model->clockFuses) {
        case ClockFuses::Atmega8:
            return Atmega8ClockHz(chip.lfuse & 0x0F, externalHz);
        case ClockFuses::Atmega328P:
            return Atmega328PClockHz(chip.lfuse, externalHz);
    }
    return 0;
}

bool IspClockTooFast(double ispHz, double chipHz) { return ispHz > chipHz / 4; }

}  // namespace avrsim
