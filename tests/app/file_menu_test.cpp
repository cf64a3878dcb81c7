// The 文件 menu and the device file in the main window: every entry, the unsaved-changes
// questions, the title bar, the recent files and the files opened from outside.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "app/file_menu_presenter.h"
#include "app/main_window.h"
#include "fuses/fuse_window.h"
#include "session/device_file.h"
#include "session/hex_reader.h"
#include "settings/settings_file.h"
#include "tests/image/hex_records.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using test::control;
using test::HexData;
using test::kHexEnd;

// Exercises the 文件 menu and the device file, in which a whole job is kept: chip, programmer,
// options, fuse bytes and both images. The fixture owns a run folder with a chip catalogue, the
// fake services and a main window that can be dropped and started again over the same folder,
// which stands for a restart. Most tests build a job, save it, change something and compare a text
// snapshot of the window taken before and after. Unsaved changes show in the window's modified
// mark, and they decide whether a question is asked before a job is replaced or closed.
const QString kCaption = QStringLiteral("Qorvath写的编程软件 V1.0:");
// Eight bytes at 0 and three at 0x10 make a used size of 16 + 3 = 19, the figure the tests look
// for. Its lines end in CR LF.
const QByteArray kFlashImage = HexData(0, {0x0C, 0x94, 0x34, 0x00, 0x0C, 0x94, 0x3E, 0x00}) +
                               "\r\n" + HexData(0x10, {1, 2, 3}) + "\r\n" + kHexEnd + "\r\n";
// Two bytes, with lines ending in LF alone, which tells text that was copied from text that was
// written anew.
const QByteArray kEepromImage = HexData(0, {0xAA, 0x55}) + "\n" + kHexEnd + "\n";
const QString kFuseSection = QStringLiteral("熔丝位");

// Holds what a test needs to act as the user: helpers that find controls by name, write images,
// queue dialog answers and read the settings file back.
class FileMenu : public ::testing::Test {
protected:
    // The catalogue has to be in the folder before start(), because the window is built on this
    // folder.
    FileMenu() {
        folder.installCatalog(test::FixtureCatalogSql() + test::FixtureAtmega8FuseBitRowsSql());
        QDir().mkpath(folder.file(QStringLiteral("images")));
        QDir().mkpath(folder.file(QStringLiteral("jobs")));
    }

    // Builds a window over the same folder, so settings and files from an earlier window are found
    // again. The new window is made before an old one is released, so tests that restart call
    // window.reset() first.
    MainWindow& start() {
        window = std::make_unique<MainWindow>(services, folder.path());
        return *window;
    }
    // Writes the file and returns its path with native separators, the form in which the path
    // boxes are compared.
    QString image(const QString& name, const QByteArray& content) {
        folder.write(QStringLiteral("images/") + name, content);
        return QDir::toNativeSeparators(folder.file(QStringLiteral("images/") + name));
    }
    // Gives a path in the jobs folder and creates nothing there.
    QString job(const QString& name) {
        return QDir::toNativeSeparators(folder.file(QStringLiteral("jobs/") + name));
    }
    QMenu& menu() { return *control<QMenu>(*window, QStringLiteral("文件(&F)")); }
    // Looks the entry up by its exact text, mnemonic marks included. A missing entry fails the
    // test and gives null.
    QAction* entry(const QString& caption) {
        for (QAction* action : menu().actions())
            if (action->text() == caption) return action;
        ADD_FAILURE() << "the 文件 menu has no entry " << caption.toStdString();
        return nullptr;
    }
    void trigger(const char* caption) {
        // The null check keeps a missing entry a reported failure instead of a crash.
        if (QAction* action = entry(QString::fromUtf8(caption))) action->trigger();
    }
    // Separators are listed as empty strings, so that comparing two lists also compares where the
    // separators stand.
    QStringList entries() {
        QStringList texts;
        for (QAction* a : menu().actions()) texts << (a->isSeparator() ? QString() : a->text());
        return texts;
    }
    void pick(const char* name, const QString& text) { test::Pick(*window, name, text); }
    void click(const char* name) { test::Click(*window, name); }
    void setTicked(const char* name, bool ticked) { test::SetTicked(*window, name, ticked); }
    bool ticked(const char* name) {
        return control<QAbstractButton>(*window, QString::fromUtf8(name))->isChecked();
    }
    // Reads either kind of control by name: findChild gives null if no line edit has that name,
    // and then a combo box is expected.
    QString text(const char* name) {
        if (auto* edit = window->findChild<QLineEdit*>(QString::fromUtf8(name)))
            return edit->text();
        return control<QComboBox>(*window, QString::fromUtf8(name))->currentText();
    }
    // Opens the settings file afresh on each call, so the value is the one stored at that moment.
    QString fuseSetting(const char* key) {
        return SettingsFile(folder.path()).ReadSetting(kFuseSection, QString::fromUtf8(key));
    }
    // Writes the fuse section directly, as if a fuse window had saved it. The list needs four
    // entries, in the order low, high, extended, lock.
    void saveFuses(const QString& model, const QStringList& bytes) {
        SettingsFile(folder.path())
            .WriteSettings(kFuseSection, {{QStringLiteral("低熔丝位"), bytes[0]},
                                          {QStringLiteral("高熔丝位"), bytes[1]},
                                          {QStringLiteral("扩展熔丝位"), bytes[2]},
                                          {QStringLiteral("保密位"), bytes[3]},
                                          {QStringLiteral("MCU"), model}});
    }
    // The path is queued first, because the button's click opens the file dialog at once.
    void load(const char* button, const QString& path) {
        services.chooseFile(path);
        click(button);
    }
    // Everything a device file restores, as the window shows it.
    QStringList shown() {
        // Each entry has the form name=value, so two snapshots compare as lists and a mismatch
        // shows which control differs.
        QStringList state;
        for (const char* name :
             {"器件种类组合框", "器件厂家组合框", "器件型号组合框", "器件ID编辑框",
              "编程器型号组合框", "编程器端口组合框", "编程器速度组合框", "FALSH文件路径组合框",
              "FALSH已用空间", "FALSH校验和", "FALSH共计空间", "EEPROM文件路径组合框",
              "EEPROM已用空间", "EEPROM校验和", "EEPROM共计空间"})
            state << QString::fromUtf8(name) + QLatin1Char('=') + text(name);
        for (const char* name :
             {"重载文件选择框", "擦除芯片选择框", "检查片空选择框", "编程Flash选择框",
              "编程EEProm选择框", "校验芯片ID码选择框", "配置熔丝选择框", "轮询选择框"})
            state << QString::fromUtf8(name) +
                         (ticked(name) ? QStringLiteral("=ticked") : QStringLiteral("=unticked"));
        // isHidden() tells whether the control itself was hidden. isVisible() would be false for
        // each control here, since most tests do not show the window.
        state << QStringLiteral("轮询 shown=%1")
                     .arg(!control<QWidget>(*window, QStringLiteral("轮询选择框"))->isHidden());
        // The ATmega8 has no extended fuse byte: the file holds none.
        for (const char* key : {"低熔丝位", "高熔丝位", "保密位", "MCU"})
            state << QString::fromUtf8(key) + QLatin1Char('=') + fuseSetting(key);
        return state;
    }
    // A whole job set up as a user does it, and saved as jobs/board.avrp.
    void setUpAndSaveAJob() {
        // The choices and ticks set here are what the later snapshots must bring back, including
        // two boxes that are explicitly unticked.
        pick("器件种类组合框", QStringLiteral("ATmega"));
        pick("器件厂家组合框", QStringLiteral("ATMEL"));
        pick("器件型号组合框", QStringLiteral("ATmega8"));
        pick("编程器型号组合框", QStringLiteral("stk500v2"));
        pick("编程器端口组合框", QStringLiteral("/dev/ttyACM0"));
        pick("编程器速度组合框", QStringLiteral("57600"));
        setTicked("擦除芯片选择框", true);
        setTicked("编程Flash选择框", true);
        setTicked("编程EEProm选择框", true);
        setTicked("轮询选择框", true);
        setTicked("校验芯片ID码选择框", false);
        setTicked("配置熔丝选择框", false);
        load("载入FALSH按钮", image(QStringLiteral("blink.hex"), kFlashImage));
        load("载入EEPROM按钮", image(QStringLiteral("blink.eep"), kEepromImage));
        // The fuse bytes go straight into the settings file, from where the save takes them while
        // no fuse window is open.
        saveFuses(QStringLiteral("ATmega8"), {"A1", "D1", "0", "FC"});
        // The path is queued for the save dialog that the entry on the next line opens.
        services.chooseFile(job(QStringLiteral("board.avrp")));
        trigger("另存器件文件为");
    }
    // Prints the texts of unexpected boxes and then clears them, so that one surprise is not
    // reported again by a later check.
    void expectNoBoxes() {
        EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();
        services.messages.clear();
    }
    QString title() { return window->windowTitle(); }

    // Members are destroyed in reverse order, so the window goes first, while the services and the
    // folder it works with still exist.
    test::RunFolder folder;
    test::FakeRuntimeServices services;
    std::unique_ptr<MainWindow> window;
};

// Saves a job, restarts without its image files, sets up something different and opens the job
// again. The snapshot must then equal the one taken at the save.
TEST_F(FileMenu, ASavedJobComesBackWholeInANewWindowAfterItsImagesAreGone) {
    start();
    setUpAndSaveAJob();
    expectNoBoxes();
    ASSERT_TRUE(QFileInfo::exists(job(QStringLiteral("board.avrp"))));
    // [*] is Qt's placeholder for the modified mark; windowTitle() returns it as it was set,
    // whether or not the mark is shown.
    EXPECT_EQ(title(), kCaption + QStringLiteral(" board.avrp[*]"));
    EXPECT_FALSE(window->isWindowModified());
    const QStringList saved = shown();
    // Makes sure that the snapshot really contains the loaded FLASH image, 19 bytes, before it
    // serves as the reference.
    EXPECT_TRUE(saved.contains(QStringLiteral("FALSH已用空间=19")))
        << saved.join(' ').toStdString();

    // Quit, move the images away, start again and choose something else.
    window.reset();
    // With the folder renamed, the paths in the job lead nowhere, so the images can come back from
    // the device file alone.
    ASSERT_TRUE(
        QDir().rename(folder.file(QStringLiteral("images")), folder.file(QStringLiteral("moved"))));
    start();
    pick("器件种类组合框", QStringLiteral("ATtiny"));
    pick("编程器型号组合框", QStringLiteral("usbasp"));
    setTicked("擦除芯片选择框", false);
    // Other fuse bytes for another chip, so that the job's own bytes have something to replace.
    saveFuses(QStringLiteral("ATtiny13"), {"6A", "FF", "", "FF"});
    // If the state had not changed, finding it equal after the open would prove nothing.
    ASSERT_NE(shown(), saved);

    services.chooseFile(job(QStringLiteral("board.avrp")));
    trigger("打开器件文件");

    expectNoBoxes();
    EXPECT_EQ(shown(), saved);
    EXPECT_EQ(title(), kCaption + QStringLiteral(" board.avrp[*]"));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->session().programmer().speed, QStringLiteral("57600"));
    // The FLASH text comes back byte for byte in the run folder's file.
    EXPECT_EQ(folder.read(QStringLiteral("Falsh.hex")), kFlashImage);
    // The EEPROM image was loaded with LF line ends, while the file in the run folder has CR LF.
    EXPECT_EQ(folder.read(QStringLiteral("EEPROM.hex")),
              HexData(0, {0xAA, 0x55}) + "\r\n" + kHexEnd + "\r\n");
    // The selection is kept as picks keep it: a new start shows the job's chip again.
    window.reset();
    start();
    EXPECT_EQ(text("器件型号组合框"), QStringLiteral("ATmega8"));
    EXPECT_EQ(text("编程器端口组合框"), QStringLiteral("/dev/ttyACM0"));
}

// While a fuse window is open, its bytes belong to the job: they are saved with it, they count as
// changes, and opening a file discards them.
TEST_F(FileMenu, TheOpenFuseWindowsBytesAreSavedAndOpeningAFileClosesItUnsaved) {
    start();
    pick("器件型号组合框", QStringLiteral("ATmega8"));
    // Unticking first makes sure that the click ticks the box and so opens the window. The fuse
    // window is then searched among the visible top-level windows; null means that none opened.
    const auto openFuseWindow = [&]() -> FuseWindow* {
        setTicked("配置熔丝选择框", false);
        click("配置熔丝选择框");
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<FuseWindow*>(top); shown && shown->isVisible())
                return shown;
        return nullptr;
    };
    FuseWindow* fuses = openFuseWindow();
    ASSERT_NE(fuses, nullptr);
    fuses->model().box(FuseByte::Low, 6).click();  // BODEN: E1 becomes A1
    ASSERT_EQ(fuses->model().valueBox(FuseByte::Low).text(), QStringLiteral("A1"));
    // The change from E1 to A1 exists just in the open window, so finding 0xA1 in the file shows
    // that the save asked the window.
    services.chooseFile(job(QStringLiteral("fuses.avrp")));
    trigger("另存器件文件为");
    const QByteArray saved = folder.read(QStringLiteral("jobs/fuses.avrp"));
    EXPECT_TRUE(saved.contains("\"low\": \"0xA1\"")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\"chipModel\": \"ATmega8\""));

    EXPECT_FALSE(window->isWindowModified());

    // Edited again in the window: the job has changed, and opening the file again without
    // saving puts the file's bytes back.
    fuses->model().box(FuseByte::High, 3).click();
    // A click in the fuse window is enough to mark the job as changed, although nothing has been
    // written to the settings.
    EXPECT_TRUE(window->isWindowModified());
    // A QPointer becomes null when its object is destroyed. The plain pointer would not show that,
    // and it may not be used after the window is gone.
    const QPointer<FuseWindow> open(fuses);
    // No means that the changes are given up; the file is then opened as it was saved.
    services.answerNextBox(kAnswerNo);
    ASSERT_TRUE(window->fileMenu().OpenDeviceFile(job(QStringLiteral("fuses.avrp"))));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].style, kStyleWarningYesNoCancel);
    services.messages.clear();
    EXPECT_TRUE(open.isNull()) << "the fuse window is still there";
    EXPECT_EQ(fuseSetting("低熔丝位"), QStringLiteral("A1"));
    // Clicking bit 3 had turned the high byte D9 into D1. D9 is the file's value, so the discarded
    // edit was not stored on closing.
    EXPECT_EQ(fuseSetting("高熔丝位"), QStringLiteral("D9"));
    EXPECT_EQ(fuseSetting("MCU"), QStringLiteral("ATmega8"));
    // A newly opened window must start from the restored bytes, not from the ones edited before.
    fuses = openFuseWindow();
    ASSERT_NE(fuses, nullptr);
    EXPECT_EQ(fuses->model().valueBox(FuseByte::Low).text(), QStringLiteral("A1"));
    EXPECT_EQ(fuses->model().valueBox(FuseByte::High).text(), QStringLiteral("D9"));
    expectNoBoxes();
}

// A device file can name a chip without holding fuse bytes. Opening it must not leave the old
// bytes A1 and D1 in use.
TEST_F(FileMenu, AFileWithFactoryFuseBytesLetsTheFuseWindowStartFromTheFactoryValues) {
    start();
    pick("器件型号组合框", QStringLiteral("ATmega8"));
    saveFuses(QStringLiteral("ATmega8"), {"A1", "D1", "0", "FC"});
    DeviceFile factory;
    // Chip and programmer are taken from the running session, so the fuse part is the one thing
    // that differs.
    factory.chip = window->session().chip();
    factory.programmer = window->session().programmer();
    factory.fuses.chipModel = QStringLiteral("ATmega8");
    // SaveDeviceFile returns an error text, and an empty one means success.
    ASSERT_TRUE(SaveDeviceFile(job(QStringLiteral("factory.avrp")), factory).isEmpty());
    ASSERT_TRUE(window->fileMenu().OpenDeviceFile(job(QStringLiteral("factory.avrp"))));
    EXPECT_EQ(fuseSetting("MCU"), QString()) << "names no chip, so the window takes the factory's";
    EXPECT_FALSE(window->isWindowModified());
    expectNoBoxes();
}

// The chip in the file is unknown here, yet the rest of the job must still arrive: programmer,
// options and the FLASH image.
TEST_F(FileMenu, AJobFromAnotherMachineOpensAndAChipTheCatalogueLacksIsNamedInOneBox) {
    start();
    DeviceFile other;
    // The fields are kind, manufacturer, model, code, chip ID, FLASH size and EEPROM size. The
    // model does not exist in the test catalogue.
    other.chip = {QStringLiteral("ATmega"),
                  QStringLiteral("ATMEL"),
                  QStringLiteral("ATmega99"),
                  QStringLiteral("m99"),
                  QStringLiteral("0x1E9999"),
                  99999,
                  999};
    other.programmer.name = QStringLiteral("avr910");
    other.programmer.port = QStringLiteral("/dev/ttyUSB1");
    other.programmer.speed = QStringLiteral("19200");
    other.options.programFlash = true;
    // The image carries its content with it. The path belongs to another machine and is shown as
    // it stands, without a file behind it.
    other.flash = DeviceFileImage{QStringLiteral("D:\\板子\\blink.hex"), kFlashImage};
    ASSERT_TRUE(SaveDeviceFile(job(QStringLiteral("other.avrp")), other).isEmpty());
    services.answerNextBox(kAnswerOk);

    ASSERT_TRUE(window->fileMenu().OpenDeviceFile(job(QStringLiteral("other.avrp"))));

    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("芯片库中没有芯片 ATmega99")))
        << services.messages[0].text.toStdString();
    EXPECT_EQ(text("编程器型号组合框"), QStringLiteral("avr910"));
    EXPECT_EQ(text("编程器端口组合框"), QStringLiteral("/dev/ttyUSB1"));
    EXPECT_EQ(text("编程器速度组合框"), QStringLiteral("19200"));
    EXPECT_TRUE(ticked("编程Flash选择框"));
    EXPECT_EQ(text("FALSH文件路径组合框"), QStringLiteral("D:\\板子\\blink.hex"));
    // 19 bytes came from the content held in the file. The EEPROM shows 0 because this job holds
    // no EEPROM image.
    EXPECT_EQ(text("FALSH已用空间"), QStringLiteral("19"));
    EXPECT_EQ(text("EEPROM已用空间"), QStringLiteral("0"));
    // Not the job the file holds: the chip is another.
    EXPECT_TRUE(window->isWindowModified());
}

// If the file and the catalogue disagree about a chip, the catalogue's value is used, the
// difference is named and the job counts as changed.
TEST_F(FileMenu, AChipWhoseCatalogueValuesDifferIsProgrammedAsTheCatalogueSaysAndNamed) {
    start();
    DeviceFile older;
    // Saved with another catalogue, and the manufacturer typed in other letters.
    older.chip = {QStringLiteral("ATmega"),
                  QStringLiteral("atmel"),
                  QStringLiteral("ATmega16"),
                  QStringLiteral("m16a"),
                  QStringLiteral("0x1E9403"),
                  16384,
                  512};
    older.programmer = window->session().programmer();
    ASSERT_TRUE(SaveDeviceFile(job(QStringLiteral("older.avrp")), older).isEmpty());
    services.answerNextBox(kAnswerOk);
    ASSERT_TRUE(window->fileMenu().OpenDeviceFile(job(QStringLiteral("older.avrp"))));
    ASSERT_EQ(services.messages.size(), 1u);
    // The message names both values: the catalogue's code m16 and the file's m16a.
    EXPECT_TRUE(
        services.messages[0].text.contains(QStringLiteral("以芯片库为准：代号 m16（文件中 m16a）")))
        << services.messages[0].text.toStdString();
    EXPECT_EQ(window->session().chip().code, QStringLiteral("m16"));
    EXPECT_EQ(text("器件型号组合框"), QStringLiteral("ATmega16"));

    EXPECT_TRUE(window->isWindowModified()) << "the job now holds this catalogue's values";

    // Only the letter case of the manufacturer: nothing to say, nothing changed.
    older.chip.code = QStringLiteral("m16");
    ASSERT_TRUE(SaveDeviceFile(job(QStringLiteral("older.avrp")), older).isEmpty());
    // The window still counts as changed from the first open, so the question about unsaved
    // changes comes first and is answered No.
    services.answerNextBox(kAnswerNo);
    ASSERT_TRUE(window->fileMenu().OpenDeviceFile(job(QStringLiteral("older.avrp"))));
    // One box from before and this question make two. A third would mean that the spelling atmel
    // had been reported as a difference.
    EXPECT_EQ(services.messages.size(), 2u) << "the unsaved question alone";
    EXPECT_FALSE(window->isWindowModified());
}

// Further options from a file go onto the programmer's command line, so they are put to the user
// and dropped unless the answer is Yes.
TEST_F(FileMenu, FurtherOptionsAFileBringsAreUsedOnlyWhenTheUserSaysSo) {
    start();
    DeviceFile withOptions;
    withOptions.chip = window->session().chip();
    withOptions.programmer = window->session().programmer();
    withOptions.programmer.extraOptions = QStringLiteral("-V -l /tmp/avrdude.txt");
    ASSERT_TRUE(SaveDeviceFile(job(QStringLiteral("options.avrp")), withOptions).isEmpty());
    // The window stays the same through both opens, so one pointer to the box serves for all
    // checks.
    QLineEdit* options = control<QLineEdit>(*window, QStringLiteral("附加参数编辑框"));

    // The answers are used in order: No to the question whether to use the options, then OK to the
    // note that they were not used.
    services.answerNextBox(kAnswerNo);
    services.answerNextBox(kAnswerOk);
    ASSERT_TRUE(window->fileMenu().OpenDeviceFile(job(QStringLiteral("options.avrp"))));
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].style, kStyleWarningYesNo);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("-V -l /tmp/avrdude.txt")));
    EXPECT_TRUE(services.messages[1].text.contains(QStringLiteral("没有使用")));
    // After No, the options must be absent from the session and from the box alike.
    EXPECT_EQ(window->session().programmer().extraOptions, QString());
    EXPECT_EQ(options->text(), QString());
    // The job in the window has no further options while its file has them, so the two differ.
    EXPECT_TRUE(window->isWindowModified());

    services.messages.clear();
    services.answerNextBox(kAnswerNo);  // the unsaved question: the job differs from its file
    // Yes to the options themselves. No note follows this time, so there are two boxes in all.
    services.answerNextBox(kAnswerYes);
    ASSERT_TRUE(window->fileMenu().OpenDeviceFile(job(QStringLiteral("options.avrp"))));
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(window->session().programmer().extraOptions,
              QStringLiteral("-V -l /tmp/avrdude.txt"));
    EXPECT_EQ(options->text(), QStringLiteral("-V -l /tmp/avrdude.txt"));
    // Accepted options are also stored in the settings file, where the next start can find them.
    EXPECT_EQ(SettingsFile(folder.path())
                  .ReadSetting(QStringLiteral("编程器接口"), QStringLiteral("附加参数")),
              QStringLiteral("-V -l /tmp/avrdude.txt"));
    EXPECT_FALSE(window->isWindowModified());
}

// Spoils a good device file in five ways. Each must be refused with a fitting reason and leave the
// window, the log, the settings and the title as they were.
TEST_F(FileMenu, ABrokenOrHostileFileChangesNothingAndSaysWhatIsWrong) {
    start();
    setUpAndSaveAJob();
    const QByteArray good = folder.read(QStringLiteral("jobs/board.avrp"));
    // With an empty file the replacements below would change nothing, so this is checked first.
    ASSERT_FALSE(good.isEmpty());
    QByteArray tampered = good;
    // Exchanges a whole data record for another well-formed one that differs in one byte, so the
    // HEX text still reads and the stored digest is what gives it away.
    tampered.replace(HexData(0x10, {1, 2, 3}), HexData(0x10, {1, 2, 4}));
    QByteArray newer = good;
    newer.replace("\"version\": 1", "\"version\": 7");
    QByteArray missing = good;
    missing.replace("\"programmer\"", "\"programmist\"");
    // Each row holds a name for the failure output, the file's content and a piece of text the
    // message must contain.
    const struct {
        const char* label;
        QByteArray content;
        const char* says;
    } cases[] = {
        {"tampered image", tampered, "SHA-256"},
        {"truncated", good.left(good.size() - 40), "JSON"},
        {"binary", QByteArray("\x89PNG\r\n\x1A\n\0\0", 10), "UTF-8"},
        {"newer version", newer, "格式版本是 7"},
        {"missing member", missing, "缺少 programmer"},
    };
    // Restarts so that no device file is open. The title is then the bare caption, and a file
    // opened by mistake would show in it.
    window.reset();
    start();
    // The snapshot, the log and the raw settings bytes are taken once and compared after each bad
    // file.
    const QStringList before = shown();
    const QString log = window->log().text();
    const QByteArray settings = folder.read(QStringLiteral("program.ini"));
    for (const auto& c : cases) {
        folder.write(QStringLiteral("jobs/bad.avrp"), c.content);
        // The error box opens inside OpenDeviceFile, so its answer is queued before the call.
        services.answerNextBox(kAnswerOk);
        EXPECT_FALSE(window->fileMenu().OpenDeviceFile(job(QStringLiteral("bad.avrp")))) << c.label;
        ASSERT_EQ(services.messages.size(), 1u) << c.label;
        EXPECT_EQ(services.messages[0].title, QStringLiteral("器件文件出错"));
        EXPECT_EQ(services.messages[0].style, kStyleErrorOk);
        EXPECT_TRUE(services.messages[0].text.contains(job(QStringLiteral("bad.avrp"))));
        EXPECT_TRUE(services.messages[0].text.contains(QString::fromUtf8(c.says)))
            << c.label << ": " << services.messages[0].text.toStdString();
        // Cleared for each case, so that the count of one box holds in the next round as well.
        services.messages.clear();
        EXPECT_EQ(shown(), before) << c.label;
        EXPECT_EQ(window->log().text(), log) << c.label;
        EXPECT_EQ(folder.read(QStringLiteral("program.ini")), settings) << c.label;
        EXPECT_EQ(title(), kCaption) << c.label;
    }
}

// The mark follows a comparison with the saved job, not the mere fact that something was clicked.
TEST_F(FileMenu, ChangesAreMarkedInTheTitleAndUndoingThemClearsTheMark) {
    start();
    EXPECT_EQ(title(), kCaption);
    setUpAndSaveAJob();
    setTicked("检查片空选择框", true);
    EXPECT_TRUE(window->isWindowModified());
    // Setting the box back makes the job equal to its file again, and the mark goes without a
    // save.
    setTicked("检查片空选择框", false);
    EXPECT_FALSE(window->isWindowModified());
    pick("编程器速度组合框", QStringLiteral("9600"));
    EXPECT_TRUE(window->isWindowModified());
    // The job already has a file name, so this saves in place without a dialog and clears the
    // mark.
    trigger("保存器件文件");
    expectNoBoxes();
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(folder.read(QStringLiteral("jobs/board.avrp")).contains("\"speed\": \"9600\""));
    // A new image changes the job too.
    load("载入FALSH按钮", image(QStringLiteral("other.hex"), HexData(0, {1}) + "\n" + kHexEnd));
    EXPECT_TRUE(window->isWindowModified());
}

// Covers the answers Cancel and No, then closing while no device file is open.
TEST_F(FileMenu, CloseAsksAboutUnsavedChangesThenUnloadsBothImages) {
    start();
    setUpAndSaveAJob();
    setTicked("检查片空选择框", true);
    // Taken after the change, so that Cancel can be shown to keep the unsaved tick as well.
    const QStringList changed = shown();

    services.answerNextBox(kAnswerCancelOfThree);
    trigger("关闭");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].style, kStyleWarningYesNoCancel);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("board.avrp")));
    EXPECT_EQ(shown(), changed) << "cancelled";
    services.messages.clear();

    // No closes without saving. The images, paths, title and mark are reset, while the file keeps
    // its old content.
    services.answerNextBox(kAnswerNo);
    trigger("关闭");
    EXPECT_EQ(services.messages.size(), 1u);
    for (const char* box : {"FALSH已用空间", "EEPROM已用空间"}) EXPECT_EQ(text(box), "0") << box;
    EXPECT_EQ(text("FALSH校验和"), QStringLiteral("0x0"));
    EXPECT_EQ(text("FALSH文件路径组合框"), QString());
    EXPECT_EQ(title(), kCaption);
    EXPECT_FALSE(window->isWindowModified());
    // The tick made after the save must not have reached the file.
    EXPECT_FALSE(folder.read(QStringLiteral("jobs/board.avrp")).contains("\"blankCheck\": true"))
        << "not saved";

    // Without a device file nothing is asked.
    services.messages.clear();
    // An image without a device file is unloaded without a question, since there is no saved job
    // it could differ from.
    load("载入FALSH按钮", image(QStringLiteral("blink.hex"), kFlashImage));
    trigger("关闭");
    expectNoBoxes();
    EXPECT_EQ(text("FALSH已用空间"), QStringLiteral("0"));
}

// The question comes up between two device files. Cancel keeps the first one open with its
// changes; Yes saves it before the second opens.
TEST_F(FileMenu, OpeningAnotherFileAsksFirstAndYesSavesTheChanges) {
    start();
    setUpAndSaveAJob();
    // The copy is made before the next tick, so second.avrp holds the job without it.
    ASSERT_TRUE(QFile::copy(job(QStringLiteral("board.avrp")), job(QStringLiteral("second.avrp"))));
    setTicked("检查片空选择框", true);

    services.chooseFile(job(QStringLiteral("second.avrp")));
    services.answerNextBox(kAnswerCancelOfThree);
    trigger("打开器件文件");
    EXPECT_EQ(title(), kCaption + QStringLiteral(" board.avrp[*]"));
    EXPECT_TRUE(window->isWindowModified());

    services.chooseFile(job(QStringLiteral("second.avrp")));
    // Yes must write the tick into board.avrp, the file being left, and not into the one being
    // opened.
    services.answerNextBox(kAnswerYes);
    trigger("打开器件文件");
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_TRUE(folder.read(QStringLiteral("jobs/board.avrp")).contains("\"blankCheck\": true"));
    EXPECT_EQ(title(), kCaption + QStringLiteral(" second.avrp[*]"));
    // The box shows the state held in second.avrp, not the one just saved to the other file.
    EXPECT_FALSE(ticked("检查片空选择框"));
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(FileMenu, ClosingTheWindowWithUnsavedChangesAsksOnceAndCancelKeepsItOpen) {
    start();
    // Shown so that close() acts on a visible window and isVisible() can tell whether it stayed
    // open.
    window->show();
    setUpAndSaveAJob();
    window->close();
    EXPECT_EQ(services.endCount, 1) << "nothing unsaved: no question";
    expectNoBoxes();

    // The counter is set back, so that the checks below count the second window's ending alone.
    services.endCount = 0;
    start();
    window->show();
    ASSERT_TRUE(window->fileMenu().OpenDeviceFile(job(QStringLiteral("board.avrp"))));
    setTicked("检查片空选择框", true);
    // Cancel has to stop the close: the window stays visible and the end of the program is not
    // announced.
    services.answerNextBox(kAnswerCancelOfThree);
    window->close();
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(services.endCount, 0);

    services.answerNextBox(kAnswerNo);
    // The menu entry asks the same question once. One box from the cancelled close and one from
    // here make two.
    trigger("退出");
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(services.endCount, 1);
}

// The first save of a job without a name behaves like a save under a new name; once it has one, it
// is saved there directly.
TEST_F(FileMenu, SaveWithoutAFileNameAsksForOneAndCancellingWritesNothing) {
    start();
    services.cancelDialog();
    trigger("保存器件文件");
    ASSERT_EQ(services.dialogs.size(), 1u);
    EXPECT_EQ(services.dialogs[0].kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(services.dialogs[0].filters, QStringList{QStringLiteral("器件文件(*.avrp)")});
    EXPECT_EQ(services.dialogs[0].defaultSuffix, QStringLiteral("avrp"));
    // An empty folder shows that a cancelled dialog leaves no file behind, not even a partial one.
    EXPECT_TRUE(QDir(folder.file(QStringLiteral("jobs"))).isEmpty());
    EXPECT_EQ(title(), kCaption);

    services.chooseFile(job(QStringLiteral("first.avrp")));
    trigger("保存器件文件");
    EXPECT_TRUE(QFileInfo::exists(job(QStringLiteral("first.avrp"))));
    EXPECT_EQ(title(), kCaption + QStringLiteral(" first.avrp[*]"));
    // Saved again in place, without a dialog.
    trigger("保存器件文件");
    // The cancelled dialog and the one that gave the name make two; the last save added none.
    EXPECT_EQ(services.dialogs.size(), 2u);
    expectNoBoxes();
}

// A save under a new name that fails must not change which file the job belongs to, nor clear its
// mark.
TEST_F(FileMenu, AFailedSaveSaysWhatFailedAndKeepsTheOldFile) {
    start();
    setUpAndSaveAJob();
    // The old file's bytes are kept for comparison, since the tick that follows must not get into
    // it.
    const QByteArray old = folder.read(QStringLiteral("jobs/board.avrp"));
    setTicked("检查片空选择框", true);
    // Where no file can be made: a folder in the way of the name.
    const QString blocked = job(QStringLiteral("blocked.avrp"));
    // A folder already bears the chosen name, so no file can be created under it.
    ASSERT_TRUE(QDir().mkpath(blocked));
    services.chooseFile(blocked);
    services.answerNextBox(kAnswerOk);
    trigger("另存器件文件为");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(blocked))
        << services.messages[0].text.toStdString();
    // The title still names the old file: the new name is taken over just when the save has
    // worked.
    EXPECT_EQ(title(), kCaption + QStringLiteral(" board.avrp[*]"));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(folder.read(QStringLiteral("jobs/board.avrp")), old);
}

// With a device file open, a reload reads the job from disk again; without one it reads the loaded
// images again.
TEST_F(FileMenu, ReloadTakesTheDeviceFileFromDiskOrWithoutOneBothImages) {
    start();
    setUpAndSaveAJob();
    setTicked("检查片空选择框", true);
    // A reload would lose the tick, so it is confirmed first. No keeps the tick, Yes brings back
    // the file's state.
    services.answerNextBox(kAnswerNo);
    trigger("重新加载文件");
    EXPECT_EQ(services.messages.back().style, kStyleWarningYesNo);
    EXPECT_TRUE(ticked("检查片空选择框")) << "kept";
    services.answerNextBox(kAnswerYes);
    trigger("重新加载文件");
    EXPECT_FALSE(ticked("检查片空选择框"));
    EXPECT_FALSE(window->isWindowModified());

    services.answerNextBox(kAnswerNo);
    trigger("关闭");
    services.messages.clear();
    const QString flash = image(QStringLiteral("mine.hex"), kFlashImage);
    load("载入FALSH按钮", flash);
    // Writes other content to the path already loaded: two bytes in place of 19. The returned path
    // is the same and is not needed.
    image(QStringLiteral("mine.hex"), HexData(0, {1, 2}) + "\n" + kHexEnd + "\n");
    trigger("重新加载文件");
    expectNoBoxes();
    // 2 shows that the file was read from disk again rather than taken from the image in memory.
    EXPECT_EQ(text("FALSH已用空间"), QStringLiteral("2"));
    EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("重载FALSH文件......完成！\r\n")));
}

// Saves each slot's image under a new name and reads it back. Without an image there is a message
// in place of the dialog.
TEST_F(FileMenu, SaveImageAsWritesTheSlotsImageAsIntelHex) {
    start();
    services.answerNextBox(kAnswerOk);
    trigger("另存程序(FALSH)文件为");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("没有可另存的FALSH图像：请先载入文件或从芯片读取。"));
    // The missing image is noticed before a file name is asked for.
    EXPECT_TRUE(services.dialogs.empty());
    services.messages.clear();

    load("载入FALSH按钮", image(QStringLiteral("blink.hex"), kFlashImage));
    load("载入EEPROM按钮", image(QStringLiteral("blink.eep"), kEepromImage));
    // Each row gives the entry, which is also the dialog's title, the target's name, the filters
    // offered, the text loaded and the size of the memory it is read back into.
    const struct {
        const char* entry;
        const char* target;
        QStringList filters;
        QByteArray source;
        qint64 memory;
    } cases[] = {
        {"另存程序(FALSH)文件为", "flash copy.hex", {"hex文件(*.hex)"}, kFlashImage, 32768},
        {"另存数据(EEPROM)文件为",
         "eeprom copy.eep",
         {"eep文件(*.eep)", "hex文件(*.hex)"},
         kEepromImage,
         1024},
    };
    for (const auto& c : cases) {
        const QString target = folder.file(QString::fromUtf8(c.target));
        services.chooseFile(target);
        trigger(c.entry);
        EXPECT_EQ(services.dialogs.back().kind, FileDialogRequest::Kind::Save) << c.entry;
        EXPECT_EQ(services.dialogs.back().title, QString::fromUtf8(c.entry));
        EXPECT_EQ(services.dialogs.back().filters, c.filters);
        // Images are compared, not texts, so the way the writer splits records or ends lines does
        // not matter.
        const HexReadResult written = ReadIntelHexFile(target, c.memory);
        ASSERT_TRUE(written.ok()) << c.entry << ": " << written.message().toStdString();
        EXPECT_EQ(written.image, ReadIntelHex(c.source, c.memory).image) << c.entry;
    }
    expectNoBoxes();
}

TEST_F(FileMenu, TheLoadEntriesAreTheSlotsLoadButtons) {
    start();
    services.chooseFile(image(QStringLiteral("blink.hex"), kFlashImage));
    trigger("打开程序(FALSH)文件");
    services.chooseFile(image(QStringLiteral("blink.eep"), kEepromImage));
    trigger("打开数据(EEPROM)文件");
    // Both entries open the slots' own file dialogs, as their titles show, and the chosen files
    // land in the matching slot.
    ASSERT_EQ(services.dialogs.size(), 2u);
    EXPECT_EQ(services.dialogs[0].title, QStringLiteral("请选择FLASH文件"));
    EXPECT_EQ(services.dialogs[1].title, QStringLiteral("请选择EEPROM文件"));
    EXPECT_EQ(text("FALSH已用空间"), QStringLiteral("19"));
    EXPECT_EQ(text("EEPROM已用空间"), QStringLiteral("2"));
    expectNoBoxes();
}

// The other copy is recorded by the fake services and not really started.
TEST_F(FileMenu, NewWindowStartsAnotherCopyOfTheProgramAndSaysWhenItCannot) {
    start();
    trigger("创建窗口");
    ASSERT_EQ(services.startedCopies.size(), 1u);
    // The copy gets no arguments, so it does not open the current job.
    EXPECT_TRUE(services.startedCopies[0].isEmpty());
    expectNoBoxes();
    // Makes the next start fail, to see that the user is told.
    services.startCopySucceeds = false;
    services.answerNextBox(kAnswerOk);
    trigger("创建窗口");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.startsWith(QStringLiteral("不能启动程序的另一个副本")));
}

// The entry follows the state of the exit button: with the button disabled, the same entry leaves
// the window open.
TEST_F(FileMenu, ExitIsTheExitButtonAndDoesNothingWhileItIsLocked) {
    start();
    window->show();
    control<QPushButton>(*window, QStringLiteral("退出按钮"))->setEnabled(false);
    trigger("退出");
    EXPECT_TRUE(window->isVisible());
    control<QPushButton>(*window, QStringLiteral("退出按钮"))->setEnabled(true);
    trigger("退出");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(services.endCount, 1);
}

// Checks the order, the numbering and the escaping of the recent files, that they outlast a
// restart and that a file which is gone drops out.
TEST_F(FileMenu, RecentDeviceFilesStandBeforeExitAndOpenAgainAfterARestart) {
    start();
    // The menu without recent files serves as the base from which the expected lists are built.
    const QStringList plain = entries();
    setUpAndSaveAJob();
    // An & in a menu text marks a mnemonic, so the file name's own & has to appear doubled in the
    // entry.
    services.chooseFile(job(QStringLiteral("copy & paste.avrp")));
    trigger("另存器件文件为");
    QStringList expected = plain;
    // Inserting at size() - 1 puts the text just before the last entry. The list grows each time,
    // so the next insert lands behind this one: newest file, older file, separator.
    expected.insert(expected.size() - 1, QStringLiteral("&1 copy && paste.avrp"));
    expected.insert(expected.size() - 1, QStringLiteral("&2 board.avrp"));
    expected.insert(expected.size() - 1, QString());
    EXPECT_EQ(entries(), expected);

    window.reset();
    start();
    EXPECT_EQ(entries(), expected);
    // The list itself keeps the plain paths, newest first; numbers and doubled & belong to the
    // menu texts alone.
    EXPECT_EQ(
        window->fileMenu().recentFiles(),
        (QStringList{job(QStringLiteral("copy & paste.avrp")), job(QStringLiteral("board.avrp"))}));
    // Opening the second entry moves it to the front, so board.avrp is numbered 1 afterwards.
    trigger("&2 board.avrp");
    EXPECT_EQ(title(), kCaption + QStringLiteral(" board.avrp[*]"));
    // plain.size() - 1 is the position of the last entry in the plain menu, which is where the
    // recent files now begin.
    EXPECT_EQ(entries().value(plain.size() - 1), QStringLiteral("&1 board.avrp"));

    // One that is gone says so and leaves the list.
    ASSERT_TRUE(QFile::remove(job(QStringLiteral("copy & paste.avrp"))));
    services.answerNextBox(kAnswerOk);
    // The file is now second in the list, after board.avrp was moved up, and it has been deleted
    // from the disk.
    trigger("&2 copy && paste.avrp");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("文件不存在")));
    EXPECT_EQ(window->fileMenu().recentFiles(), QStringList{job(QStringLiteral("board.avrp"))});
    // One remaining file and the separator make two entries more than the plain menu.
    EXPECT_EQ(entries().size(), plain.size() + 2);
}

// Passes a device file, an EEPROM image and a file of an unknown kind together, then checks the
// choice by suffix alone.
TEST_F(FileMenu, FilesFromOutsideOpenOrLoadByTheirSuffix) {
    start();
    setUpAndSaveAJob();
    window.reset();
    start();
    // The suffix is in capitals, so this also shows that letter case does not matter.
    const QString eeprom =
        image(QStringLiteral("other.EEP"), HexData(0, {1, 2, 3}) + "\n" + kHexEnd);
    services.answerNextBox(kAnswerOk);
    // The device file brings an EEPROM image of its own, and the one named after it replaces that
    // image, hence three bytes and a changed job.
    window->fileMenu().OpenFiles(
        {job(QStringLiteral("board.avrp")), eeprom, folder.file(QStringLiteral("notes.txt"))});
    EXPECT_EQ(title(), kCaption + QStringLiteral(" board.avrp[*]"));
    EXPECT_EQ(text("EEPROM已用空间"), QStringLiteral("3"));
    EXPECT_EQ(text("EEPROM文件路径组合框"), eeprom);
    EXPECT_TRUE(window->isWindowModified()) << "another EEPROM image than the file's";
    // The one box is about notes.txt; a file that cannot be opened does not stop the others.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("notes.txt")));

    // Pairs of path and expected kind. The last one, avrp, has no dot and therefore no suffix, so
    // it is unknown.
    const struct {
        const char* path;
        OutsideFile kind;
    } kinds[] = {{"a.avrp", OutsideFile::DeviceFile}, {"b.HEX", OutsideFile::FlashImage},
                 {"c.a90", OutsideFile::FlashImage},  {"d.bin", OutsideFile::FlashImage},
                 {"e.eep", OutsideFile::EepromImage}, {"f.txt", OutsideFile::Unknown},
                 {"avrp", OutsideFile::Unknown}};
    for (const auto& k : kinds)
        EXPECT_EQ(KindOfOutsideFile(QString::fromUtf8(k.path)), k.kind) << k.path;
}

// A drop as the window system delivers one: enter, then drop, with the files as URLs; true
// when the target took it as the drag's source sees it.
bool Drop(QWidget& target, const QMimeData& data) {
    // An accepted event whose action is IgnoreAction still means that nothing was taken, so both
    // are checked.
    const auto taken = [](const QDropEvent& event) {
        return event.isAccepted() && event.dropAction() != Qt::IgnoreAction;
    };
    // The event refers to data without owning it, so the caller must keep data alive during the
    // call.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    // A target that refuses the enter event is not sent a drop, as with a real drag.
    if (!taken(enter)) return false;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    return taken(drop);
}

// The caller owns the returned object; the tests put it into a unique_ptr.
QMimeData* Files(const QStringList& paths) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    // Files travel in a drag as file URLs, so the local paths are converted.
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// What a drop does depends on where it lands: on the window the suffix decides, on a path box the
// box's own slot does.
TEST_F(FileMenu, DroppedFilesOpenOnTheWindowAndLoadIntoThePathBoxTheyAreDroppedOn) {
    start();
    setUpAndSaveAJob();
    window.reset();
    start();
    std::unique_ptr<QMimeData> deviceFile(Files({job(QStringLiteral("board.avrp"))}));
    ASSERT_TRUE(Drop(*window, *deviceFile));
    // Drop() returns before the file has necessarily been opened, so the test runs the event loop
    // until the title shows it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return title().contains(QStringLiteral("board.avrp")); }));

    // A .hex dropped on the EEPROM path box is an EEPROM image.
    const QString hex =
        image(QStringLiteral("data.hex"), HexData(0, {7, 7, 7, 7}) + "\n" + kHexEnd);
    std::unique_ptr<QMimeData> dropped(Files({hex}));
    QLineEdit* eepromEdit =
        control<QComboBox>(*window, QStringLiteral("EEPROM文件路径组合框"))->lineEdit();
    // The drop goes to the line edit inside the combo box, the widget that lies under the pointer
    // there.
    ASSERT_TRUE(Drop(*eepromEdit, *dropped));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text("EEPROM已用空间") == QStringLiteral("4"); }));
    // The FLASH keeps the 19 bytes from board.avrp, so the .hex suffix did not send the file to
    // the FLASH slot.
    EXPECT_EQ(text("FALSH已用空间"), QStringLiteral("19"));

    // Text, and files the program does not open, are not taken.
    QMimeData words;
    words.setText(QStringLiteral("hello"));
    EXPECT_FALSE(Drop(*window, words));
    std::unique_ptr<QMimeData> unknown(Files({folder.file(QStringLiteral("notes.txt"))}));
    EXPECT_FALSE(Drop(*window, *unknown));
    // A path box stands for one file, so two at once are refused even though each alone would be
    // taken.
    std::unique_ptr<QMimeData> two(Files({hex, hex}));
    EXPECT_FALSE(Drop(*eepromEdit, *two));
    EXPECT_FALSE(Drop(*eepromEdit, *unknown));
    QCoreApplication::processEvents();  // where a drop taken after all would load
    EXPECT_EQ(text("FALSH已用空间"), QStringLiteral("19"));
    // The box still names the file from the accepted drop, so none of the refused ones changed it.
    EXPECT_EQ(text("EEPROM文件路径组合框"), hex);
    expectNoBoxes();
}

}  // namespace
}  // namespace avrpilot
