// The real avrdude against the simulated board's socket: each chip holds its own calibration
// bytes, and a test can take a chip out, put a fresh one in and put an earlier one back, as
// someone programming a series of boards does.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "e2e_support.h"
#include "simulated_board.h"

namespace avrpilot::e2e {
namespace {

using avrsim::ChipState;
using avrsim::SimulatedBoard;
using Protocol = SimulatedBoard::Protocol;

const char* Name(Protocol protocol) {
    return protocol == Protocol::Stk500v2 ? "stk500v2" : "stk500v1";
}

class ChipSocketOnSimulatedBoard : public AvrdudeOnBoardTest {
protected:
    AvrdudeRun run(const SimulatedBoard& on, const char* chip, const QStringList& operations) {
        return RunAvrdude(QStringList{"-p", QLatin1String(chip)} + on.avrdudeConnection() +
                          QStringList{"-v"} + operations);
    }

    // What avrdude wrote for the calibration memory in its hex text format, or why not.
    QByteArray readCalibration(const SimulatedBoard& on, const char* chip) {
        const QString file = dir_.filePath(QStringLiteral("calibration"));
        QFile::remove(file);
        const AvrdudeRun result = run(on, chip, {"-U", "calibration:r:" + file + ":h"});
        QFile in(file);
        if (result.exitCode != 0 || !in.open(QIODevice::ReadOnly))
            return "avrdude failed: " + result.output.toUtf8();
        return in.readAll().trimmed();
    }

    QTemporaryDir dir_;
};

TEST_F(ChipSocketOnSimulatedBoard, AvrdudeReadsTheCalibrationBytesTheChipHolds) {
    const struct {
        Protocol protocol;
        const char* chip;
        std::vector<uint8_t> calibration;  // the factory model's when empty
        const char* read;
    } cases[] = {
        {Protocol::Stk500v1, "m328p", {}, "0x9c"},
        {Protocol::Stk500v2, "m328p", {0x5A}, "0x5a"},
        {Protocol::Stk500v1, "m8", {0x11, 0x22, 0x33, 0x44}, "0x11,0x22,0x33,0x44"},
        {Protocol::Stk500v2, "m8", {}, "0xa8,0xa6,0xa4,0xa2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.protocol)) + " " + c.chip);
        ChipState chip = ChipState::Factory(*avrsim::FindChipModel(c.chip));
        if (!c.calibration.empty()) chip.calibration = c.calibration;
        auto simulated = board({.chip = c.chip, .initial = chip, .protocol = c.protocol});

        EXPECT_EQ(readCalibration(*simulated, c.chip), QByteArray(c.read));
    }
}

// Chip 1 is programmed and taken out; with the socket empty the board answers but the chip
// does not, so avrdude fails at programming mode as with no chip; chip 2 is a fresh chip with
// a calibration byte of its own; chip 1, put back, still holds what was written to it.
TEST_F(ChipSocketOnSimulatedBoard, AChipTakenOutFailsLikeNoChipAndEveryChipKeepsItsOwnState) {
    for (Protocol protocol : {Protocol::Stk500v1, Protocol::Stk500v2}) {
        SCOPED_TRACE(Name(protocol));
        auto simulated = board({.chip = "m328p", .initial = {}, .protocol = protocol});

        const AvrdudeRun first = run(*simulated, "m328p", {"-U", "eeprom:w:0x01:m"});
        ASSERT_TRUE(simulated->removeChip());
        const AvrdudeRun none = run(*simulated, "m328p", {"-U", "eeprom:w:0x02:m"});
        const int second = simulated->insertNewChip();
        const QByteArray secondCalibration = readCalibration(*simulated, "m328p");
        const AvrdudeRun write = run(*simulated, "m328p", {"-U", "eeprom:w:0x03:m"});
        const int third = simulated->insertNewChip("calibration 42\n");
        const QByteArray thirdCalibration = readCalibration(*simulated, "m328p");
        ASSERT_TRUE(simulated->putBackChip(1));
        const AvrdudeRun back = run(*simulated, "m328p", {"-U", "eeprom:w:0x04:m"});

        EXPECT_EQ(first.exitCode, 0) << Text(first.output);
        EXPECT_EQ(none.exitCode, 1) << Text(none.output);
        EXPECT_TRUE(none.output.contains(QLatin1String("Hardware Version")))
            << "the programmer answered: " << Text(none.output);
        EXPECT_TRUE(none.output.contains(QLatin1String("initialization failed")))
            << Text(none.output);
        EXPECT_EQ(secondCalibration, QByteArray("0x9d")) << "the model's 0x9c plus one";
        EXPECT_EQ(write.exitCode, 0) << Text(write.output);
        EXPECT_EQ(thirdCalibration, QByteArray("0x42"));
        EXPECT_EQ(back.exitCode, 0) << Text(back.output);
        const auto chip1 = simulated->chipState(1);
        const auto chip2 = simulated->chipState(second);
        const auto chip3 = simulated->chipState(third);
        ASSERT_TRUE(chip1 && chip2 && chip3);
        EXPECT_EQ(chip1->eeprom[0], 0x04) << "chip 1 came back and took the last write";
        EXPECT_EQ(chip2->eeprom[0], 0x03);
        EXPECT_EQ(chip3->eeprom[0], 0xFF) << "nothing was written to chip 3";
        EXPECT_EQ(chip2->calibration, std::vector<uint8_t>{0x9D});
        EXPECT_EQ(simulated->state()->eeprom[0], 0x04) << "state() is the chip in the socket";
    }
}

}  // namespace
}  // namespace avrpilot::e2e
