// 设置序列号, 内部RC校准 and the production record as the user drives them in the main window,
// against the fake avrdude.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QMenu>
#include <QPushButton>

#include "app/file_menu_presenter.h"
#include "app/production_view.h"
#include "session/device_file.h"
#include "tests/programmer/programmer_fixture.h"

namespace avrpilot {
namespace {

using test::control;

// Drives the main window's buttons, boxes and menu entries against the fake avrdude and checks
// what a run was given, what the user was shown and what was stored on disk. The fixture leaves
// the window with a chip picked, both images loaded and the erase and write boxes ticked, so a
// test starts from a complete run. Answers to dialogs are queued in services before the click that
// opens them, and autoProgram carries a run to its end before its results are checked. The image
// holds four bytes, 01 to 04, at address 0.
const QByteArray kImage = ":0400000001020304F2\n:00000001FF\n";

class ProductionWindowTest : public test::ProgrammerWindowTest {
protected:
    // start() has to come first, since pick and click work on the window it creates. Each file
    // choice is queued just before the button that asks for it, so blink.hex goes to the FLASH and
    // blink.eep to the EEPROM. The clicks toggle the boxes, so a later click on one of these three
    // unticks it.
    ProductionWindowTest() {
        start();
        pick("器件型号组合框", QStringLiteral("ATmega8"));
        for (const char* name : {"blink.hex", "blink.eep"})
            folder.write(QString::fromUtf8(name), kImage);
        services.chooseFile(folder.file(QStringLiteral("blink.hex")));
        click("载入FALSH按钮");
        services.chooseFile(folder.file(QStringLiteral("blink.eep")));
        click("载入EEPROM按钮");
        for (const char* box : {"擦除芯片选择框", "编程Flash选择框", "编程EEProm选择框"})
            click(box);
    }
    void click(const char* name) {
        control<QAbstractButton>(*window, QString::fromUtf8(name))->click();
    }
    // runToTheEnd starts watching for runFinished after the click has returned, so this relies on
    // the run ending later, in the event loop. False means it did not end and go idle within the
    // default 10 seconds.
    bool autoProgram() {
        click("自动编程按钮");
        return runToTheEnd();
    }
    QAction* fileEntry(const char* text) {
        for (QAction* action : control<QMenu>(*window, QStringLiteral("文件(&F)"))->actions())
            if (action->text() == QString::fromUtf8(text)) return action;
        // A fatal googletest assertion needs a function returning void, so a missing entry is
        // recorded as a non-fatal failure.
        ADD_FAILURE() << "no entry " << text;
        return nullptr;
    }
    QString recordIn(const QString& folderPath) {
        // The name holds the year and month, so boards recorded in the same month and folder share
        // one file.
        return QDir(folderPath)
            .filePath(QStringLiteral("production-%1.csv")
                          .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM"))));
    }
};

TEST_F(ProductionWindowTest, WithTheBoxesUntickedAutoProgramRunsExactlyTheCommandItRanBefore) {
    ASSERT_TRUE(autoProgram());
    const QStringList before = folder.fakeAvrdudeArguments();
    const QString shownBefore = commandLineText();

    // Settings made, then both boxes unticked again.
    services.answerNextFields(QStringList{"EEPROM", "0x10", "2", "低位在前", "1", "1", "1"});
    click("设置序列号选择框");
    services.answerNextFields(QStringList{"FLASH", "0x100", "0"});
    click("内部RC校准选择框");
    click("设置序列号选择框");
    click("内部RC校准选择框");
    ASSERT_FALSE(window->session().options().serialNumber);
    ASSERT_FALSE(window->session().options().rcCalibration);
    // Counted after the settings were made, so the difference below belongs to the one run that
    // follows.
    const size_t runsBefore = folder.fakeAvrdudeArgumentsOfEveryRun().size();

    ASSERT_TRUE(autoProgram());

    EXPECT_EQ(folder.fakeAvrdudeArguments(), before);
    EXPECT_EQ(commandLineText(), shownBefore);
    EXPECT_EQ(folder.fakeAvrdudeArgumentsOfEveryRun().size(), runsBefore + 1)
        << "no calibration read";
    EXPECT_EQ(services.forms.size(), 2u) << "unticking opens no settings";
    EXPECT_EQ(window->session().serialNumber().next, 1u) << "no number was used";
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();
}

TEST_F(ProductionWindowTest, ANumberForAMemoryTheRunDoesNotWriteRefusesTheRun) {
    click("编程EEProm选择框");  // unticked: the EEPROM is not written
    services.answerNextFields(QStringList{"EEPROM", "0", "2", "低位在前", "1", "1", "1"});
    click("设置序列号选择框");
    const size_t runsBefore = folder.fakeAvrdudeArgumentsOfEveryRun().size();

    services.answerNextBox(kAnswerOk);
    click("自动编程按钮");

    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("编程EEProm")));
    EXPECT_FALSE(runner().runRequested());
    EXPECT_EQ(folder.fakeAvrdudeArgumentsOfEveryRun().size(), runsBefore);
}

TEST_F(ProductionWindowTest, TheRecordOpensFromTheMenuAndGoesToTheFolderChosen) {
    services.answerNextBox(kAnswerOk);
    fileEntry("打开生产记录")->trigger();
    ASSERT_EQ(services.messages.size(), 1u) << "no record yet";
    EXPECT_TRUE(services.desktopOpens.empty());

    ASSERT_TRUE(autoProgram());
    fileEntry("打开生产记录")->trigger();
    ASSERT_EQ(services.desktopOpens.size(), 1u);
    EXPECT_EQ(QDir::cleanPath(services.desktopOpens[0]), QDir::cleanPath(recordIn(folder.path())));

    const QString elsewhere = folder.file(QStringLiteral("records"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    services.answerNextFields(QStringList{elsewhere});
    fileEntry("生产记录文件夹...")->trigger();
    ASSERT_TRUE(autoProgram());

    EXPECT_TRUE(QFile::exists(recordIn(elsewhere)));
    EXPECT_TRUE(folder.read(QStringLiteral("program.ini")).contains("records"));
    // The second board was recorded elsewhere, so the first file must still hold two line ends; a
    // third would mean the run had ignored the change of folder.
    QFile first(recordIn(folder.path()));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll().count("\r\n"), 2) << "the header and the first board";
}

// The last number a one-byte counter holds goes onto one board only.
TEST_F(ProductionWindowTest, TheLastNumberIsWrittenOnceAndTheBoxUntickedAfterIt) {
    // One byte, starting at 250 in steps of 5, with 255 as the next number. The run writes 255,
    // and 255 + 5 = 260 no longer fits a byte, so the counter is used up after a single board.
    services.answerNextFields(QStringList{"EEPROM", "0", "1", "低位在前", "250", "5", "255"});
    click("设置序列号选择框");

    ASSERT_TRUE(autoProgram());

    EXPECT_FALSE(window->session().options().serialNumber);
    EXPECT_FALSE(control<QCheckBox>(*window, QStringLiteral("设置序列号选择框"))->isChecked());
    EXPECT_TRUE(shownOutput().contains(QStringLiteral("序列号已用完")))
        << shownOutput().toStdString();
    const size_t runs = folder.fakeAvrdudeArgumentsOfEveryRun().size();
    ASSERT_TRUE(autoProgram());
    EXPECT_EQ(folder.fakeAvrdudeArgumentsOfEveryRun().size(), runs + 1);
    EXPECT_FALSE(folder.fakeAvrdudeArguments().join(u' ').contains(QStringLiteral("eeprom-board")))
        << "the next board gets the image as it is, no number twice";
}

// With a device file open the settings and the counter live in it, saved at once, and the job
// does not count as changed for that.
TEST_F(ProductionWindowTest, TheOpenDeviceFileKeepsTheSettingsAndTheCounter) {
    const QString job = folder.file(QStringLiteral("board.avrp"));
    services.chooseFile(job);
    window->fileMenu().OnSaveDeviceFileAsClicked();
    ASSERT_EQ(window->fileMenu().deviceFilePath(), QDir::toNativeSeparators(job));

    // Next number 7 and step 3: after one board the stored counter must be 7 + 3 = 10, with the
    // address still 0x10.
    services.answerNextFields(QStringList{"EEPROM", "0x10", "2", "低位在前", "7", "3", "7"});
    click("设置序列号选择框");
    window->fileMenu().OnSaveDeviceFileClicked();  // the tick is a change of the job
    ASSERT_FALSE(window->fileMenu().modified());
    ASSERT_TRUE(autoProgram());

    // Read from disk without another save, so the 10 can only be there if the run itself stored
    // it.
    const DeviceFileReadResult read = ReadDeviceFile(job);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    ASSERT_TRUE(read.file.serialNumber);
    EXPECT_EQ(read.file.serialNumber->next, 10u);
    EXPECT_EQ(read.file.serialNumber->address, 0x10);
    EXPECT_FALSE(window->fileMenu().modified());
    EXPECT_FALSE(
        folder.read(QStringLiteral("program.ini")).contains(QStringLiteral("序列号").toLocal8Bit()))
        << "program.ini keeps only the settings without a device file";
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();
}

}  // namespace
}  // namespace avrpilot
