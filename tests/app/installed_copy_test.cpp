// An installed copy: the run folder cannot be written, so program.ini and the working copies
// live in the user's folder while the catalogue and avrdude are still the run folder's.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPushButton>

#include "settings/ini_text.h"
#include "tests/programmer/programmer_fixture.h"

namespace avrpilot {
namespace {

using test::control;

const QByteArray kGoodHex = ":0400000001020304F2\n:00000001FF\n";

class InstalledCopy : public test::ProgrammerWindowTest {
protected:
    InstalledCopy() {
        services.userFolder = home.file(QStringLiteral("share/avrpilot"));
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
    services.chooseFile(home.file(QStringLiteral("固件.hex")));
    click("载入FALSH按钮");

    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(window->log().text(), QStringLiteral("打开FALSH文件......完成！\r\n"));
    QFile copy(userFile("Falsh.hex"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), kGoodHex);
    QFile ini(userFile("program.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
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
    click("写EEPROM按钮");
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

}  // namespace
}  // namespace avrpilot
