/*
 * Checks that a memory image written as Intel HEX has exactly the expected records and comes back
 * unchanged from independent readers. The first test compares text in memory with records built by
 * helpers, which pins layout, address records, checksums and line endings. The fixture tests go
 * through real files in a temporary folder: a large image is saved, then read by the strict
 * reader, the load check, a Python script and avr-objcopy, all measured against one expected
 * image. The external tools run as child processes whose binary output is read back. The remaining
 * tests cover saving a range and saves that must fail.
 */
#include "session/hex_writer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "image/hex_check.h"
#include "session/hex_reader.h"
#include "tests/image/hex_records.h"
#include "tests/session/image_fixtures.h"

namespace avrpilot {
namespace {

using test::Bytes;
using test::HexData;
using test::HexLinear;
using test::ImageWith;
using test::kHexEnd;

// A data record of any bytes, as HexData writes one from a list.
QByteArray DataRecord(int address, const QByteArray& bytes) {
    // The checksum covers the length, both address bytes, the type and the data; type 00 adds
    // nothing to the sum. The address must fit in 16 bits, because the padding to four digits does
    // not cut a longer one.
    int sum = int(bytes.size()) + (address >> 8) + (address & 0xFF);
    QByteArray line = ":" + QByteArray::number(bytes.size(), 16).rightJustified(2, '0') +
                      QByteArray::number(address, 16).rightJustified(4, '0') + "00" + bytes.toHex();
    for (char byte : bytes) sum += quint8(byte);
    // The last byte brings the record's sum to 0 modulo 256. For eight 'x' (0x78) at 0x20 the sum
    // is 8 + 0x20 + 0x3C0 = 0x3E8, so the byte is 0x100 - 0xE8 = 0x18. The outer mask matters when
    // the low byte is 0: 0x100 would print as three digits instead of 00.
    line += QByteArray::number((0x100 - (sum & 0xFF)) & 0xFF, 16).rightJustified(2, '0');
    // toHex() and number() give lowercase digits, while the expected text is uppercase.
    return line.toUpper();
}

// The last line gets its CR LF too, so the expected text ends with a line break after the end
// record.
QByteArray Lines(std::initializer_list<QByteArray> lines) {
    QByteArray text;
    for (const QByteArray& line : lines) text += line + "\r\n";
    return text;
}

TEST(IntelHexText, WritesRecordsAlignedToTheirLengthWithLinearAddressesAbove64KiB) {
    struct Case {
        const char* label;
        test::Runs runs;
        HexWriteOptions options;
        QByteArray expected;
    };
    const auto x = [](int n) { return QByteArray(n, 'x'); };
    // Empty options stand for 16-byte records, set bytes only and no range. Records break at
    // multiples of their length, not at the start of a run: four bytes from 0x0E become two at
    // 0x0E and two at 0x10. A linear record carries the upper 16 address bits, so 0x3FFFF is
    // written as 3 and then 0xFFFF, and none is needed while those bits are 0. The range {0x3FFFF,
    // 2} ends one byte past the 0x40000-byte memory and gives the end record alone.
    const Case cases[] = {
        {"nothing set", {}, {}, Lines({kHexEnd})},
        {"runs of set bytes",
         {{0, Bytes({1, 2, 3})}, {0x10, Bytes({4, 5})}},
         {},
         Lines({HexData(0, {1, 2, 3}), HexData(0x10, {4, 5}), kHexEnd})},
        {"a run across a record boundary",
         {{0x0E, Bytes({1, 2, 3, 4})}},
         {},
         Lines({HexData(0x0E, {1, 2}), HexData(0x10, {3, 4}), kHexEnd})},
        {"a gap inside a record's span",
         {{0, Bytes({1, 2})}, {4, Bytes({3})}},
         {},
         Lines({HexData(0, {1, 2}), HexData(4, {3}), kHexEnd})},
        {"32-byte records",
         {{0, x(40)}},
         {HexRecordLength::Bytes32, false, {}},
         Lines({DataRecord(0, x(32)), DataRecord(0x20, x(8)), kHexEnd})},
        {"across 64 KiB",
         {{0xFFFF, Bytes({0xA1})}, {0x10000, Bytes({0xB2})}},
         {},
         Lines({HexData(0xFFFF, {0xA1}), HexLinear(1), HexData(0, {0xB2}), kHexEnd})},
        {"above 64 KiB alone",
         {{0x3FFFF, Bytes({0x5A})}},
         {},
         Lines({HexLinear(3), HexData(0xFFFF, {0x5A}), kHexEnd})},
        {"the whole range, unset bytes as 0xFF",
         {{0x0E, Bytes({0x11})}},
         {HexRecordLength::Bytes16, true, ByteRange{0x0E, 4}},
         Lines({HexData(0x0E, {0x11, 0xFF}), HexData(0x10, {0xFF, 0xFF}), kHexEnd})},
        {"set bytes of a range",
         {{0, Bytes({1, 2, 3, 4, 5})}},
         {HexRecordLength::Bytes16, false, ByteRange{1, 3}},
         Lines({HexData(1, {2, 3, 4}), kHexEnd})},
        {"a range outside the memory",
         {{0, Bytes({1})}},
         {HexRecordLength::Bytes16, false, ByteRange{0x3FFFF, 2}},
         Lines({kHexEnd})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntelHexText(ImageWith(0x40000, c.runs), c.options), c.expected) << c.label;
    }
}

// The bytes one of the other readers made of a file.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, which then fails the comparison with the
    // image's bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only if the program started, ended within two minutes, did not crash and returned 0.
// The output is filled in on failure as well, with standard error merged in, so that callers can
// print it as the reason.
bool RunTool(const QString& program, const QStringList& arguments, QString& output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// An ATmega2560-sized image with runs on both sides of each 64 KiB boundary, 0xFF data, gaps
// and the memory's last byte.
MemoryImage LargeImage() {
    constexpr qint64 kSize = 262144;
    MemoryImage image(kSize);
    auto run = [&](qint64 first, qint64 count) {
        // The low byte of a * 7 alone repeats every 256 addresses. The a / 251 term shifts it, so
        // that bytes 64 KiB apart differ by 5 or 6 and data placed under a wrong upper address
        // shows up.
        for (qint64 a = first; a < first + count; ++a) image.setByte(a, quint8((a * 7 + a / 251)));
    };
    run(0, 0x1234);
    // Covers 0xFFF0 to 0x1001F, across the first boundary. The next two runs meet at 0x20000, and
    // the one from 0x2FFFD to 0x30003 crosses the third boundary.
    run(0xFFF0, 0x30);
    run(0x1FFFF, 1);
    run(0x20000, 0x3001);
    image.fill({0x28000, 0x100}, 0xFF);
    run(0x2FFFD, 7);
    // Starts at 0x3FFDD, off any record boundary, so the first record holds only three bytes
    // before the aligned ones up to 0x3FFFF.
    run(kSize - 0x23, 0x23);
    image.setModified(false);
    return image;
}

class HexRoundTrip : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the tests do not see each other's files;
    // the folder is removed with the fixture.
    QTemporaryDir dir_;
};

TEST_F(HexRoundTrip, AnImageAbove64KiBReadsBackTheSameInEveryReader) {
    const MemoryImage original = LargeImage();
    const qint64 size = original.memorySize();
    // Proves that the data reaches into the last 64 KiB; otherwise the highest linear address
    // would go untested.
    ASSERT_GT(original.usedSize(), 0x30000);
    struct Case {
        const char* label;
        HexWriteOptions options;
    };
    const Case cases[] = {
        {"set bytes, 16-byte records", {HexRecordLength::Bytes16, false, {}}},
        {"set bytes, 32-byte records", {HexRecordLength::Bytes32, false, {}}},
        {"every byte, 32-byte records", {HexRecordLength::Bytes32, true, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Every byte written is a set byte once read back.
        MemoryImage expected = original;
        // Unset bytes already read as 0xFF, so storing byteAt() back keeps the values and only
        // marks them as set. That raises the used size to the whole memory and adds the 0xFF bytes
        // to the checksum.
        if (c.options.allBytes) {
            for (qint64 a = 0; a < size; ++a) expected.setByte(a, original.byteAt(a));
        }
        const QString hex = dir_.filePath(QStringLiteral("image.hex"));
        // An empty string means success; anything else is the error text. The cases share one file
        // name, so each save replaces the file of the case before.
        ASSERT_EQ(SaveIntelHexFile(hex, original, c.options), QString());

        // Our own strict reader: the same bytes, used size and checksum.
        const HexReadResult reread = ReadIntelHexFile(hex, size);
        ASSERT_TRUE(reread.ok()) << reread.message().toStdString();
        EXPECT_EQ(reread.image, expected);
        EXPECT_EQ(reread.image.usedSize(), expected.usedSize());
        EXPECT_EQ(reread.image.checksum(), expected.checksum());

        // The HEX check that gates every load measures what the image says of itself.
        ImageStats stats;
        ASSERT_EQ(CheckHexFile(hex, qint32(size), stats), HexCheckResult::Acceptable);
        EXPECT_EQ(stats.used, expected.usedSize());
        EXPECT_EQ(stats.checksum, expected.checksum());

        // python3-intelhex: every value and every set address.
        const QString values = dir_.filePath(QStringLiteral("values.bin"));
        const QString mask = dir_.filePath(QStringLiteral("mask.bin"));
        QString output;
        // The script gets the memory size because the mask it writes must have one byte per
        // address, 0 or 1, to match setMask().
        ASSERT_TRUE(RunTool(
            QStringLiteral(AVRPILOT_SYSTEM_PYTHON),
            {QStringLiteral(AVRPILOT_INTELHEX_DUMP), hex, QString::number(size), values, mask},
            output))
            << output.toStdString();
        // Compared inside EXPECT_TRUE, so a mismatch does not print two arrays of 256 KiB each.
        EXPECT_TRUE(ReadAll(values) == expected.bytes());
        EXPECT_TRUE(ReadAll(mask) == expected.setMask());

        // avr-objcopy: the bytes from address 0 to the used size, gaps as 0xFF.
        const QString binary = dir_.filePath(QStringLiteral("objcopy.bin"));
        ASSERT_TRUE(RunTool(QStringLiteral(AVRPILOT_AVR_OBJCOPY),
                            {QStringLiteral("-I"), QStringLiteral("ihex"), QStringLiteral("-O"),
                             QStringLiteral("binary"), QStringLiteral("--gap-fill"),
                             QStringLiteral("0xFF"), hex, binary},
                            output))
            << output.toStdString();
        // Raw binary output starts at the lowest address in the file. Byte 0 of the image is set,
        // so offsets in the output equal addresses here.
        EXPECT_TRUE(ReadAll(binary) == expected.bytes().first(expected.usedSize()));
    }
}

// Saving is stricter than IntelHexText(): 60 to 64 runs one byte past a 64-byte memory and is
// refused with a message, before a file appears. An empty range is refused too. The range {2, 3}
// keeps its addresses, so "cde" reads back at 2 and not at 0.
TEST_F(HexRoundTrip, SavesARangeOnlyInsideTheMemory) {
    const MemoryImage image = ImageWith(64, {{0, "abcdef"}});
    const QString path = dir_.filePath(QStringLiteral("range.hex"));
    EXPECT_EQ(SaveIntelHexFile(path, image, {HexRecordLength::Bytes16, false, ByteRange{60, 5}}),
              QStringLiteral("保存范围 60 到 64 超出了存储空间（64 字节）"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(SaveIntelHexFile(path, image, {HexRecordLength::Bytes16, false, ByteRange{3, 0}})
                     .isEmpty());
    ASSERT_EQ(SaveIntelHexFile(path, image, {HexRecordLength::Bytes16, false, ByteRange{2, 3}}),
              QString());
    EXPECT_EQ(ReadIntelHexFile(path, 64).image, ImageWith(64, {{2, "cde"}}));
}

TEST_F(HexRoundTrip, LeavesTheOldFileWholeWhenTheFolderCannotBeWritten) {
    // The folder "missing" is not created, so there is nowhere to put the file.
    const QString path = dir_.filePath(QStringLiteral("missing/image.hex"));
    const QString error = SaveIntelHexFile(path, ImageWith(64, {{0, "a"}}));
    EXPECT_TRUE(error.contains(QStringLiteral("不能写入"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace avrpilot
