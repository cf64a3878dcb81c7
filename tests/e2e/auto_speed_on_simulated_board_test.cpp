// 自动 with the real avrdude and the stk500v2 board, whose chip answers only an ISP clock up to a
// quarter of its own: each run takes the clock the chip's fuse bytes allow, a fuse write that
// changes the clock moves the runs after it, and a chip that does not answer is tried slower.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "board_window_test.h"
#include "e2e_support.h"
#include "fuses/fuse_byte_model.h"
#include "fuses/fuse_window.h"
#include "shell/system_machine.h"
#include "simulated_board.h"
#include "tests/programmer/programmer_fixture.h"
#include "tests/support/system_tools.h"

namespace avrpilot::e2e {
namespace {

using avrsim::ChipState;
using avrsim::SimulatedBoard;
using test::control;

// The bundled catalogue, the real avrdude (whose own listings tell that stk500v2 takes -B), and
// stk500v2 on the board's pseudo-terminal with an ATmega328P picked.
class AutoSpeedOnSimulatedBoard : public BundledCatalogBoardTest {
protected:
    // A run the chip does not answer is tried at each slower entry.
    AutoSpeedOnSimulatedBoard() { runTimeoutMs = 60000; }

    // lfuse: the chip's low fuse byte; the factory's (1 MHz) when empty.
    void startOn(std::optional<uint8_t> lfuse, const QString& speed) {
        ChipState chip = ChipState::Factory(*avrsim::FindChipModel("m328p"));
        if (lfuse) chip.lfuse = *lfuse;
        ASSERT_TRUE(startBoard(
            {.chip = "m328p", .initial = chip, .protocol = SimulatedBoard::Protocol::Stk500v2}));
        start();
        window->show();
        pick("器件种类组合框", QStringLiteral("ATmega"));
        pick("器件型号组合框", QStringLiteral("ATmega328P"));
        pick("编程器型号组合框", QStringLiteral("stk500v2"));
        QLineEdit& port =
            *control<QComboBox>(*window, QStringLiteral("编程器端口组合框"))->lineEdit();
        port.selectAll();
        QTest::keyClicks(&port, board->port());
        QTest::keyClick(&port, Qt::Key_Return);
        pick("编程器速度组合框", speed);
        services.chooseFile(image());
        click("载入FALSH按钮");
    }

    QString image() { return Firmware(QStringLiteral("blink"), QStringLiteral("m328p"), "hex"); }
    QString log() { return window->log().text(); }
    bool flashHoldsTheImage() {
        return board->state() && board->state()->flash == ChipWithFirmware("m328p").flash;
    }
    QPushButton& retryButton() {
        return *control<QPushButton>(output(), QStringLiteral("慢速重试按钮"));
    }
    // Ticks 配置熔丝选择框, which opens the fuse window, and sets its low byte as typed.
    FuseWindow& fuseWindowWithLowByte(const QString& low) {
        click("配置熔丝选择框");
        FuseWindow* shown = shownFuseWindow();
        EXPECT_NE(shown, nullptr) << "配置熔丝选择框 opened no fuse window";
        QLineEdit& box = shown->model().valueBox(FuseByte::Low);
        services.answerNextBox(kAnswerOk);  // what the setting's clock asks of the board
        box.selectAll();
        QTest::keyClicks(&box, low);
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(box.text().toUpper(), low);
        return *shown;
    }
};

TEST_F(AutoSpeedOnSimulatedBoard, AFreshChipFailsAtTheFastEntryAndIsWrittenWithAuto) {
    startOn(std::nullopt, QStringLiteral("1500kHz"));
    ASSERT_TRUE(clickAndWait("写FALSH按钮"));
    EXPECT_TRUE(commandLineText().contains(QStringLiteral(" -c stk500v2 -B 1500kHz ")));
    EXPECT_TRUE(log().endsWith(MessageText(kLogProgrammingModeFailed))) << log().toStdString();
    EXPECT_FALSE(flashHoldsTheImage());

    pick("编程器速度组合框", kAutoSpeedEntry);
    ASSERT_TRUE(clickAndWait("写FALSH按钮"));
    // Nothing read from the chip yet: reckoned as a factory-new chip at 1 MHz.
    EXPECT_TRUE(commandLineText().contains(QStringLiteral(" -c stk500v2 -B 187.5kHz ")))
        << commandLineText().toStdString();
    // The reason follows the outcome, so the operation's line stays whole.
    EXPECT_TRUE(log().endsWith(
        QStringLiteral("写FALSH......保留EEPROM......完成！\r\n自动：时钟未知，按 1 MHz 计 → 187.5kHz\r\n")))
        << log().toStdString();
    EXPECT_TRUE(shownOutput().startsWith(QStringLiteral("自动：时钟未知，按 1 MHz 计 → 187.5kHz")));
    EXPECT_TRUE(flashHoldsTheImage());
}

TEST_F(AutoSpeedOnSimulatedBoard, AfterAFuseWriteToACrystalTheNextWriteRunsAtTheFastestEntry) {
    startOn(std::nullopt, kAutoSpeedEntry);
    // CKSEL 1111 with CKDIV8 unprogrammed: a crystal of 8 MHz or more, the board's 16 MHz.
    FuseWindow& fuses = fuseWindowWithLowByte(QStringLiteral("FF"));
    services.answerNextBox(kAnswerOk);
    services.answerNextTick(true);  // a crystal setting asks twice
    control<QPushButton>(fuses, QStringLiteral("写入按钮"))->click();
    // The fuse window's own command line shows the entry 自动 takes, as the run will.
    EXPECT_TRUE(control<QLineEdit>(fuses, QStringLiteral("命令行编辑框"))
                    ->text()
                    .contains(QStringLiteral(" -B 187.5kHz ")));
    ASSERT_TRUE(waitForTheEnd());
    ASSERT_TRUE(board->state());
    EXPECT_EQ(board->state()->lfuse, 0xFF) << shownOutput().toStdString();
    EXPECT_TRUE(commandLineText().contains(QStringLiteral(" -B 187.5kHz ")));
    EXPECT_TRUE(log().contains(QStringLiteral("写熔丝设置......完成！"))) << log().toStdString();

    ASSERT_TRUE(clickAndWait("写FALSH按钮"));
    EXPECT_TRUE(commandLineText().contains(QStringLiteral(" -c stk500v2 -B 1500kHz ")))
        << commandLineText().toStdString();
    EXPECT_TRUE(log().endsWith(MessageText(kLogDone) + QStringLiteral("自动：8 MHz 时钟 → 1500kHz\r\n")))
        << log().toStdString();
    EXPECT_TRUE(flashHoldsTheImage());
    fuses.close();
}

TEST_F(AutoSpeedOnSimulatedBoard, AnAutoProgramThatSlowsTheClockLocksTheChipInARunAtTheSlowEntry) {
    // CKSEL 0011 with CKDIV8 unprogrammed: the 128 kHz oscillator; ISP clock below 32 kHz.
    const struct {
        const char* label;
        QString speed;
        QStringList runs;  // after the EEPROM read: what each run's command holds
    } cases[] = {
        {"自动: the lock byte in a run of its own at the new clock's entry",
         kAutoSpeedEntry,
         {" -B 187.5kHz -b 115200 -v  -e  -U flash:w:",
          " -B 16kHz -b 115200 -v  -U lock:w:0xFC:m "}},
        // The chip takes its new clock only once the run has left programming mode.
        {"a fixed entry: one run as ever",
         QStringLiteral("187.5kHz"),
         {" -B 187.5kHz -b 115200 -v  -e  -U flash:w:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        startOn(std::nullopt, c.speed);
        FuseWindow& fuses = fuseWindowWithLowByte(QStringLiteral("E3"));
        for (const char* box : {"擦除芯片选择框", "编程Flash选择框", "加密选择框"}) click(box);
        services.answerNextBox(kAnswerOk);  // the fuse bytes and what locking means
        services.answerNextTick(true);      // the slow oscillator asks twice
        QStringList commands;
        QObject::connect(&runner(), &RunScheduler::runStarted,
                         [&](const QString& line) { commands << line; });

        ASSERT_TRUE(clickAndWait("自动编程按钮"));

        EXPECT_TRUE(log().contains(QStringLiteral("自动编程模式......保留EEPROM......") +
                                   MessageText(kLogDone)))
            << log().toStdString();
        ASSERT_EQ(commands.size(), c.runs.size() + 1) << commands.join('\n').toStdString();
        for (qsizetype i = 0; i < c.runs.size(); ++i)
            EXPECT_TRUE(commands[i + 1].contains(c.runs[i], Qt::CaseInsensitive))
                << commands[i + 1].toStdString();
        EXPECT_TRUE(commands[1].contains(QStringLiteral("lfuse:w:0xE3:m"), Qt::CaseInsensitive));
        EXPECT_TRUE(
            commands.last().endsWith(QStringLiteral(" -U lock:w:0xFC:m "), Qt::CaseInsensitive));
        ASSERT_TRUE(board->state());
        EXPECT_EQ(board->state()->lfuse, 0xE3);
        EXPECT_EQ(board->state()->lock, 0xFC);
        EXPECT_TRUE(flashHoldsTheImage());
        fuses.close();
        window.reset();
        board.reset();
    }
}

TEST_F(AutoSpeedOnSimulatedBoard,
       AChipAt128kHzIsRetriedSlowerUntilItAnswersAndTheLogNamesTheEntry) {
    // stk500v2 runs the 32kHz entry at 31.2 kHz, the first below the chip's 32 kHz.
    const struct {
        const char* label;
        QString speed;
        bool byItself;
        QStringList tried;  // the slower entries the chip did not answer either
    } cases[] = {
        {"a fixed entry: the output window's button",
         QStringLiteral("1500kHz"),
         false,
         {"750kHz", "375kHz", "187.5kHz", "93.75kHz"}},
        // The session knows no clock: 自动 takes the chip for a 1 MHz one, and retries by itself.
        {"自动", kAutoSpeedEntry, true, {"93.75kHz"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        startOn(0xE3, c.speed);
        click("写FALSH按钮");
        if (!c.byItself) {
            ASSERT_TRUE(waitForTheEnd());
            EXPECT_TRUE(log().endsWith(MessageText(kLogProgrammingModeFailed)));
            ASSERT_TRUE(retryButton().isVisible());
            retryButton().click();
        }
        ASSERT_TRUE(waitForTheEnd());

        EXPECT_FALSE(retryButton().isVisible());
        // The retry logs its operation's start text again, and the entry that answered follows
        // the outcome.
        EXPECT_TRUE(log().endsWith(
            c.byItself ? QStringLiteral("保留EEPROM......完成！\r\n自动：时钟未知，按 1 MHz 计 → "
                                        "187.5kHz\r\n以 32kHz 重试成功\r\n")
                       : QStringLiteral("保留EEPROM......完成！\r\n以 32kHz 重试成功\r\n")))
            << log().toStdString();
        EXPECT_TRUE(commandLineText().contains(QStringLiteral(" -c stk500v2 -B 32kHz ")));
        for (const QString& slower : c.tried)
            EXPECT_TRUE(
                shownOutput().contains(QStringLiteral("芯片无应答，以 %1 重试......").arg(slower)))
                << slower.toStdString();
        EXPECT_FALSE(shownOutput().contains(QStringLiteral("以 16kHz 重试")));
        EXPECT_TRUE(flashHoldsTheImage());
        window.reset();
        board.reset();
    }
}

TEST_F(AutoSpeedOnSimulatedBoard, ACancelStopsTheRetries) {
    startOn(0xE3, QStringLiteral("1500kHz"));
    ASSERT_TRUE(clickAndWait("写FALSH按钮"));
    QSignalSpy started(&runner(), &RunScheduler::runStarted);
    retryButton().click();
    // Cancelled at the second of the slower entries, long before the one the chip answers.
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() >= 2 && runner().running(); }, 30000));
    runner().Cancel();
    ASSERT_TRUE(waitForTheEnd());
    EXPECT_TRUE(log().endsWith(MessageText(kLogCancelled))) << log().toStdString();
    EXPECT_LE(started.count(), 3);
    EXPECT_FALSE(flashHoldsTheImage());
}

}  // namespace
}  // namespace avrpilot::e2e
