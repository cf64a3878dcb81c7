// An installed copy: the run folder cannot be written, so program.ini and the working copies
// live in the user's folder while the catalogue and avrdude are still the run folder's.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include "settings/ini_text.h"
#include "tests/programmer/programmer_fixture.h"

namespace avrpilot {
namespace {

using test::control;

// A valid Intel HEX text: one record with four data bytes at address 0, then the end record. The
// checksum brings the record's sum to zero in its low byte: 04 + 01 + 02 + 03 + 04 is 0E, and 100
// - 0E is F2.
const QByteArray kGoodHex = ":0400000001020304F2\n:00000001FF\n";

// Works with two folders: the inherited one is the read-only run folder, and home stands for the
// user's side. Tests check both, that a file appeared in the one and that none appeared in the
// other.
class InstalledCopy : public test::ProgrammerWindowTest {
protected:
    InstalledCopy() {
        // Set before any window exists, since the window settles its data folder from the
        // services.
        services.userFolder = home.file(QStringLiteral("share/avrpilot"));
        // The base class has been constructed by now, so its own preparation of the run folder
        // comes before writing is barred.
        folder.setReadOnly(true);
    }
    QString userFile(const char* name) {
        return home.file(QStringLiteral("share/avrpilot/") + QString::fromUtf8(name));
    }
    void click(const char* name) {
        control<QPushButton>(*window, QString::fromUtf8(name))->click();
    }

    test::RunFolder home;
};

TEST_F(InstalledCopy, AHexLoadWorksAndItsCopyAndHistoryLandInTheUserFolder) {
    start();
    EXPECT_EQ(window->session().runFolder(), folder.path());
    EXPECT_EQ(window->session().dataFolder(), home.file(QStringLiteral("share/avrpilot")));
    home.write(QStringLiteral("固件.hex"), kGoodHex);
    // The answer to the file dialog has to be waiting before the click that asks for it.
    services.chooseFile(home.file(QStringLiteral("固件.hex")));
    click("载入FALSH按钮");

    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(window->log().text(), QStringLiteral("打开FALSH文件......完成！\r\n"));
    QFile copy(userFile("Falsh.hex"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), kGoodHex);
    QFile ini(userFile("program.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The history remembers the file the user chose, not the working copy made from it.
    EXPECT_EQ(IniLookup(ini.readAll(), QStringLiteral("文件"), QStringLiteral("FALSH文件路径0")),
              home.file(QStringLiteral("固件.hex")));
    EXPECT_FALSE(folder.exists(QStringLiteral("Falsh.hex")));
    EXPECT_FALSE(folder.exists(QStringLiteral("program.ini")));
}

TEST_F(InstalledCopy, WritesProgramTheUserFoldersCopyWithTheRunFoldersAvrdude) {
    start();
    home.write(QStringLiteral("e.eep"), kGoodHex);
    services.chooseFile(home.file(QStringLiteral("e.eep")));
    click("载入EEPROM按钮");
    // The write uses the working copy that the load just made, so the expected arguments name
    // EEPROM.hex in the user's folder and not e.eep.
    click("写EEPROM按钮");
    // The arguments and the log are read only after the run is over.
    ASSERT_TRUE(runToTheEnd());

    EXPECT_EQ(folder.fakeAvrdudeRuns(), 1);
    EXPECT_EQ(folder.fakeAvrdudeArguments(),
              (QStringList{"-p", "m328p", "-P", "usb", "-c", "usbasp", "-v", "-U",
                           "eeprom:w:" + userFile("EEPROM.hex") + ":a"}));
    EXPECT_TRUE(
        commandLineText().startsWith(u'"' + folder.file(QStringLiteral("tools/avrdude")) + u'"'))
        << commandLineText().toStdString();
    // The run record lies beside program.ini.
    EXPECT_TRUE(QFileInfo::exists(userFile("avrdude.log")));
    EXPECT_FALSE(folder.exists(QStringLiteral("avrdude.log")));
}

TEST_F(InstalledCopy, WhatTheUserAddsToTheListsIsKeptInTheUserFolderAndComesBack) {
    services.fakeMachine.answerAsAvrdude71();
    services.fakeMachine.serialPorts = {{"/dev/ttyUSB9", "", "CH340 serial converter", ""}};
    // The catalogue's bytes are kept to show at the end that neither start changed it.
    const QByteArray catalogue = folder.read(QStringLiteral("data/catalog.db"));
    const auto box = [this](const char* name) {
        return control<QComboBox>(*window, QString::fromUtf8(name));
    };
    // Picks as a user does. Setting the index alone does not emit activated, which Qt keeps for
    // choices made by the user, so it is emitted here. A missing text ends only this helper, not
    // the whole test.
    const auto pick = [&](const char* name, const QString& text) {
        const int position = box(name)->findText(text);
        ASSERT_GE(position, 0) << text.toStdString();
        box(name)->setCurrentIndex(position);
        emit box(name)->activated(position);
    };
    // Not start(): that fixes the selection for the command lines the other tests expect.
    window = std::make_unique<MainWindow>(services, folder.path());
    // avrdude's list is kept for the next start, beside program.ini.
    EXPECT_TRUE(QFileInfo::exists(userFile("avrdude-programmers.txt")));
    pick("编程器型号组合框", QStringLiteral("stk500v2"));
    pick("编程器端口组合框", QStringLiteral("/dev/ttyUSB9"));
    QLineEdit* options = control<QLineEdit>(*window, QStringLiteral("附加参数编辑框"));
    QTest::keyClicks(options, QStringLiteral("-V"));
    // Return finishes the editing, as a user would confirm the typed option.
    QTest::keyClick(options, Qt::Key_Return);

    // Ending the first window before building the second leaves the files as the means of carrying
    // the choices over.
    window.reset();
    services.fakeMachine.serialPorts.clear();  // unplugged meanwhile
    window = std::make_unique<MainWindow>(services, folder.path());
    EXPECT_EQ(window->session().programmer().name, QStringLiteral("stk500v2"));
    // The port is kept although the machine no longer lists it.
    EXPECT_EQ(window->session().programmer().port, QStringLiteral("/dev/ttyUSB9"));
    EXPECT_EQ(window->session().programmer().extraOptions, QStringLiteral("-V"));
    EXPECT_EQ(folder.read(QStringLiteral("data/catalog.db")), catalogue);
    EXPECT_FALSE(folder.exists(QStringLiteral("program.ini")));
    EXPECT_FALSE(folder.exists(QStringLiteral("avrdude-programmers.txt")));
    // The second start asked avrdude only for its version.
    EXPECT_EQ(services.fakeMachine.listingsAsked.back(), QStringList{"-?"});
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(u'|').toStdString();
}

}  // namespace
}  // namespace avrpilot
