// The real avrdude against the simulated STK500 board, through either protocol: what it
// writes, reads, verifies and erases must be what a chip would hold and give back.
#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <optional>

#include "e2e_support.h"
#include "run/auto_program.h"
#include "simulated_board.h"
#include "tests/support/system_tools.h"

namespace avrpilot::e2e {
namespace {

using avrsim::ChipState;
using avrsim::SimulatedBoard;

// One parameter of the suite: the part as -p takes it, two texts looked for in avrdude's output,
// and the board's protocol. The protocol defaults to Stk500v1, so the two constants below describe
// that board as they stand.
struct ChipCase {
    const char* chip;
    const char* signatureLine;  // as avrdude prints it
    const char* partName;
    SimulatedBoard::Protocol protocol = SimulatedBoard::Protocol::Stk500v1;
};

// GoogleTest finds this by argument-dependent lookup and prints the chip's name for a parameter;
// without it the struct would appear as raw bytes.
void PrintTo(const ChipCase& c, std::ostream* out) { *out << c.chip; }

const ChipCase kAtmega8{"m8", "device signature = 0x1e9307", "ATmega8"};
const ChipCase kAtmega328P{"m328p", "device signature = 0x1e950f", "ATmega328P"};

// Takes its argument by value, so the constant passed in keeps its own protocol and can serve both
// suites.
ChipCase OnStk500v2(ChipCase c) {
    c.protocol = SimulatedBoard::Protocol::Stk500v2;
    return c;
}

// Runs each test body once per chip and protocol. A test starts a board with board(), passes it to
// run() for one or more avrdude runs, and then compares the board's state() with the expected
// chip. The chip lives in the board, so successive runs on the same board see what the earlier
// ones left.
class AvrdudeOnSimulatedBoard : public ::testing::TestWithParam<ChipCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::IsExecutable(Avrdude()));
    }

    QString chip() const { return QString::fromLatin1(GetParam().chip); }
    QString firmware(const char* name, const char* extension) const {
        return Firmware(QLatin1String(name), chip(), QLatin1String(extension));
    }

    // Starts a board with the given chip; the test fails when it does not come up.
    std::unique_ptr<SimulatedBoard> board(SimulatedBoard::Options options) {
        // Chip and protocol come from the parameter and replace whatever the caller set, so tests
        // fill in just the remaining options.
        options.chip = GetParam().chip;
        options.protocol = GetParam().protocol;
        return StartedBoard(std::move(options));
    }

    AvrdudeRun run(const SimulatedBoard& on, const QStringList& operations) {
        return RunAvrdude(QStringList{QStringLiteral("-p"), chip()} + on.avrdudeConnection() +
                          QStringList{QStringLiteral("-v")} + operations);
    }

    QTemporaryDir dir_;
};

TEST_P(AvrdudeOnSimulatedBoard, ErasesAndWritesARealImageSoTheChipHoldsExactlyIt) {
    auto simulated = board({});
    // The operations run in order, FLASH before EEPROM, and the :a suffix leaves it to avrdude to
    // detect the file format.
    const AvrdudeRun result =
        run(*simulated, {"-e", "-U", "flash:w:" + firmware("blink", "hex") + ":a", "-U",
                         "eeprom:w:" + firmware("blink", "eep") + ":a"});

    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0) << Text(result.output);
    EXPECT_TRUE(result.output.contains(QLatin1String(GetParam().signatureLine)))
        << Text(result.output);
    EXPECT_TRUE(result.output.contains(QLatin1String("bytes of flash verified")));
    EXPECT_TRUE(result.output.contains(QLatin1String("bytes of eeprom verified")));
    const auto chipNow = simulated->state();
    ASSERT_TRUE(chipNow);
    // Whole memories are compared, so a stray byte outside the image fails the test as well as a
    // wrong one inside it.
    const ChipState expected = ChipWithFirmware(GetParam().chip);
    EXPECT_EQ(chipNow->flash, expected.flash);
    EXPECT_EQ(chipNow->eeprom, expected.eeprom);
}

TEST_P(AvrdudeOnSimulatedBoard, VerifyPassesForTheWrittenImageAndFailsForAChangedOne) {
    struct Case {
        const char* label;
        const char* image;
        int exitCode;
        const char* outputHolds;
    };
    const Case cases[] = {
        {"same image", "blink", 0, "bytes of flash verified"},
        {"changed image", "changed", 1, "verification mismatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh board per case, already holding the blink image: the first case verifies that
        // same image and exits 0, the second verifies a different one and exits 1.
        auto simulated = board({.initial = ChipWithFirmware(GetParam().chip)});
        const AvrdudeRun result =
            run(*simulated, {"-U", "flash:v:" + firmware(c.image, "hex") + ":a"});
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, c.exitCode) << Text(result.output);
        EXPECT_TRUE(result.output.contains(QLatin1String(c.outputHolds))) << Text(result.output);
        EXPECT_EQ(simulated->state()->flash, ChipWithFirmware(GetParam().chip).flash)
            << "a verify must not change the chip";
    }
}

TEST_P(AvrdudeOnSimulatedBoard, ReadsFlashAndEepromBackAsTheImageData) {
    const ChipState programmed = ChipWithFirmware(GetParam().chip);
    auto simulated = board({.initial = programmed});
    const QString flashFile = dir_.filePath(QStringLiteral("read back.hex"));
    const QString eepromFile = dir_.filePath(QStringLiteral("read back.eep"));

    const AvrdudeRun result = run(
        *simulated, {"-U", "flash:r:" + flashFile + ":i", "-U", "eeprom:r:" + eepromFile + ":i"});

    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0) << Text(result.output);
    const auto flash = HexData(flashFile);
    const auto eeprom = HexData(eepromFile);
    ASSERT_TRUE(flash && eeprom);
    // A HEX file read from a chip may leave out trailing 0xFF bytes, so the data is brought to the
    // full memory size before the comparison.
    EXPECT_EQ(Padded(*flash, programmed.flash.size()), programmed.flash);
    EXPECT_EQ(Padded(*eeprom, programmed.eeprom.size()), programmed.eeprom);
}

TEST_P(AvrdudeOnSimulatedBoard, FuseWritesChangeTheLowAndHighBytesButNotTheLock) {
    auto simulated = board({});
    // A copy taken before the run; the extended fuse and the lock byte are compared with it, as
    // they must not move when the other two are written.
    const ChipState before = *simulated->state();

    const AvrdudeRun result = run(*simulated, {"-U", "hfuse:w:0xC9:m", "-U", "lfuse:w:0xE4:m"});

    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0) << Text(result.output);
    const auto after = simulated->state();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->lfuse, 0xE4);
    EXPECT_EQ(after->hfuse, 0xC9);
    EXPECT_EQ(after->efuse, before.efuse);
    EXPECT_EQ(after->lock, before.lock);
}

TEST_P(AvrdudeOnSimulatedBoard, EraseLeavesAChipThatReadsBackErased) {
    ChipState locked = ChipWithFirmware(GetParam().chip);
    // 0x0C is 0000 1100: bits 0 and 1 are 0, which means both lock bits are programmed, so the
    // test also shows the erase releasing them.
    locked.lock = 0x0C;
    auto simulated = board({.initial = locked});
    const QString flashFile = dir_.filePath(QStringLiteral("erased.hex"));

    // Two separate runs on one board: the read starts a new avrdude session, so it sees what the
    // erase left in the chip and not something avrdude still remembers.
    const AvrdudeRun erase = run(*simulated, {"-e"});
    const AvrdudeRun read = run(*simulated, {"-U", "flash:r:" + flashFile + ":i"});

    ASSERT_TRUE(erase.finished && read.finished);
    EXPECT_EQ(erase.exitCode, 0) << Text(erase.output);
    EXPECT_EQ(read.exitCode, 0) << Text(read.output);
    const auto flash = HexData(flashFile);
    ASSERT_TRUE(flash);
    const std::vector<uint8_t> erased(locked.flash.size(), 0xFF);
    EXPECT_EQ(Padded(*flash, erased.size()), erased);
    const auto after = simulated->state();
    // The EEPROM is cleared along with the FLASH because EESAVE is unprogrammed here;
    // AvrdudeOnSimulatedBoardEesave covers the opposite setting.
    EXPECT_EQ(after->eeprom, std::vector<uint8_t>(locked.eeprom.size(), 0xFF));
    EXPECT_EQ(after->lock, avrsim::FindChipModel(GetParam().chip)->lock)
        << "lock bits unprogrammed";
    EXPECT_EQ(after->hfuse, locked.hfuse) << "an erase keeps the fuses";
}

// LB1 and LB2 programmed: the chip keeps its memories and fuses against writes, answers reads
// with 0xFF instead of its image and keeps its lock bits until a chip erase.
TEST_P(AvrdudeOnSimulatedBoard, ALockedChipGivesNothingAwayAndTakesNothingUntilAnErase) {
    ChipState locked = ChipWithFirmware(GetParam().chip);
    // 0xFC is 1111 1100: the two low bits are programmed and the rest are left at 1.
    locked.lock = 0xFC;
    auto simulated = board({.initial = locked});
    const QString flashFile = dir_.filePath(QStringLiteral("locked.hex"));

    const AvrdudeRun verify = run(*simulated, {"-U", "flash:v:" + firmware("blink", "hex") + ":a"});
    const AvrdudeRun read = run(*simulated, {"-U", "flash:r:" + flashFile + ":i"});
    // -D: avrdude 7.1 erases before a FLASH write otherwise, and the erase unlocks the chip.
    const AvrdudeRun write =
        run(*simulated, {"-D", "-U", "flash:w:" + firmware("changed", "hex") + ":a", "-U",
                         "hfuse:w:0xC9:m", "-U", "lock:w:0xFF:m"});

    ASSERT_TRUE(verify.finished && read.finished && write.finished);
    // The verify fails although the chip does hold this very image, because the locked chip
    // answers 0xFF in place of the data.
    EXPECT_EQ(verify.exitCode, 1) << Text(verify.output);
    EXPECT_TRUE(verify.output.contains(QLatin1String("verification mismatch")));
    // Reading a locked chip is no error to avrdude: it exits 0 and writes a file of erased bytes,
    // so the exit code alone cannot tell a locked chip from a blank one.
    EXPECT_EQ(read.exitCode, 0) << Text(read.output);
    const auto flash = HexData(flashFile);
    ASSERT_TRUE(flash);
    EXPECT_EQ(Padded(*flash, locked.flash.size()), std::vector<uint8_t>(locked.flash.size(), 0xFF));
    EXPECT_NE(write.exitCode, 0) << Text(write.output);
    auto after = simulated->state();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->flash, locked.flash);
    EXPECT_EQ(after->hfuse, locked.hfuse);
    EXPECT_EQ(after->lock, 0xFC) << "a lock write unprograms no lock bit";

    // avrdude erases before it works through the -U operations, so the lock byte read in this same
    // run is already the released one. The :h suffix writes it as hexadecimal text, which is
    // compared below down to the newline.
    const AvrdudeRun erase =
        run(*simulated, {"-e", "-U", "lock:r:" + dir_.filePath("lock") + ":h"});

    EXPECT_EQ(erase.exitCode, 0) << Text(erase.output);
    after = simulated->state();
    EXPECT_EQ(after->lock, 0xFF);
    QFile lockFile(dir_.filePath(QStringLiteral("lock")));
    ASSERT_TRUE(lockFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(lockFile.readAll(), QByteArray("0xff\n"));
}

TEST_P(AvrdudeOnSimulatedBoard, AWrongSignatureStopsAvrdudeWithItsErrorAndTheChipStaysAsItWas) {
    auto simulated = board({.initial = {}, .wrongSignature = true});
    const ChipState before = *simulated->state();

    // The erase is asked for as well, so the unchanged state below proves that avrdude stopped
    // before erasing and not merely before writing.
    const AvrdudeRun result =
        run(*simulated, {"-e", "-U", "flash:w:" + firmware("blink", "hex") + ":a"});

    ASSERT_TRUE(result.finished);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(result.output.contains(
        QStringLiteral("expected signature for %1 is").arg(QLatin1String(GetParam().partName))))
        << Text(result.output);
    // The board is stopped first, so the state compared is its final one.
    simulated->stop();
    // Both states are compared in their text form, which covers the parts StateToText writes in
    // one check and makes a difference readable in the failure message.
    EXPECT_EQ(avrsim::StateToText(*simulated->state()), avrsim::StateToText(before));
}

// The lambda names the tests after the chip, so both suites have an m8 and an m328p; the prefixes
// Chips and Stk500v2Chips keep the full names apart.
INSTANTIATE_TEST_SUITE_P(Chips, AvrdudeOnSimulatedBoard, ::testing::Values(kAtmega8, kAtmega328P),
                         [](const auto& info) { return std::string(info.param.chip); });
// The board's SCK duration at power-up (115.2 kHz) suits the factory chips' 1 MHz.
INSTANTIATE_TEST_SUITE_P(Stk500v2Chips, AvrdudeOnSimulatedBoard,
                         ::testing::Values(OnStk500v2(kAtmega8), OnStk500v2(kAtmega328P)),
                         [](const auto& info) { return std::string(info.param.chip); });

TEST(AvrdudeOnSimulatedBoardEesave, EraseKeepsTheEepromWhenEesaveIsProgrammed) {
    ASSERT_TRUE(test::IsExecutable(Avrdude()));
    ChipState saved = ChipWithFirmware("m328p");
    // 0xD1 is 1101 0001, and a fuse bit counts as programmed when it is 0.
    saved.hfuse = 0xD1;  // EESAVE (bit 3) programmed
    SimulatedBoard simulated({.chip = "m328p", .initial = saved, .wrongSignature = false});
    ASSERT_TRUE(simulated.start());

    const AvrdudeRun erase =
        RunAvrdude(QStringList{"-p", "m328p"} + simulated.avrdudeConnection() + QStringList{"-e"});

    EXPECT_EQ(erase.exitCode, 0) << Text(erase.output);
    // The EEPROM has to survive while the FLASH goes to 0xFF; checking both shows that the erase
    // really ran and was not simply ignored.
    const auto after = simulated.state();
    EXPECT_EQ(after->eeprom, saved.eeprom);
    EXPECT_EQ(after->flash, std::vector<uint8_t>(saved.flash.size(), 0xFF));
}

// Why the HEX check refuses the damaged images of tests/image/damaged: avrdude 7.1 writes six
// of them wrong and says it succeeded, and erases the chip before it refuses the other two.
TEST(AvrdudeOnDamagedImages, HalfWritesSixWithExitZeroAndErasesBeforeRefusingTwo) {
    struct Case {
        const char* file;
        int exitCode;
    };
    const Case cases[] = {
        {"no_colon_x.hex", 0},      {"no_colon_space.hex", 0}, {"no_colon_nul.hex", 0},
        {"no_colon_semicolon.hex", 0}, {"no_colon_hash.hex", 0}, {"segment_length_3.hex", 0},
        {"non_hex_digit.hex", 1},   {"unknown_type.hex", 1},
    };
    // The content the damaged files stand for: 256 bytes in which byte i has the value i, from
    // 0x00 to 0xFF.
    std::vector<uint8_t> intended(256);
    for (size_t i = 0; i < intended.size(); ++i) intended[i] = uint8_t(i);
    // The chip starts with the blink image and not erased, so that an erase without any write
    // after it also counts as a change.
    const ChipState programmed = ChipWithFirmware("m328p");
    for (const Case& c : cases) {
        SimulatedBoard simulated({.chip = "m328p", .initial = programmed});
        ASSERT_TRUE(simulated.start()) << c.file;
        const QString image = QStringLiteral(AVRPILOT_SOURCE_DIR "/tests/image/damaged/") +
                              QLatin1String(c.file);
        // The :i suffix fixes the format as Intel HEX, so avrdude does not have to guess it from a
        // damaged file.
        const AvrdudeRun run = RunAvrdude(QStringList{"-p", "m328p"} +
                                          simulated.avrdudeConnection() +
                                          QStringList{"-U", "flash:w:" + image + ":i"});
        ASSERT_TRUE(run.finished) << c.file;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.file << "\n" << Text(run.output);
        simulated.stop();
        const auto chip = simulated.state();
        ASSERT_TRUE(chip) << c.file;
        // Compares the first 256 bytes, the range the image covers. It must differ in the exit 0
        // cases too, which is what makes avrdude's success message worthless for these files.
        EXPECT_NE(std::vector<uint8_t>(chip->flash.begin(), chip->flash.begin() + 256), intended)
            << c.file << ": the chip does not hold the image";
        EXPECT_NE(chip->flash, programmed.flash) << c.file << ": the chip was changed";
    }
}

// avrdude 7.1 keeps retrying a board that went silent in the middle of a page write and never
// ends by itself; whoever runs it has to end it.
TEST(AvrdudeOnSilentBoard, AvrdudeHangsInTheMiddleOfAFlashWriteUntilItIsKilled) {
    ASSERT_TRUE(test::IsExecutable(Avrdude()));
    // 300 bytes reach past the signature read and the erase into the second FLASH page.
    SimulatedBoard simulated(
        {.chip = "m8", .initial = {}, .wrongSignature = false, .stopAfterBytes = 300});
    ASSERT_TRUE(simulated.start());
    // A plain QProcess, because the output has to be watched while avrdude runs and the process is
    // not expected to end by itself.
    QProcess avrdude;
    // avrdude reports its progress and errors on standard error; merging the channels lets one
    // readAll collect everything in order.
    avrdude.setProcessChannelMode(QProcess::MergedChannels);
    avrdude.start(Avrdude(),
                  QStringList{"-p", "m8"} + simulated.avrdudeConnection() +
                      QStringList{"-U", "flash:w:" + Firmware("blink", "m8", "hex") + ":a"});
    ASSERT_TRUE(avrdude.waitForStarted());
    // Taken while avrdude runs, because QProcess reports 0 once the process has ended and the
    // check at the end needs the number.
    const qint64 pid = avrdude.processId();
    QByteArray output;
    const bool silenceNoticed = QTest::qWaitFor(
        [&] {
            // readAll empties the buffer, so the pieces are gathered in output; the message
            // searched for could otherwise be split between two polls.
            output += avrdude.readAll();
            return output.contains("programmer is not responding") ||
                   avrdude.state() == QProcess::NotRunning;
        },
        15000);

    EXPECT_TRUE(silenceNoticed);
    EXPECT_TRUE(output.contains("writing")) << output.toStdString();
    // The wait above also ends when avrdude exits, so this check is what shows that it complained
    // about the silence and still kept running.
    EXPECT_EQ(avrdude.state(), QProcess::Running) << "avrdude gave up: " << output.toStdString();

    avrdude.kill();
    ASSERT_TRUE(avrdude.waitForFinished(5000));
    // Signal 0 delivers nothing and just asks whether the process exists. waitForFinished has
    // already reaped it, so the call fails with -1; a process still present would give 0.
    EXPECT_EQ(::kill(static_cast<pid_t>(pid), 0), -1) << "avrdude is still there";
}

// The blank-check image the program writes for a chip with 256 KiB of FLASH, judged by avrdude
// itself against a simulated ATmega2560 on either board: an erased chip passes, a byte
// programmed past 64 KiB, past 128 KiB (where the extended address is loaded) or in the last
// cell fails there.
TEST(AvrdudeOnSimulatedMega2560, TheBlankCheckImageOfTheWholeFlashPassesOnlyAnErasedChip) {
    ASSERT_TRUE(test::IsExecutable(Avrdude()));
    QTemporaryDir dir;
    const QString blank = dir.filePath(QStringLiteral("blank.hex"));
    {
        // The file lives in its own block so that it is closed, and its buffer written out, before
        // avrdude opens it.
        QFile file(blank);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(BlankImageHex(256 * 1024));
    }
    // The addresses sit at the borders: 0x10000 is 65536, the first byte past 64 KiB; 0x20001 is
    // the second byte past 128 KiB, in word 0x10000, the first word address that no longer fits 16
    // bits; 0x3FFFF is 262143, the last of 262144 bytes.
    const struct {
        const char* label;
        std::optional<uint32_t> programmed;  // a FLASH byte that is 0x00 instead of erased
    } cases[] = {
        {"erased", std::nullopt},
        {"a byte just past 64 KiB", 0x10000},
        {"a byte past 128 KiB", 0x20001},
        {"the last byte", 0x3FFFF},
    };
    const std::pair<const char*, SimulatedBoard::Protocol> boards[] = {
        {"stk500v1", SimulatedBoard::Protocol::Stk500v1},
        {"stk500v2", SimulatedBoard::Protocol::Stk500v2},
    };
    // Every case runs on both boards, since the two protocols load addresses in their own ways and
    // either could go wrong past a border.
    for (const auto& [board, protocol] : boards) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(board) + ", " + c.label);
            ChipState chip = ChipState::Factory(*avrsim::FindChipModel("m2560"));
            // Guards the write below, whose highest index is 0x3FFFF, and makes sure the chip is
            // as large as the blank image.
            ASSERT_EQ(chip.flash.size(), 256u * 1024);
            if (c.programmed) chip.flash[*c.programmed] = 0x00;
            SimulatedBoard simulated({.chip = "m2560", .initial = chip, .protocol = protocol});
            ASSERT_TRUE(simulated.start());
            const AvrdudeRun result =
                RunAvrdude(QStringList{"-p", "m2560"} + simulated.avrdudeConnection() +
                           QStringList{"-v", "-D", "-U", "flash:v:" + blank + ":a"});
            ASSERT_TRUE(result.finished);
            // The image must count as all 262144 bytes, 256 * 1024. If avrdude dropped its
            // trailing 0xFF bytes, the cells behind them would go uncompared and a programmed last
            // byte would pass.
            EXPECT_TRUE(result.output.contains(QLatin1String("contains 262144 bytes")))
                << Text(result.output);
            if (!c.programmed) {
                EXPECT_EQ(result.exitCode, 0) << Text(result.output);
                EXPECT_TRUE(result.output.contains(QLatin1String("262144 bytes of flash verified")))
                    << Text(result.output);
                continue;
            }
            EXPECT_EQ(result.exitCode, 1) << Text(result.output);
            // The address is part of the expected text, so the verify has to fail at the
            // programmed byte and not somewhere else. The width of 4 is a minimum: 0x3FFFF comes
            // out as 0x3ffff, in lower case and with all five digits.
            EXPECT_TRUE(result.output.contains(
                QStringLiteral("device 0x00 != input 0xff at addr 0x%1 (error)")
                    .arg(*c.programmed, 4, 16, QLatin1Char('0'))))
                << Text(result.output);
        }
    }
}

}  // namespace
}  // namespace avrpilot::e2e
