// The operation buttons with the slots' buffers: an edited image reaches avrdude in a file of
// its own, a read fills the buffer, a failed verify leaves the address the view opens at.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include "session/hex_reader.h"
#include "session/hex_writer.h"
#include "tests/programmer/programmer_fixture.h"

namespace avrpilot {
namespace {

using test::control;

// Four data bytes and the end record.
const QByteArray kGoodHex = ":0400000001020304F2\n:00000001FF\n";
// What the chip holds in the reads: 1 2 3 4 at 0x10.
const QByteArray kChipHex = ":0400100001020304E2\n:00000001FF\n";

// What tells the FLASH buttons from the EEPROM buttons.
struct SlotButtons {
    // Only used in failure messages, to tell which slot a loop was at.
    const char* label;
    Memory memory;
    // The button and box fields hold the names by which the window's controls are looked up, so
    // they must match those names exactly.
    const char* loadButton;
    const char* writeButton;
    const char* verifyButton;
    const char* readButton;
    const char* usedBox;
    const char* checksumBox;
    const char* avrdudeMemory;
    // Name of the file that carries an edited buffer to avrdude; it differs from both the image
    // and the working copy.
    const char* bufferFile;
    const char* image;        // in images/
    const char* workingCopy;  // in the run folder
};
// Tests index this table directly, with 0 for FLASH and 1 for EEPROM, so the order of the rows
// matters.
const SlotButtons kSlots[] = {
    {"flash", Memory::Flash, "载入FALSH按钮", "写FALSH按钮", "校验FALSH按钮", "读FALSH按钮",
     "FALSH已用空间", "FALSH校验和", "flash", "flash-buffer.hex", "f.hex", "Falsh.hex"},
    {"eeprom", Memory::Eeprom, "载入EEPROM按钮", "写EEPROM按钮", "校验EEPROM按钮", "读EEPROM按钮",
     "EEPROM已用空间", "EEPROM校验和", "eeprom", "eeprom-buffer.hex", "e.eep", "EEPROM.hex"},
};

// Returns a recorded avrdude output for the fake to replay. It uses EXPECT because ASSERT cannot
// be used in a function that returns a value; a missing file therefore gives an empty string and a
// recorded failure.
QString Transcript(const char* name) {
    QFile file(QStringLiteral(AVRPILOT_SOURCE_DIR "/tests/programmer/transcripts/") +
               QString::fromUtf8(name) + QStringLiteral(".txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

class BufferOperationsTest : public test::ProgrammerWindowTest {
protected:
    // The folder must exist before load() writes an image into it. The base class's members are
    // already built when this constructor runs.
    BufferOperationsTest() { QDir(folder.path()).mkpath(QStringLiteral("images")); }

    QPushButton* button(const char* name) {
        return control<QPushButton>(*window, QString::fromUtf8(name));
    }
    QString imagePath(const char* name) {
        return folder.file(QStringLiteral("images/") + QString::fromUtf8(name));
    }
    // Loads through the window as a user would: the file is written, the dialog's answer is
    // queued, and only then is the button clicked, since the click is what uses the answer.
    void load(const SlotButtons& slot, const QByteArray& content = kGoodHex) {
        folder.write(QStringLiteral("images/") + QString::fromUtf8(slot.image), content);
        services.chooseFile(imagePath(slot.image));
        button(slot.loadButton)->click();
    }
    // A reference into the session, so a test's edits change the buffer that the next operation
    // works from.
    ImageBuffer& buffer(const SlotButtons& slot) { return window->session().buffer(slot.memory); }
    QString boxText(const char* name) {
        return control<QLineEdit>(*window, QString::fromUtf8(name))->text();
    }
    // The -U items the fake avrdude received.
    QStringList items() {
        QStringList found;
        const QStringList arguments = folder.fakeAvrdudeArguments();
        // Stopping one short of the end keeps the look at the following argument in range, and an
        // empty list gives no items.
        for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
            if (arguments[i] == QLatin1String("-U")) found << arguments[i + 1];
        return found;
    }
    // The file a -U item names: "flash:w:/tmp/x/flash-buffer.hex:a" gives the path.
    static QString ItemFile(const QString& item) {
        // The path lies between the second colon and the last one, so colons inside it do no harm.
        // In "flash:w:/tmp/x/flash-buffer.hex:a" the colons are at 5 and 7, so the path starts at
        // 8 and ends before ":a".
        const qsizetype start = item.indexOf(u':', item.indexOf(u':') + 1) + 1;
        return item.mid(start, item.lastIndexOf(u':') - start);
    }
    // Reads what the fake kept of its input, for example tools/fake-given-flash-w. The content can
    // thus be compared even after the run's own file is gone.
    QByteArray given(const SlotButtons& slot, char operation) {
        return folder.read(QStringLiteral("tools/fake-given-%1-%2")
                               .arg(QString::fromUtf8(slot.avrdudeMemory))
                               .arg(QLatin1Char(operation)));
    }
};

TEST_F(BufferOperationsTest, AnEditedImageIsWrittenAndVerifiedFromAFileOfItsOwn) {
    start();
    for (const SlotButtons& slot : kSlots) {
        load(slot);
        // Turns the data 01 02 03 04 into 01 AA BB 04. The explicit length takes exactly these two
        // bytes.
        buffer(slot).setBytes(1, QByteArray("\xAA\xBB", 2));
        // The expected text comes from the buffer itself, through the same writer, so the
        // comparison is byte for byte.
        const QByteArray edited = IntelHexText(buffer(slot).image());
        const struct {
            const char* button;
            char operation;
        } runs[] = {{slot.writeButton, 'w'}, {slot.verifyButton, 'v'}};
        for (const auto& run : runs) {
            button(run.button)->click();
            ASSERT_TRUE(runToTheEnd()) << slot.label << " " << run.operation;
            ASSERT_EQ(items().size(), 1) << slot.label;
            const QString item = items().front();
            // The path in the expected text is taken from the item itself, so this line checks
            // only the memory, the operation and the format. The file name and its content are
            // checked separately below.
            EXPECT_EQ(item, QStringLiteral("%1:%2:%3:a")
                                .arg(QString::fromUtf8(slot.avrdudeMemory))
                                .arg(QLatin1Char(run.operation))
                                .arg(ItemFile(item)));
            EXPECT_EQ(QFileInfo(ItemFile(item)).fileName(), QString::fromUtf8(slot.bufferFile));
            EXPECT_EQ(given(slot, run.operation), edited) << slot.label << " " << run.operation;
            // The file goes with its run.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(ItemFile(item)); }))
                << slot.label;
        }
        // Neither the user's file nor the working copy may pick up the edit; both still hold the
        // bytes that were loaded.
        EXPECT_EQ(folder.read(QStringLiteral("images/") + QString::fromUtf8(slot.image)), kGoodHex);
        EXPECT_EQ(folder.read(QString::fromUtf8(slot.workingCopy)), kGoodHex);
        EXPECT_TRUE(buffer(slot).isModified()) << "a write saves no file";
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BufferOperationsTest, VerifyAllAndAutoProgramTakeEachEditedImageAndTheOthersFile) {
    start();
    load(kSlots[0]);
    load(kSlots[1]);
    // Only the EEPROM slot is edited, so each run below mixes one slot taken from a file with one
    // taken from its buffer.
    buffer(kSlots[1]).setByte(0x20, 0x55);
    const QByteArray edited = IntelHexText(buffer(kSlots[1]).image());

    button("校验按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    ASSERT_EQ(items().size(), 2);
    // The unedited slot is verified against the file the user loaded, while the automatic run
    // further down writes it from the working copy.
    EXPECT_EQ(items()[0], QStringLiteral("flash:v:") + imagePath("f.hex") + QStringLiteral(":a"));
    EXPECT_EQ(QFileInfo(ItemFile(items()[1])).fileName(), QStringLiteral("eeprom-buffer.hex"));
    EXPECT_EQ(given(kSlots[1], 'v'), edited);

    // Options not named here take their defaults. FLASH verification is not asked for, which is
    // why three items are expected below and not four.
    window->session().SetOptions(
        OptionBoxes{.programFlash = true, .programEeprom = true, .verifyEeprom = true});
    button("自动编程按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    const QStringList written = items();
    ASSERT_EQ(written.size(), 3) << written.join(u' ').toStdString();
    EXPECT_EQ(written[0], QStringLiteral("flash:w:") + folder.file(QStringLiteral("Falsh.hex")) +
                              QStringLiteral(":a"));
    EXPECT_TRUE(written[1].startsWith(QStringLiteral("eeprom:w:")));
    // Write and verify share one buffer file within the run, so it has to last until the final
    // item is done.
    EXPECT_EQ(ItemFile(written[1]), ItemFile(written[2]));
    EXPECT_TRUE(written[2].startsWith(QStringLiteral("eeprom:v:")));
    EXPECT_EQ(given(kSlots[1], 'w'), edited);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BufferOperationsTest, AnEditedImageLargerThanTheChipSelectedNowIsNotWritten) {
    start();
    load(kSlots[0]);
    // Sets the highest used address to 8000, which makes 8001 bytes used. The edit comes before
    // the chip is made smaller, so the buffer accepts it and the size check is left to the write.
    buffer(kSlots[0]).setByte(8000, 1);
    window->session().EditChip([](ChipChoice& chip) { chip.flashSize = 4096; });
    const QString refusal = QStringLiteral(
        "FALSH缓冲区中的映像（已用 8001 字节）大于所选芯片的存储空间（4096 字节），\r\n"
        "操作终止！");
    // Even with the box answered by OK nothing may run: the message is a refusal, not a question.
    services.answerNextBox(kAnswerOk);
    button("写FALSH按钮")->click();
    EXPECT_EQ(services.messageTexts(), QStringList{refusal});
    EXPECT_FALSE(runner().runRequested());
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 0);
}

TEST_F(BufferOperationsTest, AReadPutsWhatTheChipHoldsIntoTheBufferAndTheStatistics) {
    start();
    steer("fake-read-flash", kChipHex);
    steer("fake-read-eeprom", kChipHex);
    // Parsed with a fixed size of 8192 for both slots, so only the leading bytes are compared with
    // it below.
    const MemoryImage expected = ReadIntelHex(kChipHex, 8192).image;
    for (const SlotButtons& slot : kSlots) {
        // Loading first puts 1 2 3 4 at address 0, so the read has older content to replace.
        load(slot);
        services.chooseFile(imagePath("read.hex"));
        button(slot.readButton)->click();
        ASSERT_TRUE(runToTheEnd()) << slot.label;
        // The first 0x20 bytes take in the data at 0x10 to 0x13 and the blank bytes around it,
        // without depending on the size of either memory.
        EXPECT_EQ(QByteArrayView(buffer(slot).image().bytes()).first(0x20),
                  QByteArrayView(expected.bytes()).first(0x20))
            << slot.label;
        // The mask is compared at the slot's own size. It tells bytes the file sets from bytes
        // that are merely blank, so leftovers of the loaded image would show here.
        EXPECT_EQ(buffer(slot).image().setMask(),
                  ReadIntelHex(kChipHex, buffer(slot).image().memorySize()).image.setMask());
        EXPECT_FALSE(buffer(slot).isModified()) << slot.label;
        // The last byte is at 0x13, which is 19, so 20 bytes count as used, including the gap
        // before the data.
        EXPECT_EQ(boxText(slot.usedBox), QStringLiteral("20")) << slot.label;
        // The sum is 1+2+3+4 = 10, or 0xA. Had the loaded bytes at address 0 stayed, it would be
        // 0x14.
        EXPECT_EQ(boxText(slot.checksumBox), QStringLiteral("0xA")) << slot.label;
        EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("完成！\r\n")));
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BufferOperationsTest, AReadOverUnsavedEditsAsksFirstAndACancelRunsNothing) {
    start();
    steer("fake-read-flash", kChipHex);
    load(kSlots[0]);
    buffer(kSlots[0]).setByte(0, 0x77);
    // The file dialog comes before the question about unsaved edits, so cancelling it ends the
    // operation with nothing asked.
    services.cancelDialog();
    button("读FALSH按钮")->click();
    EXPECT_TRUE(services.messages.empty()) << "a cancelled dialog asks nothing";

    services.chooseFile(imagePath("read.hex"));
    services.answerNextBox(kAnswerCancel);
    button("读FALSH按钮")->click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("FALSH缓冲区中有未保存的修改，从芯片读出的内容会替换它们，修改将丢失。"
                             "\r\n继续吗？"));
    EXPECT_FALSE(runner().runRequested());
    EXPECT_EQ(buffer(kSlots[0]).image().byteAt(0), 0x77);
    // A declined read must not leave its target file in the path box, since the buffer still holds
    // the image from f.hex.
    EXPECT_EQ(control<QComboBox>(*window, QStringLiteral("FALSH文件路径组合框"))->currentText(),
              imagePath("f.hex"));

    services.chooseFile(imagePath("read.hex"));
    services.answerNextBox(kAnswerOk);
    button("读FALSH按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    // The content now comes from the chip, so the replaced edit no longer counts as an unsaved
    // change.
    EXPECT_FALSE(buffer(kSlots[0]).isModified());
    EXPECT_EQ(buffer(kSlots[0]).image().byteAt(0x10), 1);
}

TEST_F(BufferOperationsTest, AReadWhoseFileTheBufferCannotTakeFailsAndLeavesTheBuffer) {
    start();
    load(kSlots[0]);
    const MemoryImage before = buffer(kSlots[0]).image();
    steer("fake-read-flash", ":0400000001020304F3\n:00000001FF\n");
    services.chooseFile(imagePath("read.hex"));
    button("读FALSH按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    // The run produces its file, yet the operation is reported as failed because the buffer could
    // not take the content.
    EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("读FALSH文件......失败！\r\n")))
        << window->log().text().toStdString();
    EXPECT_TRUE(
        shownOutput().contains(QStringLiteral("不能放入FALSH缓冲区：第 1 行：校验和不正确")))
        << shownOutput().toStdString();
    // A full comparison with the copy taken earlier rules out a partly replaced image.
    EXPECT_EQ(buffer(kSlots[0]).image(), before);
    EXPECT_EQ(boxText("FALSH已用空间"), QStringLiteral("4"));
}

TEST_F(BufferOperationsTest, AFailedVerifyLeavesItsFirstDifferingAddressAndAGoodOneClearsIt) {
    start();
    load(kSlots[0]);
    load(kSlots[1]);
    steer("fake-output", Transcript("verify_all_eeprom_mismatch").toUtf8());
    // This exit code is set once and serves the next three runs; only the recorded output changes
    // between them.
    steer("fake-exit", "1");
    button("校验按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    // Asserted before the value is read, because dereferencing an empty optional is undefined.
    ASSERT_TRUE(window->session().verifyMismatch());
    EXPECT_EQ(*window->session().verifyMismatch(), (VerifyMismatch{Memory::Eeprom, 0x10}));

    steer("fake-output", Transcript("blank_check_not_blank").toUtf8());
    button("校验FALSH按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    // A failed blank check also reports a difference, but not against a loaded image. The EEPROM
    // address from the run before must be gone as well.
    EXPECT_FALSE(window->session().verifyMismatch()) << "no image of the user's differed";

    steer("fake-output", Transcript("verify_mismatch").toUtf8());
    button("写FALSH按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    ASSERT_TRUE(window->session().verifyMismatch()) << "a write verifies too";
    EXPECT_EQ(*window->session().verifyMismatch(), (VerifyMismatch{Memory::Flash, 0x4f}));

    // Both settings are put back, so this verify succeeds and has to clear the 0x4f left by the
    // failed write.
    steer("fake-output", "");
    steer("fake-exit", "0");
    button("校验FALSH按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    EXPECT_FALSE(window->session().verifyMismatch());
}

// Alternates between the slots so that each expected value differs from the one before it; a step
// that failed to update the slot would be noticed.
TEST_F(BufferOperationsTest, TheLastSlotUsedIsTheOneAnOperationOrALoadWorkedOn) {
    start();
    EXPECT_EQ(window->session().lastUsedMemory(), Memory::Flash);
    // 校验 checks the image first, so the FLASH slot needs one.
    load(kSlots[0]);
    load(kSlots[1]);
    EXPECT_EQ(window->session().lastUsedMemory(), Memory::Eeprom);
    button("校验FALSH按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(window->session().lastUsedMemory(), Memory::Flash);
    button("写EEPROM按钮")->click();
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(window->session().lastUsedMemory(), Memory::Eeprom);
}

}  // namespace
}  // namespace avrpilot
