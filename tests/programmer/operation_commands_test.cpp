/*
 * Clicks the operation buttons of the main window and checks what reaches the fake avrdude, the
 * log, the message boxes and the locked controls. A typical test starts the window, loads images
 * through the file dialog, queues the answers a click will need, clicks, and waits for the run to
 * end. Refused operations are held to the opposite: a message, no run and no lock. Log length and
 * run count are noted before a click, because both go on growing through a test. The writes are
 * also followed through the working copies in the run folder, which are what avrdude is given to
 * program.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>

#include "shell/ui_language.h"
#include "tests/programmer/programmer_fixture.h"

namespace avrpilot {
namespace {

using test::control;

// Four data bytes and the end record.
const QByteArray kGoodHex = ":0400000001020304F2\n:00000001FF\n";

// Eight data bytes, and the same bytes in another order: as long as the first, same sum.
const QByteArray kRebuiltHex = ":080000000102030405060708D4\n:00000001FF\n";
// 08 and the bytes 01 to 08 add up to 0x2C in either order, and 0x100 - 0x2C is D4. Size and
// record sum therefore agree in both images, and only a comparison of the bytes tells them apart.
const QByteArray kReorderedHex = ":080000000807060504030201D4\n:00000001FF\n";
// kGoodHex with its record sum off by one.
const QByteArray kBadSumHex = ":0400000001020304F3\n:00000001FF\n";

// What the chip's EEPROM holds for the fake avrdude's reads: three bytes, then 0xFF.
const QByteArray kChipEeprom = QByteArray("\x11\x22\x33", 3) + QByteArray(509, '\xff');

// The arguments with the private folder of a chip read written as READ, which is made anew
// for every operation.
QStringList WithReadFolder(QStringList arguments) {
    // Matches from the last colon before the folder up to its closing slash, so the memory, the
    // direction and the file name stay and only the changing path becomes READ/.
    static const QRegularExpression folder(QStringLiteral("[^:]*avrpilot-read-[^/]*/"));
    for (QString& argument : arguments) argument.replace(folder, QStringLiteral("READ/"));
    return arguments;
}

// The EEPROM read that keeps it through a FLASH write, and the write-back of kChipEeprom.
const QStringList kKeepingRead{"-U", "eeprom:r:READ/eeprom.bin:r"};
const QStringList kWriteBack{"-U", "eeprom:w:READ/eeprom-back.bin:r"};

// What tells the FLASH write from the EEPROM write in the window.
struct WrittenMemory {
    // Names the case and is also avrdude's name for the memory: the tests put it in front of ":w:"
    // to form the expected argument.
    const char* label;
    const char* loadButton;
    const char* writeButton;
    const char* pathBox;
    const char* image;        // in 图 像/
    const char* workingCopy;  // in the run folder
    const char* reloadLine;
    const char* checkFailed;  // the check message's first line
    const char* writeLogged;  // what a write that runs adds to the log
    int runsPerWrite;         // the FLASH write reads the EEPROM first
};
const WrittenMemory kWrittenMemories[] = {
    {"flash", "载入FALSH按钮", "写FALSH按钮", "FALSH文件路径组合框", "f.hex", "Falsh.hex",
     "重载FALSH文件......", "FALSH文件出错!", "写FALSH......保留EEPROM......完成！\r\n", 2},
    {"eeprom", "载入EEPROM按钮", "写EEPROM按钮", "EEPROM文件路径组合框", "e.eep", "EEPROM.hex",
     "重载EEPROM文件......", "EEPROM文件出错!", "写EEPROM文件......完成！\r\n", 1},
};

// The images lie in a folder whose name has a space and Chinese characters, so the paths that go
// through dialogs, lists and avrdude arguments here are tested with both.
class OperationCommandsTest : public test::ProgrammerWindowTest {
protected:
    OperationCommandsTest() {
        QDir(folder.path()).mkpath(QStringLiteral("图 像"));
        steer("fake-read-eeprom", kChipEeprom);
    }

    QString imagePath(const char* name) {
        return folder.file(QStringLiteral("图 像/") + QString::fromUtf8(name));
    }
    QPushButton* button(const char* name) {
        return control<QPushButton>(*window, QString::fromUtf8(name));
    }
    QCheckBox* option(const char* name) {
        return control<QCheckBox>(*window, QString::fromUtf8(name));
    }
    QComboBox* pathBox(const char* name) {
        return control<QComboBox>(*window, QString::fromUtf8(name));
    }
    // Loads an image (a good one unless told) through the slot's load button, as the user would.
    void load(const char* loadButton, const char* name, const QByteArray& content = kGoodHex) {
        // The order matters: the file must exist and the dialog must have its answer before the
        // click. Writing under a name used before replaces that image on disk.
        folder.write(QStringLiteral("图 像/") + QString::fromUtf8(name), content);
        services.chooseFile(imagePath(name));
        button(loadButton)->click();
    }
    QString logTail(qsizetype from) { return window->log().text().mid(from); }
    // Gives an existing file a chosen modification time. Call it after the content is written,
    // since writing sets the time anew.
    void setModified(const QString& path, const QDateTime& time) {
        QFile file(path);
        // Append opens the file for writing and leaves its bytes alone; opening it with WriteOnly
        // would empty it.
        ASSERT_TRUE(file.open(QIODevice::Append)) << path.toStdString();
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
        file.close();
        // Compared in whole seconds, as a file system may not keep the finer part of the time.
        ASSERT_EQ(QFileInfo(path).lastModified().toSecsSinceEpoch(), time.toSecsSinceEpoch());
    }
    // The fake avrdude writes this image into the file of every read, as avrdude would.
    void steerReads(const QByteArray& image = kGoodHex) {
        steer("fake-read-flash", image);
        steer("fake-read-eeprom", image);
    }
    // The two working copies a load makes. A write passes these to avrdude, while a verify passes
    // the path shown in the list.
    QString flashCopy() { return folder.file(QStringLiteral("Falsh.hex")); }
    QString eepromCopy() { return folder.file(QStringLiteral("EEPROM.hex")); }
    const QStringList prefix{"-p", "m328p", "-P", "usb", "-c", "usbasp", "-v"};
};

TEST_F(OperationCommandsTest, EveryOperationButtonRunsAvrdudeWithItsExactArguments) {
    // One row for each button, clicked in this order in one window. runs is 1 unless given; the
    // FLASH write has 2 because the EEPROM is read first, and its arguments are those of the
    // second run.
    const struct {
        const char* label;
        const char* button;
        bool choosesFile;
        QStringList arguments;  // of the last run
        QString logged;
        int runs = 1;
    } cases[] = {
        {"write flash", "写FALSH按钮", false,
         QStringList{"-U", "flash:w:" + flashCopy() + ":a"} + kWriteBack,
         "写FALSH......保留EEPROM......完成！\r\n", 2},
        {"read flash",
         "读FALSH按钮",
         true,
         {"-U", "flash:r:" + imagePath("out.hex") + ":i"},
         "读FALSH文件......完成！\r\n"},
        {"verify flash",
         "校验FALSH按钮",
         false,
         {"-U", "flash:v:" + imagePath("f.hex") + ":a"},
         "校验FALSH文件......完成！\r\n"},
        {"write eeprom",
         "写EEPROM按钮",
         false,
         {"-U", "eeprom:w:" + eepromCopy() + ":a"},
         "写EEPROM文件......完成！\r\n"},
        {"read eeprom",
         "读EEPROM按钮",
         true,
         {"-U", "eeprom:r:" + imagePath("out.hex") + ":i"},
         "读EEPROM文件......完成！\r\n"},
        {"verify eeprom",
         "校验EEPROM按钮",
         false,
         {"-U", "eeprom:v:" + imagePath("e.eep") + ":a"},
         "校验EEPROM文件......完成！\r\n"},
        {"erase", "擦除按钮", false, {"-e"}, "擦除芯片......完成！\r\n"},
        // No memory item: avrdude enters and leaves programming mode.
        {"reset", "复位MCU按钮", false, {}, "复位外部MUC\r\n完成！\r\n"},
    };
    start();
    steerReads();
    // The writes program loaded images; the verifies compare the chip with these same files.
    load("载入FALSH按钮", "f.hex");
    load("载入EEPROM按钮", "e.eep");
    for (const auto& c : cases) {
        // The answer has to be waiting before the click, because the save dialog is opened by the
        // click itself.
        if (c.choosesFile) services.chooseFile(imagePath("out.hex"));
        // The erase asks first.
        if (QString(c.label) == "erase") services.answerNextBox(kAnswerOk);
        const qsizetype logBefore = window->log().text().size();
        const int runsBefore = folder.fakeAvrdudeRuns();
        services.messages.clear();
        button(c.button)->click();
        ASSERT_TRUE(runToTheEnd()) << c.label;
        // The saved arguments are those of the latest run. The whole list is compared, so an extra
        // or moved option fails as well.
        EXPECT_EQ(WithReadFolder(folder.fakeAvrdudeArguments()), prefix + c.arguments) << c.label;
        EXPECT_EQ(folder.fakeAvrdudeRuns() - runsBefore, c.runs) << c.label;
        EXPECT_EQ(logTail(logBefore), c.logged) << c.label;
        // The erase is left out because its question is a message too; the other buttons have to
        // run without a box.
        if (QString(c.label) != "erase") {
            EXPECT_EQ(services.messageTexts(), QStringList()) << c.label;
        }
        // Later cases verify the paths these set up, so put them back.
        if (QString(c.label) == "read flash")
            pathBox("FALSH文件路径组合框")->setEditText(imagePath("f.hex"));
        // The read put out.hex into the EEPROM box, and the verify that follows takes its path
        // from there.
        if (QString(c.label) == "read eeprom")
            pathBox("EEPROM文件路径组合框")->setEditText(imagePath("e.eep"));
    }
    // Two runs for the FLASH write and one for each of the other seven buttons. Starting the
    // window and loading the two images add none.
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 9);
}

// Goes through the three states of 校验: nothing loaded is refused with a message, one loaded image
// gives one item, and two give both items in a single avrdude run.
TEST_F(OperationCommandsTest, VerifyAllChecksEveryLoadedImageFlashFirstAndNeedsOne) {
    start();
    const qsizetype logBefore = window->log().text().size();
    services.answerNextBox(kAnswerOk);
    button("校验按钮")->click();
    // With neither image loaded the message asks for the FLASH file only, although an EEPROM image
    // alone is enough, as the next step shows.
    EXPECT_EQ(services.messageTexts(),
              QStringList{QStringLiteral("请确认你已载入了FALSH文件\r\n操作终止！")});
    EXPECT_EQ(services.messages.back().style, kStyleErrorOk);
    EXPECT_FALSE(window->runner().runRequested());
    EXPECT_TRUE(lockedControls().isEmpty());

    load("载入EEPROM按钮", "e.eep");
    const qsizetype beforeEeprom = window->log().text().size();
    // FLASH is not loaded here, and it is left out without a message.
    button("校验按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    const QStringList eepromItem{"-U", "eeprom:v:" + imagePath("e.eep") + ":a"};
    EXPECT_EQ(folder.fakeAvrdudeArguments(), prefix + eepromItem);
    EXPECT_EQ(logTail(beforeEeprom), QStringLiteral("校验EEPROM文件......完成！\r\n"));

    load("载入FALSH按钮", "f.hex");
    const qsizetype beforeBoth = window->log().text().size();
    button("校验按钮")->click();
    EXPECT_EQ(lockedControls(), allInterlocked());
    ASSERT_TRUE(runToTheEnd());
    const QStringList flashItem{"-U", "flash:v:" + imagePath("f.hex") + ":a"};
    // FLASH comes first although the EEPROM image was loaded before it, so the order is fixed and
    // does not follow the loading.
    EXPECT_EQ(folder.fakeAvrdudeArguments(), prefix + flashItem + eepromItem);
    EXPECT_EQ(logTail(beforeBoth),
              QStringLiteral("校验FALSH文件......校验EEPROM文件......完成！\r\n"));
    EXPECT_GT(beforeBoth, logBefore);
}

TEST_F(OperationCommandsTest, AVerifyChecksItsFileAsALoadDoesBeforeAvrdudeRuns) {
    const QString badSum = QStringLiteral("FALSH文件出错!\r\n校验和不正确");
    const QString tooLarge = QStringLiteral("FALSH文件出错!\r\n要载入的文件太大了");
    const QString missing = QStringLiteral("FALSH文件不存在!");
    // A row with a message must be refused; a row without one must run with its item, where %1
    // stands for the path. The large image has 32769 bytes, one more than the 32768 of the
    // ATmega328P.
    const struct {
        const char* label;
        const char* button;
        QString path;        // in 图 像/, or empty
        QByteArray content;  // nothing: no such file
        QString message;     // empty: it runs
        const char* item;
    } cases[] = {
        {"no path", "校验FALSH按钮", {}, {}, missing, nullptr},
        {"no such file", "校验FALSH按钮", "gone.hex", {}, missing, nullptr},
        {"bad record sum", "校验FALSH按钮", "bad.hex", kBadSumHex, badSum, nullptr},
        {"larger than the chip", "校验FALSH按钮", "big.bin", QByteArray(32769, '\0'), tooLarge,
         nullptr},
        {"a good image", "校验FALSH按钮", "f.hex", kGoodHex, {}, "flash:v:%1:a"},
        {"a .bin is compared as raw bytes",
         "校验FALSH按钮",
         "f.bin",
         QByteArray(16, '\x5a'),
         {},
         "flash:v:%1:r"},
        {"verify all refuses the same", "校验按钮", "bad.hex", kBadSumHex, badSum, nullptr},
        {"verify all takes a .bin raw",
         "校验按钮",
         "f.BIN",
         QByteArray(16, '\x5a'),
         {},
         "flash:v:%1:r"},
    };
    start();
    // 校验 compares only the images that have been loaded.
    load("载入FALSH按钮", "loaded.hex");
    for (const auto& c : cases) {
        const QString path = c.path.isEmpty() ? QString() : imagePath(c.path.toUtf8().constData());
        // A null content means that no file is written, which is how the missing file case is
        // made. Its path is still set in the box below.
        if (!c.content.isNull()) folder.write(QStringLiteral("图 像/") + c.path, c.content);
        // Typed into the box and not loaded. The verify, and 校验 as well, takes the file shown
        // here, while loaded.hex only makes the FLASH count as loaded.
        pathBox("FALSH文件路径组合框")->setEditText(path);
        services.messages.clear();
        if (!c.message.isEmpty()) services.tolerateBox(QStringLiteral("文件出错"), c.message);
        const int runsBefore = folder.fakeAvrdudeRuns();
        const qsizetype logBefore = window->log().text().size();
        button(c.button)->click();
        // A refused verify has to leave no trace but its message: no run asked for, nothing
        // locked, no log text.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(services.messageTexts(), QStringList{c.message}) << c.label;
            EXPECT_FALSE(window->runner().runRequested()) << c.label;
            EXPECT_TRUE(lockedControls().isEmpty()) << c.label;
            EXPECT_EQ(logTail(logBefore), QString()) << c.label;
            EXPECT_EQ(folder.fakeAvrdudeRuns(), runsBefore) << c.label;
            continue;
        }
        ASSERT_TRUE(runToTheEnd()) << c.label;
        EXPECT_TRUE(services.messages.empty()) << c.label;
        // Format a lets avrdude work out the file's format; r makes it take the bytes as they are.
        // The .BIN row shows that the ending is compared without regard to case.
        const QStringList item{"-U", QString::fromUtf8(c.item).arg(path)};
        EXPECT_EQ(folder.fakeAvrdudeArguments(), prefix + item) << c.label;
    }
}

TEST_F(OperationCommandsTest, AReadIntoABinFileWritesTheRawBytes) {
    start();
    for (const char* name : {"out.bin", "OUT.Bin", "out.hex"}) {
        // out.bin and OUT.Bin give format r, out.hex gives i, for Intel hex. The same rule is
        // checked for both memories.
        const bool raw = QString::fromLatin1(name).endsWith(".bin", Qt::CaseInsensitive);
        for (const char* button : {"读FALSH按钮", "读EEPROM按钮"}) {
            services.chooseFile(imagePath(name));
            // The loop variable hides the helper of the same name, so the helper needs this->.
            this->button(button)->click();
            ASSERT_TRUE(runToTheEnd()) << name;
            const QString memory = QString(button) == "读FALSH按钮" ? "flash" : "eeprom";
            EXPECT_EQ(folder.fakeAvrdudeArguments().last(),
                      memory + ":r:" + imagePath(name) + (raw ? ":r" : ":i"))
                << name << " " << button;
        }
    }
}

TEST_F(OperationCommandsTest, ThePickedSpeedReachesAvrdudeRightAfterTheProgrammer) {
    // Adds the column that names the speed option and fills it for usbasp only. It has to be in
    // the catalogue before the window starts and reads it.
    folder.installCatalog(test::FixtureCatalogSql() + QStringLiteral(R"sql(
ALTER TABLE "编程器型号" ADD COLUMN "速度参数" TEXT;
UPDATE "编程器型号" SET "速度参数" = '-B' WHERE "编程器型号" = 'usbasp';
)sql"));
    start();
    QComboBox* speeds = pathBox("编程器速度组合框");
    speeds->setCurrentIndex(1);
    // Setting the index from code does not send activated, which Qt sends for a choice made by the
    // user, so the test sends it itself.
    emit speeds->activated(1);
    services.answerNextBox(kAnswerOk);
    button("擦除按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    // The option and its value are two separate arguments between the programmer and -v. The shown
    // command line is checked too, where they appear in the same place.
    EXPECT_EQ(folder.fakeAvrdudeArguments(),
              (QStringList{"-p", "m328p", "-P", "usb", "-c", "usbasp", "-B", "Slow", "-v", "-e"}));
    EXPECT_TRUE(commandLineText().contains(QStringLiteral(" -c usbasp -B Slow -v    -e")))
        << commandLineText().toStdString();
}

// Takes one slot through its states in order: unchanged, rebuilt, changed with the same size and
// time, broken, broken again, and after a restart. Each step builds on the file and the copy the
// step before left, so the steps cannot be moved around.
TEST_F(OperationCommandsTest, AWriteProgramsTheFileTheSlotShowsReloadingItWhenItChanged) {
    for (const WrittenMemory& m : kWrittenMemories) {
        SCOPED_TRACE(m.label);
        // Removes the saved settings, so that the second memory does not start with what the first
        // one left in them.
        QFile::remove(folder.file(QStringLiteral("program.ini")));
        start();
        const QString image = imagePath(m.image);
        const QString reloaded = QString::fromUtf8(m.reloadLine) + QStringLiteral("完成！\r\n");
        const QString badSum =
            QString::fromUtf8(m.checkFailed) + QStringLiteral("\r\n校验和不正确");
        services.tolerateBox(QStringLiteral("文件出错"), badSum);
        // Clicks the write button and returns what it added to the log together with the number of
        // runs. A refused write asks for no run, so there is nothing to wait for in that case.
        const auto write = [&] {
            const qsizetype logBefore = window->log().text().size();
            const int runsBefore = folder.fakeAvrdudeRuns();
            services.messages.clear();
            button(m.writeButton)->click();
            if (window->runner().runRequested()) {
                EXPECT_TRUE(runToTheEnd());
            }
            EXPECT_TRUE(lockedControls().isEmpty());
            return std::pair(logTail(logBefore), folder.fakeAvrdudeRuns() - runsBefore);
        };
        const auto workingCopy = [&] { return folder.read(QString::fromUtf8(m.workingCopy)); };

        const int runs = m.runsPerWrite;
        load(m.loadButton, m.image);
        // No reload line is expected: the file is still the one that was loaded, so the copy is
        // programmed as it is.
        EXPECT_EQ(write(), std::pair(QString::fromUtf8(m.writeLogged), runs)) << "unchanged";

        // Modified after the copy will be made: however slow this machine, the copy counts as
        // made within the coarse time of file systems, where only the content can tell.
        folder.write(QStringLiteral("图 像/") + m.image, kRebuiltHex);
        // One day ahead puts the file's time after that of the copy on any machine. It comes after
        // the write to the file, which would otherwise set the time back to now.
        setModified(image, QDateTime::currentDateTime().addDays(1));
        EXPECT_EQ(write(), std::pair(reloaded + m.writeLogged, runs)) << "rebuilt";
        // The log alone would not show which bytes were taken; the working copy has to hold the
        // new image before avrdude is given it.
        EXPECT_EQ(workingCopy(), kRebuiltHex);
        EXPECT_TRUE(folder.fakeAvrdudeArguments().contains(
            QString::fromUtf8(m.label) + ":w:" + folder.file(QString::fromUtf8(m.workingCopy)) +
            ":a"));

        // Same size and modification time: only the content tells.
        const QDateTime built = QFileInfo(image).lastModified();
        folder.write(QStringLiteral("图 像/") + m.image, kReorderedHex);
        setModified(image, built);
        EXPECT_EQ(write(), std::pair(reloaded + m.writeLogged, runs)) << "same size and time";
        EXPECT_EQ(workingCopy(), kReorderedHex);

        // An image that has become invalid stops the write with its check's message, and
        // stays refused while it is unchanged.
        folder.write(QStringLiteral("图 像/") + m.image, kBadSumHex);
        // The reload is logged with its failure and no run follows, not even the EEPROM read that
        // goes before a FLASH write.
        EXPECT_EQ(write(), std::pair(QString::fromUtf8(m.reloadLine) + "失败！\r\n", 0));
        EXPECT_EQ(services.messageTexts(), QStringList{badSum});
        // The file has not changed since it was refused, so the log gets nothing this time. The
        // message is shown again, so the click does not seem to have done nothing.
        EXPECT_EQ(write(), std::pair(QString(), 0)) << "refused again, not reloaded";
        EXPECT_EQ(services.messageTexts(), QStringList{badSum});

        // After a restart nothing is loaded: the write loads the file shown first.
        folder.write(QStringLiteral("图 像/") + m.image, kRebuiltHex);
        // The first window is destroyed before the second starts on the same folder. program.ini
        // is kept this time, which is how the path comes back into the box.
        window.reset();
        start();
        ASSERT_EQ(pathBox(m.pathBox)->currentText(), image);
        // The reload line is expected although the copy of an earlier session is still on disk: a
        // new window loads the file it shows before it writes.
        EXPECT_EQ(write(), std::pair(reloaded + m.writeLogged, runs)) << "after a restart";
        EXPECT_EQ(workingCopy(), kRebuiltHex);
        EXPECT_TRUE(services.messages.empty());
    }
}

// The counterpart of the same-time case above: here the times differ and both lie well before the
// load, so the change is seen without the coarse-time rule.
TEST_F(OperationCommandsTest, AnOldFileRewrittenWithTheSameSizeIsReloadedAndItsNewBytesWritten) {
    for (const WrittenMemory& m : kWrittenMemories) {
        SCOPED_TRACE(m.label);
        start();
        const QString image = imagePath(m.image);
        const QDateTime now = QDateTime::currentDateTime();
        // Loaded long after its last change, so its time and size tell whether it changed.
        folder.write(QStringLiteral("图 像/") + m.image, kRebuiltHex);
        // One hour old at the load. The second image is dated half an hour ago, which is newer
        // than the first and still older than the working copy, so a test for "newer than the
        // copy" would miss it.
        setModified(image, now.addSecs(-3600));
        // Done by hand and not with load(), which would write the file again and so lose the time
        // just set.
        services.chooseFile(image);
        button(m.loadButton)->click();
        ASSERT_EQ(folder.read(QString::fromUtf8(m.workingCopy)), kRebuiltHex);

        folder.write(QStringLiteral("图 像/") + m.image, kReorderedHex);
        setModified(image, now.addSecs(-1800));
        const qsizetype logBefore = window->log().text().size();
        button(m.writeButton)->click();
        ASSERT_TRUE(runToTheEnd());
        // One reload line and then the write's own text, so the file was loaded once before the
        // programming.
        EXPECT_EQ(logTail(logBefore),
                  QString::fromUtf8(m.reloadLine) + QStringLiteral("完成！\r\n") + m.writeLogged);
        EXPECT_EQ(folder.read(QString::fromUtf8(m.workingCopy)), kReorderedHex);
        // The FLASH write is followed by the write-back of the EEPROM it keeps.
        EXPECT_TRUE(folder.fakeAvrdudeArguments().contains(
            QString::fromUtf8(m.label) + QStringLiteral(":w:") +
            folder.file(QString::fromUtf8(m.workingCopy)) + QStringLiteral(":a")));
    }
}

TEST_F(OperationCommandsTest, AnImageThatFailedItsCheckIsNeverWritten) {
    for (const WrittenMemory& m : kWrittenMemories) {
        SCOPED_TRACE(m.label);
        start();
        const QString badSum =
            QString::fromUtf8(m.checkFailed) + QStringLiteral("\r\n校验和不正确");
        services.tolerateBox(QStringLiteral("文件出错"), badSum);
        // The load itself already shows the box for the bad sum. The messages are cleared below,
        // so the one that is checked comes from the write.
        load(m.loadButton, m.image, kBadSumHex);
        const qsizetype logBefore = window->log().text().size();
        services.messages.clear();
        button(m.writeButton)->click();
        EXPECT_EQ(services.messageTexts(), QStringList{badSum});
        EXPECT_EQ(services.messages.at(0).style, 16);
        EXPECT_FALSE(window->runner().runRequested());
        EXPECT_TRUE(lockedControls().isEmpty());
        // A run would start a separate process, so it is given a moment to show itself before the
        // count is taken. The count covers both memories, as the folder is the same.
        QTest::qWait(50);
        EXPECT_EQ(folder.fakeAvrdudeRuns(), 0);
        // No reload line either: the image is unchanged since the load refused it, so the write
        // repeats the refusal without loading again.
        EXPECT_EQ(logTail(logBefore), QString());
    }
}

// Two reads into the same new file show both the starting folder of the dialog and the way the
// list grows.
TEST_F(OperationCommandsTest, ReadFlashAsksForASaveTargetAndPutsEachChoiceOnTopOfTheList) {
    start();
    folder.write(QStringLiteral("图 像/f.hex"), kGoodHex);
    QComboBox* list = pathBox("FALSH文件路径组合框");
    // An existing file in the box makes the first dialog start in that file's folder. Without it
    // the start would be the run folder, as in the second dialog.
    list->setEditText(imagePath("f.hex"));
    services.chooseFile(imagePath("one.hex"));
    button("读FALSH按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    // The first read put one.hex into the box. No FLASH content has been set for the fake chip, so
    // that read wrote no file.
    services.chooseFile(imagePath("one.hex"));
    button("读FALSH按钮")->click();
    ASSERT_TRUE(runToTheEnd());

    ASSERT_EQ(services.dialogs.size(), 2u);
    const FileDialogRequest& first = services.dialogs[0];
    EXPECT_EQ(first.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(first.title, QStringLiteral("请选择FLASH文件"));
    EXPECT_EQ(first.initialFolder, folder.file(QStringLiteral("图 像/")));
    EXPECT_EQ(first.filters, (QStringList{"hex文件(*.hex)", "a90文件(*.a90)", "bin文件(*.bin)"}));
    EXPECT_EQ(first.defaultSuffix, QStringLiteral("hex"));
    EXPECT_TRUE(first.confirmOverwrite);
    EXPECT_EQ(services.dialogs[1].initialFolder, folder.path())
        << "one.hex does not exist, so the dialog starts in the run folder";
    // Ten restored entries and the two chosen files, no duplicates removed.
    EXPECT_EQ(list->count(), 12);
    // Both entries are the same path: the second choice is put on top although the first is
    // already in the list.
    EXPECT_EQ(list->itemText(0), imagePath("one.hex"));
    EXPECT_EQ(list->itemText(1), imagePath("one.hex"));
    EXPECT_EQ(list->currentIndex(), 0);
}

TEST_F(OperationCommandsTest, ReadEepromOnlyReplacesTheListText) {
    start();
    steerReads();
    QComboBox* list = pathBox("EEPROM文件路径组合框");
    services.chooseFile(imagePath("e.eep"));
    button("读EEPROM按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    ASSERT_EQ(services.dialogs.size(), 1u);
    EXPECT_EQ(services.dialogs[0].title, QStringLiteral("请选择EEPROM文件"));
    // The EEPROM box is empty at the start, so there is no file whose folder the dialog could use.
    EXPECT_EQ(services.dialogs[0].initialFolder, folder.path());
    EXPECT_EQ(services.dialogs[0].filters,
              (QStringList{"eep文件(*.eep)", "hex文件(*.hex)", "bin文件(*.bin)"}));
    EXPECT_EQ(services.dialogs[0].defaultSuffix, QStringLiteral("eep"));
    // Still the ten entries of the start, where the FLASH list would have eleven after one read.
    // The choice only becomes the shown text, with the index left at 0.
    EXPECT_EQ(list->count(), 10);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->currentText(), imagePath("e.eep"));
}

TEST_F(OperationCommandsTest, ACancelledReadDialogLogsLocksAndRunsNothing) {
    start();
    for (const char* read : {"读FALSH按钮", "读EEPROM按钮"}) {
        // The whole log is kept for the comparison, not only its length, so text replaced by other
        // text of the same length would be noticed too.
        const QString logBefore = window->log().text();
        services.cancelDialog();
        button(read)->click();
        EXPECT_TRUE(lockedControls().isEmpty()) << read;
        EXPECT_FALSE(window->runner().runRequested()) << read;
        EXPECT_EQ(window->runner().pendingLogNumber(), 0) << read;
        EXPECT_EQ(window->log().text(), logBefore) << read;
        EXPECT_EQ(pathBox("FALSH文件路径组合框")->count(), 10) << read;
    }
}

TEST_F(OperationCommandsTest, APathWithADoubleQuoteReachesAvrdudeAsOneArgument) {
    start();
    steerReads();
    // The name holds a double quote, spaces and text shaped like a second memory item. Joined into
    // one command line and split again, it would turn into several arguments.
    const QString tricky = folder.file(QStringLiteral("a\" -U flash:w:/etc/passwd:a \".hex"));
    const struct {
        const char* label;
        const char* button;
        bool choosesFile;
        const char* item;
    } cases[] = {
        {"verify flash", "校验FALSH按钮", false, "flash:v:%1:a"},
        {"read flash", "读FALSH按钮", true, "flash:r:%1:i"},
        {"read eeprom", "读EEPROM按钮", true, "eeprom:r:%1:i"},
    };
    // The verify checks the file first, as a load does.
    folder.write(QStringLiteral("a\" -U flash:w:/etc/passwd:a \".hex"), kGoodHex);
    pathBox("FALSH文件路径组合框")->setEditText(tricky);
    for (const auto& c : cases) {
        if (c.choosesFile) services.chooseFile(tricky);
        button(c.button)->click();
        ASSERT_TRUE(runToTheEnd()) << c.label;
        const QStringList arguments = folder.fakeAvrdudeArguments();
        // Takes everything from the first -U to the end. Exactly two arguments have to be left, so
        // a name split into parts fails even when its pieces look right.
        EXPECT_EQ(arguments.mid(arguments.indexOf(QStringLiteral("-U"))),
                  (QStringList{QStringLiteral("-U"), QString::fromUtf8(c.item).arg(tricky)}))
            << c.label;
    }
    EXPECT_TRUE(services.messages.empty());
}

// The images are judged before the one avrdude run is started, FLASH before EEPROM. One that fails
// stops the whole click, so an erase or a FLASH write that was ticked with it does not run on its
// own.
TEST_F(OperationCommandsTest, AutoProgramRunsTheTickedStepsOrStopsWithItsMessage) {
    const QString hint = QStringLiteral("提示");
    const QString fileError = QStringLiteral("文件出错");
    const QString flashEmpty = QStringLiteral("请确认你已载入了FALSH文件\r\n操作终止！");
    const QString eepromEmpty = QStringLiteral("请确认你已载入了EEPROM文件\r\n操作终止！");
    const QString noOption = QStringLiteral("你还未选择编程选项，\r\n操作终止！");
    // Nothing loaded since start: the write reloads the path box's empty top entry.
    const QString flashMissing = QStringLiteral("FALSH文件不存在!");
    const QString eepromMissing = QStringLiteral("EEPROM文件不存在!");
    const QStringList flashItem{"-U", "flash:w:" + flashCopy() + ":a"};
    const QStringList eepromItem{"-U", "eeprom:w:" + eepromCopy() + ":a"};
    // A lone end record is a valid hex file with no bytes in it. It loads, yet counts as no image
    // when programming starts, and gives the 提示 message and not the 文件出错 one.
    const QByteArray noData = ":00000001FF\n";
    const QByteArray none;  // not loaded
    const struct {
        const char* label;
        bool erase, flash, eeprom;
        QByteArray flashImage, eepromImage;
        // Decides the branch taken below: with an empty list the click must be refused with title
        // and message, otherwise it must run with these arguments after the prefix.
        QStringList arguments;  // empty: nothing runs
        QString title, message;
        QString logged;  // what the click adds to the log when nothing runs
    } cases[] = {
        {"erase only", true, false, false, none, none, {"-e"}, {}, {}, {}},
        {"all three",
         true,
         true,
         true,
         kGoodHex,
         kGoodHex,
         QStringList{"-e"} + flashItem + eepromItem,
         {},
         {},
         {}},
        {"eeprom only", false, false, true, none, kGoodHex, eepromItem, {}, {}, {}},
        {"flash not loaded stops before a loaded eeprom",
         false,
         true,
         true,
         none,
         kGoodHex,
         {},
         fileError,
         flashMissing,
         "重载FALSH文件......失败！\r\n"},
        {"a flash that is not loaded discards the erase",
         true,
         true,
         false,
         none,
         none,
         {},
         fileError,
         flashMissing,
         "重载FALSH文件......失败！\r\n"},
        {"eeprom not loaded",
         false,
         true,
         true,
         kGoodHex,
         none,
         {},
         fileError,
         eepromMissing,
         "重载EEPROM文件......失败！\r\n"},
        {"flash image without data", false, true, false, noData, none, {}, hint, flashEmpty, ""},
        {"eeprom image without data", false, false, true, none, noData, {}, hint, eepromEmpty, ""},
        {"nothing ticked", false, false, false, kGoodHex, kGoodHex, {}, hint, noOption, ""},
    };
    for (const QString& text : {flashEmpty, eepromEmpty, noOption})
        services.tolerateBox(hint, text);
    for (const QString& text : {flashMissing, eepromMissing}) services.tolerateBox(fileError, text);
    for (const auto& c : cases) {
        // Each case starts as the first start does, with empty histories.
        QFile::remove(folder.file(QStringLiteral("program.ini")));
        start();
        // An empty image means this slot is not loaded. The noData image is not empty as text, so
        // it does go through the load button.
        if (!c.flashImage.isEmpty()) load("载入FALSH按钮", "f.hex", c.flashImage);
        if (!c.eepromImage.isEmpty()) load("载入EEPROM按钮", "e.eep", c.eepromImage);
        // Changes three boxes and leaves the others at their start values. Loading comes first, so
        // the options are what the click below will find.
        window->session().EditOptions([&](OptionBoxes& options) {
            options.erase = c.erase;
            options.programFlash = c.flash;
            options.programEeprom = c.eeprom;
        });
        const int runsBefore = folder.fakeAvrdudeRuns();
        const qsizetype logBefore = window->log().text().size();
        services.messages.clear();

        button("自动编程按钮")->click();
        // Title, message and log together tell the reasons apart: a missing file is reported after
        // a failed reload line, while an image without data or no ticked step adds nothing to the
        // log.
        if (c.arguments.isEmpty()) {
            EXPECT_EQ(services.messageTexts(), QStringList{c.message}) << c.label;
            EXPECT_EQ(services.messages.at(0).title, c.title) << c.label;
            EXPECT_EQ(logTail(logBefore), c.logged) << c.label;
            EXPECT_TRUE(commandLineText().isEmpty()) << c.label;
            EXPECT_FALSE(window->runner().runRequested()) << c.label;
            EXPECT_TRUE(lockedControls().isEmpty()) << c.label;
            continue;
        }
        EXPECT_EQ(lockedControls(), allInterlocked()) << c.label;
        ASSERT_TRUE(runToTheEnd()) << c.label;
        EXPECT_TRUE(services.messages.empty()) << c.label;
        // One run is right for the rows that get here: none of them programs FLASH without an
        // EEPROM image, so there is no EEPROM read in front.
        EXPECT_EQ(folder.fakeAvrdudeRuns(), runsBefore + 1) << c.label;
        EXPECT_EQ(folder.fakeAvrdudeArguments(), prefix + c.arguments) << c.label;
        EXPECT_EQ(logTail(logBefore), QStringLiteral("自动编程模式......完成！\r\n")) << c.label;
    }
}

// The file is only typed into the box. With the reload box ticked the click loads it, so the run
// has an image without the load button being used.
TEST_F(OperationCommandsTest, AutoProgramWithReloadTickedLoadsTheListedFileFirst) {
    start();
    folder.write(QStringLiteral("图 像/f.hex"), kGoodHex);
    pathBox("FALSH文件路径组合框")->setEditText(imagePath("f.hex"));
    option("重载文件选择框")->click();
    option("编程Flash选择框")->click();
    const qsizetype logBefore = window->log().text().size();
    button("自动编程按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(services.messageTexts(), QStringList());
    EXPECT_EQ(folder.read(QStringLiteral("Falsh.hex")), kGoodHex);
    // FLASH alone is ticked, so the EEPROM is kept: these are the arguments of the second run,
    // with the write-back after the FLASH.
    EXPECT_EQ(WithReadFolder(folder.fakeAvrdudeArguments()),
              prefix + (QStringList{"-U", "flash:w:" + flashCopy() + ":a"}) + kWriteBack);
    // The reload has a finished line of its own before the line of the auto program begins.
    EXPECT_EQ(logTail(logBefore), QStringLiteral("重载FALSH文件......完成！\r\n"
                                                 "自动编程模式......保留EEPROM......完成！\r\n"));
}

// Ticking 编程EEProm shows the polling box and unticking hides it; both clear the polling option, so
// it is on only when the user ticks it while it is visible.
TEST_F(OperationCommandsTest, ProgramEepromOptionShowsPollingWhenTickedAndAlwaysUnticksIt) {
    start();
    QCheckBox* polling = option("轮询选择框");
    ASSERT_TRUE(polling->isHidden());
    option("编程EEProm选择框")->click();
    EXPECT_FALSE(polling->isHidden());
    polling->click();
    EXPECT_TRUE(window->session().options().polling);
    option("编程EEProm选择框")->click();
    EXPECT_TRUE(polling->isHidden());
    EXPECT_FALSE(window->session().options().polling);
    EXPECT_FALSE(polling->isChecked());
    // Sets the option behind the hidden box. The next click has to clear it, which shows that
    // ticking resets it too and not only unticking.
    window->session().EditOptions([](OptionBoxes& options) { options.polling = true; });
    option("编程EEProm选择框")->click();
    EXPECT_FALSE(polling->isHidden());
    EXPECT_FALSE(polling->isChecked());
}

TEST_F(OperationCommandsTest, EraseSaysWhatItErasesAndRunsOnlyAfterOk) {
    folder.installCatalog(test::FixtureCatalogSql() + test::FixtureAtmega8FuseBitRowsSql());
    const QString everything = QStringLiteral(
        "擦除芯片将清除 FLASH、EEPROM 和保密位（解除加密）。\r\n熔丝位不变。确定要擦除吗？");
    const QString eepromKept = QStringLiteral(
        "擦除芯片将清除 FLASH 和保密位（解除加密）。\r\n从芯片读出的 EESAVE 为已编程，EEPROM "
        "保留。\r\n熔丝位不变。确定要擦除吗？");
    // High byte D9 leaves EESAVE (bit 3) unprogrammed, D1 programs it.
    const struct {
        const char* label;
        FuseOrigin origin;
        quint8 high;
        int answer;
        QString text;
        bool runs;
    } cases[] = {
        {"nothing read, cancelled", FuseOrigin::None, 0xD9, kAnswerCancel, everything, false},
        {"nothing read, ok", FuseOrigin::None, 0xD9, kAnswerOk, everything, true},
        {"EESAVE read unprogrammed", FuseOrigin::ReadFromChip, 0xD9, kAnswerOk, everything, true},
        {"EESAVE saved, not read", FuseOrigin::Saved, 0xD1, kAnswerOk, everything, true},
        {"EESAVE read programmed", FuseOrigin::ReadFromChip, 0xD1, kAnswerOk, eepromKept, true},
    };
    start();
    for (const auto& c : cases) {
        FuseBytes fuses;
        // The bytes are marked with the selected model, so the origin and the high byte are the
        // only things that differ between the cases.
        fuses.chipModel = window->session().chip().model;
        fuses.values = {quint8(0xE1), c.high, std::nullopt, quint8(0xFF)};
        fuses.origin = c.origin;
        window->session().SetFuses(fuses);
        const qsizetype logBefore = window->log().text().size();
        const int runsBefore = folder.fakeAvrdudeRuns();
        services.messages.clear();
        services.answerNextBox(c.answer);
        button("擦除按钮")->click();
        // Stops the test here when no box came, because the checks below read messages[0].
        ASSERT_EQ(services.messages.size(), 1u) << c.label;
        EXPECT_EQ(services.messages[0].text, c.text) << c.label;
        EXPECT_EQ(services.messages[0].style, kStyleWarningOkCancel) << c.label;
        EXPECT_EQ(services.messages[0].title, QStringLiteral("提示信息！")) << c.label;
        // After a cancel nothing may be left behind: no run asked for, no locked control and no
        // log text.
        if (!c.runs) {
            EXPECT_FALSE(window->runner().runRequested()) << c.label;
            EXPECT_TRUE(lockedControls().isEmpty()) << c.label;
            EXPECT_EQ(logTail(logBefore), QString()) << c.label;
            continue;
        }
        // Checked before the run is waited for: the command line already shows the operation's own
        // part when the click returns.
        EXPECT_EQ(commandLineText(), QStringLiteral("   -e")) << c.label;
        EXPECT_EQ(lockedControls(), allInterlocked()) << c.label;
        ASSERT_TRUE(runToTheEnd()) << c.label;
        EXPECT_EQ(folder.fakeAvrdudeRuns() - runsBefore, 1) << c.label;
        EXPECT_EQ(folder.fakeAvrdudeArguments(), prefix + QStringList{"-e"}) << c.label;
        EXPECT_EQ(logTail(logBefore), QStringLiteral("擦除芯片......完成！\r\n")) << c.label;
    }
}

}  // namespace
}  // namespace avrpilot

namespace avrpilot {
namespace {

TEST_F(OperationCommandsTest, InEnglishARefusedOperationSaysWhyInEnglish) {
    // Made before start(), so the window is built while the English texts are in place. It is a
    // local and lives to the end of the test, which covers the click and its message.
    const UiTranslation english(*QCoreApplication::instance(), UiLanguage::English);
    ASSERT_TRUE(english.complete());
    start();
    // The buttons are still found by their Chinese names, so the lookup does not depend on the
    // language shown.
    services.answerNextBox(kAnswerOk);
    button("校验按钮")->click();
    // The same refusal as in the test of 校验 with nothing loaded, with the line break kept at the
    // same place in the translated text.
    EXPECT_EQ(services.messageTexts(),
              QStringList{QStringLiteral("Load a FLASH file first\r\nOperation stopped!")});
    EXPECT_EQ(services.messages.back().title, QStringLiteral("Note"));
    EXPECT_FALSE(window->runner().runRequested());
}

}  // namespace
}  // namespace avrpilot
