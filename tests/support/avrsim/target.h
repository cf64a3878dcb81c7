#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "chip.h"

namespace avrsim {

using SpiInstruction = std::array<uint8_t, 4>;

// The target socket of a programmer and the chip in it, as the ISP lines reach it. Both
// protocols drive it with the chip's serial programming instructions; it answers them as the
// part does, knows the clock the chip runs on and counts the bytes shifted, so that a board
// can take as long as the transfer would.
class Target {
public:
    explicit Target(ChipState chip, double externalClockHz = 16e6);

    // The chip in the socket, or the last one that was there.
    const ChipState& chip() const { return chip_; }
    bool occupied() const { return occupied_; }
    // A chip put into the socket starts on the clock its fuses select.
    void Insert(ChipState chip);
    void Remove();

    // The clock the programmer drives SCK with. enforced: a chip for which it is too fast
    // answers nothing, as a real one cannot follow it; otherwise it only times the transfer.
    void setIspClock(double hz, bool enforced);
    double ispClockHz() const { return ispHz_; }
    double chipClockHz() const { return chipHz_; }

    // The chip ignores the programming enable instruction.
    void setTargetSilent(bool silent) { silent_ = silent; }
    // Signature reads answer a signature no part has.
    void setWrongSignature(bool wrong) { wrongSignature_ = wrong; }
    // The first count signature reads answer zeros, as a chip slow to wake answers.
    void setZeroSignatureReads(long count) { zeroSignatureReads_ = count; }
    // Called when the programmer pulls reset to begin programming, before the chip is asked
    // anything: the moment a change of chip is noticed.
    void onReset(std::function<void()> handler) { resetHandler_ = std::move(handler); }
    // Called when the programmer released reset, that is after every programming session.
    void onRelease(std::function<void()> handler) { releaseHandler_ = std::move(handler); }

    // Reset pulled low: the chip waits for the programming enable instruction.
    void HoldReset();
    // Reset released: the chip starts again, on the clock its fuses now select.
    void ReleaseReset();
    // One serial programming instruction and the four bytes the chip shifts out meanwhile.
    SpiInstruction Spi(const SpiInstruction& in);
    // The time the bytes shifted since the last call take at the ISP clock, in seconds.
    double TakeTransferSeconds();

private:
    bool Answers() const;
    uint8_t Execute(const SpiInstruction& in);
    uint8_t ProgramOrErase(uint8_t b, uint8_t d);
    void WriteFlashPage(uint32_t word);
    void WriteEepromPage(uint32_t address);
    uint8_t SignatureByte(unsigned index);
    uint8_t LockedRead(const std::vector<uint8_t>& memory, uint32_t at) const;
    void ClearPageBuffers();
    // A FLASH word address as the instruction gives it (16 bits) with the extended byte.
    uint32_t FlashWord(uint32_t word) const { return (uint32_t{extendedAddress_} << 16) | word; }

    ChipState chip_;
    bool occupied_ = true;
    double externalHz_;
    double chipHz_ = 0;
    double ispHz_ = 0;
    bool ispEnforced_ = false;
    uint64_t shifted_ = 0;
    bool silent_ = false;
    bool wrongSignature_ = false;
    long zeroSignatureReads_ = 0;
    // Load Extended Address (4D): bits 16 and up of FLASH word addresses; kept until reset.
    uint8_t extendedAddress_ = 0;
    // The part's page buffers: FLASH bytes, EEPROM bytes and which EEPROM bytes were loaded.
    std::vector<uint8_t> flashPage_;
    std::vector<uint8_t> eepromPage_;
    std::vector<bool> eepromLoaded_;
    std::function<void()> resetHandler_;
    std::function<void()> releaseHandler_;
};

}  // namespace avrsim
