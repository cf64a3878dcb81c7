/*
 * Checks the way from a chip's fuse descriptions to a programming speed. A clock range is first
 * read out of the catalogue's text, then a single frequency to reckon with is taken from the
 * range, and last the fastest programmer speed that this clock allows is chosen, with the slower
 * ones to fall back on. The fuse rows come from the bundled catalogue, while the speed lists are
 * written out here.
 */
#include "fuses/chip_clock.h"

#include <gtest/gtest.h>

#include "fuses/auto_speed.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

TEST(SystemClock, IsReadFromEveryWayTheTablesStateIt) {
    const struct {
        const char* text;
        std::optional<double> low, high;
    } cases[] = {
        {"内部 RC 振荡器 8 MHz；CKDIV8 已编程：8 分频，系统时钟 1 MHz", 1e6, 1e6},
        {"外部低频晶振 32.768 kHz；CKDIV8 未编程：不分频，系统时钟 32.768 kHz", 32768, 32768},
        {"外部晶振/陶瓷谐振器 3.0–8.0 MHz；CKDIV8 未编程：不分频，系统时钟 3–8 MHz", 3e6, 8e6},
        {"外部晶振 0.9–3.0 MHz；不分频，系统时钟 900 kHz–3 MHz", 9e5, 3e6},
        {"外部晶振 8.0 MHz 以上；不分频，系统时钟 8 MHz 以上", 8e6, std::nullopt},
        {"外部晶振 0.4–0.9 MHz；8 分频，系统时钟 900 kHz 以下", std::nullopt, 9e5},
    };
    // An end the text leaves open stays empty: 以上 gives no upper limit and 以下 no lower one. The
    // range comes from the 系统时钟 part, not from the oscillator named before it: in the first case 1
    // MHz, not 8.
    for (const auto& c : cases) {
        const std::optional<SystemClock> clock = SystemClockOfText(QString::fromUtf8(c.text));
        ASSERT_TRUE(clock) << c.text;
        EXPECT_EQ(clock->lowHz, c.low) << c.text;
        EXPECT_EQ(clock->highHz, c.high) << c.text;
    }
    // A clock from outside has no frequency in the text, and the result is then no clock at all
    // rather than a guess.
    EXPECT_FALSE(
        SystemClockOfText(QStringLiteral("外部时钟（从 XTAL1 输入）；CKDIV8 未编程：不分频")));
}

TEST(SystemClock, OfTheAtmega328PFollowsItsLowByte) {
    test::RunFolder folder;
    folder.installBundledCatalog();
    test::FakeRuntimeServices services;
    CatalogDb catalog(folder.path(), services);
    ASSERT_TRUE(catalog.OpenCatalog());
    const auto rows =
        catalog.ReadFuseDefinitions(QStringLiteral("ATMEGA328熔丝位"), QStringLiteral("LOW"));
    catalog.CloseCatalog();
    ASSERT_TRUE(rows);
    const struct {
        quint8 low;
        std::optional<double> safe;
    } cases[] = {
        {0x62, 1e6},          // factory: internal 8 MHz divided by eight
        {0xE2, 8e6},          // internal 8 MHz
        {0xFF, 8e6},          // a crystal of 8 to 16 MHz: its slowest
        {0x63, 16e3},         // the 128 kHz oscillator divided by eight
        {0xE0, std::nullopt}  // a clock on XTAL1 of a frequency no fuse tells
    };
    // Of a range, the low end is used: 0xFF allows 8 to 16 MHz, and a speed chosen for 16 could be
    // too fast for a chip that runs at 8.
    for (const auto& c : cases)
        EXPECT_EQ(SafeClockHz(ChipSystemClock(*rows, c.low)), c.safe) << int(c.low);
}

// The speeds stand fastest first, the order the retry test below expects to get back.
ProgrammerSpeeds Usbasp() {
    return {QStringLiteral("usbasp"),
            QStringLiteral("-B"),
            {"1.5MHz", "750kHz", "375kHz", "187.5kHz", "93.75kHz", "32kHz", "16kHz", "8kHz", "4kHz",
             "2kHz", "1kHz", "500Hz"}};
}

// The limit is strict. At 1 MHz a quarter is 250 kHz, so 375 kHz is too fast and 187.5 kHz is
// chosen; at 128 kHz the quarter is exactly 32 kHz, so 16 kHz is. For usbtiny no entry is expected
// although 1 kHz is below 4096 / 4 = 1024 Hz, so the programmer counts as well as the list.
TEST(AutoSpeed, PicksTheFastestEntryBelowAQuarterOfTheClockAndSaysWhy) {
    const struct {
        const char* label;
        ProgrammerSpeeds speeds;
        std::optional<double> clock;
        const char* entry;  // empty: none
        const char* reason;
    } cases[] = {
        {"factory chip", Usbasp(), 1e6, "187.5kHz", "自动：1 MHz 时钟 → 187.5kHz"},
        {"16 MHz crystal", Usbasp(), 16e6, "1.5MHz", "自动：16 MHz 时钟 → 1.5MHz"},
        {"no clock known", Usbasp(), std::nullopt, "187.5kHz",
         "自动：时钟未知，按 1 MHz 计 → 187.5kHz"},
        {"128 kHz: 32 kHz is not below", Usbasp(), 128e3, "16kHz", "自动：128 kHz 时钟 → 16kHz"},
        {"usbtiny cannot go that slow",
         {QStringLiteral("usbtiny"), QStringLiteral("-B"), {"8kHz", "4kHz", "1kHz"}},
         4096,
         "",
         ""},
        {"a baud rate list",
         {QStringLiteral("arduino"), QStringLiteral("-b"), {"19200"}},
         1e6,
         "",
         ""},
    };
    for (const auto& c : cases) {
        const std::optional<AutoSpeed> speed = ChooseAutoSpeed(c.speeds, c.clock);
        // No choice at all is compared as empty text, which matches the rows with an empty entry
        // and reason.
        EXPECT_EQ(speed ? speed->entry : QString(), QString::fromUtf8(c.entry)) << c.label;
        EXPECT_EQ(speed ? speed->reason : QString(), QString::fromUtf8(c.reason)) << c.label;
    }
}

TEST(AutoSpeed, TheSlowerEntriesToRetryComeFastestFirst) {
    EXPECT_EQ(SlowerEntries(Usbasp(), QStringLiteral("32kHz")),
              (QStringList{"16kHz", "8kHz", "4kHz", "2kHz", "1kHz", "500Hz"}));
    EXPECT_TRUE(SlowerEntries(Usbasp(), QStringLiteral("500Hz")).isEmpty());
    // 自动 isn't an entry of the list, so nothing can be said to be slower than it.
    EXPECT_TRUE(SlowerEntries(Usbasp(), QStringLiteral("自动")).isEmpty());
}

}  // namespace
}  // namespace avrpilot
