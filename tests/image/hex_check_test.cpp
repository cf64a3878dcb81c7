/*
 * Tests the checking of Intel HEX text in layers, from the value of a digit pair up to the verdict
 * on a whole file. The lower tests hold the integer reading of HexFieldValue and ReadRecord
 * against a plain string reading built on RadixToNumber and NumberToRadix, so both have to agree
 * even on text that is no hex number. RecordFaultOf is then tried on records read by ReadRecord,
 * and CheckHexFile on files the HexFile fixture writes to a temporary folder. In those files the
 * record sum is judged before the record's form, and reading ends at the end record. The last
 * tests cover the texts and the bar position shown to the user.
 */
#include "image/hex_check.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "image/radix_text.h"
#include "shell/ui_language.h"
#include "tests/image/hex_records.h"

namespace avrpilot {
namespace {

using test::HexData;
using test::HexLinear;
using test::HexRecord;
using test::HexSegment;
using test::kHexEnd;

// Puts the line end behind every line, the last one included, so a case that wants the file to
// stop right at its last record adds that record with + after the call.
QByteArray Lines(std::initializer_list<QByteArray> lines, const char* end = "\r\n") {
    QByteArray text;
    for (const QByteArray& line : lines) text += line + end;
    return text;
}

// The record reading of the number-base steps, pair by pair through RadixToNumber and the "00"
// test on NumberToRadix, to hold the integer reading against.
struct LiteralReading {
    // Signed, because text that is no hex number can read below zero, and then even a byte count
    // is negative.
    qint64 byteCount, address, type;
    bool sumPasses;
};
LiteralReading ReadLiterally(const QByteArray& line) {
    const QString text = QString::fromLatin1(line);
    // Positions count from 1, so the count stands at 2, the address at 4, the type at 8 and the
    // data from 10. QString::mid cuts at the end of the text, so a short line gives a shorter or
    // empty piece rather than an error.
    auto mid = [&](int position, int length) { return text.mid(position - 1, length); };
    LiteralReading r{RadixToNumber(mid(2, 2), 16), RadixToNumber(mid(4, 4), 16),
                     RadixToNumber(mid(8, 2), 16), false};
    qint64 sum = 0;
    // Count, two address bytes, type and checksum make five pairs beside the data, hence byteCount
    // + 5. For :00000001FF these are 00, 00, 00, 01 and FF, whose sum 0x100 ends in 00 and passes.
    // With a byte count of -5 or less the loop does not run and the sum stays 0.
    for (qint64 j = 0; j < r.byteCount + 5; ++j) sum += RadixToNumber(mid(2 + 2 * j, 2), 16);
    // A negative sum has no hex text; it can only be a wrong checksum.
    r.sumPasses = sum >= 0 && NumberToRadix(sum, 16).right(2) == QStringLiteral("00");
    return r;
}

TEST(HexFieldValue, ReadsEveryOneAndTwoByteTextAsRadixToNumberDoes) {
    // Compares 256 one-byte and 65536 two-byte texts. ASSERT ends the test at the first
    // difference, where EXPECT could report thousands for one wrong digit rule.
    for (int first = 0; first < 256; ++first) {
        const char one[1] = {char(first)};
        ASSERT_EQ(HexFieldValue({one, 1}), RadixToNumber(QString::fromLatin1(one, 1), 16)) << first;
        for (int second = 0; second < 256; ++second) {
            // Built as an array with a given length because 0 is among the values, and a C string
            // would end there.
            const char two[2] = {char(first), char(second)};
            ASSERT_EQ(HexFieldValue({two, 2}), RadixToNumber(QString::fromLatin1(two, 2), 16))
                << first << " " << second;
        }
    }
}

TEST(HexFieldValue, ReadsFourByteAddressesAsRadixToNumberDoes) {
    // Blanks, signs and letters past F are in the list because the two readings must agree on text
    // that is no address too.
    for (const char* text : {"0100", "ffff", "FFFF", "ZZZZ", " 1 2", "12  ", "  12", "-1-1", "----",
                             "    ", "1\r", "G000", "\t\t\t\t", "\xff\x80\x00\x01"}) {
        const std::string_view field(text, std::char_traits<char>::length(text));
        EXPECT_EQ(HexFieldValue(field), RadixToNumber(QString::fromLatin1(text), 16)) << text;
    }
}

TEST(ReadRecord, MatchesTheNumberBaseStepsOnOddLines) {
    // The lines hold what a damaged file may bring: nothing at all, a colon alone, a count of 16
    // with no data behind it, signs that make the count negative, blanks inside a field. The line
    // with a zero byte is joined from pieces, since a zero inside a literal would end the
    // QByteArray made from it.
    const QByteArray lines[] = {
        HexData(0x100, {1, 2, 3}), kHexEnd, ":00000001ff", ":00000001FF   ", "", ":", ":00",
        ":0000000", "::::::::::", ":10000000", ":0200000400FFFB", ":-1ZZZZZZ", ":--00000000",
        ":-4ZZZZ", ":GG", ":01000000FF00", ":0100000001FE", ":0100000001", ":01000000 1FE",
        ":0000 001FF", ":ZZ0000000", ":-1 - - - ", QByteArray(":0") + char(0) + "0000001FF",
        QByteArray(":02000000") + "\xff\xff" + "0000",
    };
    for (const QByteArray& line : lines) {
        // The view carries the length of the array, so a zero byte inside the line is read as part
        // of it.
        const RecordReading integer = ReadRecord({line.constData(), size_t(line.size())});
        const LiteralReading literal = ReadLiterally(line);
        EXPECT_EQ(integer.byteCount, literal.byteCount) << line.toStdString();
        EXPECT_EQ(integer.address, literal.address) << line.toStdString();
        EXPECT_EQ(integer.type, literal.type) << line.toStdString();
        EXPECT_EQ(integer.sumPasses, literal.sumPasses) << line.toStdString();
    }
}

TEST(ReadRecord, TreatsANegativeRecordSumAsAWrongChecksum) {
    // "--" reads -34 and "-1" -31: the sum of these pairs is below zero.
    const RecordReading r = ReadRecord(":00----00--");
    // The count is 00, so five pairs are added: 0, -34, -34, 0 and -34 give -102.
    EXPECT_LT(r.recordSum, 0);
    EXPECT_FALSE(r.sumPasses);
}

// Gives each test its own temporary folder, which QTemporaryDir removes with the fixture, and
// numbers the files so that several written in one test do not overwrite each other.
class HexFile : public ::testing::Test {
protected:
    QString write(const QByteArray& content) {
        const QString path = dir.filePath(QStringLiteral("image%1.hex").arg(++count));
        // A local on purpose of order: its destructor flushes and closes the file on return, so
        // the check that follows reads the whole content.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    QTemporaryDir dir;
    int count = 0;
};

TEST_F(HexFile, GivesTheResultUsedSizeAndChecksumOfEachCase) {
    // Sixteen bytes from 0x100 end at 0x110, which is the used size 272, and 1 + 2 + ... + 16
    // gives the checksum 136.
    const QByteArray sixteen = HexData(0x100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                               16});
    // Sixteen bytes from 0x1FF0 end exactly at 0x2000, which is 8192; begun one address later they
    // end at 8193. Together the two records pin the limit as inclusive.
    const QByteArray lastByteAt8191 = HexData(0x1FF0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                       0, 2});
    const QByteArray lastByteAt8192 = HexData(0x1FF1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                       0, 2});
    QByteArray offByOne = HexData(0x20, {0xAA, 0xBB});
    // The intact record ends in 79, since 2 + 0x20 + 0xAA + 0xBB is 0x187 and 0x100 - 0x87 is
    // 0x79. The last digit becomes A, making 7A; adding 1 to the character 9 would give a colon,
    // which is no hex digit, and the case would no longer be about the sum alone.
    offByOne[offByOne.size() - 1] = offByOne.back() == '9' ? 'A' : char(offByOne.back() + 1);
    struct Case {
        const char* label;
        QByteArray content;
        HexCheckResult result;
        qint32 used;
        quint64 checksum;
    };
    using R = HexCheckResult;
    // used is the highest end address of the data and checksum the sum of the data bytes. A record
    // that fails keeps what was gathered before it, as with 1 and 5 after the blank line, while
    // TooLarge is expected with both at 0. The size is judged once the end record is found: far
    // data without an end record gives NoEndRecord and keeps 0x9001.
    const Case cases[] = {
        {"sixteen bytes at 0x100", Lines({sixteen, kHexEnd}), R::Acceptable, 272, 136},
        {"LF line ends", Lines({sixteen, kHexEnd}, "\n"), R::Acceptable, 272, 136},
        {"no line end after the end record", Lines({sixteen}) + kHexEnd, R::Acceptable, 272, 136},
        {"records out of order: used is the highest end, not the last",
         Lines({HexData(0x200, {1}), HexData(0x10, {2, 3}), kHexEnd}), R::Acceptable, 0x201, 6},
        {"records out of order: data beyond the limit before data below it",
         Lines({HexData(0x9000, {1}), HexData(0, {2}), kHexEnd}), R::TooLarge, 0, 0},
        {"records out of order: no end record keeps the highest end",
         Lines({HexData(0x9000, {1}), HexData(0, {2})}), R::NoEndRecord, 0x9001, 3},
        {"empty file", "", R::RecordChecksumWrong, 0, 0},
        {"blank line between records", Lines({HexData(0, {5}), "", kHexEnd}),
         R::RecordChecksumWrong, 1, 5},
        {"no end record", Lines({HexData(0, {5}), HexData(8, {6, 7})}), R::NoEndRecord, 10, 18},
        {"checksum byte off by one", Lines({HexData(0, {5}), offByOne, kHexEnd}),
         R::RecordChecksumWrong, 1, 5},
        {"lower-case end record with trailing spaces", Lines({sixteen, ":00000001ff  "}),
         R::Acceptable, 272, 136},
        {"lines after the end record are never read", Lines({sixteen, kHexEnd, "junk"}),
         R::Acceptable, 272, 136},
        {"ending at the limit", Lines({lastByteAt8191, kHexEnd}), R::Acceptable, 8192, 3},
        {"one byte over the limit", Lines({lastByteAt8192, kHexEnd}), R::TooLarge, 0, 0},
        {"start address records change nothing",
         Lines({HexData(0, {9}), HexRecord(3, 0, {0, 0, 0, 0}), HexRecord(5, 0, {0, 0, 1, 0}),
                kHexEnd}),
         R::Acceptable, 1, 9},
        {"a binary file", QByteArray("\x0c\x94\x34\x00\x0c\x94\x3e\x00", 8),
         R::RecordChecksumWrong, 0, 0},
    };
    for (const Case& c : cases) {
        // The two 77s match no case, so a check that left used or checksum alone would show. The
        // result field is filled beforehand to see that CheckHexFile does not touch it.
        ImageStats stats{77, 77, HexCheckResult::TooLarge};
        EXPECT_EQ(CheckHexFile(write(c.content), 8192, stats), c.result) << c.label;
        EXPECT_EQ(stats.used, c.used) << c.label;
        EXPECT_EQ(stats.checksum, c.checksum) << c.label;
        EXPECT_EQ(stats.result, HexCheckResult::TooLarge) << c.label << ": result is the caller's";
    }
}

TEST_F(HexFile, PlacesDataBehindItsExtendedAddressRecord) {
    struct Case {
        const char* label;
        QByteArray content;
        qint32 used;
    };
    // A linear record gives the upper 16 bits of the address: 1 puts 0x10 at 0x10010, and two
    // bytes end at 0x10012. A segment counts in steps of 16: 0x1000 puts 0x20 at 0x10020, and one
    // byte ends at 0x10021. A later linear 0 returns to low addresses, but used stays at the
    // highest end.
    const Case cases[] = {
        {"linear address 1", Lines({HexData(0xFFF0, {1}), HexLinear(1), HexData(0x10, {2, 3}),
                                    kHexEnd}),
         0x10012},
        {"segment 0x1000", Lines({HexSegment(0x1000), HexData(0x20, {4}), kHexEnd}), 0x10021},
        {"linear back to 0 keeps the higher end",
         Lines({HexLinear(2), HexData(0, {1}), HexLinear(0), HexData(0x40, {1}), kHexEnd}),
         0x20001},
    };
    for (const Case& c : cases) {
        ImageStats stats;
        // The largest qint32 as the limit keeps the size out of the way, so that only the address
        // arithmetic is tested.
        EXPECT_EQ(CheckHexFile(write(c.content), 0x7FFFFFFF, stats), HexCheckResult::Acceptable)
            << c.label;
        EXPECT_EQ(stats.used, c.used) << c.label;
    }
    ImageStats stats;
    // The byte lies at 0x10000. If the upper half of the address were dropped it would land at 0,
    // and the image would pass with one byte used.
    EXPECT_EQ(CheckHexFile(write(Lines({HexLinear(1), HexData(0, {1}), kHexEnd})), 8192, stats),
              HexCheckResult::TooLarge)
        << "an image above 64 KiB no longer passes as a small one";
}

// The damaged variants of tests/image/damaged: avrdude half-writes the first six with exit 0
// and refuses the last two only after erasing the chip (see its README.md).
TEST(HexCheckOfDamagedImages, RefusesEachVariantNamingItsLine) {
    struct Case {
        const char* file;
        qint64 line;
        RecordFault fault;
        const char* message;
    };
    const Case cases[] = {
        {"no_colon_x.hex", 4, RecordFault::NoColon, "第4行记录不是以冒号开头"},
        {"no_colon_space.hex", 4, RecordFault::NoColon, "第4行记录不是以冒号开头"},
        {"no_colon_nul.hex", 4, RecordFault::NoColon, "第4行记录不是以冒号开头"},
        {"no_colon_semicolon.hex", 4, RecordFault::NoColon, "第4行记录不是以冒号开头"},
        {"no_colon_hash.hex", 4, RecordFault::NoColon, "第4行记录不是以冒号开头"},
        {"segment_length_3.hex", 9, RecordFault::AddressLength,
         "第9行记录是长度不为2的扩展地址记录"},
        {"non_hex_digit.hex", 4, RecordFault::NotHexDigit, "第4行记录含有不是十六进制数字的字符"},
        {"unknown_type.hex", 9, RecordFault::UnknownType, "第9行记录的类型未知"},
    };
    // AVRPILOT_SOURCE_DIR has to be a string literal, because it is joined with the literal behind
    // it at compile time.
    const QString folder = QStringLiteral(AVRPILOT_SOURCE_DIR "/tests/image/damaged/");
    for (const Case& c : cases) {
        ImageStats stats;
        EXPECT_EQ(CheckHexFile(folder + QLatin1String(c.file), 32768, stats),
                  HexCheckResult::BadRecord)
            << c.file;
        // Lines are counted from 1, and faultLine and fault together make the message: 4 and
        // NoColon give 第4行记录不是以冒号开头.
        EXPECT_EQ(stats.faultLine, c.line) << c.file;
        EXPECT_EQ(stats.fault, c.fault) << c.file;
        EXPECT_EQ(HexCheckMessage(HexCheckResult::BadRecord, stats), QString::fromUtf8(c.message))
            << c.file;
    }
}

// Which lines are records: only lines whose sum passes get here, and of those only what
// avrdude would read otherwise than the check is refused. The check's other readings stay:
// lower case, blanks or a stray carriage return after the checksum byte, a line cut short.
TEST(RecordFaultOf, RefusesOnlyWhatIsNoRecordAndKeepsTheOtherReadings) {
    struct Case {
        const char* label;
        QByteArray line;
        RecordFault fault;
    };
    // Linear and segment records must carry two data bytes, so three, one and none are each
    // AddressLength although HexRecord gives them a right checksum. In the line cut short, the
    // pairs present, 02, 00, 00, 00, 01 and FD, already add up to 0x100.
    const Case cases[] = {
        {"a data record", HexData(0x30, {1, 2, 3}), RecordFault::None},
        {"lower case", HexData(0xAB, {0xCD}).toLower(), RecordFault::None},
        {"blanks and a carriage return after the checksum", kHexEnd + "  \r", RecordFault::None},
        {"text after the checksum", kHexEnd + "junk", RecordFault::None},
        {"start address records", HexRecord(5, 0, {0, 0, 1, 0}), RecordFault::None},
        {"segment record", HexSegment(0x1000), RecordFault::None},
        {"linear record", HexLinear(1), RecordFault::None},
        {"a line cut short of its checksum", ":0200000001FD", RecordFault::None},
        {"a tab for the colon", "\t" + kHexEnd.mid(1), RecordFault::NoColon},
        {"a blank in the address", ":0000 001FF", RecordFault::NotHexDigit},
        {"a blank in the count", ": 0000001FF", RecordFault::NotHexDigit},
        {"G in the type", ":000000G1EF", RecordFault::NotHexDigit},
        {"a sign in the data", ":02000000-1FF00", RecordFault::NotHexDigit},
        {"type 06", HexRecord(6, 0, {}), RecordFault::UnknownType},
        {"type FF", HexRecord(0xFF, 0, {}), RecordFault::UnknownType},
        {"linear record of three bytes", HexRecord(4, 0, {0, 1, 0}), RecordFault::AddressLength},
        {"segment record of one byte", HexRecord(2, 0, {0x10}), RecordFault::AddressLength},
        {"linear record without data", HexRecord(4, 0, {}), RecordFault::AddressLength},
    };
    for (const Case& c : cases) {
        const std::string_view line(c.line.constData(), size_t(c.line.size()));
        EXPECT_EQ(RecordFaultOf(line, ReadRecord(line)), c.fault) << c.label;
    }
}

TEST(RecordFaultOf, TellsEveryByteThatIsNoHexDigitWhereverItStandsInTheData) {
    const QByteArray good =
        HexData(0x100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    // Index 9 is the first data digit, behind the colon, two digits of count, four of address and
    // two of type; 16 data bytes take 32 digits. Changing a digit also upsets the checksum, yet
    // another hex digit is expected as None, so RecordFaultOf does not judge the sum.
    for (int position = 9; position < 9 + 32; ++position) {
        for (int byte = 0; byte < 256; ++byte) {
            QByteArray line = good;
            line[position] = char(byte);
            const bool hex = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'F') ||
                             (byte >= 'a' && byte <= 'f');
            const std::string_view view(line.constData(), size_t(line.size()));
            ASSERT_EQ(RecordFaultOf(view, ReadRecord(view)),
                      hex ? RecordFault::None : RecordFault::NotHexDigit)
                << "byte " << byte << " at " << position;
        }
    }
}

TEST_F(HexFile, ABadRecordStopsTheCheckAtItsLineKeepingWhatCameBefore) {
    ImageStats stats;
    // The third record is a linear one with three data bytes and is refused. The two before it end
    // at 8 + 2 = 10 and add up to 5 + 6 + 7 = 18; the byte at 0x40 behind it is no longer counted.
    EXPECT_EQ(CheckHexFile(write(Lines({HexData(0, {5}), HexData(8, {6, 7}),
                                        HexRecord(4, 0, {0, 1, 0}), HexData(0x40, {1}), kHexEnd})),
                           8192, stats),
              HexCheckResult::BadRecord);
    EXPECT_EQ(stats.faultLine, 3);
    EXPECT_EQ(stats.used, 10);
    EXPECT_EQ(stats.checksum, 18u);
    // The sum is looked at first: a blank line is still a wrong checksum, an empty file too.
    EXPECT_EQ(CheckHexFile(write(Lines({HexData(0, {5}), "", kHexEnd})), 8192, stats),
              HexCheckResult::RecordChecksumWrong);
    EXPECT_EQ(stats.faultLine, 0) << "cleared by the next check";
    // Lines after the end record are never read, however damaged.
    EXPECT_EQ(CheckHexFile(write(Lines({HexData(0, {5}), kHexEnd, "X" + HexData(0, {1}).mid(1)})),
                           8192, stats),
              HexCheckResult::Acceptable);
}

TEST_F(HexFile, ReportsAFileThatCannotBeOpened) {
    // Starts with values other than 0, so the zeros expected below must come from the check and
    // not from the initialisation.
    ImageStats stats{5, 5};
    EXPECT_EQ(CheckHexFile(dir.filePath(QStringLiteral("missing.hex")), 8192, stats),
              HexCheckResult::CannotOpen);
    EXPECT_EQ(stats.used, 0);
    EXPECT_EQ(stats.checksum, 0u);
    EXPECT_EQ(CheckHexFile(dir.path(), 8192, stats), HexCheckResult::CannotOpen) << "a folder";
}

TEST_F(HexFile, ReadsRecordsAcrossBufferEdgesAndPastOverlongLines) {
    // Enough records to cross the read buffer many times, then one line of a megabyte without
    // a line end in between, then the end record.
    QByteArray content;
    quint64 sum = 0;
    // 4096 records of 45 bytes with their line ends cover the addresses from 0 to 0xFFFF. The
    // first data byte follows the address and the other fifteen add 0x5A + 105, where 105 is 1 + 2
    // + ... + 14, so a lost record changes the sum.
    for (int a = 0; a < 0x10000; a += 16) {
        content += HexData(a, {a & 0xFF, 0x5A, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) +
                   "\r\n";
        sum += (a & 0xFF) + 0x5A + 105;
    }
    ImageStats stats;
    EXPECT_EQ(CheckHexFile(write(content + kHexEnd), 0x7FFFFFFF, stats),
              HexCheckResult::Acceptable);
    EXPECT_EQ(stats.used, 0x10000);
    EXPECT_EQ(stats.checksum, sum);

    // The x characters stand behind the checksum byte, where text is ignored, so the megabyte
    // belongs to one valid record and the end record on the next line must still be found.
    const QByteArray longLine = HexData(0, {1}) + QByteArray(1 << 20, 'x') + "\n";
    EXPECT_EQ(CheckHexFile(write(longLine + kHexEnd), 0x7FFFFFFF, stats),
              HexCheckResult::Acceptable);
    EXPECT_EQ(stats.used, 1);
    // A megabyte without a line end is one line, whose count is 00 and whose sum is 0. A sum of
    // zero is not accepted as a right checksum.
    EXPECT_EQ(CheckHexFile(write(QByteArray(1 << 20, '0')), 0x7FFFFFFF, stats),
              HexCheckResult::RecordChecksumWrong);
}

TEST(StatsDisplay, ShowsTheLastFourHexDigitsOfTheChecksum) {
    // Short numbers are not padded, so 171 gives 0xAB, while long ones lose their upper digits:
    // 74565 is 0x12345 and shows 0x2345. Zeros among the last four digits stay, as 65541, which is
    // 0x10005, shows.
    const std::pair<quint64, const char*> cases[] = {
        {0, "0x0"},          {171, "0xAB"},       {0xFFFF, "0xFFFF"},
        {65536, "0x0000"},   {65541, "0x0005"},   {74565, "0x2345"},
        {0xFFFFFFFFFFFFFFFFull, "0xFFFF"},
    };
    for (const auto& [checksum, text] : cases) {
        EXPECT_EQ(ChecksumText(checksum), QString::fromLatin1(text)) << checksum;
    }
}

TEST(StatsDisplay, FillsTheBarByTruncatedPercentInsideItsRange) {
    struct Case {
        qint64 used, total;
        int position;
    };
    // 272 of 8192 is 3.3 percent and gives 3; 8191 gives 99, so only a full memory fills the bar.
    // Use beyond the total stops at 100, negative use at 0, and a total of 0 gives 0 instead of a
    // division by zero. In the last case a 32-bit product of used and 100 would overflow.
    const Case cases[] = {{0, 8192, 0},     {272, 8192, 3},     {8191, 8192, 99},
                          {8192, 8192, 100}, {9000, 8192, 100}, {500, 0, 0},
                          {-5, 8192, 0},     {0x7FFFFFFF, 1, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(FillBarPosition(c.used, c.total), c.position) << c.used << "/" << c.total;
    }
}

TEST(HexCheckMessage, NamesEachFailure) {
    EXPECT_EQ(HexCheckMessage(HexCheckResult::Acceptable), QString());
    EXPECT_EQ(HexCheckMessage(HexCheckResult::CannotOpen), QStringLiteral("内存操作错误，文件不能打开"));
    EXPECT_EQ(HexCheckMessage(HexCheckResult::RecordChecksumWrong), QStringLiteral("校验和不正确"));
    EXPECT_EQ(HexCheckMessage(HexCheckResult::NoEndRecord), QStringLiteral("找不到文件结束标志"));
    EXPECT_EQ(HexCheckMessage(HexCheckResult::TooLarge), QStringLiteral("要载入的文件太大了"));
    // The text for BadRecord is put together from the line and the fault in the statistics, so
    // both are set by hand here; the results above need no statistics.
    ImageStats stats;
    stats.faultLine = 12;
    stats.fault = RecordFault::NoColon;
    EXPECT_EQ(HexCheckMessage(HexCheckResult::BadRecord, stats),
              QStringLiteral("第12行记录不是以冒号开头"));
}

}  // namespace
}  // namespace avrpilot

namespace avrpilot {
namespace {

TEST(HexCheckMessage, IsShownInEnglish) {
    // Takes the application object by reference, so one must exist before this test runs. The
    // object is kept in a local to last until the messages below have been fetched.
    const UiTranslation english(*QCoreApplication::instance(), UiLanguage::English);
    ASSERT_TRUE(english.complete());
    ImageStats stats;
    stats.faultLine = 3;
    stats.fault = RecordFault::NoColon;
    EXPECT_EQ(HexCheckMessage(HexCheckResult::BadRecord, stats),
              QStringLiteral("The record on line 3 does not begin with a colon"));
    EXPECT_EQ(HexCheckMessage(HexCheckResult::NoEndRecord),
              QStringLiteral("no end-of-file record"));
}

}  // namespace
}  // namespace avrpilot
