// The real avrdude against a simulated chip that runs on the clock its fuses select: through
// the stk500v2 board, whose ISP clock avrdude's -B sets, a chip answers only an ISP clock up to
// a quarter of its own, and a fuse write changes its clock once programming mode is left.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <optional>

#include "e2e_support.h"
#include "simulated_board.h"

namespace avrpilot::e2e {
namespace {

using avrsim::ChipState;
using avrsim::SimulatedBoard;
using Protocol = SimulatedBoard::Protocol;

class ChipClockOnSimulatedBoard : public AvrdudeOnBoardTest {
protected:
    // avrdude with -B bitclock (microseconds, as avrdude takes it) and the operations.
    AvrdudeRun run(const SimulatedBoard& on, const std::string& chip, const QString& bitclock,
                   const QStringList& operations = {}) {
        return RunAvrdude(QStringList{"-p", QString::fromStdString(chip)} + on.avrdudeConnection() +
                          QStringList{"-B", bitclock} + operations);
    }
};

ChipState WithLowFuse(const std::string& chip, std::optional<uint8_t> lfuse) {
    ChipState state = ChipState::Factory(*avrsim::FindChipModel(chip));
    if (lfuse) state.lfuse = *lfuse;
    return state;
}

// avrdude's -B in microseconds and the ISP clock the STK500 gives for it: 0.5 → 1.8432 MHz,
// 1 → 460.8 kHz, 5 → 115.2 kHz, 10 → 57.6 kHz, 32 → 31.2 kHz.
TEST_F(ChipClockOnSimulatedBoard, AChipAnswersOnlyAnIspClockUpToAQuarterOfItsOwn) {
    const struct {
        const char* label;
        Protocol protocol;
        const char* chip;
        std::optional<uint8_t> lfuse;  // the factory's when empty
        const char* bitclock;
        bool answers;
    } cases[] = {
        {"factory ATmega328P (1 MHz) at 460.8 kHz", Protocol::Stk500v2, "m328p", {}, "1", false},
        {"factory ATmega328P at 115.2 kHz", Protocol::Stk500v2, "m328p", {}, "5", true},
        {"factory ATmega8 (1 MHz) at 460.8 kHz", Protocol::Stk500v2, "m8", {}, "1", false},
        {"factory ATmega8 at 115.2 kHz", Protocol::Stk500v2, "m8", {}, "5", true},
        {"ATmega328P on 8 MHz RC without CKDIV8 at 1.8432 MHz", Protocol::Stk500v2, "m328p", 0xE2,
         "0.5", true},
        {"ATmega328P on 128 kHz RC at 57.6 kHz", Protocol::Stk500v2, "m328p", 0xE3, "10", false},
        {"ATmega328P on 128 kHz RC at 31.2 kHz", Protocol::Stk500v2, "m328p", 0xE3, "32", true},
        {"ATmega328P on 128 kHz RC divided by 8 at 31.2 kHz", Protocol::Stk500v2, "m328p", 0x63,
         "32", false},
        {"ATmega8 on 8 MHz RC at 1.8432 MHz", Protocol::Stk500v2, "m8", 0xE4, "0.5", true},
        {"ATmega8 on a 16 MHz crystal at 1.8432 MHz", Protocol::Stk500v2, "m8", 0xEF, "0.5", true},
        // avrdude 7.1 never sends -B to an stk500v1 board.
        {"stk500v1 ignores -B", Protocol::Stk500v1, "m328p", 0xE3, "0.5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto simulated = board(
            {.chip = c.chip, .initial = WithLowFuse(c.chip, c.lfuse), .protocol = c.protocol});

        const AvrdudeRun result = run(*simulated, c.chip, c.bitclock, {"-U", "eeprom:w:0x42:m"});

        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, c.answers ? 0 : 1) << Text(result.output);
        EXPECT_EQ(result.output.contains(QLatin1String("initialization failed")), !c.answers)
            << Text(result.output);
        EXPECT_EQ(simulated->state()->eeprom[0], c.answers ? 0x42 : 0xFF);
    }
}

TEST_F(ChipClockOnSimulatedBoard, AFuseWriteToAnExternalClockLetsTheNextRunUseTheFastIspClock) {
    // Low fuse 0xE0: CKSEL 0000 (external clock), and on the ATmega328P CKDIV8 unprogrammed.
    for (const char* chip : {"m328p", "m8"}) {
        SCOPED_TRACE(chip);
        auto simulated = board({.chip = chip, .initial = {}, .protocol = Protocol::Stk500v2});
        const QString image = Firmware(QStringLiteral("blink"), QLatin1String(chip), "hex");

        const AvrdudeRun tooFast = run(*simulated, chip, "0.5");
        const AvrdudeRun fuse = run(*simulated, chip, "5", {"-U", "lfuse:w:0xE0:m"});
        const AvrdudeRun fast = run(*simulated, chip, "0.5", {"-U", "flash:w:" + image + ":a"});

        EXPECT_EQ(tooFast.exitCode, 1) << Text(tooFast.output);
        EXPECT_EQ(fuse.exitCode, 0) << Text(fuse.output);
        EXPECT_EQ(fast.exitCode, 0) << Text(fast.output);
        EXPECT_TRUE(fast.output.contains(QLatin1String("bytes of flash verified")));
        EXPECT_EQ(simulated->state()->lfuse, 0xE0);
        EXPECT_EQ(simulated->state()->flash, ChipWithFirmware(chip).flash);
    }
}

// As on the real chip, the clock fuses are read when reset is released: the rest of the run
// that writes them still goes at the old clock.
TEST_F(ChipClockOnSimulatedBoard, AFuseWriteThatSlowsTheClockTakesEffectAfterItsRun) {
    auto simulated = board({.chip = "m328p", .initial = {}, .protocol = Protocol::Stk500v2});
    const QString image = Firmware(QStringLiteral("blink"), QStringLiteral("m328p"), "hex");

    const AvrdudeRun slowing =
        run(*simulated, "m328p", "5", {"-U", "lfuse:w:0xE3:m", "-U", "flash:w:" + image + ":a"});
    const AvrdudeRun sameClock = run(*simulated, "m328p", "5");
    const AvrdudeRun slowClock = run(*simulated, "m328p", "32", {"-U", "flash:v:" + image + ":a"});

    EXPECT_EQ(slowing.exitCode, 0) << Text(slowing.output);
    EXPECT_EQ(sameClock.exitCode, 1) << Text(sameClock.output);
    EXPECT_EQ(slowClock.exitCode, 0) << Text(slowClock.output);
    EXPECT_TRUE(slowClock.output.contains(QLatin1String("bytes of flash verified")));
}

}  // namespace
}  // namespace avrpilot::e2e
