/*
 * Checks what the main window does as it starts and ends, and which Qt style a stored number
 * selects. The start tests put a catalogue and, where needed, a settings file into a run folder,
 * build the window over it, and then read back the controls, the recorded service calls and the
 * bytes of program.ini. The style test needs no window, as it calls a static function.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "shell/qt_runtime_services.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using test::control;

class MainWindowStart : public ::testing::Test {
protected:
    MainWindowStart() { folder.installCatalog(test::FixtureCatalogSql()); }
    // Separate from the constructor so that a test can first write its settings; these have to be
    // in the folder before the window is built.
    MainWindow& start() {
        window = std::make_unique<MainWindow>(services, folder.path());
        return *window;
    }
    // Uses the window, so start() must have been called before.
    QStringList entries(const char* box) { return test::Entries(*window, box); }
    test::RunFolder folder;
    test::FakeRuntimeServices services;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowStart, FirstStartLogsOneLineAndFillsTenEmptyHistoryEntries) {
    MainWindow& w = start();
    EXPECT_EQ(w.log().text(), QStringLiteral("编程软件启动完成！\r\n"));
    for (const char* box : {"FALSH文件路径组合框", "EEPROM文件路径组合框"}) {
        EXPECT_EQ(entries(box), QStringList(10, QString())) << box;
        EXPECT_EQ(control<QComboBox>(w, QString::fromUtf8(box))->currentIndex(), 0) << box;
    }
    EXPECT_EQ(services.styles, std::vector<int>{0});
    EXPECT_EQ(w.session().runFolder(), folder.path());
    // The selection stores only the programmer's port type at start-up.
    EXPECT_EQ(folder.read(QStringLiteral("program.ini")),
              QByteArray("[\xB1\xE0\xB3\xCC\xC6\xF7\xBD\xD3\xBF\xDA]\r\n"  // [编程器接口]
                         "\xB6\xCB\xBF\xDA\xC0\xE0\xD0\xCD=usb\r\n"));     // 端口类型=usb
}

TEST_F(MainWindowStart, StoredHistoriesAppearInKeyOrderWithoutLoadingAnything) {
    QString ini = QStringLiteral("[文件]\n");
    // Written from 9 down to 0, so that lists filled in file order would come out reversed. EEPROM
    // key 4 is left out and must give an empty entry in fifth place, without moving up the later
    // ones.
    for (int n = 9; n >= 0; --n) {
        ini += QStringLiteral("FALSH文件路径%1=/images/f%1.hex\n").arg(n);
        if (n != 4) ini += QStringLiteral("EEPROM文件路径%1=/images/e%1.eep\n").arg(n);
    }
    // The style 2.9 must arrive as 2, cut off and not rounded. The port type is already stored as
    // usb, so the value saved at start-up leaves the file byte for byte the same, as the last
    // check requires.
    ini += QStringLiteral("[窗口]\n窗口风格=2.9\n[编程器接口]\n端口类型=usb\n");
    folder.writeSettings(ini);
    const QByteArray before = folder.read(QStringLiteral("program.ini"));
    MainWindow& w = start();

    QStringList flash, eeprom;
    for (int n = 0; n < 10; ++n) {
        flash << QStringLiteral("/images/f%1.hex").arg(n);
        eeprom << (n == 4 ? QString() : QStringLiteral("/images/e%1.eep").arg(n));
    }
    EXPECT_EQ(entries("FALSH文件路径组合框"), flash);
    EXPECT_EQ(entries("EEPROM文件路径组合框"), eeprom);
    EXPECT_EQ(control<QComboBox>(w, QStringLiteral("FALSH文件路径组合框"))->currentText(),
              flash[0]);
    EXPECT_EQ(services.styles, std::vector<int>{2});
    // Nothing was loaded: the statistics show their start values and no box appeared.
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("FALSH已用空间"))->text(), QStringLiteral("0"));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(folder.read(QStringLiteral("program.ini")), before);
}

TEST_F(MainWindowStart, ExitButtonClosesTheWindowAndEndsTheProgram) {
    MainWindow& w = start();
    w.show();
    control<QPushButton>(w, QStringLiteral("退出按钮"))->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(services.endCount, 1);
}

TEST(VisualStyle, ZeroAndUnknownNumbersKeepTheDefaultOthersPickAFixedStyle) {
    // Qt's two built-in styles, in name order; Debian's Qt installs no style plugins.
    const struct {
        // Just 1 and 2 name a style; zero, negative and larger numbers give an empty name, which
        // stands for the default.
        int number;
        const char* style;
    } cases[] = {{0, ""}, {-3, ""}, {1, "Fusion"}, {2, "Windows"}, {3, ""}, {1000, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(QtRuntimeServices::styleNameForNumber(c.number), QString::fromLatin1(c.style))
            << c.number;
    }
}

}  // namespace
}  // namespace avrpilot
