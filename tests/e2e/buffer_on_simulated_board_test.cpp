// The buffer with the real avrdude and a simulated chip: bytes edited in the view reach the
// chip, what the chip holds comes back into the view, and a failed verify opens the view at
// the address avrdude named.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "app/buffer_window.h"
#include "board_window_test.h"
#include "e2e_support.h"
#include "image/hex_check.h"
#include "session/image_table_model.h"
#include "simulated_board.h"
#include "tests/programmer/programmer_fixture.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/system_tools.h"

namespace avrpilot::e2e {
namespace {

using avrsim::ChipState;
using avrsim::SimulatedBoard;
using test::control;

// A run folder whose catalogue offers stk500v1 on the board's pseudo-terminal at 115200 baud
// and the ATmega2560 beside the fixture's chips, and whose tools/avrdude is the real one.
class BufferOnSimulatedBoard : public BoardWindowTest {
protected:
    void startOn(std::optional<ChipState> initial, const std::string& chip = "m328p",
                 const QString& model = QStringLiteral("ATmega328P")) {
        ASSERT_TRUE(startBoard({.chip = chip, .initial = std::move(initial)}));
        ASSERT_TRUE(installBoardCatalog(QStringLiteral(R"sql(
INSERT INTO "ATmega" VALUES
  ('ATMEL', 'ATmega2560', 262144, 4096, '0x1E9801', 'm2560', '62', '99', 'FF', 'FF');
)sql"),
                                        QStringLiteral("('115200')")));
        openOn(folder.path(), model);
        ASSERT_EQ(window->session().chip().code, QString::fromStdString(chip));
    }
    // A copy of a built firmware file that the test may change.
    QString copyOf(const char* name, const char* extension) {
        const QString copy = dir.filePath(
            QStringLiteral("%1.%2").arg(QLatin1String(name), QLatin1String(extension)));
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(
            Firmware(QLatin1String(name), QStringLiteral("m328p"), QLatin1String(extension)),
            copy));
        return copy;
    }
    // Types two hex digits into the byte cell of address, as the user does in the view.
    void typeByte(qint64 address, const char* digits) {
        QTableView& table = window->bufferWindow().table();
        const QModelIndex cell =
            qobject_cast<ImageTableModel*>(table.model())->indexOfAddress(address);
        table.setCurrentIndex(cell);
        table.edit(cell);
        auto* editor = table.viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(digits));
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !table.viewport()->findChild<QLineEdit*>(); }));
    }
    const MemoryImage& image(Memory memory) { return window->session().buffer(memory).image(); }
};

TEST_F(BufferOnSimulatedBoard, ThreeBytesEditedInTheViewAreWrittenAndReadBackIntoTheBuffer) {
    startOn(std::nullopt);
    const struct {
        const char* label;
        Memory memory;
        const char* loadButton;
        const char* writeButton;
        const char* readButton;
        const char* extension;
        const char* areaButton;
    } memories[] = {
        {"flash", Memory::Flash, "载入FALSH按钮", "写FALSH按钮", "读FALSH按钮", "hex",
         "FLASH单选框"},
        {"eeprom", Memory::Eeprom, "载入EEPROM按钮", "写EEPROM按钮", "读EEPROM按钮", "eep",
         "EEPROM单选框"},
    };
    for (const auto& slot : memories) {
        SCOPED_TRACE(slot.label);
        const QString file = copyOf("blink", slot.extension);
        const QByteArray original = [&] {
            QFile in(file);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        }();
        load(slot.loadButton, file);
        click("编辑按钮");
        control<QAbstractButton>(window->bufferWindow(), QString::fromUtf8(slot.areaButton))
            ->click();
        // Two bytes inside the image and one just past its end.
        const qint64 end = image(slot.memory).usedSize();
        typeByte(2, "5A");
        typeByte(3, "C3");
        typeByte(end, "7E");
        const MemoryImage edited = image(slot.memory);
        ASSERT_EQ(edited.byteAt(2), 0x5A);
        ASSERT_EQ(edited.byteAt(end), 0x7E);

        ASSERT_TRUE(clickAndWait(slot.writeButton));
        EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("完成！\r\n")))
            << window->log().text().toStdString();
        const auto chip = board->state();
        ASSERT_TRUE(chip);
        const std::vector<uint8_t>& memory =
            slot.memory == Memory::Flash ? chip->flash : chip->eeprom;
        for (qint64 a = 0; a <= end; ++a) ASSERT_EQ(memory[size_t(a)], edited.byteAt(a)) << a;

        // Read into a new file: the buffer holds what was written, byte for byte.
        services.chooseFile(dir.filePath(QStringLiteral("read-%1.hex").arg(slot.label)));
        services.answerNextBox(kAnswerOk);  // the edits were never saved to a file
        ASSERT_TRUE(clickAndWait(slot.readButton));
        EXPECT_FALSE(window->session().buffer(slot.memory).isModified());
        for (qint64 a = 0; a <= end; ++a)
            ASSERT_EQ(image(slot.memory).byteAt(a), edited.byteAt(a)) << a;
        // avrdude 7.1 reads the FLASH up to its last word that is not erased, the EEPROM whole.
        const qint64 read = image(slot.memory).usedSize();
        EXPECT_EQ(read, slot.memory == Memory::Flash ? (end + 2) / 2 * 2 : qint64(memory.size()));
        for (qint64 a = end + 1; a < read; ++a)
            ASSERT_EQ(image(slot.memory).byteAt(a), memory[size_t(a)]) << a;
        QFile after(file);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), original) << "the user's file is as it was";
        window->bufferWindow().close();
    }
}

TEST_F(BufferOnSimulatedBoard, AutoProgramWritesAndVerifiesTheEditedImage) {
    startOn(std::nullopt);
    load("载入FALSH按钮", copyOf("blink", "hex"));
    window->session().buffer(Memory::Flash).setBytes(0x10, QByteArray("\x01\x02\x03", 3));
    const MemoryImage edited = image(Memory::Flash);
    window->session().SetOptions(OptionBoxes{
        .erase = true, .programFlash = true, .verifyFlash = true, .checkSignature = true});
    ASSERT_TRUE(clickAndWait("自动编程按钮"));
    EXPECT_TRUE(shownOutput().contains(QStringLiteral("bytes of flash verified")))
        << shownOutput().toStdString();
    EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("完成！\r\n")));
    ASSERT_TRUE(board->state());
    for (qint64 a = 0; a < edited.usedSize(); ++a)
        ASSERT_EQ(board->state()->flash[size_t(a)], edited.byteAt(a)) << a;
}

TEST_F(BufferOnSimulatedBoard, AFailedVerifyOpensTheViewAtTheAddressAvrdudeNamed) {
    startOn(ChipWithFirmware("m328p"));
    load("载入FALSH按钮", copyOf("changed", "hex"));
    ASSERT_TRUE(clickAndWait("校验FALSH按钮"));
    EXPECT_TRUE(shownOutput().contains(QStringLiteral("第一个不同的地址是 0x0099")))
        << shownOutput().toStdString();
    click("编辑按钮");
    BufferWindow& view = window->bufferWindow();
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.shownMemory(), Memory::Flash);
    EXPECT_EQ(view.currentAddress(), 0x99);
    // The byte shown there is the file's, which the chip does not hold.
    const auto chip = board->state();
    ASSERT_TRUE(chip);
    EXPECT_NE(image(Memory::Flash).byteAt(0x99), chip->flash[0x99]);
    for (qint64 a = 0; a < 0x99; ++a)
        ASSERT_EQ(image(Memory::Flash).byteAt(a), chip->flash[size_t(a)]) << a;
}

// Bytes typed past 64 and 128 KiB of an ATmega2560 and into its last cell: written, and read
// back into the buffer with the same bytes and used size. The chip has no unset cells: its
// erased ones come back as 0xFF data, which the checksum counts.
TEST_F(BufferOnSimulatedBoard,
       AnImageAbove64KiBIsWrittenAndReadBackWithTheSameUsedSizeAndChecksum) {
    startOn(std::nullopt, "m2560", QStringLiteral("ATmega2560"));
    ASSERT_EQ(window->session().chip().flashSize, 262144);
    load("载入FALSH按钮", copyOf("blink", "hex"));
    ASSERT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();
    click("编辑按钮");
    for (const auto& [address, digits] :
         {std::pair{qint64(0x10000), "11"}, {qint64(0x20001), "22"}, {qint64(0x3FFFF), "33"}})
        typeByte(address, digits);
    const MemoryImage edited = image(Memory::Flash);
    ASSERT_EQ(edited.usedSize(), 262144);
    const auto shown = [&](const char* box) {
        return control<QLineEdit>(*window, QString::fromUtf8(box))->text();
    };
    const QString used = shown("FALSH已用空间");
    MemoryImage asTheChipHoldsIt = edited;
    for (qint64 a = 0; a < edited.memorySize(); ++a)
        if (!edited.isSet(a)) asTheChipHoldsIt.setByte(a, 0xFF);

    ASSERT_TRUE(clickAndWait("写FALSH按钮"));
    EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("完成！\r\n")))
        << shownOutput().toStdString();
    const auto chip = board->state();
    ASSERT_TRUE(chip);
    for (const qint64 address : {0x10000, 0x20001, 0x3FFFF})
        EXPECT_EQ(chip->flash[size_t(address)], edited.byteAt(address)) << address;

    services.chooseFile(dir.filePath(QStringLiteral("read-2560.hex")));
    services.answerNextBox(kAnswerOk);  // the edits were never saved to a file
    ASSERT_TRUE(clickAndWait("读FALSH按钮"));
    EXPECT_EQ(shown("FALSH已用空间"), used);
    EXPECT_EQ(shown("FALSH校验和"), ChecksumText(asTheChipHoldsIt.checksum()));
    EXPECT_EQ(image(Memory::Flash), asTheChipHoldsIt);
}

}  // namespace
}  // namespace avrpilot::e2e
