/*
 * Checks how typed search text becomes the bytes to look for, and when a replacement may be used.
 * Hexadecimal and plain text each give a SearchPattern that holds either bytes or an error meant
 * for the user. The replacement check then compares lengths, since replacing must not shift what
 * follows.
 */
#include "session/search_pattern.h"

#include <gtest/gtest.h>

#include "tests/session/image_fixtures.h"

namespace avrpilot {
namespace {

using test::Bytes;

// Spaces, tabs and commas separate groups. A group of one digit is a whole byte, so "1 2 a" gives
// 01 02 0A, while longer groups are cut into pairs.
TEST(HexPattern, ReadsBytesTypedInHexadecimal) {
    struct Case {
        const char* typed;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"DE AD BE EF", Bytes({0xDE, 0xAD, 0xBE, 0xEF})},
        {"deadbeef", Bytes({0xDE, 0xAD, 0xBE, 0xEF})},
        {"0xDE,0xad", Bytes({0xDE, 0xAD})},
        {"  ff\t00 ", Bytes({0xFF, 0x00})},
        {"1 2 a", Bytes({0x01, 0x02, 0x0A})},
        {"0X0F", Bytes({0x0F})},
        {"0", Bytes({0x00})},
    };
    for (const Case& c : cases) {
        const SearchPattern pattern = HexPattern(QString::fromLatin1(c.typed));
        EXPECT_TRUE(pattern.ok()) << c.typed << ": " << pattern.error.toStdString();
        EXPECT_EQ(pattern.bytes, c.bytes) << c.typed;
    }
}

// Three digits such as ABC could be split in two ways, so they are refused although a single digit
// is not. A 0x with no digits after it is not taken as a prefix, and its x is reported.
TEST(HexPattern, RefusesTextThatIsNoBytesAndSaysWhy) {
    struct Case {
        const char* typed;
        const char* error;
    };
    const Case cases[] = {
        {"", "没有输入要查找的内容"},
        {" , ", "没有输入要查找的内容"},
        {"DE AG", "“G”不是十六进制数字"},
        {"0x", "“x”不是十六进制数字"},
        {"ABC", "“ABC”的十六进制数字个数不是偶数"},
        {"12 -3", "“-”不是十六进制数字"},
    };
    for (const Case& c : cases) {
        const SearchPattern pattern = HexPattern(QString::fromLatin1(c.typed));
        EXPECT_FALSE(pattern.ok()) << c.typed;
        EXPECT_TRUE(pattern.bytes.isEmpty()) << c.typed;
        EXPECT_EQ(pattern.error, QString::fromUtf8(c.error)) << c.typed;
    }
}

TEST(TextPattern, LooksForTheTextsOwnBytes) {
    EXPECT_EQ(TextPattern(QStringLiteral("SN 0001")).bytes, QByteArray("SN 0001"));
    EXPECT_EQ(TextPattern(QStringLiteral("温度")).bytes, QStringLiteral("温度").toUtf8());
    EXPECT_FALSE(TextPattern(QString()).ok());
}

TEST(ReplacementProblem, AsksForAReplacementAsLongAsThePattern) {
    EXPECT_TRUE(ReplacementProblem("abc", "xyz").isEmpty());
    EXPECT_EQ(ReplacementProblem("abc", "xy"),
              QStringLiteral("替换内容必须与查找内容一样长（3 字节），现在是 2 字节"));
    // Equal lengths are not enough: an empty pattern is a problem of its own.
    EXPECT_FALSE(ReplacementProblem("", "").isEmpty());
}

}  // namespace
}  // namespace avrpilot
