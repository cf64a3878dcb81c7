// The simulator's own ground: its state file and its answers where avrdude is not looking.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <fstream>

#include "chip.h"
#include "clock.h"
#include "socket.h"
#include "stk500.h"
#include "stk500v2.h"

namespace avrsim {
namespace {

TEST(SimulatedChipState, SurvivesTheTextFormWithDataAtBothEndsOfEachMemory) {
    ChipState state = ChipState::Factory(*FindChipModel("m328p"));
    // The first and last bytes are where an error of one in an address or a length would show. The
    // values differ from the 0xFF of blank memory, so a byte dropped on the way can't pass
    // unnoticed.
    state.flash.front() = 0x0C;
    state.flash.back() = 0x00;
    state.eeprom[0] = 0x12;
    state.eeprom.back() = 0x34;
    state.lfuse = 0xE2;
    state.lock = 0x0C;
    state.calibration = {0x5A};

    std::string error;
    const auto back = StateFromText(StateToText(state), &error);

    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->flash, state.flash);
    EXPECT_EQ(back->eeprom, state.eeprom);
    EXPECT_EQ(back->lfuse, 0xE2);
    EXPECT_EQ(back->lock, 0x0C);
    EXPECT_EQ(back->signature, state.signature);
    EXPECT_EQ(back->calibration, state.calibration);
}

// Each text has one defect. In the flash row, 1fff is the last address of the ATmega8's 8192
// bytes, so the second of its two bytes falls just outside. In the eeprom row, three digits leave
// half a byte over.
TEST(SimulatedChipState, RejectsTextThatIsNoStateInsteadOfGuessing) {
    const struct {
        const char* label;
        const char* text;
    } cases[] = {
        {"no chip", "lfuse 62\n"},
        {"unknown chip", "chip m1280\n"},
        {"flash past the end", "chip m8\nflash 1fff 0000\n"},
        {"odd hex digits", "chip m8\neeprom 0000 123\n"},
        {"not hex", "chip m8\nhfuse zz\n"},
        {"unknown key", "chip m8\nfuse 62\n"},
        {"a sign in a byte", "chip m8\nlfuse -1\n"},
        {"one calibration byte of the ATmega8's four", "chip m8\ncalibration a8\n"},
    };
    for (const auto& c : cases) {
        // A new string for each case, so that a message from the case before can't stand in for a
        // missing one.
        std::string error;
        EXPECT_FALSE(StateFromText(c.text, &error)) << c.label;
        EXPECT_FALSE(error.empty()) << c.label;
    }
}

// Feeds the command one byte at a time, as a serial line would, and joins whatever the board
// answers along the way. The board keeps its state between calls, so an address set by one command
// still holds for the next. Both protocol versions go through here.
std::vector<uint8_t> Send(Board& board, const std::vector<uint8_t>& command) {
    std::vector<uint8_t> answer;
    for (uint8_t byte : command) {
        const auto part = board.Receive(byte);
        answer.insert(answer.end(), part.begin(), part.end());
    }
    return answer;
}

TEST(SimulatedStk500Board, RefusesAPageBeyondTheChipAndKeepsItsMemory) {
    Target target(ChipState::Factory(*FindChipModel("m8")));
    Stk500Board board(target);
    const std::vector<uint8_t> lastWord = {0x55, 0xFF, 0x0F, 0x20};  // word 0x0FFF: last 2 bytes
    EXPECT_EQ(Send(board, lastWord), (std::vector<uint8_t>{0x14, 0x10}));

    // Programs four bytes of flash, length high byte first. Word 0x0FFF is byte address 0x1FFE, so
    // they would reach 0x2001, two bytes past the end of the chip at 0x1FFF.
    const auto answer = Send(board, {0x64, 0x00, 0x04, 'F', 0, 0, 0, 0, 0x20});

    // 0x14 says the board is in step and 0x11 that the command failed; a command that worked ends
    // in 0x10.
    EXPECT_EQ(answer, (std::vector<uint8_t>{0x14, 0x11}));
    // The two bytes that would still fit must not be written either. The data sent are zeros, so a
    // partial write would show against 0xFF.
    EXPECT_EQ(target.chip().flash, std::vector<uint8_t>(8192, 0xFF));
}

TEST(SimulatedStk500Board, AnswersACommandWithoutItsEndMarkerAsOutOfSync) {
    Target target(ChipState::Factory(*FindChipModel("m8")));
    Stk500Board board(target);
    // 0x30 must be followed by the end marker 0x20. With 0x00 in its place the answer is the
    // single byte 0x15, and the next line checks that the stray byte isn't carried over into the
    // following command.
    EXPECT_EQ(Send(board, {0x30, 0x00}), (std::vector<uint8_t>{0x15}));
    EXPECT_EQ(Send(board, {0x30, 0x20}), (std::vector<uint8_t>{0x14, 0x10})) << "in step again";
}

// The clock selections of the data sheets' "Device Clocking Options Select" tables.
TEST(SimulatedChipClock, FollowsTheClockSelectAndDividerFusesOfEachPart) {
    const struct {
        const char* chip;
        uint8_t lfuse;
        double hz;  // with 16 MHz on XTAL1
    } cases[] = {
        {"m328p", 0x62, 1e6},    // factory: internal 8 MHz RC, CKDIV8
        {"m328p", 0xE2, 8e6},    // CKDIV8 unprogrammed
        {"m328p", 0xE3, 128e3},  // internal 128 kHz RC
        {"m328p", 0x63, 16e3},   // ... divided by 8
        {"m328p", 0xE0, 16e6},   // external clock
        {"m328p", 0xFF, 16e6},   // low power crystal
        {"m328p", 0xF7, 16e6},   // full swing crystal
        {"m328p", 0x7F, 2e6},    // crystal divided by 8
        {"m328p", 0xE4, 32768},  // low-frequency crystal
        {"m328p", 0xE1, 0},      // reserved: the chip does not run
        {"m8", 0xE1, 1e6},       // factory: internal 1 MHz RC
        {"m8", 0xE2, 2e6},      {"m8", 0xE3, 4e6},
        {"m8", 0xE4, 8e6},      {"m8", 0x64, 8e6},  // BODLEVEL and BODEN are not clock bits
        {"m8", 0xE0, 16e6},                         // external clock
        {"m8", 0xE9, 32768},                        // low-frequency crystal
        {"m8", 0xEF, 16e6},                         // crystal
    };
    for (const auto& c : cases) {
        ChipState chip = ChipState::Factory(*FindChipModel(c.chip));
        // Only the low fuse changes from the factory state. For the m328p, 0x62 is 0110 0010: the
        // low bits 0010 select the 8 MHz RC oscillator and the 0 in bit 7 is CKDIV8 programmed, so
        // 8 MHz / 8 = 1 MHz. On the m8 bit 7 has no such meaning, which is why 0xE4 and 0x64 give
        // the same clock.
        chip.lfuse = c.lfuse;
        EXPECT_EQ(ChipClockHz(chip, 16e6), c.hz) << c.chip << " lfuse " << int{c.lfuse};
    }
}

// A version 2 frame: start, sequence, length (2 bytes), token, body, XOR checksum.
std::vector<uint8_t> Frame(uint8_t sequence, const std::vector<uint8_t>& body) {
    // The length counts the body alone and goes high byte first, so a body of two bytes gives 0x00
    // 0x02.
    std::vector<uint8_t> frame{0x1B, sequence, static_cast<uint8_t>(body.size() >> 8),
                               static_cast<uint8_t>(body.size()), 0x0E};
    frame.insert(frame.end(), body.begin(), body.end());
    uint8_t checksum = 0;
    // The checksum covers everything from the start byte to the end of the body, so the XOR over a
    // complete frame is 0.
    for (uint8_t byte : frame) checksum ^= byte;
    frame.push_back(checksum);
    return frame;
}

TEST(SimulatedStk500v2Board, AnswersABadChecksumAsSuchAndTheNextFrameWithItsSequenceNumber) {
    Target target(ChipState::Factory(*FindChipModel("m8")));
    // The 2 is the SCK duration the board starts with, and it comes back as the last byte of the
    // second answer below.
    Stk500v2Board board(target, 2);
    std::vector<uint8_t> corrupt = Frame(7, {0x03, 0x98});
    // Only the checksum is damaged. The length stays right, so the board still finds the end of
    // the frame and is ready for the next one.
    corrupt.back() ^= 0x01;

    // The error answer carries the sequence number of the damaged frame, 7, so the sender can tell
    // which one was refused.
    EXPECT_EQ(Send(board, corrupt), Frame(7, {0xB0, 0xC1}));
    EXPECT_EQ(Send(board, Frame(8, {0x03, 0x98})), Frame(8, {0x03, 0x00, 0x02}))
        << "the SCK duration it started with";
}

TEST(SimulatedStk500v2Board, RefusesACommandShorterThanItsParametersInsteadOfReadingPastIt) {
    Target target(ChipState::Factory(*FindChipModel("m8")));
    Stk500v2Board board(target, 2);
    // Each frame is well formed, with a correct length and checksum, but its body is the command
    // byte alone. The board has to compare the body's size with what the command needs before it
    // takes parameters from it; 0xC0 reports the failure.
    for (uint8_t command : {0x02, 0x06, 0x10, 0x13, 0x14, 0x18, 0x1D}) {
        EXPECT_EQ(Send(board, Frame(1, {command})), Frame(1, {command, 0xC0})) << int{command};
    }
    // SPI_MULTI that says it sends four bytes and sends one.
    EXPECT_EQ(Send(board, Frame(2, {0x1D, 4, 4, 0, 0x30})), Frame(2, {0x1D, 0xC0}));
}

TEST(SimulatedSocket, AControlFileThatIsNoSocketFileLeavesTheSocketAsItWas) {
    const char* bad[] = {
        "",
        "full\n",
        "chip\n",
        "chip 2 3\n",
        "chip ../2\n",
        "chip 2\nchip m8\n",
        "chip 2\nlfuse zz\n",
    };
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("socket")).toStdString();
    Target target(ChipState::Factory(*FindChipModel("m328p")));
    SocketControl socket(path, target);
    for (const char* text : bad) {
        // Each round first puts a valid file in place, so there is a known socket state for the
        // bad text to disturb. The stream is a temporary that closes at the end of the statement,
        // so Update finds the text fully written.
        std::ofstream(path, std::ios::trunc) << "chip 1\n";
        std::string error;
        ASSERT_TRUE(socket.Update(&error)) << error;
        std::ofstream(path, std::ios::trunc) << text;

        EXPECT_FALSE(socket.Update(&error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        // A refused file must not half apply. In the last two texts the first line is valid by
        // itself, yet chip 1 has to stay in the socket.
        EXPECT_TRUE(target.occupied()) << text;
        EXPECT_EQ(socket.label(), "1") << text;
    }
}

// Running, and not merely a zombie nobody has reaped yet.
bool Alive(qint64 pid) {
    // Linux removes this entry once the process has ended and been reaped, so a file that can't be
    // opened counts as gone.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    // The state letter follows the program name, which stands in parentheses and may itself
    // contain spaces or a closing parenthesis. Searching from the end finds the right one, and two
    // characters further on is the letter: S in 12 (a) b) S 1.
    const char state = line.mid(line.lastIndexOf(')') + 2, 1).at(0);
    return state != 'Z' && state != 'X';
}

TEST(AvrsimProgram, EndsByItselfWhenTheProcessThatStartedItIsGone) {
    QTemporaryDir dir;
    const QString portFile = dir.filePath(QStringLiteral("port"));
    QProcess shell;
    // The shell starts the simulator, waits until it is up and ends, as a test that dies does.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("'%1' --port-file '%2' >/dev/null & echo $!; "
                                                      "while [ ! -f '%2' ]; do sleep 0.05; done")
                                           .arg(QStringLiteral(AVRSIM_PROGRAM), portFile)});
    // The shell's loop waits for the port file without a limit of its own, so this timeout is what
    // ends the test if the simulator never starts.
    ASSERT_TRUE(shell.waitForFinished(5000));
    // The simulator's output goes to /dev/null, so the shell's output is nothing but the process
    // id it echoed.
    const qint64 pid = shell.readAllStandardOutput().trimmed().toLongLong();
    // Text that is no number converts to 0, which this catches before it is used as a process id.
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(QFileInfo::exists(portFile)) << "the simulator never came up";

    // The simulator needs a moment to notice that its parent has gone, so the check is repeated
    // for up to 5 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Alive(pid); }, 5000))
        << "the simulator outlived its parent";
}

}  // namespace
}  // namespace avrsim
