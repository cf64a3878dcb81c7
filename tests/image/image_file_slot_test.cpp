/*
 * Drives the image slots of the main window through its controls, with FakeRuntimeServices
 * standing in for dialogs and message boxes and a run folder holding program.ini, the working copy
 * and the image files. The ImageSlot tests run once for FLASH and once for EEPROM, with SlotNames
 * supplying the names, texts and chip field that differ. A typical test prepares files, calls
 * start, loads an image by dialog, list or typed path, then compares the log, the boxes, the
 * stored history, the working copy and the buffer. Settings the window is to show must be written
 * before start, and a dialog's answer must be given before the click that opens it.
 */
#include "image/image_file_slot.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <string_view>

#include "app/main_window.h"
#include "session/raw_binary.h"
#include "session/slot_buffer.h"
#include "settings/settings_file.h"
#include "tests/image/hex_records.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/run_folder.h"
#include "tests/support/small_file_system.h"

namespace avrpilot {
namespace {

using test::control;
using test::HexData;
using test::HexRecord;
using test::kHexEnd;

// The names and texts that tell one slot from the other, as a user sees them.
struct SlotNames {
    const char* label;
    // Controls are looked up by these names and texts compared character by character, so the
    // spelling has to stay equal to that of the window, program.ini and the messages, as with
    // FALSH and Falsh.hex.
    QString pathBox, loadButton, reloadButton, workingCopy, historyKey, typeKey, openLine,
        reloadLine, missing, copyFailed, checkFailed, dialogTitle, usedBox, checksumBox, totalBox,
        bar;
    QStringList filters;
    // Points to the ChipChoice member that holds this memory's size, so one test can set it for
    // either slot with c.*names().total.
    qint32 ChipChoice::*total;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the bytes of the struct instead of the label.
void PrintTo(const SlotNames& names, std::ostream* out) { *out << names.label; }

SlotNames FlashNames() {
    return {"FLASH",
            "FALSH文件路径组合框",
            "载入FALSH按钮",
            "重载FALSH按钮",
            "Falsh.hex",
            "FALSH文件路径",
            "FALSH文件类型",
            "打开FALSH文件......",
            "重载FALSH文件......",
            "FALSH文件不存在!",
            "打开FALSH文件时，文件不能成功复制到!",
            "FALSH文件出错!",
            "请选择FLASH文件",
            "FALSH已用空间",
            "FALSH校验和",
            "FALSH共计空间",
            "FALSH进度条",
            {"hex文件(*.hex)", "a90文件(*.a90)", "bin文件(*.bin)"},
            &ChipChoice::flashSize};
}

SlotNames EepromNames() {
    return {"EEPROM",
            "EEPROM文件路径组合框",
            "载入EEPROM按钮",
            "重载EEPROM按钮",
            "EEPROM.hex",
            "EEPROM文件路径",
            "EEPROM件类型",
            "打开EEPROM文件......",
            "重载EEPROM文件......",
            "EEPROM文件不存在!",
            "打开EEPROM文件时，文件不能成功复制到!",
            "EEPROM文件出错!",
            "请选择EEPROM文件",
            "EEPROM已用空间",
            "EEPROM校验和",
            "EEPROM共计空间",
            "EEPROM进度条",
            {"eep文件(*.eep)", "hex文件(*.hex)", "bin文件(*.bin)"},
            &ChipChoice::eepromSize};
}

// Ends at 0x110 and sums to 136, so a successful load shows 272 bytes used, the checksum 0x88 and,
// on a chip of 8192 bytes, a bar at 3.
const QByteArray kGoodImage =
    HexData(0x100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) + "\r\n" + kHexEnd +
    "\r\n";

class ImageSlot : public ::testing::TestWithParam<SlotNames> {
protected:
    // The catalog is installed here because start builds the MainWindow on this folder, and a test
    // may still add settings or a working copy between the two.
    ImageSlot() {
        folder.installCatalog(test::FixtureCatalogSql());
        QDir().mkpath(folder.file(QStringLiteral("images")));
    }

    // May be called again in a loop over cases. The new window is built first and the assignment
    // then destroys the old one, so pointers to controls must be fetched anew after each call.
    MainWindow& start() {
        window = std::make_unique<MainWindow>(services, folder.path());
        // Both memories get the same size, so the expected numbers hold for either slot.
        window->session().EditChip([&](ChipChoice& c) { c.flashSize = 8192; });
        window->session().EditChip([&](ChipChoice& c) { c.eepromSize = 8192; });
        return *window;
    }
    // Writes the file each time it is called, also where a test only wants the path again, so a
    // later call with the default content replaces what the file held.
    QString image(const QString& name, const QByteArray& content = kGoodImage) {
        folder.write(QStringLiteral("images/") + name, content);
        return folder.file(QStringLiteral("images/") + name);
    }
    QComboBox* pathBox() { return control<QComboBox>(*window, names().pathBox); }
    QStringList entries() {
        QStringList texts;
        for (int i = 0; i < pathBox()->count(); ++i) texts << pathBox()->itemText(i);
        return texts;
    }
    // Reads through a SettingsFile of its own instead of the window's, so it shows what has
    // reached program.ini. Keys run from historyKey with 0 to historyKey with 9, and an entry that
    // is not stored counts as an empty text.
    QStringList storedHistory() {
        SettingsFile settings(folder.path());
        QStringList texts;
        for (int n = 0; n < 10; ++n) {
            texts << settings.ReadSetting(QStringLiteral("文件"),
                                          names().historyKey + QString::number(n));
        }
        return texts;
    }
    QString stored(const QString& key) {
        return SettingsFile(folder.path()).ReadSetting(QStringLiteral("文件"), key);
    }
    // The answer is handed over before the click, because the dialog is asked for and the load is
    // finished by the time click returns.
    void loadThroughDialog(const QString& path) {
        services.chooseFile(path);
        control<QPushButton>(*window, names().loadButton)->click();
    }
    void pick(int index) {
        pathBox()->setCurrentIndex(index);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the signal is sent by hand to stand for the pick.
        emit pathBox()->activated(index);
    }
    void reload() { control<QPushButton>(*window, names().reloadButton)->click(); }
    QString text(const QString& box) { return control<QLineEdit>(*window, box)->text(); }
    // A log entry is the opening line followed on the same line by its outcome, 完成 here or 失败 in
    // failed, and then the line end.
    QString done(const QString& line) { return line + QStringLiteral("完成！\r\n"); }
    QString failed(const QString& line) { return line + QStringLiteral("失败！\r\n"); }
    const SlotNames& names() { return GetParam(); }
    QString workingCopy() { return folder.file(names().workingCopy); }
    // A slot of the test's own over the window's controls, its path box showing path; its
    // ReadyForWrite is what the writes ask.
    ImageFileSlot& slotShowing(const QString& path) {
        slot = window->MakeImageSlot(std::string_view(names().label) == "FLASH"
                                         ? ImageFileSlot::Flash()
                                         : ImageFileSlot::Eeprom());
        pathBox()->insertItem(0, path);
        pathBox()->setCurrentIndex(0);
        return *slot;
    }

    test::RunFolder folder;
    test::FakeRuntimeServices services;
    std::unique_ptr<MainWindow> window;
    // Declared after window and so destroyed before it, since the slot works on the window's
    // controls.
    std::unique_ptr<ImageFileSlot> slot;
};

// Follows one load through everything it touches: the dialog request, the log, the working copy,
// the four displays and the stored file type. An exact comparison of the log also shows that
// nothing from start-up is left in it.
TEST_P(ImageSlot, LoadButtonCopiesChecksAndShowsAGoodImage) {
    start();
    loadThroughDialog(image(QStringLiteral("good.hex")));

    ASSERT_EQ(services.dialogs.size(), 1u);
    const FileDialogRequest& dialog = services.dialogs[0];
    EXPECT_EQ(dialog.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(dialog.title, names().dialogTitle);
    EXPECT_EQ(dialog.filters, names().filters);
    EXPECT_EQ(dialog.initialFolder, QDir::toNativeSeparators(folder.path()))
        << "the top entry names no file yet";

    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(window->log().text(), done(names().openLine)) << "the log was emptied first";
    EXPECT_EQ(folder.read(names().workingCopy), kGoodImage);
    EXPECT_EQ(text(names().usedBox), QStringLiteral("272"));
    EXPECT_EQ(text(names().checksumBox), QStringLiteral("0x88"));
    EXPECT_EQ(text(names().totalBox), QStringLiteral("8192"));
    // 272 * 100 / 8192 is 3.3, cut to 3.
    EXPECT_EQ(control<QProgressBar>(*window, names().bar)->value(), 3);
    EXPECT_EQ(stored(names().typeKey), QStringLiteral("hex"));

    // The next dialog opens in the folder of the file now on top.
    services.cancelDialog();
    // The dialog is cancelled because only the folder it was asked to open in matters here.
    control<QPushButton>(*window, names().loadButton)->click();
    EXPECT_EQ(services.dialogs.back().initialFolder,
              QDir::toNativeSeparators(folder.file(QStringLiteral("images"))));
}

TEST_P(ImageSlot, HistoryKeepsTenEntriesInTheOrderOfTheLoadButtonRules) {
    QString ini = QStringLiteral("[文件]\n");
    QStringList tenFiles;
    for (int n = 0; n < 10; ++n) {
        // Names the files A.hex to J.hex, so entry 0 is A, entry 3 is D and entry 9 is J.
        tenFiles << image(QStringLiteral("%1.hex").arg(QChar(u'A' + n)));
        ini += names().historyKey + QString::number(n) + QLatin1Char('=') + tenFiles[n] +
               QLatin1Char('\n');
    }
    struct Case {
        const char* label;
        QString chosen;
        QStringList history;
        int selected;
    };
    const QString k = image(QStringLiteral("K.hex"));
    const QString lowerD = image(QStringLiteral("d.hex"));
    const Case cases[] = {
        {"a new file goes on top and pushes J out", k, QStringList{k} + tenFiles.mid(0, 9), 0},
        {"a file equal to entry D keeps its place", tenFiles[3], tenFiles, 3},
        {"a path differing only in letter case is new", lowerD,
         QStringList{lowerD} + tenFiles.mid(0, 9), 0},
    };
    for (const Case& c : cases) {
        // Puts the same ten entries back before each start, as the case before has changed the
        // stored history.
        folder.writeSettings(ini);
        services.messages.clear();
        start();
        loadThroughDialog(c.chosen);
        EXPECT_EQ(entries(), c.history) << c.label;
        EXPECT_EQ(pathBox()->currentIndex(), c.selected) << c.label;
        EXPECT_EQ(storedHistory(), c.history) << c.label;
        EXPECT_TRUE(services.messages.empty()) << c.label;
    }
}

TEST_P(ImageSlot, FirstRunPutsTheFileAboveNineEmptyEntries) {
    start();
    const QString file = image(QStringLiteral("first.hex"));
    loadThroughDialog(file);
    // The list has ten entries from the start, empty ones included, so the file pushes one empty
    // entry out and nine remain.
    EXPECT_EQ(entries(), QStringList{file} + QStringList(9, QString()));
    EXPECT_EQ(storedHistory(), entries());
}

TEST_P(ImageSlot, CancellingTheDialogChangesNothing) {
    start();
    const QString logBefore = window->log().text();
    // Read after start, because start-up itself stores a setting in program.ini.
    const QByteArray settingsBefore = folder.read(QStringLiteral("program.ini"));
    services.cancelDialog();
    control<QPushButton>(*window, names().loadButton)->click();
    EXPECT_EQ(window->log().text(), logBefore);
    EXPECT_EQ(entries(), QStringList(10, QString()));
    EXPECT_EQ(folder.read(QStringLiteral("program.ini")), settingsBefore);
    EXPECT_FALSE(folder.exists(names().workingCopy));
    EXPECT_TRUE(services.messages.empty());
}

TEST_P(ImageSlot, PickingAnEntryLoadsItWithoutEmptyingTheLog) {
    // Written before start, since the window fills its list from program.ini. Entry 0 stays empty,
    // which puts the file at index 1.
    folder.writeSettings(QStringLiteral("[文件]\n") + names().historyKey + QStringLiteral("1=") +
                         image(QStringLiteral("second.hex")) + QLatin1Char('\n'));
    start();
    const QString logBefore = window->log().text();
    pick(1);
    // The log before the pick is part of the expected text: a pick appends to the log, where the
    // load button empties it first.
    EXPECT_EQ(window->log().text(), logBefore + done(names().openLine));
    EXPECT_EQ(folder.read(names().workingCopy), kGoodImage);
}

TEST_P(ImageSlot, APathTypedAndConfirmedWithEnterLoadsAndIsStoredOnTop) {
    start();
    loadThroughDialog(image(QStringLiteral("first.hex")));
    const QString typed = image(QStringLiteral("typed.hex"));
    // Confirming a typed path appends to the log as well, so it is emptied here to make the
    // comparisons below exact.
    window->context().log.Clear();
    QLineEdit* edit = pathBox()->lineEdit();
    // Selects the old path, so that the first key typed replaces it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);

    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(window->log().text(), done(names().openLine));
    EXPECT_EQ(folder.read(names().workingCopy), kGoodImage);
    // An editable QComboBox can insert a text confirmed with Enter on its own. Ten entries with
    // the typed path once on top show that it does not come in twice.
    EXPECT_EQ(entries().size(), 10);
    EXPECT_EQ(entries().mid(0, 2), (QStringList{typed, image(QStringLiteral("first.hex"))}));
    EXPECT_EQ(pathBox()->currentIndex(), 0);
    EXPECT_EQ(storedHistory().mid(0, 2), entries().mid(0, 2));

    // Entering a path already in the history keeps its place, as choosing it does; each Enter
    // loads once.
    edit->selectAll();
    QTest::keyClicks(edit, image(QStringLiteral("first.hex")));
    // The keypad's Enter is a key code of its own in Qt, so both keys are tried.
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(entries().mid(0, 2), (QStringList{typed, image(QStringLiteral("first.hex"))}));
    EXPECT_EQ(pathBox()->currentIndex(), 1);
    // One line for each of the two confirmed paths; a load started twice by one Enter would add a
    // third.
    EXPECT_EQ(window->log().text(), done(names().openLine) + done(names().openLine));
}

TEST_P(ImageSlot, AMissingFileFailsAndKeepsTheWorkingCopyAndHistory) {
    folder.writeSettings(QStringLiteral("[文件]\n") + names().historyKey + QStringLiteral("1=") +
                         image(QStringLiteral("gone.hex")) + QLatin1Char('\n'));
    folder.write(names().workingCopy, "previous copy");
    start();
    const QByteArray iniBefore = folder.read(QStringLiteral("program.ini"));
    const QString logBefore = window->log().text();

    services.tolerateBox(QStringLiteral("文件出错"), names().missing);
    pick(0);  // an empty entry
    // Removed only after start, so the entry is in the list while its file is gone. The reload
    // afterwards works on the entry just picked and fails for the same reason.
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("images/gone.hex"))));
    pick(1);
    reload();

    ASSERT_EQ(services.messages.size(), 3u);
    for (const test::ShownMessage& m : services.messages) {
        EXPECT_EQ(m.text, names().missing);
        EXPECT_EQ(m.title, QStringLiteral("文件出错"));
        EXPECT_EQ(m.style, kStyleErrorOk);
    }
    // Each attempt writes its own failed line, the two picks with the opening text and the reload
    // with the reload text.
    EXPECT_EQ(window->log().text(), logBefore + failed(names().openLine) +
                                        failed(names().openLine) + failed(names().reloadLine));
    // The failure comes before the copy is begun and before the history is saved, so neither file
    // may have changed.
    EXPECT_EQ(folder.read(names().workingCopy), "previous copy");
    EXPECT_EQ(folder.read(QStringLiteral("program.ini")), iniBefore);
    EXPECT_EQ(text(names().usedBox), QStringLiteral("0"));
}

TEST_P(ImageSlot, AFailedCheckShowsItsMessageLineSavesTheHistoryAndLeavesNoWorkingCopy) {
    struct Case {
        const char* label;
        const char* name;
        QByteArray content;
        const char* line;
        const char* type;
    };
    const Case cases[] = {
        {"a raw image larger than the chip", "big.bin", QByteArray(8193, '\x0c'),
         "要载入的文件太大了", "bin"},
        {"no end record", "open.a90", HexData(0, {1}) + "\r\n", "找不到文件结束标志", "a90"},
        {"too large", "big.eep", HexData(0x1FFF, {1, 2}) + "\r\n" + kHexEnd, "要载入的文件太大了",
         "eep"},
        {"a record without its colon", "skipped.hex",
         HexData(0, {1}) + "\r\nX" + HexData(0x30, {2}).mid(1) + "\r\n" + kHexEnd,
         "第2行记录不是以冒号开头", "hex"},
        {"the same file and statistics, another line", "skipped.hex",
         HexData(0, {1}) + "\r\n" + HexRecord(3, 0, {0, 0, 0, 0}) + "\r\nX" +
             HexData(0x30, {2}).mid(1) + "\r\n" + kHexEnd,
         "第3行记录不是以冒号开头", "hex"},
    };
    start();
    for (const Case& c : cases) {
        services.messages.clear();
        services.tolerateBox(
            QStringLiteral("文件出错"),
            names().checkFailed + QStringLiteral("\r\n") + QString::fromUtf8(c.line));
        const QString file = image(QString::fromLatin1(c.name), c.content);
        // A good copy is put there before each load, so its absence afterwards is the work of the
        // failed load and not of the case before.
        folder.write(names().workingCopy, kGoodImage);
        loadThroughDialog(file);
        ASSERT_EQ(services.messages.size(), 1u) << c.label;
        EXPECT_EQ(services.messages[0].text,
                  names().checkFailed + QStringLiteral("\r\n") + QString::fromUtf8(c.line))
            << c.label;
        EXPECT_EQ(services.messages[0].title, QStringLiteral("文件出错")) << c.label;
        EXPECT_EQ(services.messages[0].style, kStyleErrorOk) << c.label;
        EXPECT_EQ(window->log().text(), failed(names().openLine)) << c.label;
        EXPECT_FALSE(folder.exists(names().workingCopy))
            << c.label << ": nothing stale is left to be programmed";
        // Unlike a file that cannot be found, one that fails its check is still remembered, with
        // its extension as the type.
        EXPECT_EQ(storedHistory().value(0), file) << c.label;
        EXPECT_EQ(stored(names().typeKey), QString::fromLatin1(c.type)) << c.label;
    }
}

TEST_P(ImageSlot, ABinFileLoadsAsTheRawBytesOfTheImage) {
    // The byte arrays are given their length because zeros inside would end them early. An empty
    // .bin is a valid image of no bytes, whereas an empty HEX file fails its check. Hex text named
    // .bin counts by its characters, 58 here, and not by the 272 its records describe; its
    // checksum is left out with nullptr.
    const struct {
        const char* label;
        const char* name;
        QByteArray content;
        QString used;
        const char* checksum;
        bool raw;
    } cases[] = {
        // 0x0C + 0x94 + 0x34 + 0x00 + 0xFF + 0x0C = 0x1DF.
        {"bin", "raw.bin", QByteArray("\x0c\x94\x34\x00\xff\x0c", 6), "6", "0x1DF", true},
        {"letter case", "RAW.BIN", QByteArray("\x01\x02", 2), "2", "0x3", true},
        {"empty", "empty.bin", QByteArray(), "0", "0x0", true},
        {"the whole chip", "full.bin", QByteArray(8192, '\x01'), "8192", "0x2000", true},
        {"hex text named .bin is still bytes", "text.bin", kGoodImage,
         QString::number(kGoodImage.size()), nullptr, true},
        {"an Intel HEX image", "good.hex", kGoodImage, "272", "0x88", false},
    };
    start();
    for (const auto& c : cases) {
        services.messages.clear();
        loadThroughDialog(image(QString::fromLatin1(c.name), c.content));
        EXPECT_TRUE(services.messages.empty()) << c.label;
        EXPECT_EQ(window->log().text(), done(names().openLine)) << c.label;
        // Raw images are copied as they are, not turned into HEX text; the session's rawBinary
        // flag tells the two kinds apart.
        EXPECT_EQ(folder.read(names().workingCopy), c.content) << c.label;
        EXPECT_EQ(text(names().usedBox), c.used) << c.label;
        if (c.checksum) {
            EXPECT_EQ(text(names().checksumBox), QString::fromLatin1(c.checksum)) << c.label;
        }
        const Memory memory =
            std::string_view(names().label) == "FLASH" ? Memory::Flash : Memory::Eeprom;
        EXPECT_EQ(window->session().image(memory).rawBinary, c.raw) << c.label;
        EXPECT_TRUE(window->session().image(memory).loaded) << c.label;
        // The buffer holds the image the chip would get.
        EXPECT_EQ(window->session().image(memory).bufferProblem, QString()) << c.label;
        if (c.raw) {
            // Turning the buffer back into bytes must give the file again, including the 0xFF
            // inside raw.bin and the empty file.
            EXPECT_EQ(BinaryBytes(window->session().buffer(memory).image()), c.content) << c.label;
        }
    }
}

TEST_P(ImageSlot, ReloadChecksTheSameFileAgainstTheNewChipSize) {
    start();
    loadThroughDialog(image(QStringLiteral("good.hex")));
    // The image ends at 272 and no longer fits in 200 bytes. Changing the chip does not check the
    // image by itself; the reload does.
    window->session().EditChip([&](ChipChoice& c) { c.*names().total = 200; });
    services.tolerateBox(QStringLiteral("文件出错"),
                         names().checkFailed + QStringLiteral("\r\n要载入的文件太大了"));
    reload();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              names().checkFailed + QStringLiteral("\r\n要载入的文件太大了"));
    EXPECT_EQ(window->log().text(), done(names().openLine) + failed(names().reloadLine));
    // A check that ends as too large resets the statistics, so the 272 of the first load is gone
    // from the box.
    EXPECT_EQ(text(names().usedBox), QStringLiteral("0"));
    EXPECT_EQ(text(names().totalBox), QStringLiteral("200"));
}

// The slot's check ran against the chip selected at the load; a chip with less memory picked
// since does not hold the image either, and the write is refused with the check's message.
TEST_P(ImageSlot, AWriteRefusesAnImageTooLargeForTheChipSelectedSinceTheLoad) {
    start();
    ImageFileSlot& slot = slotShowing(image(QStringLiteral("good.hex")));
    ASSERT_TRUE(slot.LoadFile());
    ASSERT_TRUE(slot.ReadyForWrite()) << "checked against 8192 bytes";

    const QString tooLarge = names().checkFailed + QStringLiteral("\r\n要载入的文件太大了");
    services.tolerateBox(QStringLiteral("文件出错"), tooLarge);
    // ReadyForWrite compares with the size the session holds now, so the change needs no load in
    // between to take effect.
    window->session().EditChip([&](ChipChoice& c) { c.*names().total = 200; });
    EXPECT_FALSE(slot.ReadyForWrite());
    EXPECT_EQ(services.messageTexts(), QStringList{tooLarge});

    services.messages.clear();
    // 272 is exactly where the image ends, so this pins the limit as inclusive. The refusal before
    // it has not spoilt the loaded image: the slot is ready again as soon as the size fits.
    window->session().EditChip([&](ChipChoice& c) { c.*names().total = 272; });
    EXPECT_TRUE(slot.ReadyForWrite()) << "an image that just fits";
    EXPECT_TRUE(services.messages.empty());
}

TEST_P(ImageSlot, TheWorkingCopyItselfLoadedIsNotReloadedBeforeEachWrite) {
    folder.write(names().workingCopy, kGoodImage);
    start();
    // Source and working copy are the same file here, so there is nothing to copy from one to the
    // other before a write.
    ImageFileSlot& slot = slotShowing(workingCopy());
    ASSERT_TRUE(slot.LoadFile());
    const QString logAfterLoad = window->log().text();
    EXPECT_TRUE(slot.ReadyForWrite());
    EXPECT_EQ(window->log().text(), logAfterLoad) << "nothing reloaded";
}

// Two copies of the program on one data folder share the working copies: one copy's load
// replaces what the other copied, and that copy's next write must not program it.
TEST_P(ImageSlot, AWorkingCopyReplacedSinceTheLoadIsMadeAgainBeforeTheWrite) {
    start();
    ImageFileSlot& slot = slotShowing(image(QStringLiteral("good.hex")));
    ASSERT_TRUE(slot.LoadFile());
    const QString logAfterLoad = window->log().text();

    const QByteArray otherImage = HexData(0, {0xEE, 0xEE}) + "\r\n" + kHexEnd + "\r\n";
    // Valid HEX text with other bytes, written behind the slot's back. A check of the format alone
    // would let it pass, so the slot has to notice that the content is no longer what it loaded.
    folder.write(names().workingCopy, otherImage);
    EXPECT_TRUE(slot.ReadyForWrite());
    EXPECT_EQ(window->log().text(), logAfterLoad + done(names().reloadLine));
    EXPECT_EQ(folder.read(names().workingCopy), kGoodImage);
}

TEST_P(ImageSlot, LoadingTheWorkingCopyItselfKeepsItsContent) {
    folder.write(names().workingCopy, kGoodImage);
    start();
    // Copying a file onto itself by opening the target for writing first would empty the source;
    // the content expected afterwards rules that out.
    loadThroughDialog(workingCopy());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(folder.read(names().workingCopy), kGoodImage);
    EXPECT_EQ(text(names().usedBox), QStringLiteral("272"));
}

// Builds the expected box text from the fixed notice, the path as it was given and the reason,
// each on its own line.
QString NotRemembered(const QString& path, const char* reason) {
    return QStringLiteral(
               "此文件路径不能记入历史记录，本次仍可使用，下次启动时不会出现在列表中：\r\n") +
           path + QStringLiteral("\r\n") + QString::fromUtf8(reason);
}

// The working folder for relative paths typed into a path box, put back afterwards.
class CurrentFolder {
public:
    // The working folder belongs to the whole process, so the old one is kept and restored even
    // when an ASSERT leaves the test early.
    explicit CurrentFolder(const QString& path) : saved_(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~CurrentFolder() { QDir::setCurrent(saved_); }

private:
    QString saved_;
};

TEST_P(ImageSlot, APathProgramIniCannotHoldLoadsButIsNotRememberedAndSaysSoOnce) {
    struct Case {
        const char* label;
        QString name;  // under images/, chosen in the dialog; or typed, relative to the run folder
        bool typed;
        const char* reason;
    };
    const char* lineBreak = "路径中有换行符。";
    const char* notGbk = "路径中有GBK编码不能表示的字符。";
    const char* blanks = "路径的开头或结尾是空白字符。";
    // The leading blank has to be typed as a relative path, because an absolute one begins with a
    // slash. The other names are chosen in the dialog under images.
    const Case cases[] = {
        {"line feed", QStringLiteral("a\nb.hex"), false, lineBreak},
        {"carriage return", QStringLiteral("a\rb.hex"), false, lineBreak},
        {"emoji", QStringLiteral("\U0001F600.hex"), false, notGbk},
        {"Hangul", QStringLiteral("한글.hex"), false, notGbk},
        {"trailing space", QStringLiteral("a.hex "), false, blanks},
        {"leading space", QStringLiteral(" lead.hex"), true, blanks},
    };
    // The settings hold an older entry and a section the program does not use, so the comparison
    // at the end shows that refusing to store the path leaves both as they were.
    const QString ini = QStringLiteral("[文件]\n") + names().historyKey +
                        QStringLiteral("0=/old/a.hex\n") + QStringLiteral("[其它]\nnote=keep me\n");
    // Makes the relative path resolve inside the run folder, where the typed case puts its file.
    CurrentFolder current(folder.path());
    for (const Case& c : cases) {
        folder.writeSettings(ini);
        services.messages.clear();
        start();
        const QByteArray before = folder.read(QStringLiteral("program.ini"));
        // Provides one answer for each case. The load must use it up and the reload after it must
        // not ask again.
        services.answerNextBox(kAnswerOk);
        QString path;
        if (c.typed) {
            folder.write(c.name, kGoodImage);
            path = c.name;
            // Setting the text does not load anything; the reload is what reads the path out of
            // the box.
            pathBox()->setEditText(path);
            reload();
        } else {
            path = image(c.name);
            loadThroughDialog(path);
            // The path still goes to the top of the list for this run, though it is kept out of
            // program.ini.
            EXPECT_EQ(entries().value(0), path) << c.label;
        }
        reload();

        ASSERT_EQ(services.messages.size(), 1u) << c.label;
        EXPECT_EQ(services.messages[0].text, NotRemembered(path, c.reason)) << c.label;
        EXPECT_EQ(services.messages[0].style, kStyleErrorOk) << c.label;
        EXPECT_EQ(services.messages[0].title, QStringLiteral("提示")) << c.label;
        // The typed path is first loaded by a reload, the chosen one by the load button, so the
        // first of the two log lines differs.
        const QString firstLoad = done(c.typed ? names().reloadLine : names().openLine);
        EXPECT_TRUE(window->log().text().endsWith(firstLoad + done(names().reloadLine))) << c.label;
        EXPECT_EQ(folder.read(names().workingCopy), kGoodImage) << c.label;
        EXPECT_EQ(text(names().usedBox), QStringLiteral("272")) << c.label;
        EXPECT_EQ(folder.read(QStringLiteral("program.ini")), before) << c.label;
    }
}

TEST_P(ImageSlot, AnEntryProgramIniCannotHoldIsSavedEmptyWhenALaterLoadSavesTheHistory) {
    start();
    const QString hostile = image(QStringLiteral("a\nb.hex"));
    const QString good = image(QStringLiteral("good.hex"));
    services.answerNextBox(kAnswerOk);
    loadThroughDialog(hostile);
    loadThroughDialog(good);
    EXPECT_EQ(entries().mid(0, 2), (QStringList{good, hostile}));
    // The unstorable path keeps its second place in the box but is written as an empty entry. A
    // line break written into program.ini would split the entry and spoil the lines behind it.
    EXPECT_EQ(storedHistory(), QStringList{good} + QStringList(9, QString()));
    EXPECT_EQ(stored(names().typeKey), QStringLiteral("hex"));
    EXPECT_EQ(services.messages.size(), 1u) << "told once, at the load of that path";
    EXPECT_FALSE(folder.read(QStringLiteral("program.ini")).contains("a\nb")) << "never written";
}

// Writes beyond the given size fail with EFBIG while it lives, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process when a write passes the limit; with the signal
        // ignored the write returns EFBIG instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. Lowering the hard one could not be undone by a process
        // without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler, so there is no moment in which the low
        // limit meets the default handler.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// A good image of a megabyte: one record written over and over.
QByteArray LargeGoodImage() {
    QByteArray large;
    while (large.size() < (1 << 20)) large += HexData(0x40, {1, 2, 3, 4}) + "\r\n";
    return large + kHexEnd + "\r\n";
}

TEST_P(ImageSlot, ACopyThatFailsHalfWayLeavesThePreviousWorkingCopy) {
    folder.write(names().workingCopy, kGoodImage);
    start();
    const QString source = image(QStringLiteral("large.hex"), LargeGoodImage());
    const QString copyFailed = names().copyFailed + QStringLiteral("\r\n") +
                               QDir::toNativeSeparators(workingCopy()) +
                               QStringLiteral("\r\n写入出错（File too large）。");
    services.tolerateBox(QStringLiteral("载入文件出错"), copyFailed);
    {
        // 200 KiB is less than the megabyte to copy, so the copy begins and breaks off part way.
        // The limit holds for the whole process, so its block covers the load alone and the source
        // is written before it.
        FileSizeLimit limit(200 * 1024);
        loadThroughDialog(source);
    }
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, copyFailed);
    EXPECT_EQ(services.messages[0].title, QStringLiteral("载入文件出错"));
    EXPECT_EQ(services.messages[0].style, kStyleErrorOk);
    EXPECT_EQ(window->log().text(), failed(names().openLine));
    // The earlier copy is complete, so the new one cannot have been written over it in place.
    EXPECT_EQ(folder.read(names().workingCopy), kGoodImage);
    EXPECT_EQ(storedHistory(), QStringList(10, QString())) << "no history saved";
    // program.ini holds the port type that start-up stored.
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, (QStringList{names().workingCopy, QStringLiteral("program.ini")}))
        << "no unfinished copy stays behind";
}

// The run folder on a full small file system: a load fails at the copy with a message that
// says the disk is full, and neither the working copy nor program.ini loses a byte.
TEST_P(ImageSlot, AFullDiskKeepsTheWorkingCopyAndProgramIniAndSaysSo) {
    // Room enough for the small images and the settings but not for the one of a megabyte, which
    // is therefore kept in a folder outside this disk.
    test::SmallFileSystem disk(512 * 1024);
    // Without the mount the rest would test an ordinary folder, so the test fails here and says
    // why.
    ASSERT_TRUE(disk.mounted()) << disk.whyNot().toStdString();
    test::RunFolder onDisk(disk.path());
    onDisk.installCatalog(test::FixtureCatalogSql());
    QDir().mkpath(onDisk.file(QStringLiteral("images")));
    onDisk.write(QStringLiteral("images/good.hex"), kGoodImage);
    const QByteArray changed = HexData(0x200, {9, 9, 9, 9}) + "\r\n" + kHexEnd + "\r\n";
    // This file must be on the disk before it is filled, since it is the source of the second
    // attempt.
    onDisk.write(QStringLiteral("images/changed.hex"), changed);
    window = std::make_unique<MainWindow>(services, onDisk.path());
    window->session().EditChip([&](ChipChoice& c) {
        c.flashSize = 8192;
        c.eepromSize = 8192;
    });
    // A first load with room to spare leaves a working copy and a history, which the failures
    // below must not damage.
    services.chooseFile(onDisk.file(QStringLiteral("images/good.hex")));
    control<QPushButton>(*window, names().loadButton)->click();
    ASSERT_TRUE(services.messages.empty());
    const QByteArray iniBefore = onDisk.read(QStringLiteral("program.ini"));
    ASSERT_FALSE(iniBefore.isEmpty());

    const QString copy = onDisk.file(names().workingCopy);
    const QString copyFailed = names().copyFailed + QStringLiteral("\r\n") +
                               QDir::toNativeSeparators(copy) +
                               QStringLiteral("\r\n磁盘已满，没有剩余空间。");
    services.tolerateBox(QStringLiteral("载入文件出错"), copyFailed);
    // An image larger than the room left is not begun; then one on a disk that is full.
    QTemporaryDir elsewhere;
    const QString large = elsewhere.filePath(QStringLiteral("large.hex"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(LargeGoodImage());
    }
    const qint64 freeBefore = QStorageInfo(onDisk.path()).bytesAvailable();
    for (const QString& source : {large, onDisk.file(QStringLiteral("images/changed.hex"))}) {
        // Filled just before the second attempt: the first has to fail for lack of room on a disk
        // that still has some.
        if (source != large) disk.Fill();
        services.messages.clear();
        window->context().log.Clear();
        services.chooseFile(source);
        control<QPushButton>(*window, names().loadButton)->click();
        EXPECT_EQ(services.messageTexts(), QStringList{copyFailed}) << source.toStdString();
        EXPECT_EQ(window->log().text(), failed(names().openLine)) << source.toStdString();
        EXPECT_EQ(onDisk.read(names().workingCopy), kGoodImage) << source.toStdString();
        EXPECT_EQ(onDisk.read(QStringLiteral("program.ini")), iniBefore) << source.toStdString();
        if (source == large) {
            // Free space that has not changed by a byte shows that the size was compared before
            // any writing.
            EXPECT_EQ(QStorageInfo(onDisk.path()).bytesAvailable(), freeBefore) << "not begun";
        }
    }

    // A settings write on the full disk says so too, once, and keeps program.ini.
    services.messages.clear();
    const QString settingsFailed =
        QStringLiteral("设置不能写入 program.ini：磁盘已满，没有剩余空间。\r\n") +
        QDir::toNativeSeparators(onDisk.file(QStringLiteral("program.ini"))) +
        QStringLiteral("\r\n文件保持原样，以后写入设置时会再试。");
    services.tolerateBox(QStringLiteral("文件出错"), settingsFailed);
    // Two writes in a row, because the failure is to be told once and not for each setting.
    window->context().settings.WriteSetting(QStringLiteral("文件"), names().historyKey + "0",
                                            QStringLiteral("elsewhere.hex"));
    window->context().settings.WriteSetting(QStringLiteral("文件"), names().historyKey + "1",
                                            QStringLiteral("other.hex"));
    EXPECT_EQ(services.messageTexts(), QStringList{settingsFailed});
    EXPECT_EQ(onDisk.read(QStringLiteral("program.ini")), iniBefore);
    EXPECT_EQ(QDir(onDisk.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{names().workingCopy, QStringLiteral("program.ini")}))
        << "no temporary file stays";

    // Room is made before the window is destroyed, since it is then that the settings still held
    // in memory are written. Destroying the window here also ends its use of the folder before the
    // small file system goes away with the test.
    disk.Unfill();
    window.reset();  // the items kept are written at the end
    // The second of the two refused values is read back, which shows that a value written after
    // the message was kept as well.
    EXPECT_EQ(
        SettingsFile(onDisk.path()).ReadSetting(QStringLiteral("文件"), names().historyKey + "1"),
        QStringLiteral("other.hex"));
}

Memory MemoryOf(const SlotNames& names) {
    // The label is a C string, so it is wrapped in a string_view; == on the pointers would compare
    // addresses.
    return std::string_view(names.label) == "FLASH" ? Memory::Flash : Memory::Eeprom;
}

TEST_P(ImageSlot, ALoadPutsTheFileIntoTheBufferAndAFailedOneLeavesItEmptyWithTheReason) {
    start();
    // Taken once and used across both loads, so the buffer must stay the same object while its
    // image is replaced.
    const ImageBuffer& buffer = window->session().buffer(MemoryOf(names()));
    loadThroughDialog(image(QStringLiteral("good.hex")));
    EXPECT_EQ(buffer.image().memorySize(), 8192);
    // 0x110 is the 272 of the boxes. The last byte set is 16 at 0x10F, and 0xFF, the address just
    // below the image, stays unset.
    EXPECT_EQ(buffer.image().usedSize(), 0x110);
    EXPECT_EQ(buffer.image().byteAt(0x10F), 16);
    EXPECT_FALSE(buffer.image().isSet(0xFF));
    EXPECT_FALSE(buffer.isModified());
    EXPECT_EQ(BufferEditProblem(window->session(), MemoryOf(names())), QString());

    const QString failure = names().checkFailed + QStringLiteral("\r\n找不到文件结束标志");
    services.tolerateBox(QStringLiteral("文件出错"), failure);
    loadThroughDialog(image(QStringLiteral("open.hex"), HexData(0, {1}) + "\r\n"));
    EXPECT_EQ(buffer.image().setCount(), 0);
    // The problem kept for the buffer is the same text as the one shown in the box, so an editor
    // can explain later why there is nothing to edit.
    EXPECT_EQ(BufferEditProblem(window->session(), MemoryOf(names())), failure);
}

TEST_P(ImageSlot, TheStatisticsFollowEditsAndTheFileOnDiskStaysAsItWas) {
    start();
    const QString file = image(QStringLiteral("good.hex"));
    loadThroughDialog(file);
    ImageBuffer& buffer = window->session().buffer(MemoryOf(names()));
    // Two bytes at 0x200 end at 0x202, which is 514, although the gap from 0x110 is empty. The
    // checksum grows from 136 by 1 + 2 to 139, which is 0x8B, and 514 * 100 / 8192 is 6.
    buffer.setBytes(0x200, QByteArray("\x01\x02", 2));
    EXPECT_EQ(text(names().usedBox), QStringLiteral("514"));
    EXPECT_EQ(text(names().checksumBox), QStringLiteral("0x8B"));
    EXPECT_EQ(control<QProgressBar>(*window, names().bar)->value(), 6);
    EXPECT_TRUE(buffer.isModified());
    EXPECT_EQ(folder.read(QStringLiteral("images/good.hex")), kGoodImage);
    EXPECT_EQ(folder.read(names().workingCopy), kGoodImage);
}

TEST_P(ImageSlot, ALoadOverUnsavedEditsAsksFirstAndACancelKeepsThem) {
    folder.writeSettings(QStringLiteral("[文件]\n") + names().historyKey + QStringLiteral("1=") +
                         image(QStringLiteral("second.hex")) + QLatin1Char('\n'));
    start();
    const QString first = image(QStringLiteral("first.hex"));
    loadThroughDialog(first);
    ImageBuffer& buffer = window->session().buffer(MemoryOf(names()));
    buffer.setByte(0, 0xAB);
    // A copy, not a reference, so the comparison after the cancelled loads sees any change to the
    // buffer.
    const MemoryImage edited = buffer.image();
    const QString logBefore = window->log().text();
    const QString question =
        QString::fromUtf8(std::string_view(names().label) == "FLASH" ? "FALSH" : "EEPROM") +
        QStringLiteral(
            "缓冲区中有未保存的修改，载入文件会替换它们，修改将丢失。\r\n"
            "继续吗？");

    // Reload, the load button after its dialog, and a pick from the list: each asks, and a
    // cancel leaves the edits, the log and the box as they were.
    services.answerNextBox(kAnswerCancel);
    reload();
    services.answerNextBox(kAnswerCancel);
    loadThroughDialog(image(QStringLiteral("third.hex")));
    services.answerNextBox(kAnswerCancel);
    // Loading first.hex moved second.hex from index 1 to 2. The pick has already changed the box
    // when the question comes, so a cancel has to put the old path back.
    pick(2);
    ASSERT_EQ(services.messages.size(), 3u);
    for (const test::ShownMessage& m : services.messages) {
        EXPECT_EQ(m.text, question);
        EXPECT_EQ(m.style, kStyleWarningOkCancel);
    }
    EXPECT_EQ(buffer.image(), edited);
    EXPECT_TRUE(buffer.isModified());
    EXPECT_EQ(window->log().text(), logBefore);
    EXPECT_EQ(pathBox()->currentText(), first);

    services.answerNextBox(kAnswerOk);
    reload();
    EXPECT_EQ(window->log().text(), logBefore + done(names().reloadLine));
    EXPECT_FALSE(buffer.isModified());
    // The reload brings back the file, in which address 0 holds no data; an unset byte reads as
    // 0xFF.
    EXPECT_EQ(buffer.image().byteAt(0), 0xFF);
    // Nothing left unsaved: the next load asks nothing.
    pick(2);
    // Three cancelled questions and the one answered with OK make four.
    EXPECT_EQ(services.messages.size(), 4u);
}

// An image from a device file stands for its origin path while the path box shows it: it is
// written as it is whether or not a file of that name exists here or holds something else.
TEST_P(ImageSlot, AnEmbeddedImageLoadsAsALoadDoesAndIsWrittenWithoutItsFile) {
    start();
    // No file is written under this path, so a load that tried to read it would fail.
    const QString origin = folder.file(QStringLiteral("images/elsewhere.hex"));
    ImageFileSlot& slot = slotShowing(QString());
    ASSERT_TRUE(slot.LoadEmbeddedImage(origin, kGoodImage));

    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(window->log().text().endsWith(done(names().openLine)));
    EXPECT_EQ(folder.read(names().workingCopy), kGoodImage);
    EXPECT_EQ(pathBox()->currentText(), origin);
    EXPECT_EQ(storedHistory().value(0), origin);
    EXPECT_EQ(text(names().usedBox), QStringLiteral("272"));
    EXPECT_EQ(text(names().checksumBox), QStringLiteral("0x88"));
    EXPECT_EQ(
        window->session()
            .image(GetParam().label == std::string_view("FLASH") ? Memory::Flash : Memory::Eeprom)
            .originPath,
        origin);
    EXPECT_EQ(slot.CheckedImageText(), kGoodImage);
    const ImageBuffer& buffer = window->session().buffer(
        GetParam().label == std::string_view("FLASH") ? Memory::Flash : Memory::Eeprom);
    EXPECT_EQ(buffer.image().byteAt(0x100), 1) << "the buffer holds the image";
    EXPECT_FALSE(buffer.isModified());

    const QString logAfterLoad = window->log().text();
    EXPECT_TRUE(slot.ReadyForWrite());
    // Puts a different image under the origin path. The slot must go on using the one it was
    // given, so no reload appears in the log and the working copy stays.
    image(QStringLiteral("elsewhere.hex"), HexData(0, {0xEE}) + "\r\n" + kHexEnd + "\r\n");
    EXPECT_TRUE(slot.ReadyForWrite()) << "a file of that name here is another image";
    EXPECT_EQ(window->log().text(), logAfterLoad) << "nothing reloaded";
    EXPECT_EQ(folder.read(names().workingCopy), kGoodImage);
    EXPECT_TRUE(services.messages.empty());
}

TEST_P(ImageSlot, AnEmbeddedImageIsMadeAgainWhenItsWorkingCopyIsReplacedOrItsFileIsGone) {
    start();
    const QString origin = folder.file(QStringLiteral("images/gone.hex"));
    ImageFileSlot& slot = slotShowing(QString());
    ASSERT_TRUE(slot.LoadEmbeddedImage(origin, kGoodImage));
    const QString logAfterLoad = window->log().text();

    folder.write(names().workingCopy, HexData(0, {0xEE}) + "\r\n" + kHexEnd + "\r\n");
    // CheckedImageText gives the text only while the working copy is still the image that passed
    // the check, and otherwise nothing. ReadyForWrite then makes the copy again from the image
    // held in memory, as there is no file to read.
    EXPECT_FALSE(slot.CheckedImageText()) << "the copy is no longer the image checked";
    EXPECT_TRUE(slot.ReadyForWrite());
    EXPECT_EQ(folder.read(names().workingCopy), kGoodImage);
    EXPECT_EQ(window->log().text(), logAfterLoad + done(names().reloadLine));

    // 重载 without the file: the image the device file held.
    folder.write(names().workingCopy, "garbage");
    EXPECT_TRUE(slot.ReloadFile());
    EXPECT_EQ(folder.read(names().workingCopy), kGoodImage);
    EXPECT_TRUE(services.messages.empty());

    // 重载 with the file here: the file, as the user asked.
    const QByteArray other = HexData(0, {0xEE, 0xEE}) + "\r\n" + kHexEnd + "\r\n";
    // From here a file exists under the origin path, and an explicit reload prefers it to the
    // embedded image; its two bytes give the used size 2.
    image(QStringLiteral("gone.hex"), other);
    EXPECT_TRUE(slot.ReloadFile());
    EXPECT_EQ(folder.read(names().workingCopy), other);
    EXPECT_EQ(text(names().usedBox), QStringLiteral("2"));
}

TEST_P(ImageSlot, AnEmbeddedImageTooLargeForTheChipFailsItsCheckAsALoadedOneDoes) {
    start();
    // The image ends at 272, so 200 bytes are too few; set before the load so that the first check
    // already fails.
    window->session().EditChip([&](ChipChoice& c) { c.*names().total = 200; });
    ImageFileSlot& slot = slotShowing(QString());
    const QString tooLarge = names().checkFailed + QStringLiteral("\r\n要载入的文件太大了");
    services.tolerateBox(QStringLiteral("文件出错"), tooLarge);
    EXPECT_FALSE(slot.LoadEmbeddedImage(QStringLiteral("/elsewhere/big.hex"), kGoodImage));
    EXPECT_EQ(services.messageTexts(), QStringList{tooLarge});
    EXPECT_TRUE(window->log().text().endsWith(failed(names().openLine)));
    // A failed check leaves no image that could be handed on.
    EXPECT_FALSE(slot.CheckedImageText());
}

TEST_P(ImageSlot, UnloadingShowsNothingLoadedAndTheNextWriteFindsNoFile) {
    start();
    ImageFileSlot& slot = slotShowing(image(QStringLiteral("good.hex")));
    ASSERT_TRUE(slot.LoadFile());
    slot.Unload();
    EXPECT_EQ(
        window->session()
            .buffer(GetParam().label == std::string_view("FLASH") ? Memory::Flash : Memory::Eeprom)
            .image()
            .setCount(),
        0);
    EXPECT_EQ(text(names().usedBox), QStringLiteral("0"));
    EXPECT_EQ(text(names().checksumBox), QStringLiteral("0x0"));
    // The box shows an empty text while its top entry still names the file, so the current text
    // and the list have to be looked at separately.
    EXPECT_EQ(pathBox()->currentText(), QString());
    EXPECT_EQ(entries().value(0), image(QStringLiteral("good.hex"))) << "the history stays";
    EXPECT_FALSE(slot.CheckedImageText());

    services.tolerateBox(QStringLiteral("文件出错"), names().missing);
    // With no path shown the write ends with the message for a file that does not exist; the
    // unloaded image is not brought back from the history.
    EXPECT_FALSE(slot.ReadyForWrite());
    EXPECT_EQ(services.messageTexts(), QStringList{names().missing});
}

TEST_P(ImageSlot, LoadingAChosenPathEmptiesTheLogAndPutsThePathOnTop) {
    start();
    ImageFileSlot& slot = slotShowing(QString());
    const QString file = image(QStringLiteral("good.hex"));
    EXPECT_TRUE(slot.LoadChosenPath(file));
    // The exact comparison shows that the log was emptied first, as for the load button.
    EXPECT_EQ(window->log().text(), done(names().openLine));
    EXPECT_EQ(entries().value(0), file);
    EXPECT_EQ(storedHistory().value(0), file);
}

// The label becomes the end of each test's name, so labels have to differ and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothSlots, ImageSlot, ::testing::Values(FlashNames(), EepromNames()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ImageSlotStats, ShowsTotalChecksumUsedAndBarAsTheStatisticsStand) {
    test::RunFolder folder;
    folder.installCatalog(test::FixtureCatalogSql());
    test::FakeRuntimeServices services;
    MainWindow window(services, folder.path());
    // A display of its own over the window's controls, as the device selection calls it.
    const std::unique_ptr<ImageFileSlot> slot = window.MakeImageSlot(ImageFileSlot::Flash());
    ImageFileSlot& flash = *slot;
    struct Case {
        qint32 total, used;
        quint64 checksum;
        const char *totalText, *usedText, *checksumText;
        int bar;
    };
    // The second case has a total of 0, for which the bar stays at 0, and a checksum of 0x10000
    // that shows its last four digits. In the third 4096 of 1024 bytes would be 400 percent, and
    // the bar stops at 100.
    const Case cases[] = {
        {8192, 272, 136, "8192", "272", "0x88", 3},
        {0, 500, 65536, "0", "500", "0x0000", 0},
        {1024, 4096, 65541, "1024", "4096", "0x0005", 100},
    };
    for (const Case& c : cases) {
        window.session().EditChip([&](ChipChoice& chip) { chip.flashSize = c.total; });
        // The statistics are set by hand with no file loaded, so numbers that a check would
        // refuse, such as more bytes used than the chip has, can be shown too.
        window.session().EditImage(Memory::Flash, [&](ImageSlotState& image) {
            image.stats.used = c.used;
            image.stats.checksum = c.checksum;
        });
        flash.ShowStats();
        EXPECT_EQ(control<QLineEdit>(window, QStringLiteral("FALSH共计空间"))->text(),
                  QString::fromLatin1(c.totalText));
        EXPECT_EQ(control<QLineEdit>(window, QStringLiteral("FALSH已用空间"))->text(),
                  QString::fromLatin1(c.usedText));
        EXPECT_EQ(control<QLineEdit>(window, QStringLiteral("FALSH校验和"))->text(),
                  QString::fromLatin1(c.checksumText));
        EXPECT_EQ(control<QProgressBar>(window, QStringLiteral("FALSH进度条"))->value(), c.bar);
    }
}

}  // namespace
}  // namespace avrpilot
