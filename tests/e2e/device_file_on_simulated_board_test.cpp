// A job saved as a device file and opened again, without its image files, programs the next
// chip with the same bytes: the main window, the real avrdude and the simulated board.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/file_menu_presenter.h"
#include "board_window_test.h"
#include "e2e_support.h"
#include "fuses/fuse_window.h"
#include "settings/settings_file.h"
#include "simulated_board.h"
#include "tests/programmer/programmer_fixture.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/system_tools.h"

namespace avrpilot::e2e {
namespace {

using avrsim::ChipState;
using avrsim::SimulatedBoard;
using test::control;

// The fixture catalogue with avrdude's stk500v1 on the board's pseudo-terminal, and the real
// avrdude as tools/avrdude.
class DeviceFileOnSimulatedBoard : public BoardWindowTest {
protected:
    // An ASSERT that fails in the base class leaves just that SetUp, so the fatal failure has to
    // be looked up here before a board is started.
    void SetUp() override {
        BoardWindowTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(startBoard({.chip = "m8", .initial = {}}));
        ASSERT_TRUE(installBoardCatalog(test::FixtureAtmega8FuseBitRowsSql()));
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("images"))));
    }

    // The new window is constructed before the assignment deletes the old one, so for a moment
    // both exist. A test that wants a real restart resets window first, as startElsewhere does.
    MainWindow& open() {
        window = std::make_unique<MainWindow>(services, folder.path());
        window->show();
        return *window;
    }
    // Puts a copy of the m8 build under images, the folder that startElsewhere later renames.
    // QFile::copy does not overwrite, so a second call with the same extension in one test would
    // fail the expectation.
    QString firmwareCopy(const char* extension) {
        const QString copy =
            dir.filePath(QStringLiteral("images/blink.") + QLatin1String(extension));
        EXPECT_TRUE(QFile::copy(
            Firmware(QStringLiteral("blink"), QStringLiteral("m8"), QLatin1String(extension)),
            copy));
        return QDir::toNativeSeparators(copy);
    }
    // Everything a device file restores, as the main window shows it.
    QStringList shown() {
        // The list has a fixed order: eight combo box texts, seven line edit texts, then six tick
        // boxes as 1 or 0. The tests compare two such lists whole, so a single control that is not
        // restored makes them differ.
        QStringList state;
        for (const char* name : {"器件种类组合框", "器件厂家组合框", "器件型号组合框",
                                 "编程器型号组合框", "编程器端口组合框", "编程器速度组合框",
                                 "FALSH文件路径组合框", "EEPROM文件路径组合框"})
            state << control<QComboBox>(*window, QString::fromUtf8(name))->currentText();
        for (const char* name : {"器件ID编辑框", "FALSH已用空间", "FALSH校验和", "FALSH共计空间",
                                 "EEPROM已用空间", "EEPROM校验和", "EEPROM共计空间"})
            state << control<QLineEdit>(*window, QString::fromUtf8(name))->text();
        for (const char* name : {"擦除芯片选择框", "编程Flash选择框", "编程EEProm选择框",
                                 "校验芯片ID码选择框", "配置熔丝选择框", "检查片空选择框"})
            state << QString::number(
                control<QAbstractButton>(*window, QString::fromUtf8(name))->isChecked());
        return state;
    }
    // On success this takes the message it expects off the end of services.messages, so that
    // callers can check afterwards that the list holds nothing else. On a failure the list stays
    // whole and goes into the report with the log and the output.
    bool autoProgram() {
        services.answerNextBox(kAnswerOk);  // the confirmation of the fuse bytes it writes
        click("自动编程按钮");
        const bool ended = runToTheEnd(60000);
        const bool good =
            window->log().text().endsWith(QStringLiteral("自动编程模式......完成！\r\n")) &&
            !services.messages.empty() &&
            services.messages.back().title == QStringLiteral("提示信息！");
        if (good) services.messages.pop_back();
        // ADD_FAILURE is used because an ASSERT macro cannot return from a function with a bool
        // result; the callers stop by asserting the returned value.
        if (!ended || !good)
            ADD_FAILURE() << "log: " << window->log().text().toStdString()
                          << "\noutput: " << shownOutput().toStdString()
                          << "\nmessages: " << services.messageTexts().join(" / ").toStdString();
        return ended && good;
    }
    // The job of the first test: the board's chip, both images, erase and both writes, and the
    // fuse window's BODEN and EESAVE programmed; auto programmed into chip 1 and saved.
    void programAndSaveAJob(const QString& deviceFile) {
        openOn(folder.path(), QStringLiteral("ATmega8"));
        pick("编程器速度组合框", QStringLiteral("57600"));
        services.chooseFile(firmwareCopy("hex"));
        click("载入FALSH按钮");
        services.chooseFile(firmwareCopy("eep"));
        click("载入EEPROM按钮");
        setTicked("擦除芯片选择框", true);
        setTicked("编程Flash选择框", true);
        setTicked("编程EEProm选择框", true);
        click("配置熔丝选择框");
        FuseWindow* fuses = shownFuseWindow();
        ASSERT_NE(fuses, nullptr) << "配置熔丝选择框 opened no fuse window";
        // A programmed fuse bit reads 0, so each click clears a bit of the factory bytes: E1
        // without bit 6 (0x40) is A1, and D9 without bit 3 (0x08) is D1.
        fuses->model().box(FuseByte::Low, 6).click();   // BODEN
        fuses->model().box(FuseByte::High, 3).click();  // EESAVE
        ASSERT_EQ(fuses->model().valueBox(FuseByte::Low).text(), QStringLiteral("A1"));
        ASSERT_EQ(fuses->model().valueBox(FuseByte::High).text(), QStringLiteral("D1"));
        control<QPushButton>(*fuses, QStringLiteral("确定按钮"))->click();
        // Chip 1 is programmed from the original images here, which gives
        // expectTheNextChipProgrammedAsTheFirst its reference.
        ASSERT_TRUE(autoProgram());
        services.chooseFile(deviceFile);
        trigger("另存器件文件为");
        ASSERT_TRUE(QFile::exists(deviceFile));
        EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();
    }
    // Another start with the images gone and another chip and fuse bytes chosen.
    void startElsewhere() {
        // The first window goes before the folder is renamed and the new window opened, so nothing
        // shown later can come from the old object.
        window.reset();
        ASSERT_TRUE(QDir().rename(dir.filePath(QStringLiteral("images")),
                                  dir.filePath(QStringLiteral("moved away"))));
        open();
        // Chip family, speed and the erase box now differ from the saved job. Without this the
        // later comparison could pass although opening the device file restored nothing.
        pick("器件种类组合框", QStringLiteral("ATtiny"));
        pick("编程器速度组合框", QStringLiteral("9600"));
        setTicked("擦除芯片选择框", false);
        // The settings get the low fuse byte E1. When the fuse window later shows A1, that value
        // came with the device file and not from here.
        SettingsFile(folder.path())
            .WriteSettings(QStringLiteral("熔丝位"),
                           {{QStringLiteral("低熔丝位"), QStringLiteral("E1")},
                            {QStringLiteral("MCU"), QStringLiteral("ATmega8")}});
    }
    // The same bytes in chip 2 as auto program wrote into chip 1.
    void expectTheNextChipProgrammedAsTheFirst() {
        // insertNewChip gives the number of the chip it puts in, and chipState still answers for
        // chip 1 after its removal, so both can be compared at the end.
        ASSERT_TRUE(board->removeChip());
        const int next = board->insertNewChip();
        ASSERT_TRUE(autoProgram());
        const std::optional<ChipState> first = board->chipState(1);
        const std::optional<ChipState> second = board->chipState(next);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(second->flash, first->flash);
        EXPECT_EQ(second->eeprom, first->eeprom);
        // Fixed values are checked as well, because two chips that both missed the fuse write
        // would still be equal to each other.
        EXPECT_EQ(first->lfuse, 0xA1);
        EXPECT_EQ(first->hfuse, 0xD1);
        EXPECT_EQ(second->lfuse, first->lfuse);
        EXPECT_EQ(second->hfuse, first->hfuse);
        EXPECT_EQ(second->lock, first->lock);
        // For the same reason the memories are also measured against the built firmware, padded
        // with 0xFF to the chip's size.
        const ChipState image = ChipWithFirmware("m8");
        EXPECT_EQ(second->flash, image.flash);
        EXPECT_EQ(second->eeprom, image.eeprom);
    }
};

TEST_F(DeviceFileOnSimulatedBoard, AJobOpenedWithoutItsImagesComesBackAndProgramsTheSameBytes) {
    const QString deviceFile = dir.filePath(QStringLiteral("板子.avrp"));
    programAndSaveAJob(deviceFile);
    const QStringList saved = shown();
    startElsewhere();
    // Guards the equality below, which proves a restore only if the two states differ at this
    // point.
    ASSERT_NE(shown(), saved);

    services.chooseFile(deviceFile);
    trigger("打开器件文件");

    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();
    EXPECT_EQ(shown(), saved);
    EXPECT_FALSE(window->isWindowModified());
    // The fuse window comes back with the job's bytes: untick 配置熔丝 and tick it again.
    click("配置熔丝选择框");
    click("配置熔丝选择框");
    FuseWindow* fuses = shownFuseWindow();
    ASSERT_NE(fuses, nullptr);
    EXPECT_EQ(fuses->model().valueBox(FuseByte::Low).text(), QStringLiteral("A1"));
    EXPECT_EQ(fuses->model().valueBox(FuseByte::High).text(), QStringLiteral("D1"));
    control<QPushButton>(*fuses, QStringLiteral("确定按钮"))->click();
    expectTheNextChipProgrammedAsTheFirst();
}

// Edits the saved text to stand for the second machine: the port becomes COM7 and the image folder
// a Windows path. Opening then has to keep the foreign paths, stay on this machine's port and
// still program the saved bytes.
TEST_F(DeviceFileOnSimulatedBoard, AJobFromAnotherMachineWithOtherPathsAndPortOpensAndPrograms) {
    const QString deviceFile = dir.filePath(QStringLiteral("job.avrp"));
    programAndSaveAJob(deviceFile);
    // The same job as another machine saved it: its own image paths and its own port.
    QFile file(deviceFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // The quotes are part of the search, so a port such as /dev/pts/5 cannot match the beginning
    // of /dev/pts/51.
    text.replace("\"" + board->port().toUtf8() + "\"", "\"COM7\"");
    // Just the opening quote and the folder are replaced, so the file names stay. Four backslashes
    // in the literal are two in the file, which is one escaped backslash in the path that the
    // window shows.
    text.replace("\"" + dir.filePath(QStringLiteral("images/")).toUtf8(),
                 QStringLiteral("\"C:\\\\Users\\\\李\\\\板子/").toUtf8());
    // replace does nothing when it finds no match; without this check the test could go on with
    // the old port.
    ASSERT_TRUE(text.contains("\"COM7\"")) << text.toStdString();
    // Truncate matters because the new text can be shorter than the old one.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    startElsewhere();

    services.answerNextBox(kAnswerOk);
    ASSERT_TRUE(window->fileMenu().OpenDeviceFile(deviceFile));

    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("端口列表中没有 COM7")))
        << services.messages[0].text.toStdString();
    services.messages.clear();
    EXPECT_EQ(control<QComboBox>(*window, QStringLiteral("FALSH文件路径组合框"))->currentText(),
              QStringLiteral("C:\\Users\\李\\板子/blink.hex"));
    EXPECT_EQ(window->session().programmer().port, board->port());
    EXPECT_TRUE(window->isWindowModified()) << "the port is this machine's";
    expectTheNextChipProgrammedAsTheFirst();
}

}  // namespace
}  // namespace avrpilot::e2e
