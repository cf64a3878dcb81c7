/*
 * Checks the way between a raw binary file and a MemoryImage. Such a file carries no addresses, so
 * reading places its bytes from 0 up, and writing has to fill the gaps with 0xFF to keep later
 * bytes at their place. The tests cover bytes in memory first, then real files, including sizes
 * one past the limit.
 */
#include "session/raw_binary.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/session/image_fixtures.h"

namespace avrpilot {
namespace {

using test::Bytes;
using test::ImageWith;

// The 0xFF in the middle counts as data like the other bytes, and a freshly read image is not
// modified.
TEST(RawBinary, SetsEveryByteOfTheFileFromAddressZero) {
    const BinaryReadResult result = ReadBinary(Bytes({0x01, 0xFF, 0x00}), 16);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.image, ImageWith(16, {{0, Bytes({0x01, 0xFF, 0x00})}}));
    EXPECT_EQ(result.image.usedSize(), 3);
    EXPECT_FALSE(result.image.isModified());
    // A file exactly the memory's size fits; one byte more does not.
    EXPECT_TRUE(ReadBinary(QByteArray(16, 'a'), 16).ok());
    const BinaryReadResult tooLarge = ReadBinary(QByteArray(17, 'a'), 16);
    EXPECT_EQ(tooLarge.error, QStringLiteral("文件有 17 字节，超出了芯片的存储空间（16 字节）"));
    EXPECT_EQ(tooLarge.image.memorySize(), 0);
}

// Bytes are set at 1 and 4, so the used size is 5 and address 0 is written as a gap.
TEST(RawBinary, GivesTheBytesUpToTheUsedSizeWithGapsErased) {
    const MemoryImage image = ImageWith(16, {{1, "a"}, {4, "b"}});
    // The literal is split because a and b are hexadecimal digits and would otherwise be read as
    // part of the \xFF escape.
    EXPECT_EQ(BinaryBytes(image), QByteArray("\xFF"
                                             "a\xFF\xFF"
                                             "b"));
    EXPECT_EQ(BinaryBytes(image, ByteRange{4, 3}), QByteArray("b\xFF\xFF"));
    // A range is a start and a length: 14 plus 3 is 17, past the 16 bytes, and yields nothing at
    // all, not a shortened piece.
    EXPECT_EQ(BinaryBytes(image, ByteRange{14, 3}), QByteArray());
    EXPECT_EQ(BinaryBytes(MemoryImage(16)), QByteArray());
}

TEST(RawBinary, SavesAndReadsBackTheSameImage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("image.bin"));
    const MemoryImage image = ImageWith(1024, {{0, "start"}, {1000, QByteArray(24, char(0x80))}});
    ASSERT_EQ(SaveBinaryFile(path, image), QString());
    const BinaryReadResult reread = ReadBinaryFile(path, 1024);
    ASSERT_TRUE(reread.ok()) << reread.error.toStdString();
    // Bytes and used size are compared, not the whole image: the gap from 5 to 999 comes back from
    // the file as set bytes.
    EXPECT_EQ(reread.image.bytes(), image.bytes());
    EXPECT_EQ(reread.image.usedSize(), image.usedSize());

    EXPECT_FALSE(SaveBinaryFile(path, image, ByteRange{1000, 25}).isEmpty());
    EXPECT_FALSE(ReadBinaryFile(path, 1023).ok()) << "larger than the memory";
    EXPECT_FALSE(ReadBinaryFile(dir.filePath(QStringLiteral("none.bin")), 1024).ok());
    EXPECT_FALSE(ReadBinaryFile(dir.path(), 1024).ok()) << "a folder";
    // A device that never ends is read no further than one byte past the memory.
    const BinaryReadResult endless = ReadBinaryFile(QStringLiteral("/dev/zero"), 1024);
    EXPECT_FALSE(endless.ok());
    EXPECT_TRUE(endless.error.contains(QStringLiteral("1025"))) << endless.error.toStdString();
}

}  // namespace
}  // namespace avrpilot
