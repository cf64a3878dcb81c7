// Typed bytes, where the bytes come from, and the high-voltage mode of each chip.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <map>

#include "tests/support/system_tools.h"
#include "fuses/fuse_origin.h"
#include "fuses/high_voltage_mode.h"
#include "fuses/typed_byte.h"

namespace avrpilot {
namespace {

// The table pins the accepted form: one or two hex digits in either case, with outer blanks
// trimmed. A single F is 0F, 1FF is refused rather than cut to two digits, and a 0x prefix, a
// sign, an inner blank or a full-width digit is refused too. Each refusal must bring a problem
// text, and each accepted byte must come without one.
TEST(TypedByte, OneOrTwoHexadecimalDigitsAreAByteAndAnythingElseIsRefusedWithTheText) {
    const struct {
        const char* text;
        int value;  // -1: refused
    } cases[] = {
        {"E4", 0xE4}, {"e4", 0xE4}, {" E4 ", 0xE4}, {"F", 0x0F}, {"0", 0x00},  {"00", 0x00},
        {"ff", 0xFF}, {"", -1},     {"  ", -1},     {"1FF", -1}, {"0xE4", -1}, {"G1", -1},
        {"-1", -1},   {"E 4", -1},  {"+1", -1},     {"１", -1},
    };
    for (const auto& c : cases) {
        const TypedByte typed = ParseTypedByte(QString::fromUtf8(c.text));
        if (c.value < 0) {
            EXPECT_FALSE(typed.value) << c.text;
            EXPECT_FALSE(typed.problem.isEmpty()) << c.text;
        } else {
            // Comparing whole optionals makes an unexpected refusal a failed expectation;
            // dereferencing an empty optional here would be undefined behaviour.
            EXPECT_EQ(typed.value, std::optional<quint8>(quint8(c.value))) << c.text;
            EXPECT_TRUE(typed.problem.isEmpty()) << c.text;
        }
    }
    EXPECT_EQ(ParseTypedByte(QStringLiteral("1FF")).problem,
              QStringLiteral("“1FF”不是一个字节的十六进制值，请输入一到两位十六进制数"
                             "（0–9、A–F，如 E4）。"));
    EXPECT_EQ(ParseTypedByte(QString()).problem,
              QStringLiteral("熔丝位的值为空，请输入一到两位十六进制数（如 E4）。"));
}

TEST(FuseOrigin, EachOriginSaysWhereTheBytesComeFromAndWhenTheChipWasRead) {
    const QDateTime at(QDate(2026, 12, 20), QTime(9, 30, 5));
    EXPECT_EQ(FuseOriginText(FuseOrigin::ReadFromChip, at),
              QStringLiteral("熔丝位读自芯片（2026-12-20 09:30:05）"));
    EXPECT_EQ(FuseOriginText(FuseOrigin::Factory),
              QStringLiteral("熔丝位为此型号的出厂值，不是从芯片读出的"));
    EXPECT_EQ(FuseOriginText(FuseOrigin::Saved),
              QStringLiteral("熔丝位为上次保存的设置，不是从芯片读出的，本次尚未写入芯片"));
    EXPECT_EQ(FuseOriginText(FuseOrigin::Edited), QStringLiteral("熔丝位已修改，尚未写入芯片"));
    EXPECT_EQ(FuseOriginText(FuseOrigin::WrittenToChip, at),
              QStringLiteral("熔丝位已写入芯片并校验（2026-12-20 09:30:05）"));
    EXPECT_EQ(FuseOriginText(FuseOrigin::None), QString());
    // This overload takes origin and time from one FuseBytes and must give the same text as the
    // two-argument call above.
    FuseBytes read;
    read.origin = FuseOrigin::ReadFromChip;
    read.readAt = at;
    EXPECT_EQ(FuseOriginText(read), QStringLiteral("熔丝位读自芯片（2026-12-20 09:30:05）"));
}

// avrdude's own part list: id -> prog_modes.
std::map<QString, QString> AvrdudeProgModes() {
    QProcess avrdude;
    // With both channels merged, readAll below gets the list whether avrdude prints it to stdout
    // or to stderr.
    avrdude.setProcessChannelMode(QProcess::MergedChannels);
    avrdude.start(test::SystemAvrdude(),
                  {QStringLiteral("-p"), QStringLiteral("*/At")});
    // A failed start or a timeout gives an empty map, which the caller's size check turns into a
    // failure.
    if (!avrdude.waitForFinished(60000)) return {};
    // A part's id and its prog_modes come on separate lines, so both are gathered under the part's
    // description and joined after the loop, whichever line came first.
    std::map<QString, QString> descToId, descToModes;
    for (const QString& line : QString::fromUtf8(avrdude.readAll()).split(u'\n')) {
        const QStringList cols = line.split(u'\t');
        // The columns are .pt, description, property name and value; the size check comes first
        // because cols[0] to cols[3] are read.
        if (cols.size() < 4 || cols[0] != QStringLiteral(".pt")) continue;
        if (cols[2] == QStringLiteral("id")) descToId[cols[1]] = QString(cols[3]).remove(u'"');
        if (cols[2] == QStringLiteral("prog_modes")) descToModes[cols[1]] = cols[3];
    }
    std::map<QString, QString> modes;
    // A part without a prog_modes line gets an empty string here, for which the test below expects
    // no high-voltage mode.
    for (const auto& [desc, id] : descToId) modes[id] = descToModes[desc];
    return modes;
}

TEST(HighVoltageMode, EveryPartOfTheInstalledAvrdudeHasTheModeItsPartDefinitionGives) {
    ASSERT_TRUE(test::IsExecutable(test::SystemAvrdude()));
    const std::map<QString, QString> parts = AvrdudeProgModes();
    // Without this floor an empty or badly parsed list would let the loop pass with nothing
    // compared.
    ASSERT_GT(parts.size(), 300u);
    for (const auto& [id, modes] : parts) {
        const QStringList list = modes.split(QRegularExpression(QStringLiteral("\\s*\\|\\s*")));
        // Parallel is tested first, so a part that lists both PM_HVPP and PM_HVSP is expected to
        // be Parallel.
        const HighVoltageMode expected =
            list.contains(QStringLiteral("PM_HVPP"))   ? HighVoltageMode::Parallel
            : list.contains(QStringLiteral("PM_HVSP")) ? HighVoltageMode::Serial
                                                       : HighVoltageMode::None;
        EXPECT_EQ(HighVoltageModeOfPart(id), expected)
            << id.toStdString() << ": " << modes.toStdString();
    }
}

TEST(HighVoltageMode, TheAtmega8And328pAreParallelTheAttiny85SerialWhateverTheCase) {
    EXPECT_EQ(HighVoltageModeOfPart(QStringLiteral("m8")), HighVoltageMode::Parallel);
    EXPECT_EQ(HighVoltageModeOfPart(QStringLiteral("m328p")), HighVoltageMode::Parallel);
    EXPECT_EQ(HighVoltageModeOfPart(QStringLiteral("T85")), HighVoltageMode::Serial);
    EXPECT_EQ(HighVoltageModeOfPart(QStringLiteral("t10")), HighVoltageMode::None);  // TPI only
    EXPECT_EQ(HighVoltageModeOfPart(QString()), HighVoltageMode::None);
    EXPECT_EQ(HighVoltageProgrammerText(HighVoltageMode::Parallel),
              QStringLiteral("高压并行编程器（HVPP）"));
    EXPECT_EQ(HighVoltageProgrammerText(HighVoltageMode::Serial),
              QStringLiteral("高压串行编程器（HVSP）"));
}

}  // namespace
}  // namespace avrpilot
