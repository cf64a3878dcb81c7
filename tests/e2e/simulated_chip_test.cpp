// The simulator's own ground: its state file and its answers where avrdude is not looking.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "chip.h"
#include "stk500.h"

namespace avrsim {
namespace {

TEST(SimulatedChipState, SurvivesTheTextFormWithDataAtBothEndsOfEachMemory) {
    ChipState state = ChipState::Factory(*FindChipModel("m328p"));
    state.flash.front() = 0x0C;
    state.flash.back() = 0x00;
    state.eeprom[0] = 0x12;
    state.eeprom.back() = 0x34;
    state.lfuse = 0xE2;
    state.lock = 0x0C;

    std::string error;
    const auto back = StateFromText(StateToText(state), &error);

    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->flash, state.flash);
    EXPECT_EQ(back->eeprom, state.eeprom);
    EXPECT_EQ(back->lfuse, 0xE2);
    EXPECT_EQ(back->lock, 0x0C);
    EXPECT_EQ(back->signature, state.signature);
}

TEST(SimulatedChipState, RejectsTextThatIsNoStateInsteadOfGuessing) {
    const struct {
        const char* label;
        const char* text;
    } cases[] = {
        {"no chip", "lfuse 62\n"},
        {"unknown chip", "chip m2560\n"},
        {"flash past the end", "chip m8\nflash 1fff 0000\n"},
        {"odd hex digits", "chip m8\neeprom 0000 123\n"},
        {"not hex", "chip m8\nhfuse zz\n"},
        {"unknown key", "chip m8\nfuse 62\n"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(StateFromText(c.text, &error)) << c.label;
        EXPECT_FALSE(error.empty()) << c.label;
    }
}

std::vector<uint8_t> Send(Stk500Board& board, const std::vector<uint8_t>& command) {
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

    const auto answer = Send(board, {0x64, 0x00, 0x04, 'F', 0, 0, 0, 0, 0x20});

    EXPECT_EQ(answer, (std::vector<uint8_t>{0x14, 0x11}));
    EXPECT_EQ(target.chip().flash, std::vector<uint8_t>(8192, 0xFF));
}

TEST(SimulatedStk500Board, AnswersACommandWithoutItsEndMarkerAsOutOfSync) {
    Target target(ChipState::Factory(*FindChipModel("m8")));
    Stk500Board board(target);
    EXPECT_EQ(Send(board, {0x30, 0x00}), (std::vector<uint8_t>{0x15}));
    EXPECT_EQ(Send(board, {0x30, 0x20}), (std::vector<uint8_t>{0x14, 0x10})) << "in step again";
}

// Running, and not merely a zombie nobody has reaped yet.
bool Alive(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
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
    ASSERT_TRUE(shell.waitForFinished(5000));
    const qint64 pid = shell.readAllStandardOutput().trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(QFileInfo::exists(portFile)) << "the simulator never came up";

    EXPECT_TRUE(QTest::qWaitFor([&] { return !Alive(pid); }, 5000))
        << "the simulator outlived its parent";
}

}  // namespace
}  // namespace avrsim
