#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "chip.h"

namespace avrsim {

// The board side of the STK500 version 1 protocol, in front of one simulated chip. Bytes from
// avrdude go in through Receive; the answer to each complete command comes back from it.
class Stk500Board {
public:
    explicit Stk500Board(ChipState chip) : chip_(std::move(chip)) {}

    std::vector<uint8_t> Receive(uint8_t byte);

    const ChipState& chip() const { return chip_; }
    // Answer the signature requests with a signature no part has.
    void setWrongSignature(bool wrong) { wrongSignature_ = wrong; }
    // Answer the programming-mode request as a board whose chip does not respond.
    void setTargetSilent(bool silent) { targetSilent_ = silent; }
    // Answer the first count signature reads with zeros, as a chip slow to wake answers.
    void setZeroSignatureReads(long count) { zeroSignatureReads_ = count; }
    // Called whenever avrdude leaves programming mode, that is after every finished session.
    void onSessionEnd(std::function<void()> handler) { sessionEnd_ = std::move(handler); }

private:
    size_t ExpectedLength() const;
    std::vector<uint8_t> Execute();
    std::vector<uint8_t> Universal(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
    std::vector<uint8_t> ProgramPage();
    std::vector<uint8_t> ReadPage();
    uint8_t SignatureByte(unsigned index);
    uint8_t LockedRead(uint8_t held) const;
    uint8_t Parameter(uint8_t id) const;

    ChipState chip_;
    std::vector<uint8_t> command_;
    uint32_t address_ = 0;  // as loaded: words for FLASH, bytes for EEPROM
    bool wrongSignature_ = false;
    bool targetSilent_ = false;
    long zeroSignatureReads_ = 0;
    std::function<void()> sessionEnd_;
};

}  // namespace avrsim
