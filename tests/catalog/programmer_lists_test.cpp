#include "catalog/programmer_lists.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/main_window.h"
#include "catalog/device_selector.h"
#include "run/command_line.h"
#include "run/run_scheduler.h"
#include "settings/settings_file.h"
#include "shell/ui_language.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using test::control;

const QString kInterface = QStringLiteral("编程器接口");

// The fixture catalogue (usbasp, stk500v2, avr910) with speed options and ISP clocks as the
// bundled one has them.
QString CatalogueSql() {
    return test::FixtureCatalogSql() + QStringLiteral(R"sql(
ALTER TABLE "编程器型号" ADD COLUMN "速度参数" TEXT;
UPDATE "编程器型号" SET "速度参数" = '-B' WHERE "编程器型号" = 'usbasp';
UPDATE "编程器型号" SET "速度参数" = '-b' WHERE "编程器型号" <> 'usbasp';
DELETE FROM "usb端口速度";
INSERT INTO "usb端口速度" VALUES ('1500kHz'), ('750kHz'), ('375kHz'), ('187.5kHz'), ('32kHz');
)sql");
}
const QStringList kCatalogueClocks{"1500kHz", "750kHz", "375kHz", "187.5kHz", "32kHz"};

// The main window on that catalogue on a machine whose avrdude is 7.1 and whose ports and USB
// devices the test decides.
class ProgrammerListsInTheWindow : public ::testing::Test {
protected:
    ProgrammerListsInTheWindow() { services.fakeMachine.answerAsAvrdude71(); }

    MainWindow& start(const QString& extraSql = {}) {
        window.reset();
        folder.installCatalog(CatalogueSql() + extraSql);
        window = std::make_unique<MainWindow>(services, folder.path());
        return *window;
    }
    QComboBox& box(const char* name) {
        return *control<QComboBox>(*window, QString::fromUtf8(name));
    }
    QLineEdit& options() { return *control<QLineEdit>(*window, "附加参数编辑框"); }
    QStringList entries(const char* name) { return test::Entries(*window, name); }
    void pick(const char* name, const QString& text) { test::Pick(*window, name, text); }
    // Types into an editable box or field as the user does, then leaves it with Enter.
    static void type(QLineEdit& edit, const QString& text) {
        edit.selectAll();
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }
    QString stored(const QString& section, const char* key) {
        return settings.ReadSetting(section, QString::fromUtf8(key), QStringLiteral("<absent>"));
    }
    const ProgrammerChoice& programmer() { return window->session().programmer(); }
    QString commandText() { return ComposeCommand(CommandValuesOf(window->session()), {}).text; }

    test::RunFolder folder;
    test::FakeRuntimeServices services;
    SettingsFile settings{folder.path()};
    std::unique_ptr<MainWindow> window;
};

TEST_F(ProgrammerListsInTheWindow, AvrdudesProgrammersFollowTheCataloguesWithTheirDescriptions) {
    start();
    const QStringList all = entries("编程器型号组合框");
    ASSERT_EQ(all.size(), 126);  // the fixture's three are avrdude's too
    EXPECT_EQ(all.mid(0, 4), (QStringList{"usbasp", "stk500v2", "avr910", "2232hio"}));
    for (const char* id : {"dragon_isp", "jtag2isp", "atmelice_isp", "pickit2", "usbasp-clone",
                           "ft232r", "stk500v1", "arduino", "linuxspi"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(id))) << id;
    const int dragon = int(all.indexOf(QStringLiteral("dragon_isp")));
    EXPECT_EQ(box("编程器型号组合框").itemData(dragon, Qt::ToolTipRole).toString(),
              QStringLiteral("Atmel AVR Dragon in ISP mode"));
    // Start-up stores nothing new.
    for (const char* key : {"编程器名", "波特率", "附加参数"})
        EXPECT_EQ(stored(kInterface, key), QStringLiteral("<absent>")) << key;
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ProgrammerListsInTheWindow, AProgrammerTheCatalogueLacksIsPickedRunAndComesBackByName) {
    start();
    pick("编程器型号组合框", QStringLiteral("dragon_isp"));
    EXPECT_EQ(programmer().name, QStringLiteral("dragon_isp"));
    EXPECT_EQ(programmer().portType, QStringLiteral("usb"));
    EXPECT_EQ(entries("编程器端口组合框"), QStringList{"usb"});
    // The catalogue's clocks for its port type, and 自动 after them, picked.
    EXPECT_EQ(entries("编程器速度组合框"), kCatalogueClocks + QStringList{kAutoSpeedEntry});
    EXPECT_EQ(programmer().speedOption, QStringLiteral("-B"));
    EXPECT_EQ(programmer().speed, kAutoSpeedEntry);
    EXPECT_EQ(programmer().speedEntries, entries("编程器速度组合框"));
    EXPECT_EQ(stored(kInterface, "端口类型"), QStringLiteral("usb"));
    EXPECT_EQ(stored(kInterface, "编程器名"), QStringLiteral("dragon_isp"));
    pick("编程器速度组合框", QStringLiteral("187.5kHz"));
    EXPECT_TRUE(commandText().contains(QStringLiteral(" -P usb -c dragon_isp -B 187.5kHz -v ")));

    // A catalogue that has gained a programmer since moves every position; the name holds.
    start(QStringLiteral("INSERT INTO \"编程器型号\" VALUES ('usbtiny', 'usb', '-B');"));
    EXPECT_EQ(box("编程器型号组合框").currentText(), QStringLiteral("dragon_isp"));
    EXPECT_EQ(programmer().name, QStringLiteral("dragon_isp"));

    // A programmer of no port type the catalogue has: an empty list to type the port into.
    pick("编程器型号组合框", QStringLiteral("linuxspi"));
    EXPECT_EQ(programmer().portType, QStringLiteral("other"));
    EXPECT_EQ(entries("编程器端口组合框"), QStringList());
    type(*box("编程器端口组合框").lineEdit(), QStringLiteral("/dev/spidev0.0:/dev/gpiochip0"));
    EXPECT_EQ(programmer().port, QStringLiteral("/dev/spidev0.0:/dev/gpiochip0"));
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(' ').toStdString();
}

TEST_F(ProgrammerListsInTheWindow,
       ThePortsTheSystemHasFollowTheCataloguesAndOpeningTheListLooksAgain) {
    services.fakeMachine.serialPorts = {
        {"/dev/pts/9", "", "", ""},
        {"/dev/ttyUSB1", "/dev/serial/by-id/usb-FTDI_X-if00", "FT232R USB UART", "FTDI"}};
    start();
    pick("编程器型号组合框", QStringLiteral("stk500v2"));
    EXPECT_EQ(entries("编程器端口组合框"),
              (QStringList{"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyACM0", "/dev/pts/9"}));
    auto* model = box("编程器端口组合框").model();
    EXPECT_EQ(model->index(1, 1).data().toString(),
              QStringLiteral("FT232R USB UART  /dev/serial/by-id/usb-FTDI_X-if00"));
    EXPECT_EQ(model->index(0, 1).data().toString(), QString());
    pick("编程器端口组合框", QStringLiteral("/dev/pts/9"));
    EXPECT_EQ(programmer().port, QStringLiteral("/dev/pts/9"));

    // An adapter plugged in now shows when the list opens; the port in use stays.
    services.fakeMachine.serialPorts.push_back({"/dev/ttyUSB4", "", "CP2102", "Silicon Labs"});
    box("编程器端口组合框").showPopup();
    box("编程器端口组合框").hidePopup();
    EXPECT_EQ(entries("编程器端口组合框").last(), QStringLiteral("/dev/ttyUSB4"));
    EXPECT_EQ(box("编程器端口组合框").currentText(), QStringLiteral("/dev/pts/9"));
    EXPECT_EQ(programmer().port, QStringLiteral("/dev/pts/9"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ProgrammerListsInTheWindow, EachProgrammerKeepsItsOwnPortAndATypedPortSurvivesARestart) {
    start();
    pick("编程器型号组合框", QStringLiteral("stk500v2"));
    pick("编程器端口组合框", QStringLiteral("/dev/ttyACM0"));
    pick("编程器型号组合框", QStringLiteral("avr910"));
    EXPECT_EQ(programmer().port, QStringLiteral("/dev/ttyUSB0"));  // its first, as ever
    type(*box("编程器端口组合框").lineEdit(), QStringLiteral("/dev/ttyUSB7"));
    EXPECT_EQ(programmer().port, QStringLiteral("/dev/ttyUSB7"));
    EXPECT_EQ(entries("编程器端口组合框").size(), 3);  // a typed port is not added to the list
    pick("编程器型号组合框", QStringLiteral("stk500v2"));
    EXPECT_EQ(programmer().port, QStringLiteral("/dev/ttyACM0"));
    pick("编程器型号组合框", QStringLiteral("avr910"));
    EXPECT_EQ(programmer().port, QStringLiteral("/dev/ttyUSB7"));
    EXPECT_EQ(box("编程器端口组合框").currentText(), QStringLiteral("/dev/ttyUSB7"));
    // Typed in part, the rest completed from the list: what the box shows is the port.
    QLineEdit& typed = *box("编程器端口组合框").lineEdit();
    typed.selectAll();
    QTest::keyClicks(&typed, QStringLiteral("/dev/ttyAC"));
    typed.setText(QStringLiteral("/dev/ttyACM0"));  // as an inline completion sets it
    emit typed.editingFinished();                   // leaving the box
    EXPECT_EQ(programmer().port, QStringLiteral("/dev/ttyACM0"));
    type(typed, QStringLiteral("/dev/ttyUSB7"));

    start();
    EXPECT_EQ(programmer().name, QStringLiteral("avr910"));
    EXPECT_EQ(programmer().port, QStringLiteral("/dev/ttyUSB7"));
    EXPECT_EQ(box("编程器端口组合框").currentText(), QStringLiteral("/dev/ttyUSB7"));
    EXPECT_EQ(stored(QStringLiteral("编程器端口"), "stk500v2"), QStringLiteral("/dev/ttyACM0"));
    pick("编程器型号组合框", QStringLiteral("stk500v2"));
    EXPECT_EQ(programmer().port, QStringLiteral("/dev/ttyACM0"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ProgrammerListsInTheWindow, StkV2SetsTheIspClockFromItsListAndTheBaudRateApart) {
    start();
    const auto baudShown = [this] { return box("编程器波特率组合框").isVisibleTo(window.get()); };
    EXPECT_FALSE(baudShown());
    pick("编程器型号组合框", QStringLiteral("stk500v2"));
    EXPECT_EQ(entries("编程器速度组合框"), DefaultClockEntries() + QStringList{kAutoSpeedEntry});
    EXPECT_TRUE(baudShown());
    EXPECT_FALSE(control<QLabel>(*window, "速度说明标签")->isVisibleTo(window.get()));
    EXPECT_EQ(entries("编程器波特率组合框"),
              (QStringList{"9600", "19200", "57600", "115200", "230400"}));  // the catalogue's
    EXPECT_EQ(box("编程器波特率组合框").currentText(), QStringLiteral("115200"));
    pick("编程器速度组合框", QStringLiteral("32kHz"));  // the program's own clocks
    pick("编程器波特率组合框", QStringLiteral("57600"));
    EXPECT_TRUE(commandText().contains(QStringLiteral(" -c stk500v2 -B 32kHz -b 57600 -v ")))
        << commandText().toStdString();
    // A baud rate the list lacks may be typed.
    type(*box("编程器波特率组合框").lineEdit(), QStringLiteral("38400"));
    EXPECT_EQ(programmer().baud, QStringLiteral("38400"));

    start();
    EXPECT_EQ(box("编程器波特率组合框").currentText(), QStringLiteral("38400"));
    EXPECT_TRUE(commandText().contains(QStringLiteral(" -B 32kHz -b 38400 -v ")))
        << commandText().toStdString();

    // A USB programmer has no baud rate; another programmer starts again at its own.
    pick("编程器型号组合框", QStringLiteral("usbasp"));
    EXPECT_FALSE(baudShown());
    EXPECT_EQ(programmer().baud, QString());
    // Its own list, at 自动, which each run settles on its own.
    EXPECT_EQ(programmer().speed, kAutoSpeedEntry);
    pick("编程器型号组合框", QStringLiteral("stk500v2"));
    EXPECT_EQ(programmer().baud, QStringLiteral("115200"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ProgrammerListsInTheWindow, Stk500v1SaysBesideItsBaudRatesThatAvrdudeSetsNoIspClock) {
    start(QStringLiteral("INSERT INTO \"编程器型号\" VALUES ('stk500v1', 'serial', '-b');"));
    pick("编程器型号组合框", QStringLiteral("stk500v1"));
    auto* note = control<QLabel>(*window, "速度说明标签");
    EXPECT_TRUE(note->isVisibleTo(window.get()));
    EXPECT_EQ(note->text(), QStringLiteral("时钟不可设"));
    EXPECT_TRUE(note->toolTip().contains(QStringLiteral("stk500v1")));
    EXPECT_TRUE(note->toolTip().contains(QStringLiteral("-B")));
    EXPECT_EQ(programmer().speedOption, QStringLiteral("-b"));
    EXPECT_EQ(programmer().speed, QStringLiteral("19200"));  // ArduinoISP's
    EXPECT_FALSE(box("编程器波特率组合框").isVisibleTo(window.get()));
    pick("编程器型号组合框", QStringLiteral("usbasp"));
    EXPECT_FALSE(note->isVisibleTo(window.get()));
}

TEST_F(ProgrammerListsInTheWindow, FurtherOptionsReachTheArgumentsAndTheProgramsOwnAreRefused) {
    folder.installFakeAvrdude();
    start();
    type(options(), QStringLiteral("-V -x section_config"));
    EXPECT_EQ(programmer().extraOptions, QStringLiteral("-V -x section_config"));
    EXPECT_EQ(CommandValuesOf(window->session()).extraOptions,
              QStringLiteral("-V -x section_config"));
    EXPECT_TRUE(commandText().endsWith(QStringLiteral(" -V -x section_config -v ")));
    // What avrdude receives.
    control<QPushButton>(*window, "复位MCU按钮")->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return folder.fakeAvrdudeRuns() == 1; }));
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->runner().idle(); }));
    const QStringList arguments = folder.fakeAvrdudeArguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("-V"));
    ASSERT_GE(at, 0) << arguments.join(' ').toStdString();
    EXPECT_EQ(arguments.mid(at), (QStringList{"-V", "-x", "section_config", "-v"}));
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(' ').toStdString();

    start();
    EXPECT_EQ(options().text(), QStringLiteral("-V -x section_config"));
    EXPECT_EQ(programmer().extraOptions, QStringLiteral("-V -x section_config"));

    services.answerNextBox(kAnswerOk);
    type(options(), QStringLiteral("-p x"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("-p")))
        << services.messages[0].text.toStdString();
    // Kept as typed, so nothing is lost; every run is refused until it is mended.
    EXPECT_EQ(stored(kInterface, "附加参数"), QStringLiteral("-p x"));
    // 擦除 asks first; the refusal follows.
    services.answerNextBox(kAnswerOk);
    services.answerNextBox(kAnswerOk);
    control<QPushButton>(*window, "擦除按钮")->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return services.messages.size() == 3; }));
    EXPECT_EQ(services.messages[2].text, services.messages[0].text);
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 1);  // the reset's alone
}

}  // namespace
}  // namespace avrpilot

namespace avrpilot {
namespace {

// program.ini is shared by every copy of the program, whatever language each shows: the same
// choices write the same bytes, while the selector's own texts follow the language.
TEST_F(ProgrammerListsInTheWindow, InEnglishTheNotesAreEnglishAndProgramIniIsTheSame) {
    const QString stk500v1 =
        QStringLiteral("INSERT INTO \"编程器型号\" VALUES ('stk500v1', 'serial', '-b');");
    const auto choose = [&] {
        QFile::remove(folder.file(QStringLiteral("program.ini")));
        start(stk500v1);
        pick("编程器型号组合框", QStringLiteral("stk500v2"));
        pick("编程器端口组合框", QStringLiteral("/dev/ttyACM0"));
        pick("编程器波特率组合框", QStringLiteral("57600"));
        type(options(), QStringLiteral("-V"));
        pick("编程器型号组合框", QStringLiteral("stk500v1"));
        window.reset();
        return folder.read(QStringLiteral("program.ini"));
    };
    const QByteArray chinese = choose();
    const UiTranslation english(*QCoreApplication::instance(), UiLanguage::English);
    ASSERT_TRUE(english.complete());
    EXPECT_EQ(choose(), chinese);
    EXPECT_TRUE(chinese.contains(QByteArrayLiteral("-V")));

    start(stk500v1);
    auto* note = control<QLabel>(*window, "速度说明标签");
    EXPECT_EQ(note->text(), QStringLiteral("No clock"));
    EXPECT_TRUE(
        note->toolTip().startsWith(QStringLiteral("avrdude 7.1 does not pass -B to stk500v1")))
        << note->toolTip().toStdString();
    pick("编程器型号组合框", QStringLiteral("stk500v2"));
    EXPECT_EQ(box("编程器速度组合框").toolTip(), QStringLiteral("ISP clock (-B)"));
    // 自动 is shown in English and held as it is stored, so a device file still picks it.
    EXPECT_EQ(box("编程器速度组合框").currentText(), QStringLiteral("Auto"));
    EXPECT_EQ(programmer().speed, kAutoSpeedEntry);
    EXPECT_EQ(programmer().speedEntries.last(), kAutoSpeedEntry);
    pick("编程器速度组合框", QStringLiteral("32kHz"));
    EXPECT_TRUE(window->deviceSelector().PickSpeed(kAutoSpeedEntry));
    EXPECT_EQ(programmer().speed, kAutoSpeedEntry);
}

}  // namespace
}  // namespace avrpilot
