/*
 * Drives a complete MainWindow over a fixture catalogue and checks what choosing a chip or
 * programmer does to the lists, the session and the settings file. A test may write settings
 * first, then calls start(), which installs the catalogue and builds the window; the helpers that
 * look into the window need it to exist. Picks then go through the combo boxes or through the
 * DeviceSelector's by-name calls, and the results are read back from the widgets, the session and
 * the stored positions. Restarts reuse the same run folder, so what an earlier window stored is
 * what the next one restores.
 */
#include "catalog/device_selector.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/main_window.h"
#include "settings/settings_file.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using test::control;

const QString kChip = QStringLiteral("芯片选择");
const QString kInterface = QStringLiteral("编程器接口");

// The main window on a fixture catalogue, picked at as a user picks.
class DeviceSelection : public ::testing::Test {
protected:
    // Installs the catalogue anew at each call, so a restart with a changed catalogue has to pass
    // the same SQL again. Tests that come back here reset the window first, because the assignment
    // below builds the new window before it destroys the old one.
    MainWindow& start(const QString& sql = test::FixtureCatalogSql()) {
        folder.installCatalog(sql);
        window = std::make_unique<MainWindow>(services, folder.path());
        return *window;
    }
    QComboBox& box(const char* name) {
        return *control<QComboBox>(*window, QString::fromUtf8(name));
    }
    QStringList entries(const char* name) { return test::Entries(*window, name); }
    // What a pick from the drop-down does: the entry becomes current, then activated fires.
    void pick(const char* name, int position) {
        // QComboBox does not emit activated when code changes the index, so the signal is sent by
        // hand. Tests that call setCurrentIndex alone move a list without triggering the handling
        // of a user's pick.
        box(name).setCurrentIndex(position);
        emit box(name).activated(position);
    }
    QString stored(const QString& section, const char* key) {
        // The marker keeps a key that was never written apart from one stored as an empty text or
        // as -1.
        return settings.ReadSetting(section, QString::fromUtf8(key), QStringLiteral("<absent>"));
    }
    QString chipIdBox() { return control<QLineEdit>(*window, "器件ID编辑框")->text(); }
    // The FLASH and EEPROM totals the image slots show.
    QStringList totals() {
        return {control<QLineEdit>(*window, "FALSH共计空间")->text(),
                control<QLineEdit>(*window, "EEPROM共计空间")->text()};
    }
    const Session& session() { return window->session(); }

    test::RunFolder folder;
    test::FakeRuntimeServices services;
    SettingsFile settings{folder.path()};
    // Declared last, so it is destroyed first, while the services it reports to still exist.
    std::unique_ptr<MainWindow> window;
};

TEST_F(DeviceSelection, FirstStartShowsTheTopEntriesTheFourthSpeedAndTheFirstModelShown) {
    start();
    EXPECT_EQ(entries("器件种类组合框"), (QStringList{"ATmega", "ATtiny", "AT90"}));
    EXPECT_EQ(entries("器件厂家组合框"), (QStringList{"ATMEL", "Microchip"}));
    EXPECT_EQ(entries("器件型号组合框"), (QStringList{"ATmega328P", "ATmega16", "ATmega8"}));
    EXPECT_EQ(entries("编程器型号组合框"), (QStringList{"usbasp", "stk500v2", "avr910"}));
    EXPECT_EQ(entries("编程器端口组合框"), QStringList{"usb"});
    for (const char* name : {"器件种类组合框", "器件厂家组合框", "器件型号组合框",
                             "编程器型号组合框", "编程器端口组合框"}) {
        EXPECT_EQ(box(name).currentIndex(), 0) << name;
    }
    // Speeds differ from the other lists: with nothing stored, the default is the fourth entry,
    // index 3, not the first.
    EXPECT_EQ(box("编程器速度组合框").currentIndex(), 3);
    EXPECT_EQ(box("编程器速度组合框").currentText(), QStringLiteral("Normal"));

    EXPECT_EQ(session().chip().code, QStringLiteral("m328p"));
    EXPECT_EQ(session().chip().id, QStringLiteral("0x1E950F"));
    EXPECT_EQ(session().chip().flashSize, 32768);
    EXPECT_EQ(session().chip().eepromSize, 1024);
    EXPECT_EQ(chipIdBox(), QStringLiteral("0x1E950F"));
    EXPECT_EQ(totals(), (QStringList{"32768", "1024"}));
    EXPECT_EQ(session().programmer().name, QStringLiteral("usbasp"));
    EXPECT_EQ(session().programmer().port, QStringLiteral("usb"));
    // A catalogue without 速度参数 names no option: the speed list enters no command.
    EXPECT_EQ(session().programmer().speedOption, QString());

    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(window->log().text(), QStringLiteral("编程软件启动完成！\r\n"));
    // Start-up stores the port type and nothing else.
    EXPECT_EQ(stored(kInterface, "端口类型"), QStringLiteral("usb"));
    // The defaults shown above are not saved as if the user had chosen them.
    for (const char* key : {"器件类型", "生产厂家", "型号"})
        EXPECT_EQ(stored(kChip, key), QStringLiteral("<absent>")) << key;
    for (const char* key : {"编程器", "端口", "速度"})
        EXPECT_EQ(stored(kInterface, key), QStringLiteral("<absent>")) << key;
}

TEST_F(DeviceSelection, StoredPositionsComeBackWithTheirFractionDropped) {
    // Fractions tell truncation from rounding: 1.9 must give kind 1, ATtiny, where rounding would
    // give 2, AT90. Likewise 2.7 must give programmer 2, avr910, where rounding would give 3, past
    // the end of the three entries.
    folder.writeSettings(
        QStringLiteral("[芯片选择]\n器件类型=1.9\n生产厂家=0\n型号=0.5\n"
                       "[编程器接口]\n编程器=2.7\n端口=2\n速度=1\n"));
    start();
    EXPECT_EQ(box("器件种类组合框").currentText(), QStringLiteral("ATtiny"));
    EXPECT_EQ(entries("器件型号组合框"), (QStringList{"ATtiny85", "ATtiny13"}));
    EXPECT_EQ(box("器件型号组合框").currentText(), QStringLiteral("ATtiny85"));
    EXPECT_EQ(session().chip().code, QStringLiteral("t85"));
    EXPECT_EQ(session().chip().flashSize, 8192);
    EXPECT_EQ(session().chip().eepromSize, 512);
    EXPECT_EQ(box("编程器型号组合框").currentText(), QStringLiteral("avr910"));
    EXPECT_EQ(session().programmer().name, QStringLiteral("avr910"));
    EXPECT_EQ(session().programmer().port, QStringLiteral("/dev/ttyACM0"));
    EXPECT_EQ(box("编程器速度组合框").currentText(), QStringLiteral("19200"));
    // The port type follows from the restored programmer, so start-up writes it even though it
    // leaves the positions alone.
    EXPECT_EQ(stored(kInterface, "端口类型"), QStringLiteral("serial"));
    // Restoring writes no position back.
    EXPECT_EQ(stored(kInterface, "编程器"), QStringLiteral("2.7"));
    EXPECT_TRUE(services.messages.empty());
}

// A position the list does not have falls back as a missing one does: the first entry (the
// fourth for the speeds), with no message at start and nothing written back.
TEST_F(DeviceSelection, AStoredPositionBeyondItsListFallsBackAsAMissingOneDoes) {
    struct Case {
        const char* label;
        const char* ini;
    };
    // The second case sits right on the edge where it can: kind 3 of three entries, manufacturer 2
    // of two, programmer 3 of three, port 1 of one. A bounds check that lets the count itself
    // through would fail there. The first case spoils the kind alone and gives the other keys
    // their default values.
    const Case cases[] = {
        {"a chip kind past the end",
         "[芯片选择]\n器件类型=99\n生产厂家=0\n型号=0\n[编程器接口]\n编程器=0\n端口=0\n速度=3\n"},
        {"every position past the end",
         "[芯片选择]\n器件类型=3\n生产厂家=2\n型号=7\n[编程器接口]\n编程器=3\n端口=1\n速度=40\n"},
        {"every position negative",
         "[芯片选择]\n器件类型=-1\n生产厂家=-1\n型号=-1\n[编程器接口]\n编程器=-2\n端口=-1\n"
         "速度=-1\n"},
    };
    // Takes the six positions as stored text, so even a rewrite from -1 to 0 would show. The port
    // type is left out because start-up does write it.
    const auto positions = [this] {
        QStringList values;
        for (const char* key : {"器件类型", "生产厂家", "型号"}) values << stored(kChip, key);
        for (const char* key : {"编程器", "端口", "速度"}) values << stored(kInterface, key);
        return values;
    };
    for (const Case& c : cases) {
        folder.writeSettings(QString::fromUtf8(c.ini));
        const QStringList before = positions();
        // Clears the messages of the previous case, so the check for none below speaks for this
        // case alone.
        services = {};
        start();
        for (const char* name : {"器件种类组合框", "器件厂家组合框", "器件型号组合框",
                                 "编程器型号组合框", "编程器端口组合框"}) {
            EXPECT_EQ(box(name).currentIndex(), 0) << c.label << ": " << name;
        }
        EXPECT_EQ(box("编程器速度组合框").currentIndex(), 3) << c.label;
        EXPECT_EQ(session().chip().code, QStringLiteral("m328p")) << c.label;
        EXPECT_EQ(session().chip().flashSize, 32768) << c.label;
        EXPECT_EQ(session().programmer().port, QStringLiteral("usb")) << c.label;
        EXPECT_TRUE(services.messages.empty()) << c.label;
        EXPECT_EQ(positions(), before) << c.label << ": restoring writes no position back";
        // The old window has to go before the next round replaces the settings and the catalogue
        // under it.
        window.reset();
    }
}

// An empty model list (a manufacturer without chips) gives no stale chip, whatever is stored.
TEST_F(DeviceSelection, AnEmptyModelListLeavesNoStaleChip) {
    start(test::FixtureCatalogSql() +
          QStringLiteral("INSERT INTO \"ATmega厂商\" VALUES ('Nobody');\n"));
    // Nobody stands in the manufacturer table but no chip row names it, so the model query
    // succeeds with no rows. That is an empty list, not a load failure, and must raise no message.
    pick("器件厂家组合框", box("器件厂家组合框").findText(QStringLiteral("Nobody")));
    EXPECT_EQ(box("器件型号组合框").count(), 0);
    EXPECT_EQ(box("器件型号组合框").currentIndex(), -1);
    EXPECT_EQ(session().chip().code, QString());
    EXPECT_EQ(session().chip().flashSize, 0);
    EXPECT_EQ(chipIdBox(), QString());
    // The position stored is the index of an empty combo box, which is -1.
    EXPECT_EQ(stored(kChip, "型号"), QStringLiteral("-1"));
    // After a restart the stored -1 falls back to an entry the empty list does not have either.
    window = std::make_unique<MainWindow>(services, folder.path());
    // This window was built directly and not through start(), whose default SQL has no Nobody row
    // and would take the manufacturer away again.
    EXPECT_EQ(box("器件厂家组合框").currentText(), QStringLiteral("Nobody"));
    // The fallback for -1 is entry 0, but an empty QComboBox has no entry 0 and stays at -1, so no
    // chip may be read for it.
    EXPECT_EQ(box("器件型号组合框").currentIndex(), -1);
    EXPECT_EQ(session().chip().code, QString());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DeviceSelection, PickingTheStoredKindReloadsNothingAndWritesNothing) {
    folder.writeSettings(QStringLiteral("[芯片选择]\n器件类型=1\n"));
    start();
    // Taken after start-up, when the port type has already been written, so any later difference
    // comes from the pick.
    const QByteArray before = folder.read(QStringLiteral("program.ini"));
    box("器件型号组合框").setCurrentIndex(1);  // a reload would put the model back on 0
    pick("器件种类组合框", 1);
    EXPECT_EQ(box("器件型号组合框").currentIndex(), 1);
    // Comparing the whole file also catches a write to a key this test does not name.
    EXPECT_EQ(folder.read(QStringLiteral("program.ini")), before);
}

TEST_F(DeviceSelection, AStoredFractionIsNoPositionSoPickingItsWholePartReloadsAndStoresIt) {
    folder.writeSettings(QStringLiteral("[芯片选择]\n器件类型=1.5\n"));
    start();
    box("器件型号组合框").setCurrentIndex(1);
    // The list already shows entry 1, since 1.5 was cut to 1 when restored. The pick is compared
    // with the stored 1.5, though, and not with the shown index, so it counts as a change: the
    // models are reloaded and a plain 1 is stored.
    pick("器件种类组合框", 1);
    EXPECT_EQ(stored(kChip, "器件类型"), QStringLiteral("1"));
    EXPECT_EQ(box("器件型号组合框").currentIndex(), 0);
}

TEST_F(DeviceSelection, ANewKindResetsManufacturerAndModelToTheirTopEntries) {
    // Positions 0, 1, 1 lead to ATmega, Microchip, ATmega4809, so both lower lists start away from
    // their top entries and a missing reset would show.
    folder.writeSettings(QStringLiteral("[芯片选择]\n器件类型=0\n生产厂家=1\n型号=1\n"));
    start();
    EXPECT_EQ(session().chip().code, QStringLiteral("m4809"));
    pick("器件种类组合框", 1);
    EXPECT_EQ(stored(kChip, "器件类型"), QStringLiteral("1"));
    EXPECT_EQ(stored(kChip, "生产厂家"), QStringLiteral("0"));
    EXPECT_EQ(stored(kChip, "型号"), QStringLiteral("0"));
    // ATtiny has a single manufacturer, so the old position 1 would point past the end of the new
    // list if it were kept.
    EXPECT_EQ(entries("器件厂家组合框"), QStringList{"ATMEL"});
    EXPECT_EQ(box("器件型号组合框").currentText(), QStringLiteral("ATtiny85"));
    EXPECT_EQ(session().chip().code, QStringLiteral("t85"));
    EXPECT_EQ(session().chip().id, QStringLiteral("0x1E930B"));
    EXPECT_EQ(chipIdBox(), QStringLiteral("0x1E930B"));
    EXPECT_EQ(totals(), (QStringList{"8192", "512"}));
}

TEST_F(DeviceSelection, ANewManufacturerReloadsItsModelsAndAModelPickRereadsTheChip) {
    start();
    // Storing model 0 along with the manufacturer matters: an old model position would otherwise
    // select an unrelated chip from the new list after a restart.
    pick("器件厂家组合框", 1);
    EXPECT_EQ(stored(kChip, "生产厂家"), QStringLiteral("1"));
    EXPECT_EQ(stored(kChip, "型号"), QStringLiteral("0"));
    EXPECT_EQ(entries("器件型号组合框"), (QStringList{"ATmega808", "ATmega4809"}));
    EXPECT_EQ(session().chip().code, QStringLiteral("m808"));

    pick("器件型号组合框", 1);
    EXPECT_EQ(stored(kChip, "型号"), QStringLiteral("1"));
    EXPECT_EQ(session().chip().code, QStringLiteral("m4809"));
    EXPECT_EQ(session().chip().flashSize, 49152);
    // The model pick always acts, even on the stored position.
    window->session().EditChip([](ChipChoice& chip) { chip.code.clear(); });
    // The code was emptied by hand just above, so seeing m4809 again proves the chip was read
    // anew. The kind list behaves differently and ignores a pick of its stored position.
    pick("器件型号组合框", 1);
    EXPECT_EQ(session().chip().code, QStringLiteral("m4809"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DeviceSelection, PickingAChipFoundElsewhereMovesAllThreeListsAsTheUsersPicksWould) {
    // Starts on the second manufacturer and second model, so the move to ATtiny has to change the
    // kind and the manufacturer while the model position stays 1 in a different list.
    folder.writeSettings(QStringLiteral("[芯片选择]\n器件类型=0\n生产厂家=1\n型号=1\n"));
    start();
    ASSERT_EQ(session().chip().code, QStringLiteral("m4809"));

    // The chip table names its manufacturer in another letter case than the list does.
    EXPECT_TRUE(window->deviceSelector().PickChip(
        {QStringLiteral("ATtiny"), QStringLiteral("atmel"), QStringLiteral("ATtiny13"), {}}));

    // The name "atmel" found the entry ATMEL, so manufacturers are matched without regard to case.
    // All three positions are stored, just as separate picks would have stored them.
    EXPECT_EQ(box("器件种类组合框").currentText(), QStringLiteral("ATtiny"));
    EXPECT_EQ(box("器件型号组合框").currentText(), QStringLiteral("ATtiny13"));
    EXPECT_EQ(stored(kChip, "器件类型"), QStringLiteral("1"));
    EXPECT_EQ(stored(kChip, "生产厂家"), QStringLiteral("0"));
    EXPECT_EQ(stored(kChip, "型号"), QStringLiteral("1"));
    EXPECT_EQ(session().chip().code, QStringLiteral("t13"));
    EXPECT_EQ(chipIdBox(), QStringLiteral("0x1E9007"));
    EXPECT_EQ(totals(), (QStringList{"1024", "64"}));

    // Back to a model of the first kind's second manufacturer: every list moves again.
    EXPECT_TRUE(window->deviceSelector().PickChip(
        {QStringLiteral("ATmega"), QStringLiteral("Microchip"), QStringLiteral("ATmega4809"), {}}));
    EXPECT_EQ(stored(kChip, "器件类型"), QStringLiteral("0"));
    EXPECT_EQ(stored(kChip, "生产厂家"), QStringLiteral("1"));
    EXPECT_EQ(stored(kChip, "型号"), QStringLiteral("1"));
    EXPECT_EQ(session().chip().code, QStringLiteral("m4809"));

    // Kind and manufacturer fit the current selection here and the model alone is missing. The
    // call reports this by returning false, without a message, and the session keeps its chip.
    EXPECT_FALSE(window->deviceSelector().PickChip(
        {QStringLiteral("ATmega"), QStringLiteral("Microchip"), QStringLiteral("ATmega9"), {}}));
    EXPECT_EQ(session().chip().code, QStringLiteral("m4809"));
    // An unknown kind is refused too, even though ATmega8 exists under another kind.
    EXPECT_FALSE(window->deviceSelector().PickChip(
        {QStringLiteral("PIC"), QStringLiteral("ATMEL"), QStringLiteral("ATmega8"), {}}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DeviceSelection, PickingAProgrammerPortAndSpeedByNameActsAsTheUsersPicks) {
    start();
    DeviceSelector& selector = window->deviceSelector();
    // The programmer has to be picked first, because its pick reloads the ports and speeds: under
    // usbasp the port list holds just "usb", and /dev/ttyACM0 could not be found.
    EXPECT_TRUE(selector.PickProgrammer(QStringLiteral("stk500v2")));
    EXPECT_TRUE(selector.PickPort(QStringLiteral("/dev/ttyACM0")));
    EXPECT_TRUE(selector.PickSpeed(QStringLiteral("57600")));

    EXPECT_EQ(session().programmer().name, QStringLiteral("stk500v2"));
    EXPECT_EQ(session().programmer().port, QStringLiteral("/dev/ttyACM0"));
    EXPECT_EQ(session().programmer().speed, QStringLiteral("57600"));
    EXPECT_EQ(stored(kInterface, "编程器"), QStringLiteral("1"));
    // Position 2 is the third of the stk500v2 ports, after ttyUSB0 and ttyUSB1.
    EXPECT_EQ(stored(kInterface, "端口"), QStringLiteral("2"));
    EXPECT_EQ(stored(kInterface, "速度"), QString::number(box("编程器速度组合框").currentIndex()));

    // Entries the lists lack, also in another letter case, leave every list as it was.
    for (const char* absent : {"/dev/ttyS9", "/DEV/TTYACM0", ""})
        EXPECT_FALSE(selector.PickPort(QString::fromUtf8(absent))) << absent;
    // Programmer names must match exactly, unlike the manufacturer name given to PickChip.
    EXPECT_FALSE(selector.PickProgrammer(QStringLiteral("USBASP")));
    EXPECT_FALSE(selector.PickSpeed(QStringLiteral("1")));
    EXPECT_EQ(box("编程器端口组合框").currentText(), QStringLiteral("/dev/ttyACM0"));
    EXPECT_EQ(session().programmer().name, QStringLiteral("stk500v2"));
    EXPECT_EQ(session().programmer().speed, QStringLiteral("57600"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DeviceSelection, TypedModelTextActsOnlyWhenItNamesAnEntryAndIsNeverAddedToTheList) {
    start();
    QComboBox& models = box("器件型号组合框");
    const QStringList shown = entries("器件型号组合框");
    models.lineEdit()->clear();
    // Typing goes through real key events, so the combo box's own handling of Return is under
    // test. By default an editable QComboBox inserts unknown text as a new entry, which here would
    // offer a model the catalogue does not have.
    QTest::keyClicks(models.lineEdit(), QStringLiteral("ATmega99"));
    QTest::keyClick(models.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(entries("器件型号组合框"), shown);
    EXPECT_EQ(stored(kChip, "型号"), QStringLiteral("<absent>"));
    // Text that names no entry leaves the previous chip in the session, although the edit line no
    // longer shows it.
    EXPECT_EQ(session().chip().code, QStringLiteral("m328p"));

    models.lineEdit()->clear();
    QTest::keyClicks(models.lineEdit(), QStringLiteral("ATmega8"));
    QTest::keyClick(models.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(entries("器件型号组合框"), shown);
    // ATmega8 is the third model, so Return on its name stores position 2 as a pick from the
    // drop-down would.
    EXPECT_EQ(stored(kChip, "型号"), QStringLiteral("2"));
    EXPECT_EQ(session().chip().code, QStringLiteral("m8"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DeviceSelection, AManufacturerWithoutChipsEmptiesTheModelListAndClearsTheChip) {
    folder.writeSettings(QStringLiteral("[芯片选择]\n器件类型=2\n"));
    start();
    EXPECT_EQ(session().chip().code, QStringLiteral("2313"));
    // AT90 lists a second manufacturer that has no AT90 chips, so the fixture can produce the
    // empty list without extra rows.
    pick("器件厂家组合框", 1);
    EXPECT_EQ(box("器件型号组合框").count(), 0);
    EXPECT_EQ(box("器件型号组合框").currentIndex(), -1);
    EXPECT_EQ(stored(kChip, "型号"), QStringLiteral("-1"));
    EXPECT_EQ(session().chip().code, QString());
    EXPECT_EQ(session().chip().id, QString());
    EXPECT_EQ(session().chip().flashSize, 0);
    EXPECT_EQ(session().chip().eepromSize, 0);
    EXPECT_EQ(chipIdBox(), QString());
    // Cleared sizes show as the text 0, while the id box goes blank.
    EXPECT_EQ(totals(), (QStringList{"0", "0"}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DeviceSelection, ANewProgrammerStoresItsPortButKeepsTheStoredSpeed) {
    folder.writeSettings(QStringLiteral("[编程器接口]\n速度=1\n"));
    start();
    EXPECT_EQ(box("编程器速度组合框").currentText(), QStringLiteral("Slow"));
    pick("编程器型号组合框", 1);
    EXPECT_EQ(stored(kInterface, "编程器"), QStringLiteral("1"));
    EXPECT_EQ(stored(kInterface, "端口"), QStringLiteral("0"));
    // The box now shows the new programmer's fourth speed, but the stored position is still the 1
    // from before. The two differ until a speed is picked or the window is restarted.
    EXPECT_EQ(stored(kInterface, "速度"), QStringLiteral("1"));
    EXPECT_EQ(stored(kInterface, "端口类型"), QStringLiteral("serial"));
    EXPECT_EQ(entries("编程器端口组合框"),
              (QStringList{"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyACM0"}));
    EXPECT_EQ(box("编程器速度组合框").currentText(), QStringLiteral("115200"));
    EXPECT_EQ(session().programmer().name, QStringLiteral("stk500v2"));
    EXPECT_EQ(session().programmer().port, QStringLiteral("/dev/ttyUSB0"));

    // Unlike the programmer pick, a port or speed pick stores its own position at once.
    pick("编程器端口组合框", 2);
    pick("编程器速度组合框", 4);
    EXPECT_EQ(session().programmer().port, QStringLiteral("/dev/ttyACM0"));
    EXPECT_EQ(stored(kInterface, "端口"), QStringLiteral("2"));
    EXPECT_EQ(stored(kInterface, "速度"), QStringLiteral("4"));

    // After a restart the lists show what was stored.
    window.reset();
    start();
    // Restoring programmer 1 must load that programmer's ports and speeds before positions 2 and 4
    // are applied; the usbasp port list is too short for position 2.
    EXPECT_EQ(session().programmer().name, QStringLiteral("stk500v2"));
    EXPECT_EQ(session().programmer().port, QStringLiteral("/dev/ttyACM0"));
    EXPECT_EQ(box("编程器速度组合框").currentText(), QStringLiteral("230400"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DeviceSelection, TheSpeedListFeedsTheOptionItsProgrammerNamesAndComesBackAfterARestart) {
    // Adds the optional field with -B for usbasp and -b for stk500v2. The avr910 row gets no value
    // and so stays NULL, which covers the third case.
    const QString withSpeedField = test::FixtureCatalogSql() + QStringLiteral(R"sql(
ALTER TABLE "编程器型号" ADD COLUMN "速度参数" TEXT;
UPDATE "编程器型号" SET "速度参数" = '-B' WHERE "编程器型号" = 'usbasp';
UPDATE "编程器型号" SET "速度参数" = '-b' WHERE "编程器型号" = 'stk500v2';
)sql");
    // Reads through the current window at each call, so the same lambda serves after a restart.
    const auto speed = [this] {
        return QStringList{session().programmer().speedOption, session().programmer().speed};
    };
    start(withSpeedField);
    EXPECT_EQ(speed(), (QStringList{"-B", "Normal"}));
    pick("编程器速度组合框", 1);
    EXPECT_EQ(speed(), (QStringList{"-B", "Slow"}));
    EXPECT_EQ(stored(kInterface, "速度"), QStringLiteral("1"));

    // A programmer pick selects the fourth speed and keeps the stored one.
    pick("编程器型号组合框", 1);
    EXPECT_EQ(speed(), (QStringList{"-b", "115200"}));
    EXPECT_EQ(box("编程器速度组合框").currentIndex(), 3);
    EXPECT_EQ(stored(kInterface, "速度"), QStringLiteral("1"));
    pick("编程器型号组合框", 2);
    // Without an option the session still carries the speed text; the empty option is what marks
    // the speed as unused.
    EXPECT_EQ(speed(), (QStringList{"", "115200"})) << "avr910's option is NULL";

    window.reset();
    start(withSpeedField);
    EXPECT_EQ(session().programmer().name, QStringLiteral("avr910"));
    // The session held 115200 before the restart, but that was the default after a programmer pick
    // and was never stored. What comes back is position 1, kept since the pick of Slow, and in the
    // avr910's list that is 19200.
    EXPECT_EQ(speed(), (QStringList{"", "19200"}));
    pick("编程器型号组合框", 1);
    // Picking the speed stores 4 in place of the old 1, so this restart brings back 230400 and not
    // the default.
    pick("编程器速度组合框", 4);
    window.reset();
    start(withSpeedField);
    EXPECT_EQ(speed(), (QStringList{"-b", "230400"}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DeviceSelection, AProgrammerTableWithoutThePortFieldGivesThreePortMessages) {
    const QString port = QStringLiteral("编程器端口数据载入失败！");
    // Registered before start(), since the boxes appear while the window is being constructed.
    services.tolerateBox(QStringLiteral("错误"), port);
    // The chip tables are complete and the programmer table has its names but no port field, so
    // the failure stays on the port side and the rest of start-up can be checked.
    start(QStringLiteral(R"sql(
CREATE TABLE "芯片种类" ("芯片种类" TEXT);
INSERT INTO "芯片种类" VALUES ('ATtiny');
CREATE TABLE "ATtiny厂商" ("生产厂商" TEXT);
INSERT INTO "ATtiny厂商" VALUES ('ATMEL');
CREATE TABLE "ATtiny" ("生产厂家" TEXT, "芯片型号" TEXT, "FALSH空间" INTEGER,
  "EPPROM空间" INTEGER, "芯片ID" TEXT, "代号" TEXT);
INSERT INTO "ATtiny" VALUES ('ATMEL', 'ATtiny13', 1024, 64, '0x1E9007', 't13');
CREATE TABLE "编程器型号" ("编程器型号" TEXT);
INSERT INTO "编程器型号" VALUES ('usbasp')
)sql"));
    // Counted before the port list is opened below, so all three boxes belong to start-up.
    EXPECT_EQ(services.messageTexts(), (QStringList{port, port, port}));
    EXPECT_EQ(stored(kInterface, "端口类型"), QStringLiteral("<absent>"));
    EXPECT_EQ(session().programmer().name, QStringLiteral("usbasp"));
    EXPECT_EQ(session().chip().code, QStringLiteral("t13"));
    // The lists keep what they held before, also when the port list is opened; start-up goes
    // on to its log line.
    EXPECT_EQ(entries("编程器端口组合框"), QStringList{"USB"});
    // The capital USB cannot come from this catalogue, which has no port data, so a failed load
    // must not have cleared the list.
    box("编程器端口组合框").showPopup();
    box("编程器端口组合框").hidePopup();
    EXPECT_EQ(entries("编程器端口组合框"), QStringList{"USB"});
    EXPECT_EQ(window->log().text(), QStringLiteral("编程软件启动完成！\r\n"));
    // A missing field is reported but does not end the program, unlike a catalogue that cannot be
    // opened.
    EXPECT_EQ(services.endCount, 0);
}

TEST_F(DeviceSelection, ACatalogueThatCannotBeOpenedEndsStartUpAfterOneBox) {
    for (const char* content : {"", "not a database at all"}) {
        // Each round has its own folder and services, because start() would install a readable
        // catalogue and the counts must begin at zero.
        test::RunFolder run;
        // The empty text stands for no catalogue file at all, as nothing is written then; the
        // other leaves a file that is not an SQLite database.
        if (*content) run.write(QStringLiteral("data/catalog.db"), content);
        test::FakeRuntimeServices fake;
        fake.tolerateBox(QStringLiteral("提示信息！"),
                         QStringLiteral("数据库已损坏!程序不能继续运行"));
        MainWindow w(fake, run.path());
        EXPECT_EQ(fake.messageTexts(), QStringList{QStringLiteral("数据库已损坏!程序不能继续运行")})
            << content;
        EXPECT_EQ(fake.endCount, 1) << content;
        // No completion line and no settings file: start-up stops before it stores the port type
        // or reports success.
        EXPECT_EQ(w.log().text(), QString()) << content;
        EXPECT_FALSE(run.exists(QStringLiteral("program.ini"))) << content;
    }
}

TEST_F(DeviceSelection, ACatalogueLostAfterStartUpEndsTheProgramAtTheNextPick) {
    start();
    // The window keeps running without the file, and the loss comes to light when the pick opens
    // the catalogue again.
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("data/catalog.db"))));
    services.tolerateBox(QStringLiteral("提示信息！"),
                         QStringLiteral("数据库已损坏!程序不能继续运行"));
    pick("器件种类组合框", 1);
    EXPECT_EQ(services.messageTexts(),
              QStringList{QStringLiteral("数据库已损坏!程序不能继续运行")});
    EXPECT_EQ(services.endCount, 1);
    // The chip already read stays in the session; it is not cleared as it is for an empty model
    // list.
    EXPECT_EQ(session().chip().code, QStringLiteral("m328p"));
}

}  // namespace
}  // namespace avrpilot
