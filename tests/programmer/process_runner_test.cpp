/*
 * Runs the program's scheduler, main window and output window together against a fake avrdude and
 * checks what each of them reports. A typical test calls start(), writes small steering files that
 * set the fake's output, pace and exit code, requests a run, and pumps events with runToTheEnd().
 * The request returns at once; a later timer tick composes the line and starts the child, output
 * comes back through outputReceived, and the tick after the run writes the log's ending and
 * releases locked controls. Steering must therefore be in place before events are pumped, and
 * steering files stay in force until overwritten or removed.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "run/avrdude_text.h"
#include "run/command_line.h"
#include "tests/programmer/programmer_fixture.h"

namespace avrpilot {
namespace {

using test::control;

// Adds two helpers to the shared fixture, which supplies the temporary run folder, the window, the
// recorded message boxes and the steering of the fake.
class ProcessRunnerTest : public test::ProgrammerWindowTest {
protected:
    // The full line the command box shows for writing FLASH with the fixture's selection.
    QString writeFlashLine() {
        // One arg() call fills both %1 places with the same folder. The two blanks before -U are
        // intended: the prefix ends in one and the requested part begins with another.
        return QStringLiteral(
                   "\"%1/tools/avrdude\" -p m328p -P usb -c usbasp -v  -U flash:w:\"%1/Falsh.hex\":a ")
            .arg(folder.path());
    }
    // Gives 0 when the file is absent, empty or not a number. Callers assert a value above 0
    // before using it, because kill(0, 0) would address the test's own process group and succeed.
    pid_t fakePid() { return folder.read(QStringLiteral("tools/fake-pid.txt")).trimmed().toInt(); }
};

TEST_F(ProcessRunnerTest, ARequestedRunStartsOnTheNextTickAndLeavesTheFullLineInTheCommandBox) {
    start();
    // Two Intel HEX records: four data bytes at address 0, then the end record. The checksum F2
    // fits the first: 4 + 1 + 2 + 3 + 4 is 0x0E, and 0x100 - 0x0E is 0xF2.
    folder.write(QStringLiteral("Falsh.hex"), ":0400000001020304F2\n:00000001FF\n");
    // The number 8 selects the wording of the log line, independently of the command: this run
    // writes flash, yet its log line is the one for reading.
    runner().RequestLockedRun(WriteFlashPart(folder.file("Falsh.hex")), 8);
    // No events have been pumped since the request, so a count of 0 shows that the request itself
    // starts nothing.
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 0);
    // Until the tick composes the full line, the box holds the requested part alone.
    EXPECT_EQ(commandLineText(),
              QStringLiteral(" -U flash:w:\"%1/Falsh.hex\":a ").arg(folder.path()));
    ASSERT_TRUE(runToTheEnd());

    EXPECT_EQ(folder.fakeAvrdudeRuns(), 1);
    // The path reaches the child without the double quotes seen in the command box; those belong
    // to the displayed text only.
    EXPECT_EQ(folder.fakeAvrdudeArguments(),
              (QStringList{"-p", "m328p", "-P", "usb", "-c", "usbasp", "-v", "-U",
                           "flash:w:" + folder.path() + "/Falsh.hex:a"}));
    EXPECT_EQ(commandLineText(), writeFlashLine());
    // The start message is logged by the tick that runs, "完成！" by the tick after it.
    EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("读FALSH文件......完成！\r\n")));
    EXPECT_TRUE(lockedControls().isEmpty());
    EXPECT_TRUE(output().isVisible());
}

TEST_F(ProcessRunnerTest, ValuesAreTakenWhenTheLineIsComposedNotWhenTheRunWasRequested) {
    start();
    runner().RequestRun(ErasePart());
    // The edit falls between the request and its tick. If the request had captured the chip, the
    // arguments below would still hold the fixture's m328p.
    window->session().EditChip([&](ChipChoice& c) { c.code = QStringLiteral("m8"); });
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(folder.fakeAvrdudeArguments(),
              (QStringList{"-p", "m8", "-P", "usb", "-c", "usbasp", "-v", "-e"}));
}

TEST_F(ProcessRunnerTest, OutputArrivesInPiecesOfAtMost1023BytesAndIsShownUnchanged) {
    start();
    QByteArray text;
    // Stops at the first whole line that brings the text to 5000 bytes or more, so the line
    // numbers make any lost or swapped piece visible.
    for (int line = 0; text.size() < 5000; ++line)
        text += "avrdude: line " + QByteArray::number(line) + " of a long report\n";
    steer("fake-output", text);
    steer("fake-chunk", "5000");
    QStringList pieces;
    QObject::connect(&runner(), &RunScheduler::outputReceived,
                     [&](const QString& piece) { pieces << piece; });
    runner().RequestRun(ResetPart());
    ASSERT_TRUE(runToTheEnd());

    // At 1023 bytes at most per piece, four pieces carry no more than 4092 bytes, so 5000 or more
    // need at least five.
    EXPECT_GE(pieces.size(), 5);
    // The text is plain ASCII, so the length in characters equals the length in bytes.
    for (const QString& piece : pieces) EXPECT_LE(piece.size(), 1023);
    // The signal carries the child's bytes alone. The outcome line checked next is added to the
    // box and is not part of any piece.
    EXPECT_EQ(pieces.join(QString()), QString::fromUtf8(text));
    EXPECT_EQ(shownOutput(),
              QString::fromUtf8(text) + QStringLiteral("avrdude 已结束（退出码 0）\n"));
    // The view follows the output to its last line.
    const QScrollBar* bar = output().outputBox().verticalScrollBar();
    // Guards the next check: if the text fitted the view, value and maximum would both be 0 and
    // the comparison would prove nothing.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(ProcessRunnerTest, StandardErrorAndMultiByteCharactersSplitBetweenReadsArriveIntact) {
    start();
    steer("fake-output", "写入完成\n");
    steer("fake-stderr", "错误：芯片未响应\n");
    // One byte per write splits each Chinese character over several reads: 写 arrives as E5, 86 and
    // 99. Decoding must carry incomplete bytes over to the next read, or replacement characters
    // would appear.
    steer("fake-chunk", "1");
    steer("fake-delay-ms", "2");
    runner().RequestRun(ResetPart());
    ASSERT_TRUE(runToTheEnd());
    // Both streams end up in one box, with the outcome after the last byte of either.
    EXPECT_EQ(shownOutput(),
              QStringLiteral("写入完成\n错误：芯片未响应\navrdude 已结束（退出码 0）\n"));
}

TEST_F(ProcessRunnerTest, AChildThatWritesNothingEndsWithItsOutcomeAloneAndDone) {
    start();
    // Leftover text makes the check below meaningful: the outcome can stand alone only if the new
    // run emptied the box first.
    output().outputBox().setPlainText(QStringLiteral("left from before"));
    runner().RequestRun(ResetPart());
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 1);
    EXPECT_EQ(shownOutput(), QStringLiteral("avrdude 已结束（退出码 0）\n"));
    // An unlocked run has no step name in the log, so its 完成！ stands on a line of its own after
    // the start-up line.
    EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("启动完成！\r\n完成！\r\n")));
}

TEST_F(ProcessRunnerTest, EverythingWrittenJustBeforeTheChildEndsIsShown) {
    start();
    // Far more than one pipe buffer, written at once, then the child exits at once.
    QByteArray text;
    // 20000 lines of 22 bytes make 440000 bytes, so much of the text can still be unread when the
    // child exits. Reading has to go on until the pipe is empty, not stop at the exit.
    for (int line = 0; line < 20000; ++line) text += "0123456789abcdef line\n";
    text += "avrdude done.  Thank you.\n";
    steer("fake-output", text);
    steer("fake-exit", "1");
    runner().RequestRun(ResetPart());
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(shownOutput(),
              QString::fromUtf8(text) + QStringLiteral("avrdude 失败（退出码 1）\n"));
}

TEST_F(ProcessRunnerTest, AFloodOfOutputLeavesItsLastLinesInTheBoxUnderTheLineSayingSo) {
    start();
    QByteArray text;
    // Two and a half times the kept amount, so the box has to drop text whatever the exact point
    // at which it trims.
    for (int line = 0; text.size() < 5 * kOutputKeptChars / 2; ++line)
        text += "avrdude: line " + QByteArray::number(line) + " of a flood\n";
    text += "avrdude done.  Thank you.\n";
    steer("fake-output", text);
    qsizetype received = 0;
    QObject::connect(&runner(), &RunScheduler::outputReceived,
                     [&](const QString& piece) { received += piece.size(); });
    runner().RequestRun(ResetPart());
    ASSERT_TRUE(runToTheEnd());

    // Trimming concerns the box alone; listeners to the signal still receive the whole flood.
    EXPECT_EQ(received, text.size());
    const QString shown = shownOutput();
    EXPECT_TRUE(shown.startsWith(OutputDroppedLine())) << shown.left(100).toStdString();
    const QString outcome = QStringLiteral("avrdude 已结束（退出码 0）\n");
    ASSERT_TRUE(shown.endsWith(outcome));
    // Cuts away the notice at the top and the outcome at the bottom, leaving just the child's own
    // text for the checks that follow.
    const QString kept = shown.mid(OutputDroppedLine().size(),
                                   shown.size() - OutputDroppedLine().size() - outcome.size());
    // The kept text must be an unbroken tail of the output; a gap or a repeated stretch would make
    // this fail.
    EXPECT_TRUE(QString::fromUtf8(text).endsWith(kept));
    // Dropping ends at a line boundary, so the first kept line is whole.
    EXPECT_TRUE(kept.startsWith(QStringLiteral("avrdude: line ")));
    // The bounds run from half to one and a quarter times kOutputKeptChars, so the test does not
    // depend on when exactly the box trims.
    EXPECT_LE(kept.size(), kOutputKeptChars + kOutputKeptChars / 4);
    EXPECT_GE(kept.size(), kOutputKeptChars / 2);
}

TEST_F(ProcessRunnerTest, ARunLongerThanTheOutputWindowsTimeClosesItAsSoonAsItIsOver) {
    start();
    // The 37 bytes below go out in pieces of 4, which makes ten pieces with 20 ms between them.
    // The run thus lasts well beyond this 30 ms close time.
    output().SetCloseInterval(30);
    steer("fake-output", "erasing chip\nwriting flash\nverifying\n");
    steer("fake-chunk", "4");
    steer("fake-delay-ms", "20");
    // Overwritten at each piece, so after the run it tells whether the window was still open at
    // the last one.
    bool openAtTheLastOutput = false;
    QObject::connect(&runner(), &RunScheduler::outputReceived,
                     [&] { openAtTheLastOutput = output().isVisible(); });
    runner().RequestRun(ResetPart());
    ASSERT_TRUE(runToTheEnd());
    EXPECT_TRUE(openAtTheLastOutput);
    // Checked without waiting further: the close time ran out during the run, so the window must
    // close with the run's end and not start a fresh interval.
    EXPECT_FALSE(output().isVisible());
}

TEST_F(ProcessRunnerTest, AMissingAvrdudeShowsThatTheProcessCouldNotBeCreatedAndFails) {
    start();
    // With the executable gone the child cannot be started, so the run has no exit code, and both
    // the box and the log must still report an end.
    QFile::remove(folder.file(QStringLiteral("tools/avrdude")));
    runner().RequestLockedRun(ErasePart(), 9);
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(shownOutput(), QStringLiteral("创建进程失败\navrdude 无法启动\n"));
    EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("校验FALSH文件......失败！\r\n")));
    // A failed start must release the lock too, or the main window would stay unusable.
    EXPECT_TRUE(lockedControls().isEmpty());
}

TEST_F(ProcessRunnerTest, ARunFolderWithADoubleQuoteAndABlankRunsAvrdudeFromIt) {
    // The double quote inside the name would end the quoting early if the displayed line were
    // split back into arguments, and the blank would then cut the path in two.
    const QString quoted = folder.file(QStringLiteral("run \"folder\""));
    for (const char* file : {"data/catalog.db", "tools/avrdude"}) {
        // QFile::copy does not create folders, so the parent of each target has to exist first.
        QDir().mkpath(QFileInfo(quoted + u'/' + QString::fromUtf8(file)).absolutePath());
        ASSERT_TRUE(QFile::copy(folder.file(QString::fromUtf8(file)),
                                quoted + u'/' + QString::fromUtf8(file)));
    }
    QFile::setPermissions(quoted + QStringLiteral("/tools/avrdude"),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // avrdude reads the file it writes before it starts.
    QFile copy(quoted + QStringLiteral("/Falsh.hex"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(":0400000001020304F2\n:00000001FF\n");
    // Closing writes out QFile's buffer, so the records are on disk before the run starts.
    copy.close();
    // Takes the place of start(), because the window must be built on the quoted folder. The chip
    // is then chosen by hand.
    window = std::make_unique<MainWindow>(services, quoted);
    window->session().EditChip([&](ChipChoice& c) { c.code = QStringLiteral("m8"); });
    runner().RequestLockedRun(WriteFlashPart(quoted + QStringLiteral("/Falsh.hex")), 9);
    ASSERT_TRUE(runToTheEnd());
    EXPECT_TRUE(services.messages.empty());
    // The fake leaves its count beside itself, so this file proves that the copy in the quoted
    // folder ran and not the one in the outer folder.
    EXPECT_TRUE(QFileInfo::exists(quoted + QStringLiteral("/tools/fake-runs.txt")));
    EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("校验FALSH文件......完成！\r\n")));
    // 命令行 shows the paths quoted as it always has.
    EXPECT_TRUE(
        commandLineText().startsWith(QStringLiteral("\"%1/tools/avrdude\" -p m8").arg(quoted)));
    // The quote that belongs to the folder name is displayed as it is, without an escape.
    EXPECT_TRUE(
        commandLineText().endsWith(QStringLiteral(" -U flash:w:\"%1/Falsh.hex\":a ").arg(quoted)));
}

TEST_F(ProcessRunnerTest, AnImageLargerThanTheChipIsWarnedAboutAndTheRunGoesOn) {
    const QString flashWarning = QStringLiteral("FALSH文件写入出错!\r\n请检查FALSH文件和芯片型号");
    const QString eepromWarning = QStringLiteral("EEPROM文件出错!\r\n请检查EEPROM文件和芯片型号");
    // The limits are 32768 bytes of flash and 1024 of EEPROM, and a full memory still fits: 32768
    // gives no warning, 32769 gives one. With both exceeded, the flash warning comes first.
    const struct {
        const char* label;
        qint32 flashUsed;
        qint32 eepromUsed;
        QStringList warnings;
    } cases[] = {
        {"both fit exactly", 32768, 1024, {}},
        {"flash one byte over", 32769, 0, {flashWarning}},
        {"eeprom one byte over", 0, 1025, {eepromWarning}},
        {"both over", 40000, 2000, {flashWarning, eepromWarning}},
    };
    services.tolerateBox(QStringLiteral("文件出错"), flashWarning);
    services.tolerateBox(QStringLiteral("文件出错"), eepromWarning);
    for (const auto& c : cases) {
        start();
        // Discards anything recorded while starting, so that the comparison below sees this case's
        // boxes alone.
        services.messages.clear();
        window->session().EditImage(Memory::Flash,
                                    [&](ImageSlotState& s) { s.stats.used = c.flashUsed; });
        window->session().EditImage(Memory::Eeprom,
                                    [&](ImageSlotState& s) { s.stats.used = c.eepromUsed; });
        // The folder's run count carries on from case to case, so each case measures the increase
        // and not the total.
        const int runsBefore = folder.fakeAvrdudeRuns();
        // The request names no image file: the check looks at the sizes held in the session,
        // whatever the command is.
        runner().RequestRun(ResetPart());
        ASSERT_TRUE(runToTheEnd()) << c.label;
        EXPECT_EQ(services.messageTexts(), c.warnings) << c.label;
        for (const auto& m : services.messages) {
            EXPECT_EQ(m.style, 16) << c.label;
            EXPECT_EQ(m.title, QStringLiteral("文件出错")) << c.label;
        }
        // A warning only informs; the run must follow it exactly once.
        EXPECT_EQ(folder.fakeAvrdudeRuns(), runsBefore + 1) << c.label;
    }
}

TEST_F(ProcessRunnerTest, ALockedRunKeepsEveryControlDisabledFromTheRequestToTheTickAfterIt) {
    start();
    steer("fake-output", "reading\nreading\n");
    steer("fake-chunk", "8");
    steer("fake-delay-ms", "30");
    QStringList lockedDuringRun;
    QObject::connect(&runner(), &RunScheduler::outputReceived,
                     [&](const QString&) { lockedDuringRun = lockedControls(); });
    QStringList lockedAtEnd;
    // runFinished comes before the lock is released. The release belongs to the following tick,
    // which is why the list taken here must still be full.
    QObject::connect(&runner(), &RunScheduler::runFinished,
                     [&] { lockedAtEnd = lockedControls(); });
    runner().RequestLockedRun(ResetPart(), 7);
    // The lock is taken inside the request itself, before any tick, leaving no moment in which a
    // second action could be started.
    EXPECT_EQ(lockedControls(), allInterlocked());
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(lockedDuringRun, allInterlocked());
    EXPECT_EQ(lockedAtEnd, allInterlocked());
    EXPECT_TRUE(lockedControls().isEmpty());
    EXPECT_TRUE(
        window->log().text().endsWith(QStringLiteral("启动完成！\r\n写FALSH......完成！\r\n")));
}

TEST_F(ProcessRunnerTest, AClickBetweenTheEndOfTheChildAndTheNextTickFindsTheControlsLocked) {
    start();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* verify = control<QPushButton>(*window, QStringLiteral("校验FALSH按钮"));
    // A placeholder that no real result equals, so a click that never took place cannot pass for
    // one that met unlocked controls.
    QStringList lockedAtClick{QStringLiteral("not clicked")};
    // Queued from the end of the child, so the click comes after the run step has returned and
    // before the tick that logs "完成！".
    QObject::connect(&runner(), &RunScheduler::runFinished, window.get(), [&] {
        QTimer::singleShot(0, window.get(), [&] {
            lockedAtClick = lockedControls();
            QTest::mouseClick(verify, Qt::LeftButton);
        });
    });
    runner().RequestLockedRun(ResetPart(), 8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lockedControls().isEmpty(); }, 10000));
    // Gives a wrongly accepted click three timer periods to start its run, which would raise the
    // run count below to 2.
    QTest::qWait(3 * RunScheduler::kRunTimerMs);

    EXPECT_EQ(lockedAtClick, allInterlocked());
    EXPECT_FALSE(window->runner().runRequested());
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 1);
    EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("读FALSH文件......完成！\r\n")))
        << window->log().text().toStdString();
}

TEST_F(ProcessRunnerTest, EndingTheProgramDuringARunEndsAvrdudeAndShowsEverythingItWrote) {
    start();
    // Far more than one step reads (1 MiB), yet less than the box keeps; then the child waits
    // for ever.
    QByteArray text;
    // About 2.4 million bytes, more than two steps of 1 MiB can take, so part of it is left for
    // the drain.
    for (int line = 0; text.size() < 2400 * 1024; ++line)
        text += "avrdude: waiting for the target " + QByteArray::number(line) + "\n";
    // Above this size the box would start dropping lines, and the exact comparison at the end
    // could no longer hold.
    ASSERT_LT(text.size(), kOutputKeptChars + kOutputKeptChars / 4);
    steer("fake-output", text);
    steer("fake-hang", "");
    // The program is ended as soon as the child has printed all of it, when most of it has not
    // been taken by a step yet: only the drain at the child's end shows that part.
    QTimer printed;
    printed.setInterval(1);
    QObject::connect(&printed, &QTimer::timeout, window.get(), [&] {
        if (!folder.exists(QStringLiteral("tools/fake-printed.txt"))) return;
        // Stopped before closing, so a further timeout cannot close the window a second time.
        printed.stop();
        window->close();
    });
    printed.start();
    runner().RequestRun(ResetPart());
    ASSERT_TRUE(QTest::qWaitFor([&] { return services.programEnded(); }, 10000));
    EXPECT_FALSE(runner().running());
    const QString shown = shownOutput();
    // EXPECT_TRUE with its own message instead of EXPECT_EQ, which would print both texts of more
    // than two million characters on failure.
    EXPECT_TRUE(shown == QString::fromUtf8(text) + QStringLiteral("已取消\n"))
        << shown.size() << " characters shown of " << text.size() << ", ending in "
        << shown.right(80).toStdString();
    const pid_t pid = fakePid();
    ASSERT_GT(pid, 0);
    // Signal 0 delivers nothing and only asks whether the process exists. An ended child that
    // nobody has waited for still counts as existing, so -1 also shows that it was reaped.
    EXPECT_EQ(::kill(pid, 0), -1) << "the fake avrdude is still there";
}

// What each way of ending tells the log, the output window and the requester.
TEST_F(ProcessRunnerTest, EveryRunEndsWithItsOwnOutcomeInTheLogTheWindowAndForTheRequester) {
    // How a case forces its ending; kNone leaves it to the exit code and the text the fake prints.
    enum Steer { kNone, kKilled, kCancelled, kNoAvrdude };
    // This case and "exit 1" share the same exit code. Only this text leads to the different log
    // line and the extra hint about wiring, power and clock.
    const QString silentChip = QStringLiteral(
        "avrdude stk500_program_enable() error: no device\n"
        "avrdude main() error: initialization failed, rc=-1\n");
    const QString kFailed = QStringLiteral("读FALSH文件......失败！\r\n");
    const struct {
        const char* label;
        QString output;
        const char* exitCode;
        Steer steer;
        RunEnd end;
        QString logEnd;
        // Compared only when the window stays open, so the cancelled case leaves it empty.
        QString shownEnd;
        bool staysOpen;
    } cases[] = {
        {"exit 0", "avrdude done.  Thank you.\n", "0", kNone, RunEnd::Exited,
         QStringLiteral("读FALSH文件......完成！\r\n"),
         QStringLiteral("Thank you.\navrdude 已结束（退出码 0）\n"), false},
        {"exit 1", "error\n", "1", kNone, RunEnd::Exited, kFailed,
         QStringLiteral("error\navrdude 失败（退出码 1）\n"), true},
        {"chip does not answer", silentChip, "1", kNone, RunEnd::Exited,
         QStringLiteral("读FALSH文件......进入编程模式失败！\r\n请检查熔丝设置、电源、\r\n"
                        "时钟和ISP电缆连接\r\n"),
         QStringLiteral("rc=-1\navrdude 失败（退出码 1）\n"
                        "芯片无应答：请检查接线、电源和时钟，或选择较慢的速度\n"),
         true},
        {"killed by a signal", "half", "0", kKilled, RunEnd::Crashed, kFailed,
         QStringLiteral("half\navrdude 异常结束（被信号终止）\n"), true},
        {"cancelled", "waiting\n", "0", kCancelled, RunEnd::Cancelled,
         QStringLiteral("读FALSH文件......已取消！\r\n"), QString(), false},
        {"not started", QString(), "0", kNoAvrdude, RunEnd::NotStarted, kFailed,
         QStringLiteral("创建进程失败\navrdude 无法启动\n"), true},
    };
    for (const auto& c : cases) {
        start();
        output().SetCloseInterval(50);
        // These two files work by being present, with empty content, so one left from an earlier
        // case would change the ending of this one.
        for (const char* name : {"fake-killed", "fake-hang"})
            QFile::remove(folder.file(QStringLiteral("tools/") + QString::fromUtf8(name)));
        steer("fake-output", c.output.toUtf8());
        steer("fake-exit", c.exitCode);
        if (c.steer == kKilled) steer("fake-killed", "");
        if (c.steer == kCancelled) {
            steer("fake-hang", "");
            // Cancels at the first piece of output, when the child is known to be running. The
            // single-shot connection keeps later pieces from clicking again.
            QObject::connect(
                &runner(), &RunScheduler::outputReceived, &output(),
                [&] { control<QPushButton>(output(), QStringLiteral("按钮2"))->click(); },
                Qt::SingleShotConnection);
        }
        if (c.steer == kNoAvrdude) QFile::remove(folder.file(QStringLiteral("tools/avrdude")));
        // A vector and not a single value, so that an outcome handed over twice is noticed.
        std::vector<RunOutcome> handed;
        QString logWhenHanded;
        runner().RequestLockedRun(ResetPart(), 8, [&](const RunOutcome& outcome) {
            handed.push_back(outcome);
            logWhenHanded = window->log().text();
        });
        ASSERT_TRUE(runToTheEnd()) << c.label;
        // A window kept open has no close time left running; any other closes, by its close
        // time or by 取消.
        if (c.staysOpen) {
            // -1 stands for no close time running: a failure stays on screen until something else
            // closes or reuses the window.
            EXPECT_EQ(output().closeTimeRemainingMs(), -1) << c.label;
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !output().isVisible(); }, 5000)) << c.label;
        }

        ASSERT_EQ(handed.size(), 1u) << c.label;
        EXPECT_EQ(handed[0].end, c.end) << c.label;
        // The requester gets the child's text alone. When the start fails the box shows two lines
        // of the program's own, yet this output is empty.
        EXPECT_EQ(handed[0].output, c.output) << c.label;
        // Success needs both a normal exit and code 0: the killed case also has "0" as its steered
        // code and must still count as failed.
        EXPECT_EQ(handed[0].succeeded(),
                  c.end == RunEnd::Exited && c.logEnd.endsWith(QStringLiteral("完成！\r\n")))
            << c.label;
        // The exit code is compared only for a child that exited by itself; the other endings have
        // none to compare.
        if (c.end == RunEnd::Exited) {
            EXPECT_EQ(handed[0].exitCode, QByteArray(c.exitCode).toInt()) << c.label;
        }
        EXPECT_TRUE(window->log().text().endsWith(c.logEnd))
            << c.label << ": " << window->log().text().toStdString();
        // The tick that hands the outcome over has logged the run's line already.
        EXPECT_EQ(logWhenHanded, window->log().text()) << c.label;
        EXPECT_EQ(output().isVisible(), c.staysOpen) << c.label;
        if (c.staysOpen) {
            EXPECT_TRUE(shownOutput().endsWith(c.shownEnd))
                << c.label << ": " << shownOutput().toStdString();
        }
        EXPECT_TRUE(lockedControls().isEmpty()) << c.label;
        // Puts back the executable that the kNoAvrdude case removed, so that the cases may stand
        // in any order.
        folder.installFakeAvrdude();
    }
}

TEST_F(ProcessRunnerTest, AGoodRunShowsItsOutcomeAndItsWindowClosesAfterItsTime) {
    start();
    // Long enough that the window is still open when runToTheEnd() returns, so both the open and
    // the closed state can be seen.
    output().SetCloseInterval(1000);
    steer("fake-output", "avrdude done.  Thank you.\n");
    QString shownAtTheEnd;
    QObject::connect(&runner(), &RunScheduler::runFinished, &output(), [&] {
        // The outcome line is not yet in the box when runFinished is emitted, so the box is read
        // one event-loop turn later.
        QTimer::singleShot(0, &output(), [&] { shownAtTheEnd = shownOutput(); });
    });
    runner().RequestRun(ResetPart());
    ASSERT_TRUE(runToTheEnd());
    EXPECT_TRUE(output().isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !output().isVisible(); }, 5000));
    EXPECT_EQ(shownAtTheEnd,
              QStringLiteral("avrdude done.  Thank you.\navrdude 已结束（退出码 0）\n"));
}

TEST_F(ProcessRunnerTest, TheNextRunReusesTheWindowAFailedRunLeftOpen) {
    start();
    output().SetCloseInterval(50);
    steer("fake-output", "first\n");
    steer("fake-exit", "1");
    runner().RequestRun(ResetPart());
    ASSERT_TRUE(runToTheEnd());
    ASSERT_TRUE(output().isVisible());
    // Without this, a window about to close by itself could hide whether the second run really
    // reused an open one.
    ASSERT_EQ(output().closeTimeRemainingMs(), -1) << "the failed run's window would close";
    steer("fake-output", "second\n");
    steer("fake-exit", "0");
    QString shownAtTheEnd;
    QObject::connect(&runner(), &RunScheduler::runFinished, &output(),
                     [&] { shownAtTheEnd = shownOutput(); });
    runner().RequestRun(ResetPart());
    ASSERT_TRUE(runToTheEnd());
    // Neither the first run's text nor its outcome may remain. The second outcome is missing
    // because the box is read during runFinished, before that line is added.
    EXPECT_EQ(shownAtTheEnd, QStringLiteral("second\n"));
    // A good run starts the close time again, even in a window that a failure had held open.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !output().isVisible(); }, 5000));
}

TEST_F(ProcessRunnerTest, AvrdudeLogBesideTheSettingsKeepsEachRunsCommandOutputAndOutcome) {
    start();
    steer("fake-output", "avrdude: 写入 1 byte\n");
    steer("fake-exit", "1");
    runner().RequestRun(ErasePart());
    ASSERT_TRUE(runToTheEnd());
    steer("fake-exit", "0");
    runner().RequestRun(ErasePart());
    ASSERT_TRUE(runToTheEnd());

    // program.ini lies in the run folder here, and so does the log.
    const QString log = QString::fromUtf8(folder.read(QStringLiteral("avrdude.log")));
    // Both requests compose the same line, so the text in the box after the second run serves to
    // find the command in both records.
    const QString command = commandLineText();
    EXPECT_TRUE(command.contains(QStringLiteral(" -e"))) << command.toStdString();
    // Each record opens with a line holding its date and time; only the shape is matched, as the
    // values differ at each test run.
    const QRegularExpression record(
        QStringLiteral("==== \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ====\n"));
    EXPECT_EQ(log.count(record), 2) << log.toStdString();
    EXPECT_EQ(log.count(command + u'\n'), 2) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("avrdude: 写入 1 byte\navrdude 失败（退出码 1）\n")))
        << log.toStdString();
    // The empty line at the end separates a record from the one appended after it.
    EXPECT_TRUE(
        log.endsWith(QStringLiteral("avrdude: 写入 1 byte\navrdude 已结束（退出码 0）\n\n")))
        << log.toStdString();
}

TEST_F(ProcessRunnerTest, ARequestReplacedBeforeItsTickIsHandedARefusedOutcome) {
    start();
    std::vector<RunEnd> first, second;
    runner().RequestRun(ErasePart(), [&](const RunOutcome& o) { first.push_back(o.end); });
    // Comes before any tick, so it takes the place of the first request, whose callback must still
    // be called or its requester would wait for ever.
    runner().RequestRun(ErasePart(), [&](const RunOutcome& o) { second.push_back(o.end); });
    ASSERT_TRUE(runToTheEnd());
    // Leaves time for a stray second run or a repeated callback to show up; comparing whole
    // vectors below also checks that each was called once.
    QTest::qWait(3 * RunScheduler::kRunTimerMs);
    EXPECT_EQ(first, std::vector<RunEnd>{RunEnd::Refused});
    EXPECT_EQ(second, std::vector<RunEnd>{RunEnd::Exited});
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 1);
}

TEST_F(ProcessRunnerTest, TheProgressBarFollowsEachPhaseAndEndsAt100OrAt0) {
    const struct {
        const char* label;
        const char* exitCode;
        int last;
    } cases[] = {{"good run", "0", 100}, {"failed run", "1", 0}};
    for (const auto& c : cases) {
        start();
        // Three bytes a read: "Writing | " and "Reading | " arrive split, marks one by one. The
        // fake writes each piece once the one before it has arrived, however loaded the machine.
        steer("fake-output", "avrdude: writing\n\nWriting | " + QByteArray(50, '#') +
                                 " | 100% 0.25s\n\nReading | ##### | 100% 0.01s\n");
        steer("fake-chunk", "3");
        // The number of pieces the test has received so far. The slot below raises it, and the
        // fake waits for it before writing on, so pieces cannot merge into one read.
        steer("fake-taken", "0");
        steer("fake-exit", c.exitCode);
        int taken = 0;
        QObject::connect(&runner(), &RunScheduler::outputReceived, window.get(),
                         [&] { steer("fake-taken", QByteArray::number(++taken)); });
        auto* bar = control<QProgressBar>(*window, QStringLiteral("进度条1"));
        QList<int> seen;
        QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) { seen << value; });
        runner().RequestRun(ResetPart());
        ASSERT_TRUE(runToTheEnd()) << c.label;
        ASSERT_FALSE(seen.isEmpty()) << c.label;
        // Takes the closing value, 100 or 0, off the list, so that only the values from the two
        // phases remain for the checks below.
        EXPECT_EQ(seen.takeLast(), c.last) << c.label;
        // Two phases: each rises, the second starts again below where the first ended.
        const auto drop = std::is_sorted_until(seen.begin(), seen.end());
        const QList<int> first(seen.begin(), drop);
        const QList<int> second(drop, seen.end());
        EXPECT_GT(first.size(), 1) << c.label << ": the bar did not rise in steps";
        // Fifty marks at 2 percent each reach 100, while the five marks of the second phase reach
        // 10. The emptiness test avoids calling back() on an empty list after a failed check.
        EXPECT_EQ(first.isEmpty() ? -1 : first.back(), 100) << c.label;
        EXPECT_EQ(second.isEmpty() ? -1 : second.back(), 10) << c.label;
        EXPECT_TRUE(std::is_sorted(second.begin(), second.end())) << c.label;
        // Marks are counted once: every value is an even share of its phase, none repeated.
        for (const QList<int>& phase : {first, second})
            for (int i = 0; i < phase.size(); ++i) {
                EXPECT_EQ(phase[i] % 2, 0) << c.label;
                if (i > 0) {
                    EXPECT_GT(phase[i], phase[i - 1]) << c.label;
                }
            }
        EXPECT_EQ(bar->value(), c.last) << c.label;
    }
}

TEST_F(ProcessRunnerTest, TheRunTimerTicksOnlyWhileThereIsWork) {
    const struct {
        const char* label;
        std::function<void(RunScheduler&)> request;
    } ways[] = {
        {"a run", [](RunScheduler& r) { r.RequestRun(ErasePart()); }},
        {"a locked run", [](RunScheduler& r) { r.RequestLockedRun(ResetPart(), 8); }},
    };
    for (const auto& way : ways) {
        start();
        QTest::qWait(3 * RunScheduler::kRunTimerMs);
        EXPECT_FALSE(runner().runTimerActive()) << way.label << ": ticking after start-up";
        way.request(runner());
        // The request itself starts the timer, so this holds before any event is handled.
        EXPECT_TRUE(runner().runTimerActive()) << way.label;
        // Waits for all three conditions together, because the child's end comes before the tick
        // that unlocks the controls and lets the timer stop.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return runner().idle() && !runner().runTimerActive() && lockedControls().isEmpty();
            },
            10000))
            << way.label;
        QTest::qWait(3 * RunScheduler::kRunTimerMs);
        EXPECT_FALSE(runner().runTimerActive()) << way.label << ": ticking when idle again";
    }
    // Whatever was requested ran.
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 2);
}

TEST_F(ProcessRunnerTest, TheCommandBoxShowsACommandOfFortyThousandCharactersWhole) {
    start();
    CommandPart part;
    // Adding parts extends the text and the argument list together, which lets the checks below
    // compare each with what was requested.
    for (int i = 0; part.text.size() < 40000; ++i)
        part += VerifyFlashPart(folder.file(QStringLiteral("image %1.hex").arg(i)));
    runner().RequestLockedRun(part, 9);
    ASSERT_TRUE(runToTheEnd());
    EXPECT_TRUE(commandLineText().endsWith(part.text));
    // The seven are the fixed arguments in front of the part: -p, -P and -c with a value each, and
    // -v.
    EXPECT_EQ(folder.fakeAvrdudeArguments().size(), 7 + part.arguments.size());
}

TEST_F(ProcessRunnerTest, AnUnlockedRunLocksNothing) {
    start();
    steer("fake-output", "erasing\n");
    // Filled in beforehand, so an empty list at the end proves that output arrived and that
    // nothing was locked then.
    QStringList lockedDuringRun{QStringLiteral("not seen")};
    QObject::connect(&runner(), &RunScheduler::outputReceived,
                     [&](const QString&) { lockedDuringRun = lockedControls(); });
    runner().RequestRun(ErasePart());
    EXPECT_TRUE(lockedControls().isEmpty());
    ASSERT_TRUE(runToTheEnd());
    EXPECT_TRUE(lockedDuringRun.isEmpty());
}

TEST_F(ProcessRunnerTest, UserInputToTheMainWindowDuringARunIsNotActedOn) {
    start();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    steer("fake-output", "working\nworking\n");
    steer("fake-chunk", "8");
    steer("fake-delay-ms", "40");
    auto* exitButton = control<QPushButton>(*window, QStringLiteral("退出按钮"));
    int requestsDuringRun = 0;
    // Sends the input from inside the output signal, which places it in the middle of the run; the
    // 16 bytes in pieces of 8 give it more than one chance.
    QObject::connect(&runner(), &RunScheduler::outputReceived, [&](const QString&) {
        QTest::mouseClick(exitButton, Qt::LeftButton);
        QTest::keyClick(window.get(), Qt::Key_Space);
        if (window->runner().runRequested()) ++requestsDuringRun;
    });
    runner().RequestRun(ErasePart());
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(services.endCount, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(requestsDuringRun, 0);
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 1);

    // Once the run is over the same click acts again.
    QTest::mouseClick(exitButton, Qt::LeftButton);
    // The counterpart to the zero above: it shows that the click was ignored because of the run
    // and not because it missed the button.
    EXPECT_EQ(services.endCount, 1);
}

TEST_F(ProcessRunnerTest, CancelEndsAChildThatNeverEndsAndTheRunFails) {
    const struct {
        const char* label;
        bool ignoresTerminate;
    } cases[] = {{"ends on terminate", false}, {"only a kill ends it", true}};
    for (const auto& c : cases) {
        start();
        steer("fake-output", "avrdude: ser_recv(): programmer is not responding\n");
        steer("fake-hang", "");
        // With this file the fake does not react to a terminate request, so cancelling has to go
        // on to a kill.
        if (c.ignoresTerminate) steer("fake-ignore-term", "");
        QObject::connect(
            &runner(), &RunScheduler::outputReceived, &output(),
            [&] { control<QPushButton>(output(), QStringLiteral("按钮2"))->click(); },
            Qt::SingleShotConnection);
        runner().RequestLockedRun(WriteFlashPart(folder.file("Falsh.hex")), 7);
        ASSERT_TRUE(runToTheEnd()) << c.label;

        EXPECT_FALSE(output().isVisible()) << c.label;
        EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("\r\n写FALSH......已取消！\r\n")))
            << c.label;
        EXPECT_TRUE(lockedControls().isEmpty()) << c.label;
        // Cancelling leaves the command box alone, so the user can still see which command was
        // stopped.
        EXPECT_EQ(commandLineText(), writeFlashLine()) << c.label;
        const pid_t pid = fakePid();
        ASSERT_GT(pid, 0) << c.label;
        EXPECT_EQ(::kill(pid, 0), -1) << c.label << ": the fake avrdude is still there";
        QFile::remove(folder.file(QStringLiteral("tools/fake-ignore-term")));
    }
}

TEST_F(ProcessRunnerTest, ALineLongerThanTheViewIsBrokenOnlyInTheView) {
    start();
    const QByteArray line(3 * kOutputViewLineChars + 7, '#');
    steer("fake-output", "avrdude: Writing | " + line + " | 100%\n");
    steer("fake-chunk", "1000");
    QString handed;
    runner().RequestRun(ResetPart(), [&](const RunOutcome& outcome) { handed = outcome.output; });
    ASSERT_TRUE(runToTheEnd());
    // The outcome is handed to the requester by a tick, so the test waits for the text itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !handed.isEmpty(); }, 5000));

    const QString written = QStringLiteral("avrdude: Writing | ") + QString::fromLatin1(line) +
                            QStringLiteral(" | 100%\n");
    EXPECT_EQ(handed, written);
    const QString log = QString::fromUtf8(folder.read(QStringLiteral("avrdude.log")));
    // The newline in front shows that the long line begins a line of its own in the log and is
    // written there without breaks.
    EXPECT_TRUE(log.contains(u'\n' + written)) << log.left(300).toStdString();
    const QString shown = shownOutput();
    // The marks fill three view lines and a bit, which gives three breaks plus the line's own
    // newline; the last 1 is the outcome's newline.
    EXPECT_EQ(shown.count(u'\n'), 4 + 1) << "three breaks of the view's own";
    // With all newlines removed the two texts must agree, so breaking the line neither lost nor
    // changed a character.
    EXPECT_EQ(QString(shown).remove(u'\n'),
              QString(written + QStringLiteral("avrdude 已结束（退出码 0）\n")).remove(u'\n'));
}

TEST_F(ProcessRunnerTest, AStalledAvrdudeIsSaidOverTheOutputWithCancelReadyToEndIt) {
    start();
    runner().SetStallLimits(200, 60000);
    // Ends in the middle of a line and then goes silent, as a programmer that hangs while writing
    // would.
    steer("fake-output", "avrdude: writing 8192 bytes flash ...\n\nWriting | ####");
    steer("fake-hang", "");
    auto* stall = control<QLabel>(output(), QStringLiteral("停止响应标签"));
    auto* cancel = control<QPushButton>(output(), QStringLiteral("按钮2"));
    runner().RequestLockedRun(WriteFlashPart(folder.file("Falsh.hex")), 7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stall->isVisible(); }, 5000));
    EXPECT_EQ(stall->text(), StallText(0));
    EXPECT_TRUE(cancel->isDefault());
    // The notice only informs: the child goes on running and the controls stay locked until the
    // user cancels.
    EXPECT_TRUE(runner().running());
    EXPECT_EQ(lockedControls(), allInterlocked());
    cancel->click();
    ASSERT_TRUE(runToTheEnd());
    EXPECT_FALSE(stall->isVisible());
    EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("写FALSH......已取消！\r\n")));
    const QString record = QString::fromUtf8(folder.read(QStringLiteral("avrdude.log")));
    // The log file keeps the notice as well, on a line before the cancellation.
    EXPECT_TRUE(record.contains(StallText(0) + QStringLiteral("\n已取消\n")))
        << record.toStdString();
    // The next run starts without it.
    QFile::remove(folder.file(QStringLiteral("tools/fake-hang")));
    runner().RequestLockedRun(ResetPart(), 4);
    ASSERT_TRUE(runToTheEnd());
    EXPECT_FALSE(stall->isVisible());
}

TEST_F(ProcessRunnerTest, AnUntickedSignatureCheckRunsWithForceAndTheOutputSaysSo) {
    start();
    // Keeps the window from closing by itself while the test examines its text.
    output().SetCloseInterval(60000);
    control<QAbstractButton>(*window, QStringLiteral("校验芯片ID码选择框"))->click();
    EXPECT_FALSE(window->session().options().checkSignature);
    // The signature reported and the one expected differ, 1E 95 0F against 1E 93 07, while the
    // fake still exits with 0. The run counts as good, and the note after the outcome is what
    // tells the user of the mismatch.
    steer("fake-output",
          "avrdude: device signature = 0x1e950f (probably m328p)\n"
          "avrdude main() warning: expected signature for ATmega8 is 1E 93 07\n");
    runner().RequestLockedRun(ErasePart(), 5);
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(folder.fakeAvrdudeArguments(),
              (QStringList{"-p", window->session().chip().code, "-P", "usb", "-c", "usbasp", "-F",
                           "-v", "-e"}));
    // -F appears between the programmer and -v in the displayed line, the same place as in the
    // argument list.
    EXPECT_TRUE(commandLineText().contains(QStringLiteral(" -c usbasp -F -v ")));
    EXPECT_TRUE(shownOutput().endsWith(QStringLiteral(
        "avrdude 已结束（退出码 0）\n未勾选“校验芯片ID码”：avrdude 带 -F 运行，没有核对芯片签名；"
        "芯片签名 0x1E950F 与所选的 ATmega8 不符，这是 ATmega328P，操作已照常进行\n")))
        << shownOutput().toStdString();
}

}  // namespace
}  // namespace avrpilot
