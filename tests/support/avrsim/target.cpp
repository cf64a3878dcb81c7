#include "target.h"

#include <algorithm>

#include "clock.h"

namespace avrsim {
namespace {

// What MISO carries when no chip drives it.
constexpr SpiInstruction kNoAnswer = {0xFF, 0xFF, 0xFF, 0xFF};

}  // namespace

Target::Target(ChipState chip, double externalClockHz) : externalHz_(externalClockHz) {
    Insert(std::move(chip));
}

void Target::Insert(ChipState chip) {
    chip_ = std::move(chip);
    occupied_ = true;
    chipHz_ = ChipClockHz(chip_, externalHz_);
    ClearPageBuffers();
}

void Target::Remove() { occupied_ = false; }

void Target::setIspClock(double hz, bool enforced) {
    ispHz_ = hz;
    ispEnforced_ = enforced;
}

void Target::HoldReset() {
    if (resetHandler_) resetHandler_();
    ClearPageBuffers();
    extendedAddress_ = 0;
}

void Target::ReleaseReset() {
    // The clock fuses are read when the chip comes out of reset.
    if (occupied_) chipHz_ = ChipClockHz(chip_, externalHz_);
    if (releaseHandler_) releaseHandler_();
}

double Target::TakeTransferSeconds() {
    const double seconds = ispHz_ > 0 ? static_cast<double>(shifted_) * 8 / ispHz_ : 0;
    shifted_ = 0;
    return seconds;
}

bool Target::Answers() const {
    return occupied_ && !(ispEnforced_ && IspClockTooFast(ispHz_, chipHz_));
}

SpiInstruction Target::Spi(const SpiInstruction& in) {
    shifted_ += in.size();
    if (!Answers()) return kNoAnswer;
    const bool programEnable = in[0] == 0xAC && in[1] == 0x53;
    if (programEnable && silent_) return kNoAnswer;
    // The chip echoes the first two bytes one byte late; a chip in step with programming
    // enable thereby answers 0x53 in the third byte, which is what programmers look for.
    return {0x00, in[0], in[1], Execute(in)};
}

// The serial programming instruction set of the data sheets; the result is what the chip
// shifts out with the fourth byte.
uint8_t Target::Execute(const SpiInstruction& in) {
    const ChipModel& model = *chip_.model;
    const uint8_t a = in[0], b = in[1], c = in[2], d = in[3];
    const uint32_t word = (uint32_t{b} << 8) | c;
    switch (a) {
        case 0x30:
            return SignatureByte(c & 0x03);
        case 0x38:
            if (chip_.calibration.empty()) return 0xFF;
            return chip_.calibration[c % chip_.calibration.size()];
        case 0x50:
            return b == 0x08 ? (model.hasEfuse ? chip_.efuse : uint8_t{0xFF}) : chip_.lfuse;
        case 0x58:
            return b == 0x08 ? chip_.hfuse : chip_.lock;
        case 0x20:
        case 0x28:
            return LockedRead(chip_.flash, 2 * FlashWord(word) + (a == 0x28 ? 1 : 0));
        case 0x4D:
            extendedAddress_ = c;
            return 0x00;
        case 0x40:
        case 0x48: {
            const uint32_t words = model.flashPageSize / 2;
            flashPage_[2 * (word % words) + (a == 0x48 ? 1 : 0)] = d;
            return 0x00;
        }
        case 0x4C:
            WriteFlashPage(FlashWord(word));
            return 0x00;
        case 0xA0:
            return LockedRead(chip_.eeprom, word);
        case 0xC0:
            if (word < chip_.eeprom.size() && !chip_.ProgrammingLocked()) chip_.eeprom[word] = d;
            return 0x00;
        case 0xC1: {
            const uint32_t at = word % model.eepromPageSize;
            eepromPage_[at] = d;
            eepromLoaded_[at] = true;
            return 0x00;
        }
        case 0xC2:
            WriteEepromPage(word);
            return 0x00;
        case 0xAC:
            return ProgramOrErase(b, d);
        default:  // poll RDY/BSY (F0) among them: never busy
            return 0x00;
    }
}

uint8_t Target::ProgramOrErase(uint8_t b, uint8_t d) {
    const ChipModel& model = *chip_.model;
    if ((b & 0xE0) == 0x80) {
        chip_.Erase();
    } else if ((b & 0xE0) == 0xE0) {
        chip_.ProgramLockBits(d);
    } else if (chip_.ProgrammingLocked()) {
        // The fuses are locked with the memories.
    } else if (b == 0xA0) {
        chip_.lfuse = d;
    } else if (b == 0xA8) {
        chip_.hfuse = d;
    } else if (b == 0xA4 && model.hasEfuse) {
        chip_.efuse = d | model.efuseUnusedBits;
    }
    return 0x00;
}

// FLASH cells only go from 1 to 0 when written; only an erase sets them again. A locked chip
// takes the page and keeps what it holds, as the part does.
void Target::WriteFlashPage(uint32_t word) {
    const uint32_t size = chip_.model->flashPageSize;
    const uint32_t start = (2 * word) / size * size;
    if (!chip_.ProgrammingLocked() && start + size <= chip_.flash.size()) {
        for (uint32_t i = 0; i < size; ++i) chip_.flash[start + i] &= flashPage_[i];
    }
    std::fill(flashPage_.begin(), flashPage_.end(), 0xFF);
}

// Only the bytes loaded into the page buffer are written.
void Target::WriteEepromPage(uint32_t address) {
    const uint32_t size = chip_.model->eepromPageSize;
    const uint32_t start = address / size * size;
    for (uint32_t i = 0; i < size; ++i) {
        if (eepromLoaded_[i] && !chip_.ProgrammingLocked() && start + i < chip_.eeprom.size())
            chip_.eeprom[start + i] = eepromPage_[i];
    }
    std::fill(eepromLoaded_.begin(), eepromLoaded_.end(), false);
}

uint8_t Target::SignatureByte(unsigned index) {
    // avrdude reads the three bytes in order; the last one ends a read.
    if (zeroSignatureReads_ > 0) {
        if (index == 2) --zeroSignatureReads_;
        return 0x00;
    }
    if (index > 2) return 0xFF;
    if (wrongSignature_ && index == 2) return static_cast<uint8_t>(~chip_.signature[2]);
    return chip_.signature[index];
}

// With reading locked, the chip answers every FLASH and EEPROM read with 0xFF.
uint8_t Target::LockedRead(const std::vector<uint8_t>& memory, uint32_t at) const {
    if (at >= memory.size() || chip_.ReadingLocked()) return 0xFF;
    return memory[at];
}

void Target::ClearPageBuffers() {
    flashPage_.assign(chip_.model->flashPageSize, 0xFF);
    eepromPage_.assign(chip_.model->eepromPageSize, 0xFF);
    eepromLoaded_.assign(chip_.model->eepromPageSize, false);
}

}  // namespace avrsim
