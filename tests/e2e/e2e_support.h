#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "chip.h"

namespace avrpilot::e2e {

// The avrdude configure found.
QString Avrdude();

// A firmware file built for the tests: name "blink" or "changed", extension "hex" or "eep".
QString Firmware(const QString& name, const QString& chip, const QString& extension);

// The data of an Intel HEX file from address 0 on, gaps filled with 0xFF; std::nullopt when
// the file cannot be converted.
std::optional<std::vector<uint8_t>> HexData(const QString& path);
// bytes followed by 0xFF up to size: a memory as the chip holds it after writing bytes.
std::vector<uint8_t> Padded(std::vector<uint8_t> bytes, size_t size);

// A factory-new chip that holds the built firmware in FLASH and EEPROM.
avrsim::ChipState ChipWithFirmware(const std::string& chip);

struct AvrdudeRun {
    bool finished = false;
    int exitCode = -1;
    QString output;  // standard output and standard error as they came
};
// Runs avrdude and waits for it; a run that does not end in time is killed.
AvrdudeRun RunAvrdude(const QStringList& arguments, int timeoutMs = 30000);

}  // namespace avrpilot::e2e
