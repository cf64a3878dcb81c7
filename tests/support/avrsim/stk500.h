#pragma once

#include <cstdint>
#include <vector>

#include "board.h"
#include "target.h"

namespace avrsim {

// The board side of the STK500 version 1 protocol, in front of a target socket. Its ISP clock
// is fixed: avrdude 7.1 reads the SCK duration parameter but never sets it.
class Stk500Board : public Board {
public:
    explicit Stk500Board(Target& target);

    std::vector<uint8_t> Receive(uint8_t byte) override;

private:
    size_t ExpectedLength() const;
    std::vector<uint8_t> Execute();
    std::vector<uint8_t> EnterProgrammingMode();
    std::vector<uint8_t> ProgramPage();
    std::vector<uint8_t> ReadPage();
    uint8_t Parameter(uint8_t id) const;

    Target& target_;
    std::vector<uint8_t> command_;
    uint32_t address_ = 0;  // as loaded: words for FLASH, bytes for EEPROM
};

}  // namespace avrsim
