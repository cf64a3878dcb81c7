#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board.h"
#include "target.h"

namespace avrsim {

// The ISP clock an STK500 (version 2 firmware) gives for a value of its SCK duration parameter,
// as avrdude reckons it: 0 = 1.8432 MHz, 1 = 460.8 kHz, 2 = 115.2 kHz, 3 = 57.6 kHz, and from
// 4 on 7.3728 MHz / (24 * value + 20).
double Stk500v2IspClockHz(uint8_t sckDuration);

// The board side of the STK500 version 2 protocol (Atmel's AVR068) in ISP mode, in front of a
// target socket. Every message is framed (start byte, sequence number, length, token, body,
// XOR checksum) and answered in a frame with the same sequence number. The SCK duration
// parameter sets the ISP clock, and a chip for which it is too fast does not answer.
class Stk500v2Board : public Board {
public:
    Stk500v2Board(Target& target, uint8_t sckDuration);

    std::vector<uint8_t> Receive(uint8_t byte) override;

private:
    enum class Expect { Start, Sequence, SizeHigh, SizeLow, Token, Body, Checksum };

    std::vector<uint8_t> Frame(const std::vector<uint8_t>& body) const;
    std::vector<uint8_t> Execute(const std::vector<uint8_t>& command);
    void SetParameter(uint8_t id, uint8_t value);
    std::vector<uint8_t> EnterProgrammingMode(const std::vector<uint8_t>& command);
    std::vector<uint8_t> ProgramMemory(const std::vector<uint8_t>& command, bool flash);
    std::vector<uint8_t> ReadMemory(const std::vector<uint8_t>& command, bool flash);
    void LoadExtendedAddress(uint32_t word);
    std::vector<uint8_t> ReadByte(const std::vector<uint8_t>& command);
    std::vector<uint8_t> SpiMulti(const std::vector<uint8_t>& command);

    Target& target_;
    Expect expect_ = Expect::Start;
    uint8_t sequence_ = 0;
    uint8_t checksum_ = 0;
    size_t size_ = 0;
    std::vector<uint8_t> body_;
    std::array<uint8_t, 256> parameters_{};
    uint32_t address_ = 0;  // as loaded: words for FLASH, bytes for EEPROM
    // Bit 31 of the loaded address: the firmware loads the chip's extended address byte
    // before the FLASH words that need it (extendedSent_: the byte last loaded, -1 none).
    bool loadExtended_ = false;
    int extendedSent_ = -1;
};

}  // namespace avrsim
