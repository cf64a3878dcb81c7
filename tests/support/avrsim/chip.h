#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace avrsim {

// How a part's low fuse byte selects its clock.
enum class ClockFuses {
    Atmega8,     // CKSEL3:0 only: internal RC 1/2/4/8 MHz, external RC, crystal
    Atmega328P,  // CKSEL3:0 and CKDIV8: internal RC 8 MHz or 128 kHz, crystal, divided by 8
};

// What distinguishes one simulated AVR part from another.
struct ChipModel {
    std::string id;  // avrdude's part id: "m8", "m328p", "m2560"
    std::array<uint8_t, 3> signature;
    uint32_t flashSize;
    uint32_t flashPageSize;
    uint32_t eepromSize;
    uint32_t eepromPageSize;            // the EEPROM page buffer of the page-load instructions
    uint8_t lfuse, hfuse, efuse, lock;  // factory values
    bool hasEfuse;
    uint8_t efuseUnusedBits;           // read back as 1 whatever was written
    uint8_t lockUsedBits;              // the lock bits the part has; the others read back as 1
    std::vector<uint8_t> calibration;  // the oscillator calibration bytes of a typical part
    ClockFuses clockFuses;
};

// The models the simulator knows; nullptr for any other id.
const ChipModel* FindChipModel(const std::string& id);

// Everything a test may want to set up or compare: the memories and the fuse and lock bytes.
struct ChipState {
    const ChipModel* model = nullptr;
    std::array<uint8_t, 3> signature{};
    std::vector<uint8_t> flash;
    std::vector<uint8_t> eeprom;
    uint8_t lfuse = 0xFF, hfuse = 0xFF, efuse = 0xFF, lock = 0xFF;
    // The factory's oscillator calibration, one byte per calibrated frequency (the ATmega8 has
    // four: 1, 2, 4 and 8 MHz); a chip erase keeps it.
    std::vector<uint8_t> calibration;

    // A chip as it leaves the factory: memories erased (0xFF), factory fuse and lock bytes.
    static ChipState Factory(const ChipModel& model);

    // Chip erase as the part does it: FLASH back to 0xFF, EEPROM too unless the EESAVE fuse is
    // programmed, the lock bits unprogrammed; fuses stay.
    void Erase();

    // The lock modes of the data sheets: with LB1 programmed FLASH, EEPROM and fuses can no
    // longer be programmed; with LB2 programmed as well they can no longer be read either.
    // Only a chip erase lifts them.
    bool ProgrammingLocked() const { return (lock & 0x01) == 0; }
    bool ReadingLocked() const { return (lock & 0x03) == 0; }
    // A lock write programs bits, never unprograms one; bits the part lacks stay as they are.
    void ProgramLockBits(uint8_t value);
};

// The state file, one text file:
//   chip m328p
//   signature 1e950f
//   lfuse 62 / hfuse d9 / efuse ff / lock ff       (one key per line)
//   calibration 9c                                  (all the part's bytes: a8a6a4a2 on an m8)
//   flash 0100 0c94...                              (hex address, then hex bytes)
//   eeprom 0000 0102...
// Memory lines list only the parts that differ from 0xFF; missing keys keep the factory value.
// "lock fc" makes a locked chip (LB1 and LB2 programmed), any other signature a chip the
// catalogue may not know.
std::string StateToText(const ChipState& state);
// std::nullopt with a reason in *error when the text is not a valid state.
std::optional<ChipState> StateFromText(const std::string& text, std::string* error);

bool SaveState(const ChipState& state, const std::string& path);
// Hexadecimal digits, two per byte ("a8a6"); std::nullopt for anything else.
std::optional<std::vector<uint8_t>> BytesFromHex(const std::string& text);
std::optional<ChipState> LoadState(const std::string& path, std::string* error);

}  // namespace avrsim
