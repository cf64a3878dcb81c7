#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chip.h"
#include "simulated_board.h"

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

// A board started with options; the test fails when it does not come up.
std::unique_ptr<avrsim::SimulatedBoard> StartedBoard(avrsim::SimulatedBoard::Options options);

inline std::string Text(const QString& text) { return text.toStdString(); }

// The real avrdude against boards a test starts; the test stops when there is no avrdude.
class AvrdudeOnBoardTest : public ::testing::Test {
protected:
    void SetUp() override;

    std::unique_ptr<avrsim::SimulatedBoard> board(avrsim::SimulatedBoard::Options options) {
        return StartedBoard(std::move(options));
    }
};

}  // namespace avrpilot::e2e
