#include "fuses/fuse_bits.h"

#include <gtest/gtest.h>

namespace avrpilot {
namespace {

std::array<BitBox, kBitsPerByte> Boxes(std::initializer_list<int> enabled,
                                       std::initializer_list<int> checked) {
    std::array<BitBox, kBitsPerByte> boxes{};
    for (int bit : enabled) boxes[static_cast<size_t>(bit)].enabled = true;
    for (int bit : checked) boxes[static_cast<size_t>(bit)].checked = true;
    return boxes;
}

TEST(FuseByteValue, ReadsCheckedEnabledBoxesAsZeroAndEveryOtherBoxAsOne) {
    const std::initializer_list<int> all{0, 1, 2, 3, 4, 5, 6, 7};
    struct Case {
        const char* label;
        std::array<BitBox, kBitsPerByte> boxes;
        const char* text;
    };
    const Case cases[] = {
        {"nothing named", Boxes({}, {}), "FF"},
        {"nothing named, all shown checked", Boxes({}, all), "FF"},
        {"bits 0-3 named and checked", Boxes({0, 1, 2, 3}, {0, 1, 2, 3}), "F0"},
        {"all checked", Boxes(all, all), "0"},
        {"only bit 7 checked", Boxes(all, {7}), "7F"},
        {"ATmega8 low factory value", Boxes(all, {1, 2, 3, 4}), "E1"},
        {"single digit without leading zero", Boxes(all, {4, 5, 6, 7}), "F"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ByteValueText(ComposeByteValue(c.boxes)), QString::fromUtf8(c.text)) << c.label;
    }
}

TEST(FuseByteValue, ValueTextSetsABoxCheckedExactlyWhereItsBitIsZero) {
    for (const char* text : {"E1", "e1", " E1 "}) {
        QString bits;
        for (int bit = 7; bit >= 0; --bit) {
            bits += BitProgrammedIn(QString::fromUtf8(text), bit) ? u'0' : u'1';
        }
        EXPECT_EQ(bits, QStringLiteral("11100001")) << text;
    }
    // A missing settings key reads as 0: every bit programmed.
    for (int bit = 0; bit < kBitsPerByte; ++bit) EXPECT_TRUE(BitProgrammedIn({}, bit));
}

TEST(FuseBitDefinition, TakesExactByteNamesAndDecimalBitNumbersInsideTheByte) {
    struct Case {
        const char* byteName;
        const char* bitText;
        std::optional<FuseByte> byte;
        std::optional<int> bit;
    };
    const Case cases[] = {
        {"LOW", "7", FuseByte::Low, 7},
        {"HIGH", "0", FuseByte::High, 0},
        {"EXT", "2", FuseByte::Ext, 2},
        {"LOCK", "5", FuseByte::Lock, 5},
        {"HIGH", "10", FuseByte::High, {}},
        {"LOCK", "8", FuseByte::Lock, {}},
        {"EXT", "-1", FuseByte::Ext, {}},
        {"LOW", "", FuseByte::Low, 0},
        {"low", "1", {}, {}},
        {"FUSE", "1", {}, {}},
    };
    for (const Case& c : cases) {
        const auto definition = BitDefinitionFromRow(
            {QString::fromUtf8(c.byteName), QString::fromUtf8(c.bitText), QStringLiteral("X"), {}});
        const std::string label = std::string(c.byteName) + " / " + c.bitText;
        ASSERT_EQ(definition.has_value(), c.byte.has_value()) << label;
        if (!definition) continue;
        EXPECT_EQ(definition->byte, *c.byte) << label;
        EXPECT_EQ(definition->bit, c.bit) << label;
        EXPECT_EQ(definition->caption, QStringLiteral("X")) << label;
    }
}

TEST(FuseSettingMatch, ConsultsEveryRowWhoseHexMaskHoldsTheClickedBitAndKeepsTheLastMatch) {
    const std::vector<FuseDefinitionRow> rows{
        {QStringLiteral("0F"), QStringLiteral("01"), QStringLiteral("clock 1"), {}},
        {QStringLiteral("0F"), QStringLiteral("04"), QStringLiteral("clock 4"), {}},
        {QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("bit 4 programmed"),
         QStringLiteral("careful")},
        {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("bit 4 unprogrammed"), {}},
        {QStringLiteral("30"), QStringLiteral("00"), QStringLiteral("bits 4-5 programmed"), {}},
        {QStringLiteral("0F"), QStringLiteral("1"), QStringLiteral("clock 1 again"), {}},
    };
    struct Case {
        int clickedBit;
        const char* value;
        const char* description;
        const char* warning;
    };
    const Case cases[] = {
        {3, "F1", "clock 1 again", ""},  // the later of two matching rows wins
        {0, "E4", "clock 4", ""},
        {2, "F7", "", ""},  // the field's value has no row
        {4, "E1", "bit 4 programmed", "careful"},
        {4, "FF", "bit 4 unprogrammed", ""},
        {5, "C1", "bits 4-5 programmed", ""},  // "10" is bit 4: hex, not decimal
        {6, "00", "", ""},                     // no row's mask holds bit 6
    };
    for (const Case& c : cases) {
        const FuseSetting setting =
            MatchSetting(rows, BitMask(c.clickedBit), QString::fromUtf8(c.value));
        const std::string label = "bit " + std::to_string(c.clickedBit) + " of " + c.value;
        EXPECT_EQ(setting.description, QString::fromUtf8(c.description)) << label;
        EXPECT_EQ(setting.warning, QString::fromUtf8(c.warning)) << label;
    }
}

TEST(FuseOperationPart, WritesTheGivenFuseBytesEachAsOneItemAndNeverTheLockByte) {
    EXPECT_EQ(FuseOperationPart({{FuseByte::Ext, QStringLiteral("FF")},
                                 {FuseByte::High, QStringLiteral("D9")},
                                 {FuseByte::Low, QStringLiteral("62")}}),
              QStringLiteral(" -U efuse:w:0xFF:m  -U hfuse:w:0xD9:m  -U lfuse:w:0x62:m "));
    EXPECT_EQ(FuseOperationPart({{FuseByte::High, QStringLiteral("d9")},
                                 {FuseByte::Lock, QStringLiteral("3C")},
                                 {FuseByte::Low, QStringLiteral("")}}),
              QStringLiteral(" -U hfuse:w:0xd9:m  -U lfuse:w:0x:m "));
    EXPECT_EQ(FuseOperationPart({}), QString());
}

}  // namespace
}  // namespace avrpilot
