/*
 * Checks the state that the windows share: chip, programmer, options, fuses, and for each memory a
 * slot with statistics and a buffer with the image. Changes go in through the session's edit
 * calls, which signal only real changes, and through the buffers, whose edits the session carries
 * on into the slot's statistics. The tests also follow files and chip reads into a buffer, and
 * what happens to buffer, statistics and the stored problem text when that fails.
 */
#include "session/session.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "run/command_line.h"
#include "session/hex_writer.h"
#include "session/slot_buffer.h"
#include "tests/session/image_fixtures.h"

namespace avrpilot {
namespace {

// Each edit is made twice with the same result. The second leaves the state equal to what it was,
// so the count has to stay at 1; a signal there would make listeners refresh for nothing.
TEST(Session, SignalsEachChangeOnceAndNothingForAnEditThatChangesNothing) {
    Session session(QStringLiteral("/run"), QStringLiteral("/data"));
    QSignalSpy chip(&session, &Session::chipChanged);
    QSignalSpy programmer(&session, &Session::programmerChanged);
    QSignalSpy image(&session, &Session::imageChanged);
    QSignalSpy options(&session, &Session::optionsChanged);
    QSignalSpy fuses(&session, &Session::fusesChanged);

    session.EditChip([](ChipChoice& c) { c.code = QStringLiteral("m328p"); });
    session.EditChip([](ChipChoice& c) { c.code = QStringLiteral("m328p"); });
    session.EditProgrammer([](ProgrammerChoice& p) { p.port = QStringLiteral("usb"); });
    session.EditImage(Memory::Eeprom, [](ImageSlotState& s) { s.stats.used = 16; });
    session.EditImage(Memory::Eeprom, [](ImageSlotState& s) { s.stats.used = 16; });
    session.EditOptions([](OptionBoxes& o) { o.erase = true; });
    session.EditOptions([](OptionBoxes& o) { o.erase = true; });
    FuseBytes read;
    read.chipModel = QStringLiteral("ATmega328P");
    read.values = {quint8(0x62), quint8(0xD9), quint8(0xFF), quint8(0xFF)};
    read.origin = FuseOrigin::ReadFromChip;
    session.SetFuses(read);
    session.SetFuses(read);

    EXPECT_EQ(chip.count(), 1);
    EXPECT_EQ(programmer.count(), 1);
    // This one must stop the test on failure, because the next line reads the first recorded
    // signal, which would not exist.
    ASSERT_EQ(image.count(), 1);
    EXPECT_EQ(image.at(0).at(0).value<Memory>(), Memory::Eeprom);
    EXPECT_EQ(options.count(), 1);
    EXPECT_EQ(fuses.count(), 1);
    // The EEPROM edit has to leave the other memory's slot as it was.
    EXPECT_EQ(session.image(Memory::Flash).stats.used, 0);
    EXPECT_EQ(session.fuses().values[1], quint8(0xD9));
}

TEST(Session, TheCommandIsComposedFromWhatTheSessionHoldsWhenItIsMade) {
    Session session(QStringLiteral("/run dir"), QStringLiteral("/data"));
    session.EditChip([](ChipChoice& c) { c.code = QStringLiteral("m8"); });
    session.SetProgrammer({QStringLiteral("usbasp"), QStringLiteral("usb"), QStringLiteral("usb"),
                           QStringLiteral("-B"), QStringLiteral("187.5kHz")});
    // The values are collected here, after both edits, and the command is then composed from them
    // without the session.
    const CommandValues values = CommandValuesOf(session);
    EXPECT_EQ(ComposeCommand(values, ErasePart()).arguments,
              (QStringList{"-p", "m8", "-P", "usb", "-c", "usbasp", "-B", "187.5kHz", "-v", "-e"}));
    // The space in the folder's name arrives unquoted and unescaped.
    EXPECT_EQ(values.runFolder, QStringLiteral("/run dir"));
}

// A buffer follows the chip's memory size only while no set byte lies beyond the new end. The byte
// at 5000 would be lost at 4096, so FLASH stays at 8192, while the empty EEPROM buffer goes to
// 1024. A buffer's size can therefore differ from the chip's.
TEST(Session, EachBufferTakesTheChipsMemorySizeUnlessSetBytesWouldBeDropped) {
    Session session(QStringLiteral("/run"), QStringLiteral("/data"));
    session.EditChip([](ChipChoice& c) {
        c.flashSize = 8192;
        c.eepromSize = 512;
    });
    EXPECT_EQ(session.buffer(Memory::Flash).image().memorySize(), 8192);
    EXPECT_EQ(session.buffer(Memory::Eeprom).image().memorySize(), 512);

    session.buffer(Memory::Flash).setByte(5000, 0x12);
    // The spy is made after the first sizing, so it counts only resets caused by the chip edit
    // that follows.
    QSignalSpy reset(&session.buffer(Memory::Flash), &ImageBuffer::imageReset);
    session.EditChip([](ChipChoice& c) { c.code = QStringLiteral("m8"); });
    EXPECT_EQ(reset.count(), 0) << "the same size starts no view over";

    session.EditChip([](ChipChoice& c) {
        c.flashSize = 4096;
        c.eepromSize = 1024;
    });
    EXPECT_EQ(session.buffer(Memory::Flash).image().memorySize(), 8192);
    EXPECT_EQ(session.buffer(Memory::Flash).image().byteAt(5000), 0x12);
    EXPECT_EQ(session.buffer(Memory::Eeprom).image().memorySize(), 1024);
}

TEST(Session, TheStatisticsFollowEveryEditOfABufferThatHoldsTheSlotsImage) {
    Session session(QStringLiteral("/run"), QStringLiteral("/data"));
    session.EditChip([](ChipChoice& c) { c.flashSize = 1024; });
    QSignalSpy changed(&session, &Session::imageChanged);
    ImageBuffer& flash = session.buffer(Memory::Flash);

    flash.setBytes(0x10, test::Bytes({1, 2, 3}));
    // The used size is the last set address plus one: three bytes from 0x10 end at 0x12, which
    // gives 0x13. The checksum is 1 + 2 + 3 = 6, so the gap below 0x10 adds nothing.
    EXPECT_EQ(session.image(Memory::Flash).stats.used, 0x13);
    EXPECT_EQ(session.image(Memory::Flash).stats.checksum, 6u);
    flash.fill({0x100, 4}, 0xFF);
    EXPECT_EQ(session.image(Memory::Flash).stats.used, 0x104);
    // A 0xFF that was filled in counts like other data, unlike a gap: 6 + 4 * 255 = 1026.
    EXPECT_EQ(session.image(Memory::Flash).stats.checksum, 6u + 4 * 0xFF);
    flash.resizeUsed(0x11);
    EXPECT_EQ(session.image(Memory::Flash).stats.used, 0x11);
    // Cutting the used size to 0x11 leaves only the byte at 0x10, whose value is 1.
    EXPECT_EQ(session.image(Memory::Flash).stats.checksum, 1u);
    // Three edits give three signals, although setBytes and fill touch several bytes each.
    EXPECT_EQ(changed.count(), 3);

    // A buffer that stands in for a failed load says so, and its statistics stay the check's.
    EmptyBufferAfterFailedLoad(session, Memory::Flash, QStringLiteral("FALSH文件出错!"));
    EXPECT_EQ(BufferEditProblem(session, Memory::Flash), QStringLiteral("FALSH文件出错!"));
    // The buffer is empty now, but the slot keeps 0x11: emptying it after a failed load must not
    // overwrite the statistics as a user's edit would.
    EXPECT_EQ(session.image(Memory::Flash).stats.used, 0x11);
    EXPECT_FALSE(flash.isModified());
}

// Gives each test a fresh session and a folder of its own for small files, which disappears with
// the fixture.
class SlotBufferFiles : public ::testing::Test {
protected:
    // Returns the path so that a call can stand directly as an argument. The file is closed when
    // the function ends, so its bytes are on disk before the caller reads them. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    QString write(const char* name, const QByteArray& text) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    QTemporaryDir dir;
    Session session{QStringLiteral("/run"), QStringLiteral("/data")};
};

TEST_F(SlotBufferFiles, ALoadedFileBecomesTheBufferOrSaysWhyItCannot) {
    session.EditChip([](ChipChoice& c) { c.eepromSize = 512; });
    const MemoryImage image = test::ImageWith(512, {{0x20, test::Bytes({0xAA, 0xBB})}});
    FillBufferFromLoadedFile(session, Memory::Eeprom, write("good.eep", IntelHexText(image)));
    EXPECT_EQ(session.buffer(Memory::Eeprom).image(), image);
    // Loading is no edit, so the buffer does not ask to be saved.
    EXPECT_FALSE(session.buffer(Memory::Eeprom).isModified());
    EXPECT_EQ(BufferEditProblem(session, Memory::Eeprom), QString());

    // Two records on the same byte: the HEX check lets it through, the buffer cannot hold it.
    FillBufferFromLoadedFile(
        session, Memory::Eeprom,
        write("overlap.eep", ":0100200011CE\r\n:0100200022BD\r\n:00000001FF\r\n"));
    // Both records have correct checksums and differ only in the value for address 0x20, so the
    // overlap alone is at fault. The image of good.eep must not remain, or it would pass for the
    // content of the new file.
    EXPECT_EQ(session.buffer(Memory::Eeprom).image(), MemoryImage(512));
    EXPECT_EQ(
        BufferEditProblem(session, Memory::Eeprom),
        QStringLiteral("EEPROM文件已载入，但缓冲区不能显示它：第 2 行：数据与前面的记录重叠"));
}

TEST_F(SlotBufferFiles, AChipReadFillsTheBufferAndItsStatisticsOrLeavesBothAsTheyWere) {
    session.EditChip([](ChipChoice& c) { c.flashSize = 1024; });
    const MemoryImage image = test::ImageWith(1024, {{0, test::Bytes({1, 2, 3, 4})}});
    // Starts from a buffer that already has a problem, to show that a good read clears it.
    EmptyBufferAfterFailedLoad(session, Memory::Flash, QStringLiteral("FALSH文件出错!"));
    EXPECT_EQ(
        FillBufferFromChipRead(session, Memory::Flash, write("read.hex", IntelHexText(image))),
        QString());
    EXPECT_EQ(session.buffer(Memory::Flash).image(), image);
    EXPECT_EQ(session.image(Memory::Flash).stats.used, 4);
    // The checksum is 1 + 2 + 3 + 4 = 10.
    EXPECT_EQ(session.image(Memory::Flash).stats.checksum, 10u);
    EXPECT_EQ(BufferEditProblem(session, Memory::Flash), QString());

    // The record's bytes add up to 0x0E, so its checksum should be F2; F3 is wrong by one.
    const QString damaged = write("damaged.hex", ":0400000001020304F3\r\n:00000001FF\r\n");
    const QString problem = FillBufferFromChipRead(session, Memory::Flash, damaged);
    EXPECT_TRUE(problem.contains(QStringLiteral("第 1 行：校验和不正确"))) << problem.toStdString();
    // Unlike a file that fails to load, a failed chip read keeps the earlier image and its
    // statistics.
    EXPECT_EQ(session.buffer(Memory::Flash).image(), image);
    EXPECT_EQ(session.image(Memory::Flash).stats.used, 4);
}

// A mismatch belongs to one memory. A new FLASH image leaves the EEPROM's mismatch in place, and
// only a new EEPROM image makes it out of date.
TEST(Session, AVerifyMismatchIsForgottenWhenItsMemoryTakesANewImage) {
    Session session(QStringLiteral("/run"), QStringLiteral("/data"));
    session.EditChip([](ChipChoice& c) {
        c.flashSize = 1024;
        c.eepromSize = 512;
    });
    session.SetVerifyMismatch(VerifyMismatch{Memory::Eeprom, 0x99});
    session.buffer(Memory::Flash).setImage(MemoryImage(1024));
    ASSERT_TRUE(session.verifyMismatch());
    EXPECT_EQ(*session.verifyMismatch(), (VerifyMismatch{Memory::Eeprom, 0x99}));
    session.buffer(Memory::Eeprom).setImage(MemoryImage(512));
    EXPECT_FALSE(session.verifyMismatch());
}

}  // namespace
}  // namespace avrpilot
