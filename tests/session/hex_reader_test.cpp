/*
 * Feeds Intel HEX text, built record by record with correct checksums, to the reader and compares
 * the image or the error and its line. The text reader is covered first with accepted and refused
 * inputs; the file reader is then held to the same results and to extra cases such as a folder or
 * an endless stream. A refused text yields an image of size 0, never the bytes read before the
 * fault. Real images are finally measured against a second checker and against numbers stored
 * beside them.
 */
#include "session/hex_reader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "image/hex_check.h"
#include "tests/image/hex_records.h"
#include "tests/session/image_fixtures.h"

namespace avrpilot {
namespace {

using test::Bytes;
using test::HexData;
using test::HexLinear;
using test::HexRecord;
using test::HexSegment;
using test::ImageWith;
using test::kHexEnd;

// The end is added after the last line too. A case without a final line end therefore appends its
// last record by hand.
QByteArray Lines(std::initializer_list<QByteArray> lines, const char* end = "\r\n") {
    QByteArray text;
    for (const QByteArray& line : lines) text += line + end;
    return text;
}

TEST(ReadIntelHex, SetsTheBytesOfEveryDataRecordAtItsFullAddress) {
    struct Case {
        const char* label;
        QByteArray text;
        test::Runs runs;
    };
    // A linear record gives the upper 16 bits: 1 and offset 0x0010 make 0x10010. A segment record
    // is multiplied by 16: 0x1000 and offset 2 make 0x10002. Linear 3 with offset 0xFFFF makes
    // 0x3FFFF, the last byte of the 0x40000 used below. Start address records, types 3 and 5, set
    // no byte.
    const Case cases[] = {
        {"one record",
         Lines({HexData(0x0100, {0x01, 0x02, 0x03}), kHexEnd}),
         {{0x100, Bytes({1, 2, 3})}}},
        {"linear address",
         Lines({HexData(0, {0xAA}), HexLinear(1), HexData(0x0010, {0xBB}), kHexEnd}),
         {{0, Bytes({0xAA})}, {0x10010, Bytes({0xBB})}}},
        {"segment address",
         Lines({HexSegment(0x1000), HexData(0x0002, {0xCC}), kHexEnd}),
         {{0x10002, Bytes({0xCC})}}},
        {"start addresses left out",
         Lines({HexRecord(3, 0, {0, 0, 0x12, 0x34}), HexData(4, {0x44}),
                HexRecord(5, 0, {0, 0, 0, 0}), kHexEnd}),
         {{4, Bytes({0x44})}}},
        {"lower case, LF, blanks after records and lines after the end",
         Lines({HexData(0x20, {0xAB}).toLower() + " \t", QByteArray(kHexEnd).toLower(), "", "  "},
               "\n"),
         {{0x20, Bytes({0xAB})}}},
        {"no line end after the end record", Lines({HexData(1, {7})}) + kHexEnd, {{1, Bytes({7})}}},
        {"records in any order",
         Lines({HexData(8, {2}), HexData(0, {1}), kHexEnd}),
         {{0, Bytes({1})}, {8, Bytes({2})}}},
        {"an empty data record", Lines({HexData(0x30, {}), kHexEnd}), {}},
        {"the last byte of the memory",
         Lines({HexLinear(3), HexData(0xFFFF, {9}), kHexEnd}),
         {{0x3FFFF, Bytes({9})}}},
    };
    for (const Case& c : cases) {
        const HexReadResult result = ReadIntelHex(c.text, 0x40000);
        ASSERT_TRUE(result.ok()) << c.label << ": " << result.message().toStdString();
        EXPECT_EQ(result.image, ImageWith(0x40000, c.runs)) << c.label;
        // Filling the image from a file does not count as a change to it.
        EXPECT_FALSE(result.image.isModified()) << c.label;
    }
}

TEST(ReadIntelHex, RefusesAMalformedFileNamingTheLine) {
    struct Case {
        const char* label;
        QByteArray text;
        HexReadError error;
        qint64 line;
    };
    // This record fills addresses 0 and 1. A later record at 2 is therefore fine, while one at 1
    // overlaps.
    const QByteArray data = HexData(0, {1, 2});
    QByteArray wrongSum = HexData(0x10, {1, 2});
    // Swapping the last digit for 0, or for 1 when it is 0 already, changes the checksum whatever
    // it was.
    wrongSum[wrongSum.size() - 1] = wrongSum.back() == '0' ? '1' : '0';
    const Case cases[] = {
        {"empty file", "", HexReadError::NoEndRecord, 1},
        {"no end record", Lines({data, HexData(2, {3})}), HexReadError::NoEndRecord, 3},
        {"a blank line between records", Lines({data, "", kHexEnd}), HexReadError::EmptyLine, 2},
        {"no colon", Lines({data, data.mid(1), kHexEnd}), HexReadError::NoColon, 2},
        {"a leading space", Lines({" " + data, kHexEnd}), HexReadError::NoColon, 1},
        {"a character that is no digit",
         Lines({data, ":02001000010G" + wrongSum.right(2), kHexEnd}), HexReadError::BadDigit, 2},
        {"a record cut short", Lines({data, data.chopped(2), kHexEnd}), HexReadError::LengthWrong,
         2},
        {"an odd digit count", Lines({data + "0", kHexEnd}), HexReadError::LengthWrong, 1},
        {"more digits than the byte count", Lines({data + "00", kHexEnd}),
         HexReadError::LengthWrong, 1},
        {"too short for a record", Lines({":0000", kHexEnd}), HexReadError::LengthWrong, 1},
        {"wrong checksum", Lines({data, HexData(2, {3}), wrongSum, kHexEnd}),
         HexReadError::ChecksumWrong, 3},
        {"unknown type", Lines({HexRecord(6, 0, {}), kHexEnd}), HexReadError::UnknownType, 1},
        {"end record with data", Lines({data, HexRecord(1, 0, {0}), kHexEnd}),
         HexReadError::BadRecord, 2},
        {"linear address of one byte", Lines({HexRecord(4, 0, {1}), kHexEnd}),
         HexReadError::BadRecord, 1},
        {"start address of two bytes", Lines({HexRecord(5, 0, {1, 2}), kHexEnd}),
         HexReadError::BadRecord, 1},
        {"a record past its 64 KiB window", Lines({HexData(0xFFFF, {1, 2}), kHexEnd}),
         HexReadError::CrossesBoundary, 1},
        {"data past the memory", Lines({data, HexLinear(4), HexData(0, {1}), kHexEnd}),
         HexReadError::BeyondMemory, 3},
        {"data overlapping an earlier record", Lines({data, HexData(1, {5}), kHexEnd}),
         HexReadError::Overlap, 2},
        {"a record after the end", Lines({data, kHexEnd, data}), HexReadError::AfterEnd, 3},
    };
    for (const Case& c : cases) {
        const HexReadResult result = ReadIntelHex(c.text, 0x40000);
        EXPECT_EQ(result.error, c.error) << c.label;
        EXPECT_EQ(result.line, c.line) << c.label;
        const QString where = QStringLiteral("第 %1 行：").arg(c.line);
        // The message has to say something after the line number, so a bare prefix fails.
        EXPECT_TRUE(result.message().startsWith(where) && result.message().size() > where.size())
            << c.label << ": " << result.message().toStdString();
        EXPECT_EQ(result.image.memorySize(), 0) << c.label << ": no part of a refused file";
    }
}

TEST(ReadIntelHex, SaysWhatIsWrongInTheUsersLanguage) {
    // Both records set address 0, and the second one is named because it is the one that collides.
    const HexReadResult result =
        ReadIntelHex(Lines({HexData(0, {1}), HexData(0, {2}), kHexEnd}), 16);
    EXPECT_EQ(result.message(), QStringLiteral("第 2 行：数据与前面的记录重叠"));
    // In a memory of 16 bytes, address 16 is the first one outside.
    EXPECT_EQ(ReadIntelHex(Lines({HexData(16, {1}), kHexEnd}), 16).message(),
              QStringLiteral("第 1 行：数据超出了芯片的存储空间"));
}

class ReadIntelHexFileTest : public ::testing::Test {
protected:
    // The file is closed, and its contents written out, when the QFile goes out of scope on
    // return, so the path can be read at once. EXPECT is used because a fatal ASSERT cannot return
    // from a function that has a value.
    QString write(const QByteArray& contents) {
        const QString path = dir_.filePath(QStringLiteral("image.hex"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }
    // Each test gets its own folder, which is removed with the fixture.
    QTemporaryDir dir_;
};

TEST_F(ReadIntelHexFileTest, ReadsAFileAsItsText) {
    // The third record lands at 0x10000, so the file has to carry the upper address from one line
    // to the next just as the text reader does.
    const QByteArray text = Lines({HexData(0, {1, 2}), HexLinear(1), HexData(0, {3}), kHexEnd});
    const HexReadResult fromFile = ReadIntelHexFile(write(text), 0x20000);
    ASSERT_TRUE(fromFile.ok()) << fromFile.message().toStdString();
    EXPECT_EQ(fromFile.image, ReadIntelHex(text, 0x20000).image);
}

TEST_F(ReadIntelHexFileTest, RefusesALineFarLongerThanAnyRecord) {
    // The line has its colon and only valid digits, so nothing but its length can be refused. The
    // count of lines must still be right after it.
    const QByteArray text = Lines({HexData(0, {1}), ":" + QByteArray(100000, '0'), kHexEnd});
    const HexReadResult result = ReadIntelHexFile(write(text), 16);
    EXPECT_EQ(result.error, HexReadError::LengthWrong);
    EXPECT_EQ(result.line, 2);
}

TEST_F(ReadIntelHexFileTest, ReportsAFileThatCannotBeOpened) {
    const HexReadResult result = ReadIntelHexFile(dir_.filePath(QStringLiteral("none.hex")), 16);
    // A file that does not open has its own error, apart from the faults of its contents.
    EXPECT_EQ(result.error, HexReadError::CannotOpen);
    EXPECT_FALSE(result.message().isEmpty());
}

TEST_F(ReadIntelHexFileTest, RefusesAPathThatIsNoFileOfRecords) {
    EXPECT_FALSE(ReadIntelHexFile(dir_.path(), 16).ok()) << "a folder";
    // An endless stream without a line end ends at the first overlong line.
    const HexReadResult endless = ReadIntelHexFile(QStringLiteral("/dev/zero"), 16);
    // The stream holds no colon, yet the error is the length: an overlong line is refused before
    // its first character is judged.
    EXPECT_EQ(endless.error, HexReadError::LengthWrong);
    EXPECT_EQ(endless.line, 1);
}

// avr-objcopy's own output for a program above 64 KiB, with segment (02) records, and the
// same image written again by python3-intelhex with linear (04) records: the image holds what
// the HEX check and python's reader measure in them.
TEST(ReadIntelHexFile, ReadsRealImagesAsTheHexCheckAndAnIndependentReaderMeasureThem) {
    const QString images = QStringLiteral(AVRPILOT_AVR_IMAGES) + QLatin1Char('/');
    QFile statsFile(images + QStringLiteral("atmega2560.stats"));
    ASSERT_TRUE(statsFile.open(QIODevice::ReadOnly));
    // The stats file holds two numbers, the used bytes and the checksum. Collapsing the blanks
    // first keeps a final line end from adding an empty field.
    const QList<QByteArray> fields = statsFile.readAll().simplified().split(' ');
    ASSERT_EQ(fields.size(), 2);
    for (const char* name : {"atmega2560.hex", "atmega2560-linear.hex", "atmega8.hex"}) {
        const QString path = images + QLatin1String(name);
        const HexReadResult result = ReadIntelHexFile(path, 262144);
        ASSERT_TRUE(result.ok()) << name << ": " << result.message().toStdString();
        ImageStats stats;
        // CheckHexFile fills stats from the same file in its own pass, which gives the reader's
        // image something to be compared with for every name in the list.
        ASSERT_EQ(CheckHexFile(path, 262144, stats), HexCheckResult::Acceptable) << name;
        EXPECT_EQ(result.image.usedSize(), stats.used) << name;
        EXPECT_EQ(result.image.checksum(), stats.checksum) << name;
        // The stored numbers describe the atmega2560 program only, and hold for both of its files
        // since they contain the same image.
        if (QByteArray(name).startsWith("atmega2560")) {
            // More than 0x10000 used bytes cannot fit in the 16-bit offsets of the records alone,
            // so this shows that the address records were really followed.
            EXPECT_GT(result.image.usedSize(), 0x10000) << name;
            EXPECT_EQ(result.image.usedSize(), fields[0].toLongLong()) << name;
            EXPECT_EQ(result.image.checksum(), fields[1].toULongLong()) << name;
        }
    }
}

}  // namespace
}  // namespace avrpilot
