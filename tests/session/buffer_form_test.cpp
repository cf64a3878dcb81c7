/*
 * Turns typed texts into numbers and into a plan over a memory of known size, checking the values
 * and the exact message for a fault. Addresses are typed as an inclusive first and last, while a
 * ByteRange holds a start and a length, so the rows pin that conversion. In the refused rows the
 * fill, save and address all stay unset, even when one field was good. The last test asks whether
 * a range covers the set bytes of an image.
 */
#include "session/buffer_form.h"

#include <gtest/gtest.h>

#include "tests/session/image_fixtures.h"

namespace avrpilot {
namespace {

// Blanks around the number are dropped, blanks inside it are refused, and so is a sign, even after
// 0x. Empty text gives no value rather than 0.
TEST(ParseNumberText, TakesDecimalOrHexWithItsPrefixAndNothingElse) {
    const struct {
        const char* text;
        std::optional<qint64> value;
    } cases[] = {
        {"0", 0},
        {"262143", 262143},
        {" 17 ", 17},
        {"0x3FFFF", 0x3FFFF},
        {"0X1f", 0x1F},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x", std::nullopt},
        {"0x-1", std::nullopt},
        {"12 34", std::nullopt},
        {"１２", std::nullopt},  // full-width digits are no digits here
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNumberText(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

TEST(PlanBufferForm, TakesTheFramesThatAskForSomethingAndRefusesAnyFaultWhole) {
    // The last valid address is 1023 and 1024 is the first one refused. Typing 0 to 1023 gives
    // ByteRange{0, 1024}, as 1023 - 0 + 1 = 1024.
    constexpr qint64 kSize = 1024;
    const struct {
        const char* label;
        BufferFormTexts texts;
        std::optional<ByteRange> fill;
        quint8 fillValue;
        std::optional<ByteRange> save;
        std::optional<qint64> address;
        const char* error;
    } cases[] = {
        {"nothing typed", {}, {}, 0xFF, {}, {}, ""},
        {"all four",
         {.address = "1023",
          .saveFirst = "0",
          .saveLast = "1023",
          .fillFirst = "16",
          .fillLast = "31",
          .fillValue = "0"},
         ByteRange{16, 16},
         0,
         ByteRange{0, 1024},
         1023,
         ""},
        {"the last byte alone",
         {.fillFirst = "1023", .fillLast = "1023", .fillValue = "0xA5"},
         ByteRange{1023, 1},
         0xA5,
         {},
         {},
         ""},
        {"an address past the end",
         {.address = "1024"},
         {},
         0xFF,
         {},
         {},
         "查看地址 1024 超出了存储空间（0 到 1023）"},
        {"a range backwards",
         {.saveFirst = "10", .saveLast = "9"},
         {},
         0xFF,
         {},
         {},
         "保存范围的结束地址 9 小于起始地址 10"},
        {"half a range",
         {.fillFirst = "5", .fillValue = "1"},
         {},
         0xFF,
         {},
         {},
         "没有填写填充范围的结束地址"},
        {"a value above a byte",
         {.fillFirst = "0", .fillLast = "1", .fillValue = "256"},
         {},
         0xFF,
         {},
         {},
         "填充值 256 不是一个字节（0 到 255）"},
        {"text for a number",
         {.address = "x10"},
         {},
         0xFF,
         {},
         {},
         "查看地址“x10”不是一个数（请输入十进制数，或以 0x 开头的十六进制数）"},
        {"a good jump with a bad save is refused whole",
         {.address = "5", .saveFirst = "0", .saveLast = "2000"},
         {},
         0xFF,
         {},
         {},
         "保存范围的结束地址 2000 超出了存储空间（0 到 1023）"},
    };
    for (const auto& c : cases) {
        const BufferFormPlan plan = PlanBufferForm(c.texts, kSize);
        EXPECT_EQ(plan.error, QString::fromUtf8(c.error)) << c.label;
        EXPECT_EQ(plan.fill, c.fill) << c.label;
        // The fill value has a meaning only together with a fill range, so the 0xFF in rows
        // without one is not compared.
        if (c.fill) {
            EXPECT_EQ(plan.fillValue, c.fillValue) << c.label;
        }
        EXPECT_EQ(plan.save, c.save) << c.label;
        EXPECT_EQ(plan.address, c.address) << c.label;
    }
}

// The upper bound in the address message is size - 1, which reads as -1 here. A range gets a
// message of its own.
TEST(PlanBufferForm, FindsNothingToDoInAMemoryOfNoBytes) {
    EXPECT_EQ(PlanBufferForm({.address = "0"}, 0).error,
              QStringLiteral("查看地址 0 超出了存储空间（0 到 -1）"));
    EXPECT_EQ(PlanBufferForm({.saveFirst = "0", .saveLast = "0"}, 0).error,
              QStringLiteral("存储空间是空的，没有保存范围"));
}

TEST(RangeHoldsImage, OnlyWhenNoSetByteLiesOutsideTheRange) {
    const MemoryImage image =
        test::ImageWith(256, {{10, test::Bytes({1})}, {200, test::Bytes({2})}});
    // 191 bytes from 10 end at address 200, so both set bytes are inside. 190 bytes from 10 end at
    // 199, and a start at 11 misses byte 10. 257 bytes cover both but run past the image, which is
    // refused too.
    EXPECT_TRUE(RangeHoldsImage(image, {10, 191}));
    EXPECT_TRUE(RangeHoldsImage(image, {0, 256}));
    EXPECT_FALSE(RangeHoldsImage(image, {11, 190}));
    EXPECT_FALSE(RangeHoldsImage(image, {10, 190}));
    EXPECT_FALSE(RangeHoldsImage(image, {0, 257}));
    EXPECT_TRUE(RangeHoldsImage(MemoryImage(256), {5, 1}));
}

}  // namespace
}  // namespace avrpilot
