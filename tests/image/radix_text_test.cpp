/*
 * Checks the conversion between digit text and qint64 in both directions: fixed tables pin each
 * direction, then a sweep feeds the output of NumberToRadix back into RadixToNumber. The reader
 * accepts any text, giving characters outside the alphabet the digit value -2, while the writer
 * answers an unusable base with empty text. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "image/radix_text.h"

namespace avrpilot {
namespace {

struct TextCase {
    const char* label;
    const char* text;
    int base;
    qint64 number;
};

TEST(RadixToNumber, ReadsTextsAsTheNumberBaseStepsDo) {
    const TextCase cases[] = {
        {"empty text", "", 16, 0},
        {"only spaces", "  ", 16, 0},
        {"upper case", "FF", 16, 255},
        {"lower case", "ff", 16, 255},
        {"spaces at both ends", " 7F ", 16, 127},
        {"two digits", "1F", 16, 31},
        {"leading zero", "0C", 16, 12},
        {"digit above the base keeps its value", "G", 16, 16},
        {"character outside the alphabet counts -2", "1-", 16, 14},
        {"minus sign is no sign", "-1", 16, -31},
        {"inner space counts -2", "1 2", 16, 256 - 32 + 2},
        {"tab is not trimmed", "\t1", 16, -2 * 16 + 1},
        {"decimal", "42", 10, 42},
        {"decimal with leading zeros", "0042", 10, 42},
        {"base 36 letters", "ZZ", 36, 35 * 36 + 35},
        {"non-ASCII letter is outside the alphabet", "\xc4\xb1", 16, -2},
    };
    for (const TextCase& c : cases) {
        // fromUtf8 matters for the bytes C4 B1, which form one character (dotless i) and so count
        // -2 once; read as Latin-1 they would be two characters, giving -2 * 16 - 2 = -34.
        EXPECT_EQ(RadixToNumber(QString::fromUtf8(c.text), c.base), c.number) << c.label;
    }
}

TEST(RadixToNumber, GivesADefinedResultForOddBasesAndOverlongTexts) {
    const qint64 max = std::numeric_limits<qint64>::max();
    const qint64 min = std::numeric_limits<qint64>::min();
    // Digits are still weighted by powers of the base: base 1 gives 1 + 1 + 1, base 0 keeps just
    // the last digit, and base -2 gives 1 * -2 + 1 = -1.
    EXPECT_EQ(RadixToNumber(QStringLiteral("111"), 1), 3);
    EXPECT_EQ(RadixToNumber(QStringLiteral("123"), 0), 3);
    EXPECT_EQ(RadixToNumber(QStringLiteral("11"), -2), -1);
    // Totals outside the qint64 range stop at its limits; in the next check the leading minus,
    // worth -2 times 16^40, drives the total to the lower one.
    EXPECT_EQ(RadixToNumber(QString(40, u'F'), 16), max);
    EXPECT_EQ(RadixToNumber(QStringLiteral("-") + QString(40, u'0'), 16), min);
    // A zero digit in front of a power beyond the double range adds nothing.
    EXPECT_EQ(RadixToNumber(QString(300, u'0') + QStringLiteral("7"), 36), 7);
}

TEST(NumberToRadix, WritesDigitsWithoutLeadingZerosOrPrefix) {
    struct Case {
        qint64 value;
        int base;
        const char* text;
    };
    const Case cases[] = {
        {0, 16, "0"},        {15, 16, "F"},      {255, 16, "FF"},
        {256, 16, "100"},    {65536, 16, "10000"}, {74565, 16, "12345"},
        {1000, 10, "1000"},  {5, 2, "101"},      {2147483647, 16, "7FFFFFFF"},
        {35, 36, "Z"},       {-255, 16, "-FF"},
        {std::numeric_limits<qint64>::min(), 16, "-8000000000000000"},
        {10, 1, ""},         {10, 0, ""},        {10, -16, ""},      {10, 37, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberToRadix(c.value, c.base), QString::fromLatin1(c.text))
            << c.value << " in base " << c.base;
    }
}

TEST(RadixText, ReadsBackEveryValueUpTo65535InEveryBase) {
    for (int base = 2; base <= 36; ++base) {
        // Negative values are left out because they don't read back: -255 is written "-FF", which
        // reads as -2 * 256 + 255 = -257.
        for (qint64 value = 0; value <= 65535; ++value) {
            const QString text = NumberToRadix(value, base);
            // ASSERT ends the test at the first mismatch, so a broken conversion doesn't log up to
            // 35 * 65536 failures.
            ASSERT_EQ(RadixToNumber(text, base), value) << text.toStdString() << " base " << base;
        }
    }
}

}  // namespace
}  // namespace avrpilot
