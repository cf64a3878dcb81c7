// What the program does so that nothing is lost and nothing goes unsaid, with the main window,
// the real avrdude and the simulated board: the EEPROM kept through a FLASH write, a stalled
// avrdude noticed, each operation's log line, a broken chip table passed over, -F when the
// signature check is unticked and raw binary images.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>

#include "board_window_test.h"
#include "e2e_support.h"
#include "run/avrdude_text.h"
#include "session/hex_writer.h"
#include "session/memory_image.h"
#include "simulated_board.h"
#include "tests/programmer/programmer_fixture.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/system_tools.h"

namespace avrpilot::e2e {
namespace {

using avrsim::ChipState;
using avrsim::SimulatedBoard;
using test::control;

// A run folder whose catalogue offers the board's stk500v1 and stk500v2 on its pseudo-terminal
// (speed -b 19200, stk500v1's own rate, which a pseudo-terminal ignores) and whose tools/avrdude is the real one.
class SafeRunsOnSimulatedBoard : public BoardWindowTest {
protected:
    // Starts the board, then installs the catalogue and opens the window on it, in that order,
    // because the catalogue offers the port of a board that is already up. The window is opened
    // with the programmer that speaks the board's protocol. extraSql goes in last, so a test can
    // add rows on top of the fixture's.
    MainWindow& startOn(SimulatedBoard::Options options, const QString& chipModel,
                        const QString& extraSql = {}) {
        // Has to be read before options is moved into startBoard, since the moved-from options
        // can't be relied on afterwards.
        const bool v2 = options.protocol == SimulatedBoard::Protocol::Stk500v2;
        startBoard(std::move(options));
        installBoardCatalog(QStringLiteral(R"sql(
UPDATE "编程器型号" SET "端口选择" = 'pty', "速度参数" = '-b' WHERE "编程器型号" = 'stk500v2';
)sql") + test::FixtureAtmega8FuseBitRowsSql() + extraSql);
        openOn(folder.path(), chipModel,
               v2 ? QStringLiteral("stk500v2") : QStringLiteral("stk500v1"));
        EXPECT_EQ(window->session().programmer().port, board->port());
        return *window;
    }
    // The log line one click adds, once its operation has ended.
    QString logOf(const char* name) {
        // The log keeps growing over a test, so its length before the click marks where this
        // operation's own text begins.
        const qsizetype before = window->log().text().size();
        click(name);
        // A run that isn't over after 60 s fails the test with the output so far, but the log text
        // is still returned for the caller to compare.
        EXPECT_TRUE(runToTheEnd(60000)) << name << ": " << shownOutput().toStdString();
        return window->log().text().mid(before);
    }
    // The command lines of the runs in avrdude.log, in order.
    QStringList recordedCommands() {
        QStringList commands;
        const QStringList lines =
            QString::fromUtf8(folder.read(QStringLiteral("avrdude.log"))).split(u'\n');
        // A line that starts with ==== heads a run and the line after it is the command. Stopping
        // one line early keeps a heading on the very last line from reading past the list.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].startsWith(QStringLiteral("==== "))) commands << lines[i + 1];
        return commands;
    }
    // The file is closed when out goes out of scope on return, so its bytes are on disk before the
    // caller loads the path.
    QString file(const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return path;
    }
    std::vector<uint8_t> eepromImage(const char* chip) {
        return *HexData(firmware("blink", chip, "eep"));
    }
};

TEST_F(SafeRunsOnSimulatedBoard, AFlashWriteLeavesTheEepromAsItWasUnlessToldOtherwise) {
    startOn({.chip = "m328p", .initial = {}}, QStringLiteral("ATmega328P"));
    // The EEPROM needs known contents first: an erase leaves 0xFF everywhere, so a blank EEPROM
    // would look the same whether it was kept or lost.
    load("载入EEPROM按钮", firmware("blink", "m328p", "eep"));
    ASSERT_EQ(logOf("写EEPROM按钮"), QStringLiteral("写EEPROM文件......完成！\r\n"));
    const std::vector<uint8_t> written = board->state()->eeprom;
    // The image covers only the start of the EEPROM, so it is padded to the full size before
    // comparing. This is an ASSERT because the checks below all measure against these bytes.
    ASSERT_EQ(written, Padded(eepromImage("m328p"), written.size()));

    load("载入FALSH按钮", firmware("blink", "m328p", "hex"));
    EXPECT_EQ(logOf("写FALSH按钮"), QStringLiteral("写FALSH......保留EEPROM......完成！\r\n"));
    EXPECT_EQ(board->state()->flash, ChipWithFirmware("m328p").flash);
    EXPECT_EQ(board->state()->eeprom, written) << shownOutput().toStdString();
    // An unchanged EEPROM alone would also fit a write that never erased. These two texts show
    // that the chip was erased and that the EEPROM was written back and verified.
    EXPECT_TRUE(shownOutput().contains(QLatin1String("erasing chip")));
    EXPECT_TRUE(shownOutput().contains(QLatin1String("bytes of eeprom verified")));
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();

    // The box starts out ticked, as the first write has shown, so one click turns it off. The
    // second write then has no EEPROM step in its log.
    click("保留EEPROM选择框");
    EXPECT_EQ(logOf("写FALSH按钮"), QStringLiteral("写FALSH......完成！\r\n"));
    // With nothing to restore it, the erase leaves each EEPROM byte at 0xFF. This is also the
    // proof that the first write really had something to protect.
    EXPECT_EQ(board->state()->eeprom, std::vector<uint8_t>(written.size(), 0xFF));
    EXPECT_EQ(board->state()->flash, ChipWithFirmware("m328p").flash);
}

TEST_F(SafeRunsOnSimulatedBoard, WithEesaveReadAsProgrammedTheFlashWriteReadsNoEeprom) {
    ChipState held = ChipWithFirmware("m328p");
    // 0xD1 is 1101 0001 in binary. A programmed fuse reads as 0, and bit 3 is 0 here.
    held.hfuse = 0xD1;  // EESAVE (bit 3) programmed: the erase keeps the EEPROM itself
    startOn({.chip = "m328p", .initial = held}, QStringLiteral("ATmega328P"));
    // The bytes as a read from the chip leaves them in the session.
    FuseBytes fuses;
    fuses.chipModel = QStringLiteral("ATmega328P");
    // The order is low, high, extended, lock. They are the same bytes the simulated chip holds, so
    // the session and the board agree about EESAVE.
    fuses.values = {held.lfuse, held.hfuse, held.efuse, held.lock};
    fuses.origin = FuseOrigin::ReadFromChip;
    window->session().SetFuses(fuses);
    // This image differs from the one the chip already holds, so the last check can tell a real
    // write from one that did nothing.
    load("载入FALSH按钮", firmware("changed", "m328p", "hex"));

    EXPECT_EQ(logOf("写FALSH按钮"), QStringLiteral("写FALSH......完成！\r\n"));
    const QStringList commands = recordedCommands();
    // Keeping the EEPROM by hand would take a run of its own before the write. A single command
    // without the word eeprom shows that neither a backup nor a restore was asked for. The ASSERT
    // also guards the access to commands[0].
    ASSERT_EQ(commands.size(), 1) << commands.join('\n').toStdString();
    EXPECT_FALSE(commands[0].contains(QStringLiteral("eeprom"))) << commands[0].toStdString();
    EXPECT_EQ(board->state()->eeprom, held.eeprom);
    EXPECT_NE(board->state()->flash, held.flash);
}

// The line goes silent mid-write on both protocols; the stall clock runs three times as fast
// as the real one, so that 20 s of it pass in under 7.
TEST_F(SafeRunsOnSimulatedBoard, ADroppedLineMidWriteIsNoticedWithin25SecondsAndCancelEndsIt) {
    // 16 KiB of bytes that are not 0xFF: the write takes some 18 KB of commands.
    MemoryImage image(32768);
    // A fixed seed gives the same image on each run of the test.
    QRandomGenerator random(31);
    // bounded(255) yields 0 to 254, so 0xFF can't occur and no page in this half looks blank.
    // Pages that look blank could be skipped, and the write might then end before the line drops.
    for (qint64 i = 0; i < 16384; ++i) image.setByte(i, quint8(random.bounded(255)));
    const QString big = dir.filePath(QStringLiteral("big.hex"));
    // An empty string means the file was saved; otherwise it holds the error.
    ASSERT_EQ(SaveIntelHexFile(big, image), QString());
    constexpr qint64 kScale = 3;
    // Each round builds its own board and window and takes both down at the end, so the second
    // protocol starts from the same state as the first.
    for (auto protocol : {SimulatedBoard::Protocol::Stk500v1, SimulatedBoard::Protocol::Stk500v2}) {
        const bool v2 = protocol == SimulatedBoard::Protocol::Stk500v2;
        SCOPED_TRACE(v2 ? "stk500v2" : "stk500v1");
        ChipState held = ChipState::Factory(*avrsim::FindChipModel("m328p"));
        // A marker byte to be found again in the backup file, which shows that the backup came
        // from this chip.
        held.eeprom[0] = 0x5A;
        // The EEPROM read before the write needs a few hundred bytes of the 6000.
        startOn({.chip = "m328p", .initial = held, .stopAfterBytes = 6000, .protocol = protocol},
                QStringLiteral("ATmega328P"));
        QElapsedTimer real;
        real.start();
        // The lambda holds the timer by reference, so the timer has to live as long as this
        // round's runner uses the clock. Elapsed milliseconds are tripled: 20000 on this clock
        // pass in about 6.7 s of real time.
        runner().SetStallClock([&] { return real.elapsed() * kScale; });
        load("载入FALSH按钮", big);
        auto* stall = control<QLabel>(output(), QStringLiteral("停止响应标签"));
        qint64 writeStartedAt = -1;
        qint64 stalledAt = -1;
        // The label is the context object, so the connection ends when the label is destroyed.
        QObject::connect(&runner(), &RunScheduler::runStarted, stall, [&](const QString& line) {
            // The EEPROM is read in an earlier run. Matching flash:w: starts the measurement at
            // the write itself, on the same tripled clock the runner uses.
            if (line.contains(QStringLiteral("flash:w:"))) writeStartedAt = real.elapsed() * kScale;
        });
        const qsizetype logBefore = window->log().text().size();
        click("写FALSH按钮");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Only the first sight of the label counts; without the check for a negative value
                // each later poll would move the time on.
                if (stall->isVisible() && stalledAt < 0) stalledAt = real.elapsed() * kScale;
                // An idle runner ends the wait too, so a run that finishes without a stall fails
                // at once on the next check instead of using up the 60 s.
                return stalledAt >= 0 || runner().idle();
            },
            60000))
            << shownOutput().toStdString();
        ASSERT_GE(stalledAt, 0) << "no stall was said: " << shownOutput().toStdString();
        ASSERT_GE(writeStartedAt, 0);
        // Both times are on the tripled clock. The 5000 above the 20 s limit is about 1.7 s of
        // real time, which has to cover the polling and the part of the write that went through
        // before the line dropped.
        EXPECT_LE(stalledAt - writeStartedAt, 25000);
        // The last progress can't be earlier than the start of the write, so a notice after less
        // than 20 s would be a false alarm.
        EXPECT_GE(stalledAt - writeStartedAt, 20000);
        EXPECT_TRUE(stall->text().startsWith(QStringLiteral("avrdude 已有 20 秒没有进展")))
            << stall->text().toStdString();
        // avrdude's own complaint about the silent line differs by protocol, and it has to reach
        // the output next to the program's notice.
        EXPECT_TRUE(shownOutput().contains(v2 ? QLatin1String("stk500v2_recv() error: timeout")
                                              : QLatin1String("programmer is not responding")));
        // A stall is only reported. The run goes on until the user cancels it with the button
        // below.
        EXPECT_TRUE(runner().running());

        control<QPushButton>(output(), QStringLiteral("按钮2"))->click();
        ASSERT_TRUE(runToTheEnd(10000));
        EXPECT_EQ(window->log().text().mid(logBefore),
                  QStringLiteral("写FALSH......保留EEPROM......已取消！\r\n"));
        // What was read before the erase is beside the working copies.
        const QStringList backups =
            QDir(folder.path()).entryList({QStringLiteral("EEPROM备份-*.bin")}, QDir::Files);
        // Exactly one backup is expected, and its 1024 bytes are the whole EEPROM of an
        // ATmega328P.
        ASSERT_EQ(backups.size(), 1);
        const QByteArray backup = folder.read(backups.first());
        ASSERT_EQ(backup.size(), 1024);
        EXPECT_EQ(quint8(backup[0]), 0x5A);
        EXPECT_TRUE(
            QString::fromUtf8(folder.read(QStringLiteral("avrdude.log"))).contains(StallText(20)));
        // The run folder outlives the round, so a backup left here would make the next round count
        // two.
        QFile::remove(folder.file(backups.first()));
        // The window goes before the board it talks to, and startOn creates both again for the
        // next protocol.
        window.reset();
        board.reset();
    }
}

TEST_F(SafeRunsOnSimulatedBoard, EveryOperationLogsItsOwnStartTextAndItsOutcome) {
    startOn({.chip = "m328p", .initial = ChipWithFirmware("m328p")}, QStringLiteral("ATmega328P"));
    load("载入FALSH按钮", firmware("blink", "m328p", "hex"));
    load("载入EEPROM按钮", firmware("blink", "m328p", "eep"));
    // Both read operations save to this one path, so the second overwrites the first. Only the log
    // is checked here, not what was read.
    const QString read = dir.filePath(QStringLiteral("read.hex"));
    const struct {
        const char* button;
        const char* logged;
        bool answersABox = false;
        bool choosesFile = false;
    } cases[] = {
        {"写FALSH按钮", "写FALSH......保留EEPROM......完成！\r\n"},
        {"写EEPROM按钮", "写EEPROM文件......完成！\r\n"},
        {"校验FALSH按钮", "校验FALSH文件......完成！\r\n"},
        {"校验EEPROM按钮", "校验EEPROM文件......完成！\r\n"},
        {"校验按钮", "校验FALSH文件......校验EEPROM文件......完成！\r\n"},
        {"读FALSH按钮", "读FALSH文件......完成！\r\n", false, true},
        {"读EEPROM按钮", "读EEPROM文件......完成！\r\n", false, true},
        {"读取按钮", "检测芯片......完成！\r\n", true},
        {"复位MCU按钮", "复位外部MUC\r\n完成！\r\n"},
        {"擦除按钮", "擦除芯片......完成！\r\n", true},
    };
    // The rows run on one board, each on the state the one before left behind. The verifications
    // therefore follow the writes they check, and the erase comes last because nothing could be
    // verified after it.
    for (const auto& c : cases) {
        // Answers and file names are queued before the click, because the box or the file dialog
        // asks for them while the operation is starting.
        if (c.answersABox) services.answerNextBox(kAnswerOk);
        if (c.choosesFile) services.chooseFile(read);
        EXPECT_EQ(logOf(c.button), QString::fromUtf8(c.logged)) << c.button;
    }
    const qsizetype before = window->log().text().size();
    // The same button that logged an erase in the table must leave no trace when its question is
    // answered with Cancel: no run, and not even the start text in the log.
    services.answerNextBox(kAnswerCancel);
    click("擦除按钮");
    EXPECT_FALSE(runner().runRequested()) << "a cancelled erase runs nothing";
    EXPECT_EQ(window->log().text().mid(before), QString());
}

TEST_F(SafeRunsOnSimulatedBoard, AChipKindWithoutATableLeavesDetectionAndTheHintToTheOthers) {
    // The added row names a chip kind that has no chip table behind it. The selected chip is wrong
    // on purpose: the board carries an ATmega328P, so detection has something to correct.
    startOn({.chip = "m328p", .initial = {}}, QStringLiteral("ATmega8"),
            QStringLiteral("INSERT INTO \"芯片种类\" VALUES ('LGT');\n"));
    const QString note = QStringLiteral("器件库中芯片种类“LGT”的芯片表不能读取，未在其中查找");

    services.answerNextBox(kAnswerOk);
    EXPECT_EQ(logOf("读取按钮"), QStringLiteral("检测芯片......完成！\r\n"));
    EXPECT_EQ(services.messageTexts(),
              QStringList{QStringLiteral("检测到芯片：ATmega328P\r\n芯片ID：0x1E950F")});
    // Detection also selects the chip it found, so the session has moved from the ATmega8 to
    // m328p.
    EXPECT_EQ(window->session().chip().code, QStringLiteral("m328p"));
    // The unreadable kind is mentioned once per operation, and it doesn't keep the search from
    // finding the chip among the other kinds.
    EXPECT_EQ(shownOutput().count(note), 1) << shownOutput().toStdString();

    // Back to the wrong chip: the run fails with the hint that names the right one.
    pick("器件型号组合框", QStringLiteral("ATmega8"));
    // The detection's message is still in the list and would spoil the check below that this
    // failure opens no box.
    services.messages.clear();
    services.chooseFile(dir.filePath(QStringLiteral("e.hex")));
    EXPECT_EQ(logOf("读EEPROM按钮"), QStringLiteral("读EEPROM文件......失败！\r\n"));
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();
    // The order counts: the hint naming the right chip comes first, the note about the unreadable
    // kind follows on its own line, and nothing comes after them.
    EXPECT_TRUE(shownOutput().endsWith(
        QStringLiteral(
            "芯片签名 0x1E950F 与所选的 ATmega8 不符，这是 ATmega328P：请选择该芯片型号\n") +
        note + u'\n'))
        << shownOutput().toStdString();
}

TEST_F(SafeRunsOnSimulatedBoard, AnUntickedSignatureCheckRunsWithForceAndSaysSo) {
    startOn({.chip = "m328p", .initial = ChipWithFirmware("m328p")}, QStringLiteral("ATmega328P"));
    // The box starts ticked, so this click turns the check off for all runs below.
    click("校验芯片ID码选择框");
    const QString skipped =
        QStringLiteral("未勾选“校验芯片ID码”：avrdude 带 -F 运行，没有核对芯片签名");
    load("载入FALSH按钮", firmware("blink", "m328p", "hex"));
    EXPECT_EQ(logOf("校验FALSH按钮"), QStringLiteral("校验FALSH文件......完成！\r\n"));
    EXPECT_TRUE(commandLineText().contains(QStringLiteral(" -b 19200 -F -v ")))
        << commandLineText().toStdString();
    // The remark comes after the exit code even when the run succeeds and the chip is the right
    // one, since the signature was not compared in either case.
    EXPECT_TRUE(
        shownOutput().endsWith(QStringLiteral("avrdude 已结束（退出码 0）\n") + skipped + u'\n'))
        << shownOutput().toStdString();

    // Another chip selected: avrdude goes on, and the output names the chip that answered.
    pick("器件型号组合框", QStringLiteral("ATmega8"));
    services.chooseFile(dir.filePath(QStringLiteral("e.hex")));
    EXPECT_EQ(logOf("读EEPROM按钮"), QStringLiteral("读EEPROM文件......完成！\r\n"));
    // With the wrong chip selected the same remark is extended by the mismatch, where the test
    // before this one has the run fail. The chip is still named, but the operation counts as done.
    EXPECT_TRUE(shownOutput().endsWith(
        skipped + QStringLiteral("；芯片签名 0x1E950F 与所选的 ATmega8 不符，这是 ATmega328P，"
                                 "操作已照常进行\n")))
        << shownOutput().toStdString();
}

TEST_F(SafeRunsOnSimulatedBoard, BinFilesAreWrittenVerifiedAndReadAsRawBytes) {
    startOn({.chip = "m8", .initial = {}}, QStringLiteral("ATmega8"));
    QByteArray flash(1000, '\0');
    // The pattern holds bytes that text handling would alter: i = 1 gives 10, a line feed. The
    // last one, i = 999, gives 6996 & 0xFF = 0x54. As that isn't 0xFF, the end of the data can be
    // told from the blank flash behind it when it is read back.
    for (int i = 0; i < flash.size(); ++i) flash[i] = char((i * 7 + 3) & 0xFF);
    // The 0xFF in the middle equals a blank cell but is data, so it must not be taken for the end
    // of the image.
    const QByteArray eeprom("\x01\x02\x03\xff\x05", 5);
    load("载入FALSH按钮", file(QStringLiteral("image.bin"), flash));
    // The extension is in capitals here to show that its case doesn't matter.
    load("载入EEPROM按钮", file(QStringLiteral("data.BIN"), eeprom));
    ASSERT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();
    EXPECT_EQ(control<QLineEdit>(*window, QStringLiteral("FALSH已用空间"))->text(),
              QStringLiteral("1000"));

    // The EEPROM goes first, so that the flash write after it has to carry these five bytes
    // through its erase.
    EXPECT_EQ(logOf("写EEPROM按钮"), QStringLiteral("写EEPROM文件......完成！\r\n"));
    EXPECT_EQ(logOf("写FALSH按钮"), QStringLiteral("写FALSH......保留EEPROM......完成！\r\n"));
    const auto chip = board->state();
    ASSERT_TRUE(chip);
    EXPECT_EQ(std::vector<uint8_t>(chip->flash.begin(), chip->flash.begin() + flash.size()),
              std::vector<uint8_t>(flash.begin(), flash.end()));
    // Checked after the flash write, so this covers both the raw EEPROM image and its restoration.
    EXPECT_EQ(chip->eeprom, Padded({1, 2, 3, 0xFF, 5}, chip->eeprom.size()));
    EXPECT_EQ(logOf("校验按钮"),
              QStringLiteral("校验FALSH文件......校验EEPROM文件......完成！\r\n"));
    EXPECT_TRUE(shownOutput().contains(QLatin1String("1000 bytes of flash verified")))
        << shownOutput().toStdString();

    // Read back into a .bin: the bytes themselves, which load again as the same image.
    const QString back = dir.filePath(QStringLiteral("back.bin"));
    services.chooseFile(back);
    EXPECT_EQ(logOf("读FALSH按钮"), QStringLiteral("读FALSH文件......完成！\r\n"));
    QFile read(back);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    // The file must hold exactly the 1000 bytes written, not the full 8192 of the chip with 0xFF
    // behind them.
    EXPECT_EQ(read.readAll(), flash);
}

}  // namespace
}  // namespace avrpilot::e2e
