// The whole chain a user relies on, without hardware: the main window, the catalogue, the
// image check, the command line, the real avrdude and a simulated chip on a pseudo-terminal.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include "board_window_test.h"
#include "e2e_support.h"
#include "fuses/fuse_field_editor.h"
#include "fuses/fuse_window.h"
#include "programmer/production_series.h"
#include "app/production_view.h"
#include "simulated_board.h"
#include "tests/programmer/programmer_fixture.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/system_tools.h"

namespace avrpilot::e2e {
namespace {

using avrsim::ChipState;
using avrsim::SimulatedBoard;
using test::control;

// The avrdude processes that are children of this test process.
std::vector<pid_t> AvrdudeChildren() {
    std::vector<pid_t> found;
    // Each process has a directory in /proc named by its number; entries whose name is not a
    // number are skipped. This ties the helper to Linux.
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        const pid_t pid = entry.toInt(&numeric);
        if (!numeric) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        // A process can end between the listing and this open, so a missing stat file is no error.
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // "pid (comm) state ppid ..."
        const QByteArray line = stat.readAll();
        // The last closing parenthesis is searched because the name in parentheses may contain one
        // itself. For "4711 (avrdude) S 4700 1" the name is avrdude, and after skipping ") " the
        // rest splits into S, 4700 and 1, so rest[1] is the parent's number.
        const qsizetype close = line.lastIndexOf(')');
        const QByteArray comm = line.mid(line.indexOf('(') + 1, close - line.indexOf('(') - 1);
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (comm == "avrdude" && rest.size() > 1 && rest[1].toInt() == getpid())
            found.push_back(pid);
    }
    return found;
}

// A run folder whose catalogue offers avrdude's stk500v1 on the board's pseudo-terminal, its
// speed list passed as -b (19200 selected, what the ArduinoISP sketch talks at), and whose
// tools/avrdude is the real one; the user picks chip and programmer in the window.
class MainWindowOnSimulatedBoard : public BoardWindowTest {
protected:
    // chipModel as the model list shows it: "ATmega8" or "ATmega328P".
    MainWindow& startOn(SimulatedBoard::Options options, const QString& chipModel) {
        // The board has to run first: the catalogue entry names its port, and openWindowOn
        // compares the window's port with it.
        startBoard(std::move(options));
        installBoardCatalog(test::FixtureAtmega8FuseBitRowsSql());
        return openWindowOn(folder.path(), chipModel);
    }

    // A main window on the run folder, with the board's chip and stk500v1 picked.
    MainWindow& openWindowOn(const QString& runFolder, const QString& chipModel) {
        openOn(runFolder, chipModel);
        EXPECT_EQ(window->session().programmer().port, board->port());
        return *window;
    }

    void tickEraseFlashAndEeprom() {
        tick("擦除芯片选择框");
        tick("编程Flash选择框");
        tick("编程EEProm选择框");
    }
    // Compares just the end, because the log keeps the lines of earlier runs in the same window.
    bool logEndsWith(const QString& text) { return window->log().text().endsWith(text); }
    // Ticks 配置熔丝选择框 as the user does; the fuse window it opened, or nothing.
    FuseWindow* openFuseWindow() {
        click("配置熔丝选择框");
        return shownFuseWindow();
    }
};

// The comparison covers the full size of both memories, not just the image: bytes behind the
// firmware have to be 0xFF, so a stray write anywhere would fail it.
TEST_F(MainWindowOnSimulatedBoard, AutoProgramWithEraseFlashAndEepromLeavesExactlyTheImage) {
    startOn({.chip = "m328p", .initial = {}}, QStringLiteral("ATmega328P"));
    load("载入FALSH按钮", firmware("blink", "m328p", "hex"));
    load("载入EEPROM按钮", firmware("blink", "m328p", "eep"));
    tickEraseFlashAndEeprom();

    ASSERT_TRUE(clickAndWait("自动编程按钮"));

    EXPECT_TRUE(logEndsWith(QStringLiteral("自动编程模式......完成！\r\n")))
        << window->log().text().toStdString();
    EXPECT_EQ(control<QProgressBar>(*window, QStringLiteral("进度条1"))->value(), 100);
    EXPECT_TRUE(shownOutput().endsWith(QStringLiteral("avrdude 已结束（退出码 0）\n")));
    for (const char* line : {"erasing chip", "bytes of flash verified", "bytes of eeprom verified",
                             "avrdude done.  Thank you."})
        EXPECT_TRUE(shownOutput().contains(QLatin1String(line))) << line;
    // state() gives an optional, so it is asserted before it is dereferenced.
    const auto chip = board->state();
    ASSERT_TRUE(chip);
    const ChipState image = ChipWithFirmware("m328p");
    EXPECT_EQ(chip->flash, image.flash);
    EXPECT_EQ(chip->eeprom, image.eeprom);
    EXPECT_TRUE(lockedControls().isEmpty());
}

// startOn provides the board and the catalogue; the window under test is then opened on a second
// run folder made by hand. That way a quote and a blank appear both in the path of the avrdude
// that is started and in the image argument it is given.
TEST_F(MainWindowOnSimulatedBoard, ARunFolderAndAnImageWhosePathsHoldAQuoteAndABlankWriteAndVerify) {
    startOn({.chip = "m328p", .initial = {}}, QStringLiteral("ATmega328P"));
    const QString quoted = dir.filePath(QStringLiteral("run \"A\" folder"));
    ASSERT_TRUE(QDir().mkpath(quoted + QStringLiteral("/data")));
    ASSERT_TRUE(QDir().mkpath(quoted + QStringLiteral("/tools")));
    // The catalogue can be copied at this point because startOn has already installed it, with the
    // board's port in it.
    ASSERT_TRUE(QFile::copy(folder.file(QStringLiteral("data/catalog.db")),
                            quoted + QStringLiteral("/data/catalog.db")));
    // A link is enough for tools/avrdude, and it keeps the quoted folder in the path by which the
    // program is called.
    ASSERT_TRUE(QFile::link(Avrdude(), quoted + QStringLiteral("/tools/avrdude")));
    openWindowOn(quoted, QStringLiteral("ATmega328P"));
    const QString image = dir.filePath(QStringLiteral("my \"blink\" image.hex"));
    ASSERT_TRUE(QFile::copy(firmware("blink", "m328p", "hex"), image));
    load("载入FALSH按钮", image);

    ASSERT_TRUE(clickAndWait("写FALSH按钮"));
    EXPECT_TRUE(logEndsWith(QStringLiteral("完成！\r\n"))) << window->log().text().toStdString();
    ASSERT_TRUE(board->state());
    EXPECT_EQ(board->state()->flash, ChipWithFirmware("m328p").flash);
    ASSERT_TRUE(clickAndWait("校验FALSH按钮"));
    EXPECT_TRUE(logEndsWith(QStringLiteral("校验FALSH文件......完成！\r\n")))
        << window->log().text().toStdString();
    EXPECT_TRUE(shownOutput().contains(QStringLiteral("bytes of flash verified")));
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();
}

// The path stays the same while the file behind it changes. The second write has to notice this,
// reload the image by itself and program the new bytes.
TEST_F(MainWindowOnSimulatedBoard, WriteFlashProgramsTheImageRebuiltSinceItWasLoaded) {
    startOn({.chip = "m328p", .initial = {}}, QStringLiteral("ATmega328P"));
    const QString image = dir.filePath(QStringLiteral("m.hex"));
    ASSERT_TRUE(QFile::copy(firmware("blink", "m328p", "hex"), image));
    load("载入FALSH按钮", image);
    ASSERT_TRUE(clickAndWait("写FALSH按钮"));
    ASSERT_TRUE(board->state());
    EXPECT_EQ(board->state()->flash, ChipWithFirmware("m328p").flash);

    // Rebuilt, and written without 重载FALSH.
    ASSERT_TRUE(QFile::remove(image));
    ASSERT_TRUE(QFile::copy(firmware("changed", "m328p", "hex"), image));
    ASSERT_TRUE(clickAndWait("写FALSH按钮"));
    // The reload line comes before the write line, which shows that the write fetched the file
    // again without a click on the reload button.
    EXPECT_TRUE(logEndsWith(
        QStringLiteral("重载FALSH文件......完成！\r\n写FALSH......保留EEPROM......完成！\r\n")))
        << window->log().text().toStdString();
    // The blanks are matched exactly, two of them after -v, and 19200 is the speed selected in the
    // catalogue's list.
    EXPECT_TRUE(commandLineText().contains(QStringLiteral(" -c stk500v1 -b 19200 -v  -U ")))
        << commandLineText().toStdString();
    const auto changed = HexData(firmware("changed", "m328p", "hex"));
    ASSERT_TRUE(changed);
    ASSERT_TRUE(board->state());
    EXPECT_EQ(board->state()->flash, Padded(*changed, board->state()->flash.size()));
}

TEST_F(MainWindowOnSimulatedBoard, VerifyFlashPassesForTheSameFileAndFailsForAChangedOne) {
    // The chip starts with the blink firmware, so verifying blink passes and verifying the changed
    // build fails without a write in between. Both cases use one window, which is why the checks
    // look at the end of the log.
    startOn({.chip = "m328p", .initial = ChipWithFirmware("m328p")}, QStringLiteral("ATmega328P"));
    const struct {
        const char* label;
        const char* image;
        const char* outputHolds;
        const char* logEnd;
        // 0x0099 is where the two built images first differ. It depends on the code the compiler
        // makes of them, so a change to the firmware source or its build can move this address.
        const char* shownEnd;
    } cases[] = {
        {"same file", "blink", "bytes of flash verified", "完成！", "avrdude 已结束（退出码 0）\n"},
        {"changed file", "changed", "verification mismatch", "失败！",
         "avrdude 失败（退出码 1）\n校验不一致：第一个不同的地址是 0x0099\n"},
    };
    for (const auto& c : cases) {
        load("载入FALSH按钮", firmware(c.image, "m328p", "hex"));
        ASSERT_TRUE(clickAndWait("校验FALSH按钮")) << c.label;
        EXPECT_TRUE(shownOutput().contains(QLatin1String(c.outputHolds)))
            << c.label << ": " << shownOutput().toStdString();
        EXPECT_TRUE(shownOutput().endsWith(QString::fromUtf8(c.shownEnd)))
            << c.label << ": " << shownOutput().toStdString();
        EXPECT_TRUE(logEndsWith(QStringLiteral("校验FALSH文件......") +
                                QString::fromUtf8(c.logEnd) + QStringLiteral("\r\n")))
            << c.label;
    }
    // A verify reads and must not write, so the chip still holds blink after the failed case too.
    EXPECT_EQ(board->state()->flash, ChipWithFirmware("m328p").flash);
}

TEST_F(MainWindowOnSimulatedBoard, ReadFlashIntoANewFileGivesTheImageData) {
    // The file name holds blanks and Chinese characters on purpose, so that the path has to
    // survive the way from the dialog through the command line to avrdude.
    const ChipState programmed = ChipWithFirmware("m8");
    startOn({.chip = "m8", .initial = programmed}, QStringLiteral("ATmega8"));
    const QString target = dir.filePath(QStringLiteral("读出 的 flash.hex"));
    // The name is queued before the click, because the click is what opens the file dialog.
    services.chooseFile(target);

    ASSERT_TRUE(clickAndWait("读FALSH按钮"));

    const auto data = HexData(target);
    ASSERT_TRUE(data) << shownOutput().toStdString();
    // A HEX file need not contain the erased tail of the memory, so the data is filled up with
    // 0xFF before the comparison. Padded does not cut anything off, so a file with too much data
    // would still differ.
    EXPECT_EQ(Padded(*data, programmed.flash.size()), programmed.flash);
}

TEST_F(MainWindowOnSimulatedBoard, EraseLeavesAChipThatReadsBackErased) {
    const ChipState programmed = ChipWithFirmware("m8");
    startOn({.chip = "m8", .initial = programmed}, QStringLiteral("ATmega8"));

    // Erasing asks first, and the answer has to be waiting when the click opens the box.
    services.answerNextBox(kAnswerOk);
    ASSERT_TRUE(clickAndWait("擦除按钮"));

    const auto chip = board->state();
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->flash, std::vector<uint8_t>(programmed.flash.size(), 0xFF));
    // The EEPROM is cleared as well because the chip has its factory fuses: in the high byte D9
    // bit 3, EESAVE, is 1, which means not programmed, so a chip erase does not spare the EEPROM.
    EXPECT_EQ(chip->eeprom, std::vector<uint8_t>(programmed.eeprom.size(), 0xFF));
    EXPECT_TRUE(logEndsWith(QStringLiteral("擦除芯片......完成！\r\n")));
    EXPECT_TRUE(shownOutput().contains(QLatin1String("erasing chip")));
}

TEST_F(MainWindowOnSimulatedBoard, AWrongSignatureShowsAvrdudesErrorAndLeavesTheChipAlone) {
    startOn({.chip = "m328p", .initial = {}, .wrongSignature = true}, QStringLiteral("ATmega328P"));
    // The text form takes in the chip's state as a whole, so one comparison at the end shows
    // whether the failed run changed anything.
    const std::string before = avrsim::StateToText(*board->state());
    load("载入FALSH按钮", firmware("blink", "m328p", "hex"));
    load("载入EEPROM按钮", firmware("blink", "m328p", "eep"));
    tickEraseFlashAndEeprom();

    ASSERT_TRUE(clickAndWait("自动编程按钮"));

    EXPECT_TRUE(
        shownOutput().contains(QLatin1String("expected signature for ATmega328P is 1E 95 0F")))
        << shownOutput().toStdString();
    EXPECT_TRUE(logEndsWith(QStringLiteral("自动编程模式......失败！\r\n")));
    EXPECT_TRUE(lockedControls().isEmpty());
    // The board is stopped before the last look, so the state compared is the final one.
    board->stop();
    EXPECT_EQ(avrsim::StateToText(*board->state()), before);
}

// The board carries an ATmega328P while ATmega8 is picked in the window. avrdude refuses the
// signature, and the window has to translate 0x1E950F into the name of the chip to choose instead.
TEST_F(MainWindowOnSimulatedBoard, AnotherChipOnTheBoardFailsWithAHintThatNamesIt) {
    startOn({.chip = "m328p", .initial = {}}, QStringLiteral("ATmega8"));
    services.answerNextBox(kAnswerOk);
    ASSERT_TRUE(clickAndWait("擦除按钮"));
    EXPECT_TRUE(logEndsWith(QStringLiteral("启动完成！\r\n擦除芯片......失败！\r\n")))
        << window->log().text().toStdString();
    EXPECT_TRUE(shownOutput().endsWith(QStringLiteral(
        "芯片签名 0x1E950F 与所选的 ATmega8 不符，这是 ATmega328P：请选择该芯片型号\n")))
        << shownOutput().toStdString();
    EXPECT_EQ(control<QProgressBar>(*window, QStringLiteral("进度条1"))->value(), 0);
}

TEST_F(MainWindowOnSimulatedBoard, AChipThatNeverEntersProgrammingModeLogsThatMessage) {
    startOn({.chip = "m8", .initial = {}, .silentTarget = true}, QStringLiteral("ATmega8"));
    load("载入FALSH按钮", firmware("blink", "m8", "hex"));
    // With an interval of 50 a window that closes by itself would do so quickly. The check at the
    // end can therefore tell that it stays open after a failure.
    output().SetCloseInterval(50);
    ASSERT_TRUE(clickAndWait("写FALSH按钮"));
    // The EEPROM read that comes first finds the chip silent: nothing is erased.
    EXPECT_TRUE(
        logEndsWith(QStringLiteral("完成！\r\n写FALSH......保留EEPROM......进入编程模式失败！"
                                   "\r\n请检查熔丝设置、电源、\r\n时钟和ISP电缆连接\r\n")))
        << window->log().text().toStdString();
    EXPECT_TRUE(shownOutput().endsWith(
        QStringLiteral("芯片无应答：请检查接线、电源和时钟，或选择较慢的速度\n")))
        << shownOutput().toStdString();
    EXPECT_TRUE(output().isVisible());
    // -1 stands for no countdown running; visibility alone could be true simply because the time
    // was not up yet.
    EXPECT_EQ(output().closeTimeRemainingMs(), -1) << "a failed run's window would close by itself";
}

TEST_F(MainWindowOnSimulatedBoard, FuseWindowWriteSetsTheFuseBytesItShowsAfterItsConfirmation) {
    startOn({.chip = "m8", .initial = {}}, QStringLiteral("ATmega8"));
    // Kept as the reference for what the write must leave alone: the lock byte and the FLASH.
    const ChipState before = *board->state();
    FuseWindow* fuses = openFuseWindow();
    ASSERT_NE(fuses, nullptr) << "配置熔丝选择框 opened no fuse window";
    // Clicking clears the bit, since a programmed fuse reads 0: 0xE1 - 0x40 = 0xA1 here, and 0xD9
    // - 0x08 = 0xD1 on the next line.
    fuses->model().box(FuseByte::Low, 6).click();   // BODEN
    fuses->model().box(FuseByte::High, 3).click();  // EESAVE
    const QString low = fuses->model().valueBox(FuseByte::Low).text();
    const QString high = fuses->model().valueBox(FuseByte::High).text();
    ASSERT_EQ(low.toUpper(), QStringLiteral("A1"));
    ASSERT_EQ(high.toUpper(), QStringLiteral("D1"));

    services.answerNextBox(kAnswerOk);
    control<QPushButton>(*fuses, QStringLiteral("写入按钮"))->click();
    ASSERT_TRUE(runToTheEnd(30000)) << shownOutput().toStdString();

    const auto chip = board->state();
    ASSERT_TRUE(chip);
    // The expected value is taken from the text in the window, read as hexadecimal: "A1" becomes
    // 161. The chip is thus compared with what the user saw.
    EXPECT_EQ(chip->lfuse, low.toUInt(nullptr, 16));
    EXPECT_EQ(chip->hfuse, high.toUInt(nullptr, 16));
    EXPECT_EQ(chip->lock, before.lock) << "a lock byte that programs no lock bit is not sent";
    EXPECT_EQ(chip->flash, before.flash);
    EXPECT_TRUE(shownOutput().contains(QLatin1String("1 byte of lfuse verified")))
        << shownOutput().toStdString();
    fuses->close();
}

// The usual bootloader lock, set by its field in 设置导航 and written by the fuse window's 写入:
// a cancelled confirmation sends nothing, a confirmed one leaves exactly CF on the chip.
TEST_F(MainWindowOnSimulatedBoard, FuseWindowWriteSendsABootLockAsItIsAndACancelSendsNothing) {
    startOn({.chip = "m8", .initial = ChipWithFirmware("m8")}, QStringLiteral("ATmega8"));
    const ChipState before = *board->state();
    FuseWindow* fuses = openFuseWindow();
    ASSERT_NE(fuses, nullptr) << "配置熔丝选择框 opened no fuse window";
    control<QPushButton>(*fuses, QStringLiteral("导航按钮"))->click();
    ASSERT_NE(fuses->fieldEditor(), nullptr);
    auto* boot = fuses->fieldEditor()->findChild<QComboBox*>(QStringLiteral("保密位字段30"));
    ASSERT_NE(boot, nullptr);
    // The entry is found by its beginning because an explanation follows the bit pattern in the
    // list. findText gives -1 when nothing matches, which the next check catches.
    const int noSpmNoLpm = boot->findText(QStringLiteral("BLB12..11=00"), Qt::MatchStartsWith);
    ASSERT_GE(noSpmNoLpm, 0);
    // Choosing this entry opens a warning box, so its answer is queued before the index changes.
    services.answerNextBox(kAnswerOk);  // only a chip erase lifts it
    boot->setCurrentIndex(noSpmNoLpm);
    // Qt sends activated for a choice made by the user, not for setCurrentIndex, so the signal is
    // emitted by hand to stand for that choice.
    emit boot->activated(noSpmNoLpm);
    // Bits 4 and 5 are the ones cleared: 0xFF - 0x30 = 0xCF.
    ASSERT_EQ(fuses->model().valueBox(FuseByte::Lock).text(), QStringLiteral("CF"));
    auto* write = control<QPushButton>(*fuses, QStringLiteral("写入按钮"));

    services.answerNextBox(kAnswerCancel);
    write->click();
    // After a cancel nothing may have been started: no run requested, an idle runner, an empty
    // command line and output, and the old lock byte on the chip.
    EXPECT_FALSE(runner().runRequested());
    EXPECT_TRUE(runner().idle());
    EXPECT_TRUE(commandLineText().isEmpty());
    EXPECT_TRUE(shownOutput().isEmpty()) << shownOutput().toStdString();
    EXPECT_EQ(board->state()->lock, before.lock);

    services.answerNextBox(kAnswerOk);
    write->click();
    // The same button is clicked again with the other answer, so the confirmation alone makes the
    // difference between the two runs.
    ASSERT_TRUE(runToTheEnd(30000)) << shownOutput().toStdString();
    EXPECT_TRUE(commandLineText().endsWith(QStringLiteral(" -U lock:w:0xCF:m ")))
        << commandLineText().toStdString();
    // Split into lines so that contains matches a complete line; a longer line that merely
    // includes the text would not count.
    const QStringList confirmation = services.messages.back().text.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(
        confirmation.contains(QStringLiteral("保密位 0xFF → 0xCF")) &&
        confirmation.contains(QStringLiteral(
            "  引导区保护：不加锁 → SPM 不能改写引导区，在应用区运行的 LPM 也不能读出引导区")))
        << services.messages.back().text.toStdString();
    EXPECT_TRUE(shownOutput().contains(QLatin1String("1 byte of lock verified")))
        << shownOutput().toStdString();
    ASSERT_TRUE(board->state());
    EXPECT_EQ(board->state()->lock, 0xCF);
    EXPECT_EQ(board->state()->flash, before.flash);

    // avrdude reads the byte back as written.
    control<QPushButton>(*fuses, QStringLiteral("读取按钮"))->click();
    ASSERT_TRUE(runToTheEnd(30000)) << shownOutput().toStdString();
    EXPECT_EQ(fuses->model().valueBox(FuseByte::Lock).text(), QStringLiteral("CF"));
    EXPECT_TRUE(control<QLabel>(*fuses, QStringLiteral("来源标签"))
                    ->text()
                    .startsWith(QStringLiteral("熔丝位读自芯片（")));
    fuses->close();
}

// avrdude 7.1 never ends once the board falls silent in a page write; 取消 has to end it.
TEST_F(MainWindowOnSimulatedBoard, CancelEndsAnAvrdudeThatHangsOnASilentBoard) {
    // 300 bytes reach past the signature read and the erase into the second FLASH page.
    startOn({.chip = "m8", .initial = {}, .wrongSignature = false, .stopAfterBytes = 300},
            QStringLiteral("ATmega8"));
    load("载入FALSH按钮", firmware("blink", "m8", "hex"));
    // The write itself, without the EEPROM read before it.
    click("保留EEPROM选择框");
    // Filled inside the handler below and examined after the run, so it has to outlive the
    // connection's calls made during clickAndWait.
    std::vector<pid_t> hanging;
    // Runs while clickAndWait processes events. The first output that says "not responding" proves
    // that avrdude is stuck; at that moment its process number is noted and the cancel button
    // clicked. Once a number is held the handler returns early, so later output does not click
    // again.
    QObject::connect(&runner(), &RunScheduler::outputReceived, &output(), [&] {
        if (!hanging.empty() || !shownOutput().contains(QLatin1String("not responding"))) return;
        // The number has to be taken before the click, because the process may be gone right after
        // it.
        hanging = AvrdudeChildren();
        control<QPushButton>(output(), QStringLiteral("按钮2"))->click();
    });

    ASSERT_TRUE(clickAndWait("写FALSH按钮"));

    ASSERT_EQ(hanging.size(), 1u) << "avrdude was not found running while it hung";
    // Signal 0 is not delivered; kill then merely checks that the process exists. A child that has
    // ended but was not waited for still exists for this call, so -1 also shows that it was
    // collected.
    EXPECT_EQ(::kill(hanging.front(), 0), -1) << "the cancelled avrdude is still there";
    EXPECT_TRUE(AvrdudeChildren().empty());
    EXPECT_TRUE(logEndsWith(QStringLiteral("完成！\r\n写FALSH......已取消！\r\n")))
        << window->log().text().toStdString();
    EXPECT_TRUE(lockedControls().isEmpty());
    EXPECT_FALSE(output().isVisible());
}

// Reading the chip back. The fuse window's 读取 and 擦除 on a locked chip with non-factory fuses.
TEST_F(MainWindowOnSimulatedBoard, FuseWindowReadsTheChipsBytesAndItsEraseUnlocksTheChip) {
    // These bytes differ from the factory ones in all three places, so when the window shows them
    // they can only come from the chip. In the high byte C9 bit 3 is 1, so EESAVE is not
    // programmed.
    ChipState held = ChipWithFirmware("m8");
    held.lfuse = 0x24;
    held.hfuse = 0xC9;
    // 0xCC is 1100 1100 in binary: besides bits 0 and 1, bits 4 and 5 are cleared as well, so the
    // boot section is locked too.
    held.lock = 0xCC;  // LB1 and LB2 programmed: nothing can be read or written any more
    startOn({.chip = "m8", .initial = held}, QStringLiteral("ATmega8"));
    FuseWindow* fuses = openFuseWindow();
    ASSERT_NE(fuses, nullptr) << "配置熔丝选择框 opened no fuse window";
    // Gives the bytes in the order low, high, lock, read from the boxes at the time of the call.
    const auto shownBytes = [&] {
        QStringList bytes;
        for (FuseByte byte : {FuseByte::Low, FuseByte::High, FuseByte::Lock})
            bytes << fuses->model().valueBox(byte).text();
        return bytes;
    };
    // Clicks and waits in one step. A button that asks a question needs its answer queued before
    // this is called.
    const auto clickInFuseWindow = [&](const char* name) {
        control<QPushButton>(*fuses, QString::fromUtf8(name))->click();
        return runToTheEnd(30000);
    };
    // The chip already holds other bytes here, so this shows that opening the window does not read
    // them.
    ASSERT_EQ(shownBytes(), (QStringList{"E1", "D9", "FF"})) << "factory bytes before the read";

    ASSERT_TRUE(clickInFuseWindow("读取按钮")) << shownOutput().toStdString();

    EXPECT_EQ(shownBytes(), (QStringList{"24", "C9", "CC"})) << shownOutput().toStdString();
    EXPECT_EQ(control<QPlainTextEdit>(*fuses, QStringLiteral("消息编辑框"))->toPlainText(),
              QStringLiteral("已从芯片读取熔丝位"));
    EXPECT_TRUE(logEndsWith(QStringLiteral("读取熔丝设置......完成！\r\n")))
        << window->log().text().toStdString();

    services.answerNextBox(kAnswerOk);
    ASSERT_TRUE(clickInFuseWindow("擦除按钮")) << shownOutput().toStdString();
    EXPECT_TRUE(services.messages.back().text.contains(QStringLiteral("FLASH、EEPROM 和保密位")));
    // The second read is what proves the result: the boxes are filled from the chip again, where
    // the erase has put the lock byte back to FF and left both fuse bytes.
    ASSERT_TRUE(clickInFuseWindow("读取按钮"));

    EXPECT_EQ(shownBytes(), (QStringList{"24", "C9", "FF"})) << "the lock byte after the erase";
    const auto chip = board->state();
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->lock, 0xFF);
    EXPECT_EQ(chip->lfuse, 0x24) << "an erase keeps the fuses";
    EXPECT_EQ(chip->flash, std::vector<uint8_t>(held.flash.size(), 0xFF));
    fuses->close();
}

// The usual bootloader lock: the boot section kept from the program's own SPM and LPM, the
// memories still open to the programmer. 加密 writes it as it is, not as a read-out lock.
TEST_F(MainWindowOnSimulatedBoard, EncryptionWritesABootLockAsItIsAndTheChipStaysReadable) {
    startOn({.chip = "m8", .initial = ChipWithFirmware("m8")}, QStringLiteral("ATmega8"));
    FuseWindow* fuses = openFuseWindow();
    ASSERT_NE(fuses, nullptr) << "配置熔丝选择框 opened no fuse window";
    // The two clicks take FF to EF and then to CF; bits 0 and 1 stay 1, so the memories remain
    // open to the programmer.
    for (int bit : {4, 5}) fuses->model().box(FuseByte::Lock, bit).click();  // BLB11, BLB12
    ASSERT_EQ(fuses->model().valueBox(FuseByte::Lock).text(), QStringLiteral("CF"));
    tick("加密选择框");
    // The cancelled run comes first, while the chip's lock is still FF, so a byte sent in spite of
    // the cancel would show.
    services.answerNextBox(kAnswerCancel);
    click("自动编程按钮");
    EXPECT_FALSE(runner().runRequested()) << "a cancelled confirmation sends nothing";
    EXPECT_TRUE(shownOutput().isEmpty()) << shownOutput().toStdString();
    EXPECT_EQ(board->state()->lock, 0xFF);
    // The box of the cancelled run is dropped, so that the count of one below belongs to the
    // second run.
    services.messages.clear();
    services.answerNextBox(kAnswerOk);  // the write's confirmation: what the lock protects

    ASSERT_TRUE(clickAndWait("自动编程按钮"));

    // The lock is sent as CF. A read-out lock would clear bits 0 and 1 too and give another byte.
    EXPECT_TRUE(commandLineText().contains(QStringLiteral(" -U lock:w:0xCF:m")))
        << commandLineText().toStdString();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral(
        "  引导区保护：不加锁 → SPM 不能改写引导区，在应用区运行的 LPM 也不能读出引导区")))
        << services.messages[0].text.toStdString();
    EXPECT_TRUE(shownOutput().contains(QLatin1String("1 byte of lock verified")))
        << shownOutput().toStdString();
    ASSERT_TRUE(board->state());
    EXPECT_EQ(board->state()->lock, 0xCF);

    // avrdude reads the byte back as written, and the FLASH is still readable.
    control<QPushButton>(*fuses, QStringLiteral("读取按钮"))->click();
    ASSERT_TRUE(runToTheEnd(30000)) << shownOutput().toStdString();
    EXPECT_EQ(fuses->model().valueBox(FuseByte::Lock).text(), QStringLiteral("CF"));
    const QString readBack = dir.filePath(QStringLiteral("read.hex"));
    services.chooseFile(readBack);
    ASSERT_TRUE(clickAndWait("读FALSH按钮"));
    const auto data = HexData(readBack);
    ASSERT_TRUE(data) << shownOutput().toStdString();
    // The data read is compared with the chip's own memory, which works because CF leaves reading
    // allowed. On a chip locked against reading this comparison would fail.
    EXPECT_EQ(Padded(*data, board->state()->flash.size()), board->state()->flash);
    fuses->close();
}

// The window begins with the wrong chip picked. Reading has to find the real one and change the
// selection, and the write that follows shows that the change reaches the command line.
TEST_F(MainWindowOnSimulatedBoard, ReadFindsTheChipOnTheBoardAndTheNextWriteProgramsIt) {
    startOn({.chip = "m328p", .initial = {}}, QStringLiteral("ATmega8"));
    services.answerNextBox(kAnswerOk);

    ASSERT_TRUE(clickAndWait("读取按钮"));

    // The read still runs with the picked chip, m8. With -F avrdude goes on in spite of the
    // foreign signature, so the signature can be saved and looked up.
    EXPECT_TRUE(commandLineText().contains(QStringLiteral(" -p m8 ")));
    EXPECT_TRUE(commandLineText().contains(QStringLiteral(" -F -U signature:r:")));
    ASSERT_EQ(services.messages.size(), 1u) << shownOutput().toStdString();
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("检测到芯片：ATmega328P\r\n芯片ID：0x1E950F"));
    EXPECT_EQ(control<QComboBox>(*window, QStringLiteral("器件型号组合框"))->currentText(),
              QStringLiteral("ATmega328P"));
    EXPECT_TRUE(logEndsWith(QStringLiteral("启动完成！\r\n检测芯片......完成！\r\n")))
        << window->log().text().toStdString();

    load("载入FALSH按钮", firmware("blink", "m328p", "hex"));
    ASSERT_TRUE(clickAndWait("写FALSH按钮"));

    // From here the part is m328p, though the user has not touched the model list.
    EXPECT_TRUE(commandLineText().contains(QStringLiteral(" -p m328p ")))
        << commandLineText().toStdString();
    EXPECT_TRUE(logEndsWith(QStringLiteral("完成！\r\n"))) << shownOutput().toStdString();
    EXPECT_EQ(board->state()->flash, ChipWithFirmware("m328p").flash);
}

TEST_F(MainWindowOnSimulatedBoard, ReadOfASignatureTheCatalogueLacksSaysSoAndKeepsTheLists) {
    ChipState odd = ChipState::Factory(*avrsim::FindChipModel("m328p"));
    // The signature is changed before the board starts, so avrdude reads 1E 99 99 from an
    // otherwise ordinary m328p.
    odd.signature = {0x1E, 0x99, 0x99};
    startOn({.chip = "m328p", .initial = odd}, QStringLiteral("ATmega8"));
    // The settings are kept as raw bytes and compared whole, so a change to an entry that has
    // nothing to do with the chip would be noticed as well.
    const QByteArray settingsBefore = folder.read(QStringLiteral("program.ini"));
    services.answerNextBox(kAnswerOk);

    ASSERT_TRUE(clickAndWait("读取按钮"));

    ASSERT_EQ(services.messages.size(), 1u) << shownOutput().toStdString();
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("0x1E9999")));
    EXPECT_EQ(control<QComboBox>(*window, QStringLiteral("器件型号组合框"))->currentText(),
              QStringLiteral("ATmega8"));
    // The list's text and the session are checked separately, because the window could show one
    // chip and work with another.
    EXPECT_EQ(window->session().chip().code, QStringLiteral("m8"));
    EXPECT_EQ(folder.read(QStringLiteral("program.ini")), settingsBefore);
}

TEST_F(MainWindowOnSimulatedBoard, ReadOnABoardWhoseChipNeverAnswersTellsMessageTwenty) {
    startOn({.chip = "m8", .initial = {}, .silentTarget = true}, QStringLiteral("ATmega8"));
    output().SetCloseInterval(50);

    ASSERT_TRUE(clickAndWait("读取按钮"));

    // The log and the output window say it, once each; no box repeats it.
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();
    EXPECT_TRUE(logEndsWith(QStringLiteral("检测芯片......") + MessageText(20)))
        << window->log().text().toStdString();
    EXPECT_TRUE(shownOutput().endsWith(
        QStringLiteral("芯片无应答：请检查接线、电源和时钟，或选择较慢的速度\n")))
        << shownOutput().toStdString();
    EXPECT_EQ(control<QComboBox>(*window, QStringLiteral("器件型号组合框"))->currentText(),
              QStringLiteral("ATmega8"));
}

TEST_F(MainWindowOnSimulatedBoard, ResetAndVerifyAllOnABoardHoldingTheImages) {
    startOn({.chip = "m328p", .initial = ChipWithFirmware("m328p")}, QStringLiteral("ATmega328P"));
    load("载入FALSH按钮", firmware("blink", "m328p", "hex"));
    load("载入EEPROM按钮", firmware("blink", "m328p", "eep"));

    // The reset runs first and has to leave the memories as they are, since the verify after it
    // expects both images on the chip.
    ASSERT_TRUE(clickAndWait("复位MCU按钮"));
    EXPECT_TRUE(logEndsWith(QStringLiteral("复位外部MUC\r\n完成！\r\n")))
        << window->log().text().toStdString();

    ASSERT_TRUE(clickAndWait("校验按钮"));
    EXPECT_TRUE(logEndsWith(QStringLiteral("校验FALSH文件......校验EEPROM文件......完成！\r\n")))
        << shownOutput().toStdString();
    for (const char* line : {"bytes of flash verified", "bytes of eeprom verified"})
        EXPECT_TRUE(shownOutput().contains(QLatin1String(line))) << line;

    // Just the FLASH file is exchanged; the EEPROM file still matches the chip. The failure
    // therefore comes from the FLASH, even though the log line names both checks.
    load("载入FALSH按钮", firmware("changed", "m328p", "hex"));
    ASSERT_TRUE(clickAndWait("校验按钮"));
    EXPECT_TRUE(logEndsWith(QStringLiteral("校验FALSH文件......校验EEPROM文件......失败！\r\n")))
        << window->log().text().toStdString();
    EXPECT_EQ(board->state()->flash, ChipWithFirmware("m328p").flash);
}

// A small workshop's one click: erase, blank check, write and verify both memories, the fuse
// window's bytes and the lock byte, on a chip that holds an older image.
TEST_F(MainWindowOnSimulatedBoard, TheWholeAutoProgramSequenceLeavesImagesFusesAndLockOnTheChip) {
    // The chip starts with blink and is given the changed build, so data left over from the old
    // image would show up in the comparisons below.
    startOn({.chip = "m8", .initial = ChipWithFirmware("m8")}, QStringLiteral("ATmega8"));
    load("载入FALSH按钮", firmware("changed", "m8", "hex"));
    load("载入EEPROM按钮", firmware("changed", "m8", "eep"));
    FuseWindow* fuses = openFuseWindow();
    ASSERT_NE(fuses, nullptr) << "配置熔丝选择框 opened no fuse window";
    // The fuses are changed before the run, so the sequence has to take A1 and D1 from the open
    // window and write them along with the images.
    fuses->model().box(FuseByte::Low, 6).click();   // BODEN
    fuses->model().box(FuseByte::High, 3).click();  // EESAVE
    ASSERT_EQ(fuses->model().valueBox(FuseByte::Low).text().toUpper(), QStringLiteral("A1"));
    ASSERT_EQ(fuses->model().valueBox(FuseByte::High).text().toUpper(), QStringLiteral("D1"));
    for (const char* box :
         {"擦除芯片选择框", "检查片空选择框", "编程Flash选择框", "校验Flash选择框",
          "编程EEProm选择框", "校验EEProm选择框", "加密选择框"})
        tick(box);
    services.answerNextBox(kAnswerOk);  // what locking means

    ASSERT_TRUE(clickAndWait("自动编程按钮"));

    EXPECT_TRUE(logEndsWith(QStringLiteral("自动编程模式......完成！\r\n")))
        << window->log().text().toStdString();
    // One box for the whole sequence: the single answer queued above has to be enough for erase,
    // fuses and lock together.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].style, kStyleWarningOkCancel);
    // 8192 bytes is the entire FLASH of an ATmega8, so that line belongs to a check of the full
    // memory and not just of the image's length.
    for (const char* line : {"8192 bytes of flash verified", "1 byte of lfuse verified",
                             "1 byte of lock verified", "avrdude done.  Thank you."})
        EXPECT_TRUE(shownOutput().contains(QLatin1String(line))) << line;
    const auto chip = board->state();
    ASSERT_TRUE(chip);
    const auto flash = HexData(firmware("changed", "m8", "hex"));
    const auto eeprom = HexData(firmware("changed", "m8", "eep"));
    ASSERT_TRUE(flash && eeprom);
    EXPECT_EQ(chip->flash, Padded(*flash, chip->flash.size()));
    EXPECT_EQ(chip->eeprom, Padded(*eeprom, chip->eeprom.size()));
    EXPECT_EQ(chip->lfuse, 0xA1);
    EXPECT_EQ(chip->hfuse, 0xD1);
    // The lock box in the fuse window was left alone, so ticking 加密选择框 alone makes this value: FF
    // with bits 0 and 1 cleared is 0xFC.
    EXPECT_EQ(chip->lock, 0xFC);

    // Locked: a read no longer gives the image.
    const QString locked = dir.filePath(QStringLiteral("locked.hex"));
    services.chooseFile(locked);
    ASSERT_TRUE(clickAndWait("读FALSH按钮"));
    const auto lockedData = HexData(locked);
    // The read itself still produces a file; what the lock changes is the data in it, so the
    // contents are compared and not the outcome of the run.
    ASSERT_TRUE(lockedData) << shownOutput().toStdString();
    EXPECT_NE(Padded(*lockedData, chip->flash.size()), chip->flash);

    // The fuse window's 擦除, after its own box, lifts the lock.
    services.answerNextBox(kAnswerOk);
    control<QPushButton>(*fuses, QStringLiteral("擦除按钮"))->click();
    ASSERT_TRUE(runToTheEnd(30000)) << shownOutput().toStdString();
    ASSERT_TRUE(board->state());
    EXPECT_EQ(board->state()->lock, 0xFF);
    // The erase clears the FLASH along with the lock, which is why the image has to be written
    // again before the last read can find it.
    EXPECT_EQ(board->state()->flash, std::vector<uint8_t>(chip->flash.size(), 0xFF));
    // The read put its file on top of the FLASH list; the image is loaded again to be written.
    load("载入FALSH按钮", firmware("changed", "m8", "hex"));
    ASSERT_TRUE(clickAndWait("写FALSH按钮"));
    const QString unlocked = dir.filePath(QStringLiteral("unlocked.hex"));
    services.chooseFile(unlocked);
    ASSERT_TRUE(clickAndWait("读FALSH按钮"));
    const auto unlockedData = HexData(unlocked);
    ASSERT_TRUE(unlockedData) << shownOutput().toStdString();
    // Both sides are filled up to the chip's size, because neither HEX file has to contain the
    // erased tail.
    EXPECT_EQ(Padded(*unlockedData, chip->flash.size()), Padded(*flash, chip->flash.size()));
    fuses->close();
}

// Erase is left unticked on a chip that holds blink. The blank check must stop the run before the
// write, which the two negative checks on the output and the unchanged FLASH confirm.
TEST_F(MainWindowOnSimulatedBoard, ABlankCheckWithoutEraseStopsOnAChipHoldingData) {
    const ChipState programmed = ChipWithFirmware("m8");
    startOn({.chip = "m8", .initial = programmed}, QStringLiteral("ATmega8"));
    load("载入FALSH按钮", firmware("changed", "m8", "hex"));
    tick("检查片空选择框");
    tick("编程Flash选择框");

    ASSERT_TRUE(clickAndWait("自动编程按钮"));

    // The expected text has no line end, so this message has to be the very last thing in the log.
    EXPECT_TRUE(logEndsWith(QStringLiteral("自动编程模式......检查片空......器件不空！")))
        << window->log().text().toStdString();
    EXPECT_TRUE(shownOutput().contains(QLatin1String("verification mismatch")))
        << shownOutput().toStdString();
    EXPECT_FALSE(shownOutput().contains(QLatin1String("erasing chip")));
    EXPECT_FALSE(shownOutput().contains(QLatin1String("bytes of flash written")));
    ASSERT_TRUE(board->state());
    EXPECT_EQ(board->state()->flash, programmed.flash);
    EXPECT_TRUE(lockedControls().isEmpty());
}

// The counterpart on a factory-new chip: the same two boxes are ticked, and the run goes on from
// the check to the write.
TEST_F(MainWindowOnSimulatedBoard, ABlankCheckWithoutErasePassesOnABlankChipAndTheWriteFollows) {
    startOn({.chip = "m8", .initial = {}}, QStringLiteral("ATmega8"));
    load("载入FALSH按钮", firmware("blink", "m8", "hex"));
    tick("检查片空选择框");
    tick("编程Flash选择框");

    ASSERT_TRUE(clickAndWait("自动编程按钮"));

    EXPECT_TRUE(logEndsWith(QStringLiteral("自动编程模式......检查片空......完成！\r\n")))
        << window->log().text().toStdString();
    // The blink image does not fill the memory, so a check of 8192 bytes is the blank check over
    // the whole FLASH.
    EXPECT_TRUE(shownOutput().contains(QLatin1String("8192 bytes of flash verified")));
    ASSERT_TRUE(board->state());
    EXPECT_EQ(board->state()->flash, ChipWithFirmware("m8").flash);
}

// ---- production: serial numbers, calibration bytes, 轮询 and the record -----------------------

// The value of size bytes at address of a memory the simulated chip holds.
quint32 ValueAt(const std::vector<uint8_t>& memory, size_t address, int size, bool bigEndian) {
    // Puts the bytes together by shifting. With size 2, the bytes 12 34 give 0x1234 when bigEndian
    // is set (shifts 8, then 0), and 0x3412 when it is not (shifts 0, then 8). size may be at most
    // 4, the width of the result, and at() throws if the range runs past the end of the memory.
    quint32 value = 0;
    for (int i = 0; i < size; ++i) {
        const quint32 byte = memory.at(address + size_t(i));
        value |= byte << (8 * (bigEndian ? size - 1 - i : i));
    }
    return value;
}

// The production record's lines of this month, header and byte order mark left out, each split
// at its commas (the fields the tests read hold none).
std::vector<QStringList> RecordLines(const QString& folder) {
    QFile file(QDir(folder).filePath(
        QStringLiteral("production-%1.csv")
            .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM")))));
    std::vector<QStringList> lines;
    // A record that does not exist gives an empty list, so the tests see it as a wrong number of
    // lines.
    if (!file.open(QIODevice::ReadOnly)) return lines;
    const QStringList all = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    // Starts at 1 because the first line holds the byte order mark and the header. The text ends
    // with a line break, which leaves an empty last piece; the check for empty lines drops it.
    for (qsizetype i = 1; i < all.size(); ++i)
        if (!all[i].isEmpty()) lines.push_back(all[i].split(u','));
    return lines;
}

// Column numbers in a record line, counted from 0. A plain enum is used so that the names work
// directly as list indexes.
enum RecordField { kSerialField = 3, kCalibrationField = 4, kFlashShaField = 5,
                   kEepromShaField = 6, kOutcomeField = 11 };

// Gives lower-case hexadecimal digits, or an empty string when the file cannot be opened.
QString Sha256Of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(
        QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

class ProductionOnSimulatedBoard : public MainWindowOnSimulatedBoard {
protected:
    // Ticks a box whose tick opens its settings, answering them with fields.
    void tickWithSettings(const char* box, const QStringList& fields) {
        // The answers have to be queued first, because the tick itself opens the form. They are
        // given in the order of the form's fields.
        services.answerNextFields(fields);
        tick(box);
    }
    // A board of the three chip series: erase, FLASH and EEPROM with the firmware.
    void loadFirmwareAndTick(const char* chip) {
        load("载入FALSH按钮", firmware("blink", chip, "hex"));
        load("载入EEPROM按钮", firmware("blink", chip, "eep"));
        tickEraseFlashAndEeprom();
    }
    bool logEndsWithAutoProgram(const char* outcome) {
        return logEndsWith(QStringLiteral("自动编程模式......") + QString::fromUtf8(outcome) +
                           QStringLiteral("\r\n"));
    }
};

// Each case makes four runs: a pass, a failure with no chip, a pass, and a pass after a restart.
// For the first case the chip gets 4660, then 4661, then 4662, and the counter ends at 4663; the
// failed run tried 4661 and left it free. The second case does the same in FLASH in steps of 5.
TEST_F(ProductionOnSimulatedBoard, ThreeBoardsGetThreeNumbersAFailureUsesNoneAndARestartGoesOn) {
    const struct {
        const char* label;
        const char* memory;
        size_t address;
        int size;
        bool bigEndian;
        quint32 first;
        quint32 step;
    } cases[] = {
        {"EEPROM, little endian", "EEPROM", 0x40, 2, false, 0x1234, 1},
        {"FLASH, big endian", "FLASH", 0x7F00, 4, true, 0x01020304, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        startOn({.chip = "m328p", .initial = {}}, QStringLiteral("ATmega328P"));
        loadFirmwareAndTick("m328p");
        const QString first = QString::number(c.first);
        // Of the seven answers, the address goes in as hexadecimal text, such as 0x40, and the
        // last one repeats the first number, so counting starts there.
        tickWithSettings("设置序列号选择框",
                         {QLatin1String(c.memory), QStringLiteral("0x%1").arg(c.address, 0, 16),
                          QString::number(c.size), c.bigEndian ? QStringLiteral("高位在前")
                                                               : QStringLiteral("低位在前"),
                          first, QString::number(c.step), first});
        const bool flash = QLatin1String(c.memory) == QLatin1String("FLASH");
        // Reads the chip anew at each call, so it follows the board from run to run. Without a
        // state it gives 0, which is not a number expected in either case.
        const auto valueOnChip = [&] {
            const auto chip = board->state();
            return chip ? ValueAt(flash ? chip->flash : chip->eeprom, c.address, c.size,
                                  c.bigEndian)
                        : 0u;
        };
        const QString eepSha = Sha256Of(firmware("blink", "m328p", "eep"));
        const QString hexSha = Sha256Of(firmware("blink", "m328p", "hex"));

        ASSERT_TRUE(clickAndWait("自动编程按钮"));
        EXPECT_TRUE(logEndsWithAutoProgram("完成！")) << window->log().text().toStdString();
        EXPECT_EQ(valueOnChip(), c.first);
        EXPECT_TRUE(shownOutput().contains(QStringLiteral("序列号 %1 已写入").arg(c.first)))
            << shownOutput().toStdString();

        // No chip in the socket: the run fails and the number is not used up.
        ASSERT_TRUE(board->removeChip());
        ASSERT_TRUE(clickAndWait("自动编程按钮"));
        EXPECT_TRUE(window->log().text().contains(QStringLiteral("自动编程模式......进入编程模式失败！")))
            << window->log().text().toStdString();
        // The same chip returns with the first number still on it, so the next check can only pass
        // if the run really wrote a new one.
        ASSERT_TRUE(board->putBackChip(1));
        ASSERT_TRUE(clickAndWait("自动编程按钮"));
        // One step on and not two, which shows that the failed run did not use up its number.
        EXPECT_EQ(valueOnChip(), c.first + c.step);

        // The counter was saved at once: a new window goes on from it.
        window.reset();
        // The old window is gone by now, so the new one can know the counter only from what was
        // saved. The files and boxes are set again before the run.
        openWindowOn(folder.path(), QStringLiteral("ATmega328P"));
        loadFirmwareAndTick("m328p");
        // std::nullopt stands for a form that is cancelled. click is used here, since the box is
        // expected to be unticked again afterwards.
        services.answerNextFields(std::nullopt);  // the settings opened and closed unchanged
        click("设置序列号选择框");
        EXPECT_FALSE(window->session().options().serialNumber) << "a cancelled form unticks";
        // Gives the form back the values it was just opened with. That way the saved counter is
        // confirmed as it is, and no number from the test gets into the settings.
        services.answerNextFields(services.forms.back().initial);
        tick("设置序列号选择框");
        ASSERT_TRUE(clickAndWait("自动编程按钮"));
        EXPECT_EQ(valueOnChip(), c.first + 2 * c.step);
        // The counter already points to the number after the one just written: 4660 + 3 = 4663 in
        // the first case.
        EXPECT_EQ(window->session().serialNumber().next, c.first + 3 * c.step);

        // The image files were never touched.
        EXPECT_EQ(Sha256Of(firmware("blink", "m328p", "eep")), eepSha);
        // One line per auto program, the failed one without a number's use counted.
        const std::vector<QStringList> lines = RecordLines(folder.path());
        ASSERT_EQ(lines.size(), 4u);
        // The second and third lines carry the same number, because the failed run records the one
        // it tried and the next run uses it again.
        const QString numbers[] = {first, QString::number(c.first + c.step),
                                   QString::number(c.first + c.step),
                                   QString::number(c.first + 2 * c.step)};
        const char* outcomes[] = {"完成！", "失败！", "完成！", "完成！"};
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            // Asserted before the line is indexed, because the outcome is the highest column read
            // here.
            ASSERT_GT(lines[i].size(), kOutcomeField);
            EXPECT_EQ(lines[i][kSerialField], numbers[i]);
            EXPECT_EQ(lines[i][kOutcomeField], QString::fromUtf8(outcomes[i]));
            // The memory without a number got the image file as it is.
            EXPECT_EQ(lines[i][flash ? kEepromShaField : kFlashShaField].isEmpty(), false);
        }
        EXPECT_EQ(lines[0][flash ? kFlashShaField : kEepromShaField].isEmpty(), false);
        EXPECT_NE(lines[0][flash ? kFlashShaField : kEepromShaField], flash ? hexSha : eepSha)
            << "the image written holds the number";
        EXPECT_NE(lines[0][flash ? kFlashShaField : kEepromShaField],
                  lines[2][flash ? kFlashShaField : kEepromShaField])
            << "each board's image holds its own number";
        // The run folder is shared by both cases, so the record is removed; otherwise the second
        // case would count more than four lines.
        QFile::remove(QDir(folder.path()).filePath(
            QStringLiteral("production-%1.csv")
                .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM")))));
        window.reset();
    }
}

TEST_F(ProductionOnSimulatedBoard, TheChipsOwnCalibrationByteLandsAtTheChosenAddress) {
    // The index picks one of the chip's calibration bytes: index 2 of 11 22 33 44 is 33. The
    // addresses lie near the end of the memories; 0x3FF is the last byte of the ATmega328P's
    // EEPROM.
    const struct {
        const char* label;
        const char* chip;
        const char* model;
        std::vector<uint8_t> calibration;
        const char* memory;
        size_t address;
        int index;
        uint8_t expected;
    } cases[] = {
        {"ATmega328P, one byte, EEPROM", "m328p", "ATmega328P", {0x5A}, "EEPROM", 0x3FF, 0, 0x5A},
        {"ATmega8, the 4 MHz byte of four, FLASH", "m8", "ATmega8", {0x11, 0x22, 0x33, 0x44},
         "FLASH", 0x1F00, 2, 0x33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The calibration bytes are set on a factory chip before the board starts, so the run has
        // to read them from the chip to be able to write them.
        ChipState chip = ChipState::Factory(*avrsim::FindChipModel(c.chip));
        chip.calibration = c.calibration;
        startOn({.chip = c.chip, .initial = chip}, QString::fromUtf8(c.model));
        loadFirmwareAndTick(c.chip);
        tickWithSettings("内部RC校准选择框",
                         {QLatin1String(c.memory), QString::number(c.address),
                          QString::number(c.index)});

        ASSERT_TRUE(clickAndWait("自动编程按钮"));

        EXPECT_TRUE(logEndsWithAutoProgram("完成！")) << window->log().text().toStdString();
        const auto state = board->state();
        ASSERT_TRUE(state);
        const bool flash = QLatin1String(c.memory) == QLatin1String("FLASH");
        EXPECT_EQ((flash ? state->flash : state->eeprom).at(c.address), c.expected);
        const std::vector<QStringList> lines = RecordLines(folder.path());
        // The record is kept from one case to the next, so the last line is the one that belongs
        // to this run.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back()[kCalibrationField],
                  QStringLiteral("%1").arg(c.expected, 2, 16, QLatin1Char('0')).toUpper());
        // No serial number is ticked, so its column has to stay empty beside the calibration byte.
        EXPECT_TRUE(lines.back()[kSerialField].isEmpty());
        window.reset();
    }
}

// Three boards one after another: the first by the click, the others when the next chip
// answers after the one before was taken out; 取消 ends the series.
TEST_F(ProductionOnSimulatedBoard, PollingProgramsEachBoardPutInUntilCancel) {
    startOn({.chip = "m328p", .initial = {}}, QStringLiteral("ATmega328P"));
    loadFirmwareAndTick("m328p");
    tick("轮询选择框");
    // Two bytes at EEPROM address 0, low byte first, starting at 100 in steps of 1: the three
    // boards are to get 100, 101 and 102.
    tickWithSettings("设置序列号选择框", {QStringLiteral("EEPROM"), QStringLiteral("0"),
                                          QStringLiteral("2"), QStringLiteral("低位在前"),
                                          QStringLiteral("100"), QStringLiteral("1"),
                                          QStringLiteral("100")});
    ProductionSeries& series = window->production().series();
    // A short interval keeps the waits between the boards brief.
    series.SetPollInterval(50);
    auto* counts = control<QLabel>(*window, QStringLiteral("轮询计数标签"));
    // Waits for the count and the phase together. A pass that is counted does not by itself mean
    // that the series is ready for the chip to be taken out.
    const auto waitForPasses = [&](int passes) {
        return QTest::qWaitFor(
            [&] {
                return series.passes() == passes &&
                       series.phase() == ProductionSeries::Phase::WaitingForRemoval;
            },
            30000);
    };

    click("自动编程按钮");
    ASSERT_TRUE(waitForPasses(1)) << window->log().text().toStdString();
    std::vector<int> chips{1};
    for (int next = 2; next <= 3; ++next) {
        ASSERT_TRUE(board->removeChip());
        // The series has to see the empty socket before the next chip goes in; a swap made between
        // two looks could pass for the same board.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return series.phase() == ProductionSeries::Phase::WaitingForChip; }, 10000));
        // The numbers are collected so that each chip can be examined after the series, when it is
        // no longer on the board.
        chips.push_back(board->insertNewChip());
        ASSERT_TRUE(waitForPasses(next)) << window->log().text().toStdString();
    }
    EXPECT_TRUE(counts->isVisible());
    EXPECT_EQ(counts->text(), QStringLiteral("通过 3  失败 0"));

    control<QPushButton>(output(), QStringLiteral("按钮2"))->click();
    EXPECT_FALSE(series.active());
    // The series ends with the click, but a look at the socket may still be running, so the runner
    // is given time to become idle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runner().idle(); }, 10000));
    for (size_t i = 0; i < chips.size(); ++i) {
        const auto state = board->chipState(chips[i]);
        ASSERT_TRUE(state);
        // Chip i of the series holds 100 + i, so a number given twice or skipped would show at the
        // chip concerned.
        EXPECT_EQ(ValueAt(state->eeprom, 0, 2, false), 100 + i) << "chip " << chips[i];
        // The number went into the EEPROM, so the FLASH must equal the plain image on each of the
        // three chips.
        EXPECT_EQ(state->flash, ChipWithFirmware("m328p").flash);
    }
    const std::vector<QStringList> lines = RecordLines(folder.path());
    // Three boards give three lines: the polling in between and the cancel add none.
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i][kSerialField], QString::number(100 + i));
    EXPECT_EQ(window->log().text().count(QStringLiteral("自动编程模式......完成！")), 3)
        << "the looks at the socket leave the log alone";
}

}  // namespace
}  // namespace avrpilot::e2e
