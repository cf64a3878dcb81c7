// The buffer view as the user drives it: 编辑, the hex table, the four frames and 确定.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>

#include "session/hex_reader.h"
#include "session/hex_writer.h"
#include "tests/app/buffer_view_fixture.h"
#include "tests/image/hex_records.h"

namespace avrpilot {
namespace {

using test::control;
using test::HexData;
using test::kHexEnd;

// 16 bytes at 0x100, and an 0xFF byte of data at 0x110.
const QByteArray kImage = HexData(0x100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) +
                          "\r\n" + HexData(0x110, {0xFF}) + "\r\n" + kHexEnd + "\r\n";

// Drives the buffer view through the main window: a test starts the program, usually loads a small
// Intel HEX image, presses 编辑 and then works the hex table or the frames below it. Outcomes are
// read at several places, namely the view's address and status line, the slot's ImageBuffer, the
// main window's boxes and the files on disk. File dialogs and message boxes are answered by the
// fake services, so a test queues an answer before the click that will need it. IndependentReaders
// builds on the same fixture and has outside programs read what the view saved.
class BufferWindowTest : public test::BufferViewTest {};

// Compares captions and positions with fixed values, then reopens the view after an EEPROM load to
// see which memory it chooses.
TEST_F(BufferWindowTest, EditOpensTheViewWithTheOutputWindowsFramesGivenTheirFunction) {
    start();
    BufferWindow& w = clickEdit();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.shownMemory(), Memory::Flash) << "nothing used yet: FLASH";
    // Each row pairs a frame's object name, by which it is looked up, with the caption and the
    // rectangle in window coordinates it must have.
    const struct {
        const char* name;
        const char* caption;
        QRect geometry;
    } frames[] = {
        {"分组框1", "查看区域", {24, 352, 192, 56}},
        {"分组框3", "查看地址(十进制)", {248, 360, 208, 40}},
        {"分组框2", "保存设置(十进制)", {24, 424, 184, 40}},
        {"分组框4", "填充设置(十进制)", {248, 432, 216, 32}},
    };
    for (const auto& f : frames) {
        auto* frame = viewControl<QGroupBox>(f.name);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->title(), QString::fromUtf8(f.caption)) << f.name;
        EXPECT_EQ(frame->geometry(), f.geometry) << f.name;
    }
    EXPECT_EQ(viewControl<QPushButton>("按钮1")->text(), QStringLiteral("确定"));
    EXPECT_EQ(viewControl<QPushButton>("按钮1")->geometry(), QRect(592, 368, 96, 32));
    EXPECT_EQ(viewControl<QPushButton>("按钮2")->text(), QStringLiteral("取消"));
    EXPECT_EQ(viewControl<QTableView>("缓冲区表格")->geometry(), QRect(8, 0, 696, 336));
    // A table row holds 16 bytes, so 8192 bytes of FLASH make 512 rows.
    EXPECT_EQ(w.table().model()->rowCount(), 8192 / 16);
    EXPECT_TRUE(viewControl<QRadioButton>("FLASH单选框")->isChecked());

    // Every control lies inside its frame and the window.
    for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(QRect(QPoint(), w.size()).contains(child->geometry()))
            << child->objectName().toStdString();
    // A child's geometry is relative to its parent, so it is compared with frame->rect(), which
    // starts at 0,0, and not with the frame's own geometry.
    for (const auto& f : frames) {
        auto* frame = viewControl<QGroupBox>(f.name);
        for (QWidget* child : frame->findChildren<QWidget*>())
            EXPECT_TRUE(frame->rect().contains(child->geometry()))
                << f.name << " " << child->objectName().toStdString();
    }

    // 取消 just hides the view. The reference w is used again after the next 编辑, so this relies on
    // the same window object being shown again, now with 512 / 16 = 32 rows.
    viewControl<QPushButton>("按钮2")->click();
    EXPECT_FALSE(w.isVisible());
    load("载入EEPROM按钮", writeImage(QStringLiteral("e.eep"), kImage));
    EXPECT_EQ(clickEdit().shownMemory(), Memory::Eeprom) << "the slot used last";
    EXPECT_EQ(w.table().model()->rowCount(), 512 / 16);
}

// The darkest pixel inside a cell: text drawn in black or in grey.
int DarkestIn(const QImage& image, QRect cell) {
    // 255 is white, the lightest grey value, so the first darker pixel replaces it. A rectangle
    // without pixels returns 255.
    int darkest = 255;
    // QRect's bottom() and right() are the last coordinates inside the rectangle, hence <= in both
    // loops. The cell's coordinates are used directly as pixel positions in the image.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// An erased byte that is part of the image and a byte the image does not hold must differ both in
// their text and in their colour.
TEST_F(BufferWindowTest, UnsetBytesAreDrawnApartFromErasedData) {
    start();
    load("载入FALSH按钮", writeImage(QStringLiteral("f.hex"), kImage));
    BufferWindow& w = clickEdit();
    auto* model = qobject_cast<ImageTableModel*>(w.table().model());
    ASSERT_TRUE(model);
    // 0x110 is the last byte of kImage and holds 0xFF; 0x111 is the first address after it. Both
    // lie in table row 0x110 / 16 = 17, so one scroll brings both into the picture.
    const QModelIndex erased = model->indexOfAddress(0x110);
    const QModelIndex unset = model->indexOfAddress(0x111);
    EXPECT_EQ(erased.data().toString(), QStringLiteral("FF"));
    EXPECT_EQ(unset.data().toString(), QStringLiteral("--"));
    // The row must be scrolled into sight before the grab, because visualRect() gives positions
    // within the viewport as it stands and the picture holds just what is visible.
    w.table().scrollTo(erased);
    const QImage picture = w.table().viewport()->grab().toImage();
    const int data = DarkestIn(picture, w.table().visualRect(erased));
    const int none = DarkestIn(picture, w.table().visualRect(unset));
    EXPECT_LT(data, 100) << "0xFF data in the text colour";
    EXPECT_GT(none, 120) << "an unset byte in grey";
}

// Types into hex cells and into the text column as a user would, then follows the change from the
// buffer to the main window's path box and checksum.
TEST_F(BufferWindowTest, BytesTypedInHexOrAsTextMarkTheSlotAndTheStatisticsFollow) {
    start();
    const QString file = writeImage(QStringLiteral("f.hex"), kImage);
    load("载入FALSH按钮", file);
    BufferWindow& w = clickEdit();
    auto* pathBox = control<QComboBox>(*window, QStringLiteral("FALSH文件路径组合框"));
    EXPECT_FALSE(pathBox->lineEdit()->font().italic());

    QTableView& table = w.table();
    auto* model = qobject_cast<ImageTableModel*>(table.model());
    // Opens the cell's editor, replaces its text and commits with Return. The editor is a child of
    // the table's viewport. A failed ASSERT in here leaves the lambda, not the test.
    const auto typeInto = [&](const QModelIndex& cell, const QString& text) {
        table.setCurrentIndex(cell);
        table.edit(cell);
        auto* editor = table.viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        // Selecting the old text makes the typed keys replace it instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    };
    // Address 0 lies below the image's first byte at 0x100, so this edit adds a byte to the image.
    // Lower-case digits are accepted: "a5" is stored as 0xA5.
    typeInto(model->indexOfAddress(0x0), QStringLiteral("a5"));
    // The editor's commit may need the event loop, so the test waits for the byte to become set
    // before it reads the value.
    ASSERT_TRUE(QTest::qWaitFor([&] { return buffer(Memory::Flash).image().isSet(0); }));
    EXPECT_EQ(buffer(Memory::Flash).image().byteAt(0), 0xA5);
    // A digit that is no hex digit is not taken.
    typeInto(model->indexOfAddress(0x1), QStringLiteral("G"));
    // A refused digit gives no change to wait for, so events run for 20 ms before the byte is
    // checked to be still unset.
    QTest::qWait(20);
    EXPECT_FALSE(buffer(Memory::Flash).image().isSet(1));
    // Row 0x100 / 16 = 16 shows 0x100 to 0x10F as text. Two typed characters replace the first two
    // bytes, and the third keeps the file's 3.
    typeInto(model->index(0x100 / 16, ImageTableModel::kAsciiColumn), QStringLiteral("Hi"));
    // 0x100 was already set by the file, so the wait is for the new value; isSet() would be true
    // at once.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return buffer(Memory::Flash).image().byteAt(0x100) == 'H'; }));
    EXPECT_EQ(buffer(Memory::Flash).image().byteAt(0x101), 'i');
    EXPECT_EQ(buffer(Memory::Flash).image().byteAt(0x102), 3) << "the rest of the row as it was";

    // Italics in the path box mark unsaved edits. The path itself stays, since a reload still
    // reads that file.
    EXPECT_TRUE(pathBox->lineEdit()->font().italic());
    EXPECT_EQ(pathBox->currentText(), file) << "the path a reload loads is left alone";
    EXPECT_FALSE(pathBox->toolTip().isEmpty());
    // 1..16 and 0xFF, with 1 and 2 now 'H' and 'i', and 0xA5 at 0.
    const quint64 sum = (136 - 1 - 2 + 'H' + 'i') + 0xFF + 0xA5;
    // The sum is 133 + 72 + 105 + 255 + 165 = 730, shown as 0x2DA. Unset bytes add nothing,
    // although they read as 0xFF. The prefix is joined after toUpper(), which keeps its x in lower
    // case.
    EXPECT_EQ(control<QLineEdit>(*window, QStringLiteral("FALSH校验和"))->text(),
              QStringLiteral("0x") + QString::number(sum, 16).toUpper());
    EXPECT_TRUE(status().contains(QStringLiteral("已修改"))) << status().toStdString();
    // Typing changes the buffer alone; the file on disk stays as it was until something is saved.
    EXPECT_EQ(folder.read(QStringLiteral("images/f.hex")), kImage);
}

// Switches between the two memories and jumps by Return and by 确定, up to the last address of each
// memory and one past it.
TEST_F(BufferWindowTest, TheAreaButtonsSwitchMemoryAndTheAddressBoxJumps) {
    start();
    BufferWindow& w = clickEdit();
    viewControl<QRadioButton>("EEPROM单选框")->click();
    EXPECT_EQ(w.shownMemory(), Memory::Eeprom);
    EXPECT_EQ(w.table().model()->rowCount(), 32);
    // The session's last used memory follows the area button, so later 编辑 and menu commands go to
    // the memory chosen here.
    EXPECT_EQ(window->session().lastUsedMemory(), Memory::Eeprom);

    // 511 is the last EEPROM address. Return in the address box is enough to go there, without 确定.
    type("查看地址编辑框", QStringLiteral("511"));
    QTest::keyClick(viewControl<QLineEdit>("查看地址编辑框"), Qt::Key_Return);
    EXPECT_EQ(w.currentAddress(), 511);
    viewControl<QRadioButton>("FLASH单选框")->click();
    // 8191 is the last FLASH address, in row 8191 / 16 = 511. The fill and save frames are blank,
    // so 确定 carries out the jump alone.
    type("查看地址编辑框", QStringLiteral("8191"));
    confirm();
    EXPECT_EQ(w.currentAddress(), 8191);
    // visualRect() and the viewport's rect() share one coordinate system, so containment means
    // that the whole cell can be seen.
    const QRect cell = w.table().visualRect(w.table().currentIndex());
    EXPECT_TRUE(w.table().viewport()->rect().contains(cell)) << "the last row is in sight";
    EXPECT_TRUE(status().contains(QStringLiteral("8191（0x1FFF）"))) << status().toStdString();

    // Back on the EEPROM, the view is where it was left.
    viewControl<QRadioButton>("EEPROM单选框")->click();
    // The position is kept for each memory separately: the jump to 8191 in FLASH has not moved the
    // EEPROM's 511.
    EXPECT_EQ(w.currentAddress(), 511);

    // The box opens inside the confirm() call, so its answer is queued first. 512 is one past the
    // EEPROM's end; it is refused and the position stays at 511.
    services.answerNextBox(kAnswerOk);
    type("查看地址编辑框", QStringLiteral("512"));
    confirm();
    EXPECT_EQ(services.messageTexts(),
              QStringList{QStringLiteral("查看地址 512 超出了存储空间（0 到 511）")});
    EXPECT_EQ(w.currentAddress(), 511);
}

// Has two outside programs read the saved HEX files, so that a mistake shared by the program's own
// reader and writer would still show.
class IndependentReaders : public BufferWindowTest {
protected:
    // What python3-intelhex reads from the file over a memory of size bytes: values, then
    // the set flags.
    std::pair<QByteArray, QByteArray> IntelHexReads(const QString& hex, qint64 size) {
        // The script writes both files: the byte values and, for each address, a flag that is 1
        // where the HEX file set the byte. The names are fixed, so a second call in a test
        // overwrites the first one's output.
        const QString values = folder.file(QStringLiteral("values.bin"));
        const QString mask = folder.file(QStringLiteral("mask.bin"));
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns one. A failed run is recorded and the files are read all the same.
        EXPECT_TRUE(Run(
            QStringLiteral(AVRPILOT_SYSTEM_PYTHON),
            {QStringLiteral(AVRPILOT_INTELHEX_DUMP), hex, QString::number(size), values, mask}));
        return {folder.read(QStringLiteral("values.bin")), folder.read(QStringLiteral("mask.bin"))};
    }
    // What avr-objcopy reads: the bytes from the lowest address on, gaps as 0xFF.
    QByteArray ObjcopyReads(const QString& hex) {
        // Offset 0 of this output is the lowest address in the HEX file, not address 0, so a
        // caller must add that base when it compares.
        const QString binary = folder.file(QStringLiteral("objcopy.bin"));
        EXPECT_TRUE(Run(QStringLiteral(AVRPILOT_AVR_OBJCOPY),
                        {QStringLiteral("-I"), QStringLiteral("ihex"), QStringLiteral("-O"),
                         QStringLiteral("binary"), QStringLiteral("--gap-fill"),
                         QStringLiteral("0xFF"), hex, binary}));
        return folder.read(QStringLiteral("objcopy.bin"));
    }
    // Returns true if the program ended in time with exit code 0. Otherwise it records a test
    // failure with the program's output, so callers get the reason as well as false.
    static bool Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        // Merging puts stderr into what readAll() returns, where a failing tool usually writes its
        // message.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        // This gives false after 60 seconds and also when the program could not be started, so
        // done has to be tested before the exit code means anything.
        const bool done = process.waitForFinished(60000);
        if (!done || process.exitCode() != 0)
            ADD_FAILURE() << program.toStdString() << ": " << process.readAll().toStdString();
        return done && process.exitCode() == 0;
    }
};

// One 确定 carries out a fill and a save together, and the saved range reaches beyond the data on
// both sides.
TEST_F(IndependentReaders, AFilledRangeSavedAsHexReadsTheSameInPythonIntelhexAndAvrObjcopy) {
    start();
    load("载入FALSH按钮", writeImage(QStringLiteral("f.hex"), kImage));
    clickEdit();
    // The fields are decimal. 250 to 265 covers six unset bytes, 250 to 255, and the file's first
    // ten, 256 to 265, which hold 1 to 10.
    type("填充起始地址编辑框", QStringLiteral("250"));
    type("填充结束地址编辑框", QStringLiteral("265"));
    type("填充值编辑框", QStringLiteral("90"));
    // In 240 to 300 the bytes 240 to 249 and 273 to 300 stay unset, so the saved file should hold
    // just 250 to 272, which is 23 bytes.
    type("保存起始地址编辑框", QStringLiteral("240"));
    type("保存结束地址编辑框", QStringLiteral("300"));
    const QString saved = folder.file(QStringLiteral("images/range.hex"));
    services.chooseFile(saved);
    // The expected bytes below include the filled ones, so the fill has to take effect before the
    // save in the same call.
    confirm();
    // The first dialog was the load's, the second is the save's.
    ASSERT_EQ(services.dialogs.size(), 2u);
    EXPECT_EQ(services.dialogs[1].kind, FileDialogRequest::Kind::Save);
    EXPECT_TRUE(services.dialogs[1].confirmOverwrite);
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(u'\n').toStdString();

    // 250..255 filled, 256..265 filled over the file's 1..10, 266..271 and 272 as loaded.
    QByteArray expected(0x111 - 250, char(90));
    // Puts back the file's bytes that the fill did not reach: i = 10 is address 266 with value 11,
    // at index 16, and i = 15 is address 271 with value 16, at index 21.
    for (int i = 10; i < 16; ++i) expected[0x100 + i - 250] = char(i + 1);
    // The 0xFF byte from 0x110 = 272 ends up at index 22, the last of the 23.
    expected[0x110 - 250] = char(0xFF);
    // The lowest address in the file is 250, so the output lines up with expected from its first
    // byte. There is no gap between 250 and 272.
    EXPECT_EQ(ObjcopyReads(saved), expected);
    const auto [values, mask] = IntelHexReads(saved, 8192);
    // Here the values are indexed by address over the whole memory, hence the offset of 250.
    EXPECT_EQ(values.mid(250, expected.size()), expected);
    // The values alone could not tell an unset byte from a stored 0xFF; the flags can. There must
    // be 23, the first at 250.
    EXPECT_EQ(mask.count(char(1)), expected.size()) << "only the set bytes of the range";
    EXPECT_EQ(mask.indexOf(char(1)), 250);
    // Saved elsewhere: the edits are still unsaved, the file loaded is as it was.
    EXPECT_TRUE(buffer(Memory::Flash).isModified());
    EXPECT_EQ(folder.read(QStringLiteral("images/f.hex")), kImage);
}

// A HEX data record carries a 16-bit address, so data above 64 KiB depends on extended address
// records being written and read back correctly.
TEST_F(IndependentReaders, AnImageAbove64KiBSavedFromTheViewAndLoadedAgainMeasuresTheSame) {
    start();
    // The picked ATmega8 has 8192 bytes, too few for this image. The session's FLASH size alone is
    // raised to 256 KiB.
    window->session().EditChip([](ChipChoice& chip) { chip.flashSize = 262144; });
    load("载入FALSH按钮", QStringLiteral(AVRPILOT_AVR_IMAGES "/atmega2560.hex"));
    ASSERT_TRUE(services.messages.empty()) << services.messageTexts().join(u'\n').toStdString();
    // A copy, so that the reload further down has something unchanged to be compared with.
    const MemoryImage loaded = buffer(Memory::Flash).image();
    // Without data past 0x10000 the test would pass without crossing the boundary it is about.
    ASSERT_GT(loaded.usedSize(), 0x10000) << "the test image reaches above 64 KiB";
    const auto shown = [&](const char* box) {
        return control<QLineEdit>(*window, QString::fromUtf8(box))->text();
    };
    // The figures are taken from the main window before the save, to be compared with those after
    // the reload.
    const QString used = shown("FALSH已用空间");
    const QString checksum = shown("FALSH校验和");

    clickEdit();
    type("保存起始地址编辑框", QStringLiteral("0"));
    // 262143 is 262144 - 1, so the range covers the whole memory.
    type("保存结束地址编辑框", QStringLiteral("262143"));
    // The name contains a space. QProcess passes arguments as a list, so the readers receive it as
    // one path without quoting.
    const QString saved = folder.file(QStringLiteral("images/saved 2560.hex"));
    services.chooseFile(saved);
    confirm();
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_EQ(IntelHexReads(saved, 262144).first, loaded.bytes());
    // The used size counts up to the last set byte. Gaps compare equal because unset bytes read as
    // 0xFF, the same value objcopy fills in.
    EXPECT_EQ(ObjcopyReads(saved), loaded.bytes().first(loaded.usedSize()));

    load("载入FALSH按钮", saved);
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(shown("FALSH已用空间"), used);
    EXPECT_EQ(shown("FALSH校验和"), checksum);
    EXPECT_EQ(buffer(Memory::Flash).image(), loaded);
}

// Whether a save clears the unsaved mark depends on what the file then holds: first a part of the
// image goes over its file, then all of it.
TEST_F(BufferWindowTest, SavingTheWholeImageOverItsFileLeavesNothingUnsaved) {
    start();
    const QString file = writeImage(QStringLiteral("f.hex"), kImage);
    load("载入FALSH按钮", file);
    // The edit is made directly in the buffer. 0x105 is 261, inside both ranges saved below.
    buffer(Memory::Flash).setByte(0x105, 0x42);
    const MemoryImage edited = buffer(Memory::Flash).image();
    clickEdit();
    // A part of the image over its file leaves the rest unsaved.
    type("保存起始地址编辑框", QStringLiteral("256"));
    type("保存结束地址编辑框", QStringLiteral("271"));
    // 256 to 271 leaves out the byte at 272. The edited byte does reach the file, but the file no
    // longer matches the buffer, so the mark has to stay.
    services.chooseFile(file);
    confirm();
    EXPECT_TRUE(buffer(Memory::Flash).isModified());
    // The start field still holds 256, so the range is now 256 to 8191. That takes in each set
    // byte, 256 to 272, and counts as the whole image.
    type("保存结束地址编辑框", QStringLiteral("8191"));
    services.chooseFile(file);
    confirm();
    EXPECT_FALSE(buffer(Memory::Flash).isModified());
    EXPECT_FALSE(control<QComboBox>(*window, QStringLiteral("FALSH文件路径组合框"))
                     ->lineEdit()
                     ->font()
                     .italic());
    // Reading the file back shows that the second save also restored the byte the first one had
    // dropped.
    EXPECT_EQ(ReadIntelHexFile(file, 8192).image, edited);
    EXPECT_TRUE(services.messages.empty());
}

// Frames are checked before any of them acts. Two refusals show it: a fill value that is no byte,
// then a save range without data.
TEST_F(BufferWindowTest, ConfirmRefusesAWrongFrameWholeAndAnEmptyRangeIsNotSaved) {
    start();
    load("载入FALSH按钮", writeImage(QStringLiteral("f.hex"), kImage));
    clickEdit();
    const MemoryImage before = buffer(Memory::Flash).image();
    type("填充起始地址编辑框", QStringLiteral("0"));
    type("填充结束地址编辑框", QStringLiteral("15"));
    // The fill range and the view address are valid; the value 300 alone is wrong. Even so,
    // neither the fill nor the jump to 100 may happen.
    type("填充值编辑框", QStringLiteral("300"));
    type("查看地址编辑框", QStringLiteral("100"));
    services.answerNextBox(kAnswerOk);
    confirm();
    EXPECT_EQ(services.messageTexts(),
              QStringList{QStringLiteral("填充值 300 不是一个字节（0 到 255）")});
    EXPECT_EQ(buffer(Memory::Flash).image(), before);
    EXPECT_NE(view().currentAddress(), 100);

    // The fill frame is emptied so that 300 is not refused again. The view address still holds
    // 100, which lets the second refusal show the same rule.
    type("填充起始地址编辑框", QString());
    type("填充结束地址编辑框", QString());
    type("填充值编辑框", QString());
    type("保存起始地址编辑框", QStringLiteral("0"));
    // The image begins at 256, so 0 to 255 is a valid range that holds no set byte.
    type("保存结束地址编辑框", QStringLiteral("255"));
    services.answerNextBox(kAnswerOk);
    confirm();
    EXPECT_EQ(services.messageTexts().last(),
              QStringLiteral("保存范围 0 到 255 中没有数据，没有保存。"));
    // The one dialog counted is the load's: an empty range is refused before a file name is asked
    // for.
    EXPECT_EQ(services.dialogs.size(), 1u) << "no save dialog";
    EXPECT_NE(view().currentAddress(), 100) << "nothing of a refused 确定 is done";
}

TEST_F(BufferWindowTest, ABufferThatCannotHoldTheLoadedFileSaysWhyAndTakesNoEdit) {
    start();
    // Two records on the same byte: the load's check passes it, the buffer cannot show it.
    const QByteArray overlapping =
        HexData(0x20, {0x11}) + "\r\n" + HexData(0x20, {0x22}) + "\r\n" + kHexEnd + "\r\n";
    // The second record gives address 0x20 another value, 0x22 after 0x11, so no single byte would
    // be right there.
    load("载入FALSH按钮", writeImage(QStringLiteral("twice.hex"), overlapping));
    ASSERT_TRUE(services.messages.empty()) << "the load itself stands";
    BufferWindow& w = clickEdit();
    const QString why =
        QStringLiteral("FALSH文件已载入，但缓冲区不能显示它：第 2 行：数据与前面的记录重叠");
    EXPECT_TRUE(status().contains(why)) << status().toStdString();
    // Without edit triggers no cell opens an editor, so the table refuses typing as well.
    EXPECT_EQ(w.table().editTriggers(), QAbstractItemView::NoEditTriggers);
    // The range and the value are valid here, so the refusal can come just from the state of the
    // buffer.
    type("填充起始地址编辑框", QStringLiteral("0"));
    type("填充结束地址编辑框", QStringLiteral("1"));
    type("填充值编辑框", QStringLiteral("0"));
    services.answerNextBox(kAnswerOk);
    confirm();
    EXPECT_EQ(services.messageTexts(), QStringList{why});
    EXPECT_FALSE(buffer(Memory::Flash).isModified());
}

TEST_F(BufferWindowTest, AfterAFailedVerifyEditOpensOnceAtTheFirstDifferingAddress) {
    start();
    // Sets the mismatch in the session directly, without running a verify. 0x99 is 153, the
    // decimal number the status line shows.
    window->session().SetVerifyMismatch(VerifyMismatch{Memory::Eeprom, 0x99});
    BufferWindow& w = clickEdit();
    // No image was loaded, so the view would otherwise open on FLASH; the recorded mismatch takes
    // precedence.
    EXPECT_EQ(w.shownMemory(), Memory::Eeprom);
    EXPECT_EQ(w.currentAddress(), 0x99);
    EXPECT_TRUE(status().contains(QStringLiteral("第一个不同的地址是 153（0x0099）")))
        << status().toStdString();
    // Moves away and closes, so that the second opening could return either to 153 or to 7.
    // Getting 7 shows that the mismatch was used up by the first opening.
    type("查看地址编辑框", QStringLiteral("7"));
    confirm();
    viewControl<QPushButton>("按钮2")->click();
    clickEdit();
    EXPECT_EQ(w.currentAddress(), 7) << "the mismatch was shown; the view opens where it was";
}

TEST_F(BufferWindowTest, ExitAsksFirstWhileABufferHoldsUnsavedEdits) {
    start();
    // The window has to be shown, or isVisible() would be false before any exit and the checks
    // below would prove nothing.
    window->show();
    // One byte set in the EEPROM buffer is enough to make it modified; no file or view is
    // involved.
    buffer(Memory::Eeprom).setByte(0, 1);
    services.answerNextBox(kAnswerCancel);
    control<QPushButton>(*window, QStringLiteral("退出按钮"))->click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("EEPROM缓冲区中有未保存的修改，退出后修改将丢失。\r\n仍要退出吗？"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(services.endCount, 0);

    // The edit is still unsaved after the cancel, so the second attempt asks again, and this time
    // OK lets the window close.
    services.answerNextBox(kAnswerOk);
    control<QPushButton>(*window, QStringLiteral("退出按钮"))->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(services.endCount, 1);
}

}  // namespace
}  // namespace avrpilot
