// The speed advice a slow-clock warning gets from the programmer selected when it is shown.
#include "fuses/speed_advice.h"

#include <gtest/gtest.h>

namespace avrpilot {
namespace {

// The bundled catalogue's lists: USBasp's clock steps for every USB programmer, baud rates for
// the serial ones.
const QStringList kUsbSpeeds{"1500kHz", "750kHz", "375kHz", "187.5kHz", "93.75kHz", "32kHz",
                             "16kHz",   "8kHz",   "4kHz",   "2kHz",     "1kHz",     "500Hz"};
const QStringList kSerialSpeeds{"9600", "19200", "57600", "115200", "230400"};

TEST(SpeedAdvice, ReadsTheIspClockOfEveryEntryAsAvrdudesDashBTakesIt) {
    const struct {
        const char* entry;
        std::optional<double> hz;
    } cases[] = {{"187.5kHz", 187500}, {"500Hz", 500}, {"1.5MHz", 1.5e6}, {" 4 kHz ", 4000},
                 {"115200", {}},       {"fast", {}},   {"", {}},          {"0Hz", {}},
                 {"-5kHz", {}},        {"1e3Hz", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(SpeedEntryHz(QString::fromUtf8(c.entry)), c.hz);
    }
}

TEST(SpeedAdvice, TheSlowestClockFollowsTheListTheOptionItFeedsAndTheProgrammersOwnLimit) {
    EXPECT_EQ(SlowestIspClockHz({"usbasp", "-B", kUsbSpeeds}), 500);
    EXPECT_EQ(SlowestIspClockHz({"avrisp2", "-B", kUsbSpeeds}), 500);
    // usbtiny's period stops at 250 us: 1kHz and 500Hz run at 4 kHz
    EXPECT_EQ(SlowestIspClockHz({"usbtiny", "-B", kUsbSpeeds}), 4000);
    EXPECT_EQ(EffectiveIspClockHz("usbtiny", 500), 4000);
    EXPECT_EQ(EffectiveIspClockHz("usbtiny", 93750), 93750);
    EXPECT_EQ(SlowestIspClockHz({"stk500v1", "-b", kSerialSpeeds}), std::nullopt);
    EXPECT_EQ(SlowestIspClockHz({"ponyser", "", kSerialSpeeds}), std::nullopt);
    EXPECT_EQ(SlowestIspClockHz({"usbasp", "-B", {}}), std::nullopt);
}

TEST(SpeedAdvice, FindsTheIspLimitTheCatalogueWarningStates) {
    EXPECT_EQ(
        IspClockLimitHz(QStringLiteral(
            "系统时钟只有 16 kHz（CKDIV8 已编程，8 分频），编程时 ISP 时钟要放慢：ISP 时钟须低于 "
            "4 kHz（系统时钟的 1/4）。")),
        4000);
    EXPECT_EQ(IspClockLimitHz(QStringLiteral("ISP 时钟须低于 1.024 kHz（系统时钟的 1/4）。")),
              1024);
    EXPECT_EQ(IspClockLimitHz(QStringLiteral("ISP 时钟须低于 225 kHz（按 900 kHz 的 1/4 计）")),
              225000);
    EXPECT_EQ(IspClockLimitHz(QStringLiteral("编程 RSTDISBL 后，复位引脚变成普通 I/O 口")),
              std::nullopt);
}

TEST(SpeedAdvice, NamesTheFastestEntryThatReachesTheChipOrSaysWhyNoneDoes) {
    const struct {
        const char* label;
        double limit;
        ProgrammerSpeeds speeds;
        const char* words;
    } cases[] = {
        {"usbasp, 16 kHz chip", 4000, {"usbasp", "-B", kUsbSpeeds}, "「2kHz」或更慢"},
        {"usbasp, 128 kHz chip", 32000, {"usbasp", "-B", kUsbSpeeds}, "「16kHz」或更慢"},
        {"usbasp, 32.768 kHz / 8", 1024, {"usbasp", "-B", kUsbSpeeds}, "「1kHz」或更慢"},
        {"avrisp2 reaches 500 Hz", 600, {"avrisp2", "-B", kUsbSpeeds}, "「500Hz」或更慢"},
        {"usbtiny, 32.768 kHz",
         8192,
         {"usbtiny", "-B", kUsbSpeeds},
         "所选编程器 usbtiny 的“速度”请选「8kHz」或更慢"},
        {"usbtiny, 20 kHz", 5000, {"usbtiny", "-B", kUsbSpeeds}, "「4kHz」或更慢"},
        {"usbtiny, 32.768 kHz / 8", 1024, {"usbtiny", "-B", kUsbSpeeds}, "放不到这么慢"},
        {"usbtiny at its own limit", 4000, {"usbtiny", "-B", kUsbSpeeds}, "实际只到 4 kHz"},
        {"usbasp below 500 Hz", 400, {"usbasp", "-B", kUsbSpeeds}, "「500Hz」实际只到 500 Hz"},
        {"stk500v1 takes a baud rate",
         4000,
         {"stk500v1", "-b", kSerialSpeeds},
         "stk500v1 的“速度”设的是串口波特率（-b）"},
        {"ponyser sets no clock",
         4000,
         {"ponyser", "", kSerialSpeeds},
         "所选编程器 ponyser 没有可设的 ISP 时钟"},
        {"no programmer selected", 4000, {"", "", {}}, "所选编程器没有可设的 ISP 时钟"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString advice = SpeedAdvice(c.limit, c.speeds);
        EXPECT_TRUE(advice.contains(QString::fromUtf8(c.words))) << advice.toStdString();
        EXPECT_EQ(advice.contains(kCannotGoSlowEnough),
                  QString::fromUtf8(c.words).contains(QStringLiteral("只到")) ||
                      QString::fromUtf8(c.words).contains(QStringLiteral("放不到")));
    }
}

TEST(SpeedAdvice, OnlyAWarningThatStatesAnIspLimitGetsAdvice) {
    const ProgrammerSpeeds usbasp{"usbasp", "-B", kUsbSpeeds};
    const QString reset = QStringLiteral("编程 RSTDISBL 后，复位引脚变成普通 I/O 口。");
    EXPECT_EQ(WithSpeedAdvice(reset, usbasp), reset);
    EXPECT_EQ(WithSpeedAdvice(QString(), usbasp), QString());
    const QString slow = QStringLiteral(
        "系统时钟只有 16 kHz，编程时 ISP 时钟要放慢：ISP 时钟须低于 4 kHz（系统时钟的 1/4）。");
    EXPECT_EQ(WithSpeedAdvice(slow, usbasp), slow + SpeedAdvice(4000, usbasp));
}

}  // namespace
}  // namespace avrpilot
