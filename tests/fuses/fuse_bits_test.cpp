/*
 * Tests the rules that turn check boxes, catalogue rows and hex text into fuse bytes and back,
 * without opening a window. A programmed bit is a 0, so a checked box clears its bit in the
 * composed byte, and a 0 in a value text checks its box. Rows of the same four columns serve two
 * purposes: some name one bit of a byte, others tie a mask and a value to a description and a
 * warning. The last test takes its rows from the bundled catalogue and passes them through the
 * field table to collect the warnings a byte value raises.
 */
#include "fuses/fuse_bits.h"

#include <gtest/gtest.h>

#include "fuses/fuse_fields.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

// The two lists are independent, so a case can check a box that is not enabled, a state whose
// check must not count. Bit numbers index the array directly and have to lie in 0 to 7.
std::array<BitBox, kBitsPerByte> Boxes(std::initializer_list<int> enabled,
                                       std::initializer_list<int> checked) {
    std::array<BitBox, kBitsPerByte> boxes{};
    for (int bit : enabled) boxes[static_cast<size_t>(bit)].enabled = true;
    for (int bit : checked) boxes[static_cast<size_t>(bit)].checked = true;
    return boxes;
}

// Marks the bits in its own copy of the boxes, so it can wrap a Boxes() call inside a case table.
// A kept mark stands for a 0 read from a chip on a bit whose box is disabled.
std::array<BitBox, kBitsPerByte> Kept(std::array<BitBox, kBitsPerByte> boxes,
                                      std::initializer_list<int> kept) {
    for (int bit : kept) boxes[static_cast<size_t>(bit)].keptProgrammed = true;
    return boxes;
}

TEST(FuseByteValue, ReadsCheckedEnabledBoxesAndKeptChipZerosAsZeroAndEveryOtherBoxAsOne) {
    const std::initializer_list<int> all{0, 1, 2, 3, 4, 5, 6, 7};
    struct Case {
        const char* label;
        std::array<BitBox, kBitsPerByte> boxes;
        const char* text;
    };
    // E1 is 1110 0001: bits 1 to 4 are checked and read 0, the other four read 1. In the 3F case
    // bits 0 to 5 are enabled but unchecked and give 1s, while the disabled bits 6 and 7 give 0s
    // through their kept marks: 0011 1111.
    const Case cases[] = {
        {"nothing named", Boxes({}, {}), "FF"},
        {"nothing named, all shown checked", Boxes({}, all), "FF"},
        {"bits 0-3 named and checked", Boxes({0, 1, 2, 3}, {0, 1, 2, 3}), "F0"},
        {"all checked", Boxes(all, all), "0"},
        {"only bit 7 checked", Boxes(all, {7}), "7F"},
        {"ATmega8 low factory value", Boxes(all, {1, 2, 3, 4}), "E1"},
        {"single digit without leading zero", Boxes(all, {4, 5, 6, 7}), "F"},
        {"disabled bits 6 and 7 kept from a chip read as 0",
         Kept(Boxes({0, 1, 2, 3, 4, 5}, {}), {6, 7}), "3F"},
        {"a kept 0 counts only while its box is disabled", Kept(Boxes(all, {}), {6, 7}), "FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ByteValueText(ComposeByteValue(c.boxes)), QString::fromUtf8(c.text)) << c.label;
    }
}

// The reverse direction, from hex text to single bits. Letter case and surrounding spaces must not
// change the result.
TEST(FuseByteValue, ValueTextSetsABoxCheckedExactlyWhereItsBitIsZero) {
    for (const char* text : {"E1", "e1", " E1 "}) {
        QString bits;
        // Runs from bit 7 down so that the collected digits read like the written binary number.
        for (int bit = 7; bit >= 0; --bit) {
            bits += BitProgrammedIn(QString::fromUtf8(text), bit) ? u'0' : u'1';
        }
        EXPECT_EQ(bits, QStringLiteral("11100001")) << text;
    }
    // A missing settings key reads as 0: every bit programmed.
    for (int bit = 0; bit < kBitsPerByte; ++bit) EXPECT_TRUE(BitProgrammedIn({}, bit));
}

// An unknown byte name yields no definition at all, while a known name with a bit number outside 0
// to 7 still yields one, with an empty bit. The byte then counts as named although no box gets a
// caption. Names are compared with their case, so "low" is unknown.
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
        // Where no definition was expected and none came, there is nothing to dereference below.
        if (!definition) continue;
        EXPECT_EQ(definition->byte, *c.byte) << label;
        EXPECT_EQ(definition->bit, c.bit) << label;
        EXPECT_EQ(definition->caption, QStringLiteral("X")) << label;
    }
}

// A row is consulted if its mask holds the clicked bit, and it matches if the value under that
// mask equals the row's own value. For bit 4 of E1 the masks 10 and 30 are consulted: E1 & 10 is
// 00 and matches, E1 & 30 is 20 and does not match 00.
TEST(FuseSettingMatch, ConsultsEveryRowWhoseHexMaskHoldsTheClickedBitAndKeepsTheLastMatch) {
    // Values are compared as numbers, so the last row's "1" equals the first row's "01". Its place
    // at the end is what lets it win.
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

// The setting rows of the bundled ATmega8 and ATmega328P tables as fields: each row matches only
// through its mask, so the factory bytes raise nothing and every value that locks the programmer
// out, whatever its other bits, carries a warning.
TEST(FuseWriteWarnings, BundledTablesWarnOfEveryLockOutValueAndOfNothingElse) {
    test::RunFolder folder;
    folder.installBundledCatalog();
    test::FakeRuntimeServices services;
    CatalogDb catalog(folder.path(), services);
    struct Case {
        const char* table;
        const char* byte;
        const char* value;
        std::vector<const char*> warnings;  // a word of each warning, in row order
    };
    // In the high byte SPIEN is bit 5 and warns when it reads 1; RSTDISBL, bit 7, and on the
    // ATmega328P DWEN, bit 6, warn when they read 0. So 39, which is 0011 1001, raises all three
    // there, and 7F, 0111 1111, raises two on the ATmega8.
    const Case cases[] = {
        {"ATMEGA8熔丝位", "HIGH", "D9", {}},  // factory
        {"ATMEGA8熔丝位", "HIGH", "59", {"RSTDISBL"}},
        {"ATMEGA8熔丝位", "HIGH", "F9", {"SPIEN"}},
        {"ATMEGA8熔丝位", "HIGH", "99", {}},  // WDTON programmed locks nobody out
        {"ATMEGA8熔丝位", "HIGH", "FF", {"SPIEN"}},
        {"ATMEGA8熔丝位", "HIGH", "7F", {"SPIEN", "RSTDISBL"}},
        {"ATMEGA8熔丝位", "LOW", "E1", {}},  // factory: internal RC 1 MHz
        {"ATMEGA8熔丝位", "LOW", "E4", {}},  // internal RC 8 MHz
        {"ATMEGA8熔丝位", "LOW", "E0", {"外部时钟"}},
        {"ATMEGA8熔丝位", "LOW", "3F", {"外部晶振"}},
        {"ATMEGA8熔丝位", "LOW", "C9", {"低频晶振"}},
        {"ATMEGA8熔丝位", "LOW", "D8", {"外部 RC"}},
        {"ATMEGA328熔丝位", "HIGH", "D9", {}},  // factory
        {"ATMEGA328熔丝位", "HIGH", "DE", {}},  // a boot loader's usual byte
        {"ATMEGA328熔丝位", "HIGH", "59", {"RSTDISBL"}},
        {"ATMEGA328熔丝位", "HIGH", "F9", {"SPIEN"}},
        {"ATMEGA328熔丝位", "HIGH", "99", {"DWEN"}},
        {"ATMEGA328熔丝位", "HIGH", "39", {"SPIEN", "DWEN", "RSTDISBL"}},
        {"ATMEGA328熔丝位", "LOW", "62", {}},  // factory: internal RC 8 MHz divided by 8
        {"ATMEGA328熔丝位", "LOW", "E2", {}},
        {"ATMEGA328熔丝位", "LOW", "60", {"外部时钟"}},
        {"ATMEGA328熔丝位", "LOW", "FF", {"外部晶振"}},
        {"ATMEGA328熔丝位", "LOW", "E5", {"低频晶振"}},
        {"ATMEGA328熔丝位", "LOW", "E3", {"128 kHz"}},
        {"ATMEGA328熔丝位", "LOW", "63", {"16 kHz"}},  // the same clock divided by 8
        {"ATMEGA328熔丝位", "EXT", "FF", {}},
        {"ATMEGA328熔丝位", "EXT", "FD", {}},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.table) + " " + c.byte + " " + c.value;
        const auto rows = ReadFuseTableRows(catalog, QString::fromUtf8(c.table));
        ASSERT_TRUE(rows) << label;
        const FuseFieldTable table = BuildFuseFieldTable(*rows);
        const quint8 value = quint8(QString::fromUtf8(c.value).toUInt(nullptr, 16));
        QStringList warnings;
        // Each field contributes at most one setting, the one its own bits select in the byte, and
        // the order of the fields fixes the order of the warnings.
        for (const FuseField* field : table.FieldsOf(*FuseByteNamed(QString::fromUtf8(c.byte)))) {
            // Null when the table lists no setting for what the field's bits hold in this byte;
            // such a field adds no warning.
            const FuseFieldValue* setting = field->ValueIn(value);
            if (setting && !setting->warning.isEmpty()) warnings << setting->warning;
        }
        // Fatal on a mismatch, because the loop below indexes the warnings by the expected count.
        ASSERT_EQ(warnings.size(), qsizetype(c.warnings.size()))
            << label << ": " << warnings.join(QStringLiteral(" | ")).toStdString();
        for (size_t i = 0; i < c.warnings.size(); ++i) {
            EXPECT_TRUE(warnings[qsizetype(i)].contains(QString::fromUtf8(c.warnings[i])))
                << label << ": " << warnings[qsizetype(i)].toStdString();
        }
    }
    // Reading the tables must not have raised a message box either.
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace avrpilot
