// The fuse table as fields, over every table the program ships with and over small fixtures.
#include "fuses/fuse_fields.h"

#include <gtest/gtest.h>

#include <set>

#include "fuses/typed_byte.h"
#include "tests/fuses/bundled_fuse_tables.h"

namespace avrpilot {
namespace {

using test::BundledChipNamed;
using test::BundledChips;

// Hands back the first field of the byte whose displayed name equals the given text. A miss
// records a test failure and yields null, so a caller asserts on the pointer before using it.
const FuseField* FieldNamed(const FuseFieldTable& table, FuseByte byte, const QString& name) {
    for (const FuseField* field : table.FieldsOf(byte))
        if (FieldName(*field) == name) return field;
    ADD_FAILURE() << "no field " << name.toStdString();
    return nullptr;
}

// The byte as the bit boxes hold it: each box checked where its bit is 0, all enabled.
int ThroughBitBoxes(quint8 value) {
    // A round trip through the text form and the eight boxes. For 0xE1 (1110 0001) bits 1 to 4 are
    // 0, so boxes 1 to 4 are checked, and composing the boxes has to give 0xE1 again.
    std::array<BitBox, kBitsPerByte> boxes{};
    for (int bit = 0; bit < kBitsPerByte; ++bit)
        boxes[size_t(bit)] = {true, BitProgrammedIn(ByteValueText(value), bit)};
    return ComposeByteValue(boxes);
}

TEST(BundledFuseFields, EveryChipHasATableWhoseNamedBitsAllLieInAField) {
    // Without a lower bound on the number of chips, an empty list would let the loops below pass
    // without checking anything.
    ASSERT_GT(BundledChips().size(), 100u);
    for (const test::BundledChip& chip : BundledChips()) {
        SCOPED_TRACE(chip.model.toStdString());
        for (FuseByte byte : kApplyOrder) {
            // Collects the masks of the fields seen so far in this byte, which serves both checks:
            // no bit belongs to two fields, and no named bit is left over.
            quint8 covered = 0;
            for (const FuseField* field : chip.fields.FieldsOf(byte)) {
                // Has to run before the mask is merged in, otherwise each field would be found
                // overlapping itself.
                EXPECT_EQ(covered & field->mask, 0) << "fields overlap in " << int(byte);
                covered |= field->mask;
                EXPECT_FALSE(field->values.empty());
            }
            // The converse is not required: a field may cover bits that have no name.
            EXPECT_EQ(chip.fields.namedBits[size_t(byte)] & ~covered, 0)
                << Facts(byte).name.toStdString() << " has a named bit outside every field";
        }
    }
}

TEST(BundledFuseFields, EveryValueSetsExactlyItsMaskRoundTripsAndRaisesItsWarningOnce) {
    std::set<QString> tables;
    int values = 0;
    for (const test::BundledChip& chip : BundledChips()) {
        // Chips can share a table, so each table is walked once, with the factory bytes of the
        // first chip that refers to it.
        if (!tables.insert(chip.table).second) continue;
        SCOPED_TRACE(chip.table.toStdString());
        for (const FuseField& field : chip.fields.fields) {
            const std::optional<quint8> factory = chip.factory[field.byte];
            for (size_t index = 0; index < field.values.size(); ++index) {
                const FuseFieldValue& value = field.values[index];
                // Starting from all zeros and all ones shows a bit outside the mask being wrongly
                // set or wrongly cleared. The third start is the chip's factory byte, or the mixed
                // pattern 0xA5 where it has none.
                for (quint8 start : {quint8(0x00), quint8(0xFF), factory.value_or(0xA5)}) {
                    SCOPED_TRACE(QStringLiteral("%1 mask %2 value %3 from %4")
                                     .arg(Facts(field.byte).name)
                                     .arg(field.mask, 2, 16, QLatin1Char('0'))
                                     .arg(value.value, 2, 16, QLatin1Char('0'))
                                     .arg(start, 2, 16, QLatin1Char('0'))
                                     .toStdString());
                    const quint8 set = WithFieldValue(start, field, value.value);
                    // XOR leaves just the bits that changed; none of them may lie outside the
                    // field.
                    EXPECT_EQ((set ^ start) & ~field.mask, 0);
                    EXPECT_EQ(set & field.mask, value.value);
                    // Holds only if no two entries of a field share a value, since the lookup has
                    // to come back to this very index.
                    EXPECT_EQ(field.IndexIn(set), index);
                    EXPECT_EQ(ParseTypedByte(ByteValueText(set)).value, set);
                    EXPECT_EQ(ThroughBitBoxes(set), set);
                    QStringList expected;
                    // A warning belongs to a change, not to a state: when the start byte already
                    // holds this value, nothing is expected. The other fields of the byte keep
                    // their values, so they add no warning either.
                    if (set != start && !value.warning.isEmpty()) expected << value.warning;
                    EXPECT_EQ(WarningsOfChange(chip.fields, field.byte, start, set), expected);
                    ++values;
                }
            }
        }
    }
    // Each value counts once per start byte, three times in all. The bound keeps the test from
    // passing on tables that came out nearly empty.
    EXPECT_GT(values, 1000);
}

TEST(BundledFuseFields, TheAtmega328pClockGoesFromE1ToE4InOneChangeWithoutAnExternalRcWarning) {
    const test::BundledChip& chip = BundledChipNamed(QStringLiteral("ATmega328P"));
    const FuseField* clock = FieldNamed(chip.fields, FuseByte::Low, QStringLiteral("时钟源"));
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->mask, 0xBF);  // CKSEL, SUT and CKDIV8; CKOUT is a field of its own
    // The field's own value is 0xE4 & 0xBF = 0xA4. Bit 6 lies outside the mask and is kept from
    // 0xE1, where it is 1, so the result is 0xA4 | 0x40 = 0xE4.
    const quint8 e4 = WithFieldValue(0xE1, *clock, 0xE4 & clock->mask);
    EXPECT_EQ(e4, 0xE4);
    const auto changed = ChangedFields(chip.fields, FuseByte::Low, 0xE1, e4);
    // Stops the test here if the count is off, because front() on an empty list is undefined.
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed.front(), clock);
    const QStringList warnings = WarningsOfChange(chip.fields, FuseByte::Low, 0xE1, e4);
    ASSERT_EQ(warnings.size(), 1);
    // The one warning must be that of the value arrived at, not of a value that lies between the
    // two bytes.
    EXPECT_EQ(warnings.front(), clock->ValueIn(e4)->warning);
    EXPECT_TRUE(warnings.front().startsWith(QStringLiteral("选择低频晶振后")))
        << warnings.front().toStdString();
    EXPECT_FALSE(warnings.front().contains(QStringLiteral("外部 RC")));
}

TEST(BundledFuseFields, TheAtmega8ClockGoesFromE1ToE4SilentlyWhereTheBitsPassAnExternalRc) {
    const test::BundledChip& chip = BundledChipNamed(QStringLiteral("ATmega8"));
    const FuseField* clock = FieldNamed(chip.fields, FuseByte::Low, QStringLiteral("时钟源"));
    ASSERT_NE(clock, nullptr);
    // The low four bits go from 0001 to 0100, so two bits differ. Given both ends at once, the
    // function compares just those, and the value in 0xE4 brings no warning.
    EXPECT_TRUE(WarningsOfChange(chip.fields, FuseByte::Low, 0xE1, 0xE4).isEmpty());
    // Bit by bit, CKSEL2 first: E1 becomes E5, the external RC oscillator, on the way.
    const QStringList passed = WarningsOfChange(chip.fields, FuseByte::Low, 0xE1, 0xE5);
    ASSERT_EQ(passed.size(), 1);
    EXPECT_TRUE(passed.front().startsWith(QStringLiteral("选择外部 RC 振荡器后")))
        << passed.front().toStdString();
}

// The masks serve as keys, since a byte's fields do not overlap. In the low byte 0xBF and 0x40
// together cover all eight bits, while the lock byte's three masks add up to 0x3F.
TEST(BundledFuseFields, FieldsAreNamedInWordsAndTheirTextsLoseTheBitLabel) {
    const test::BundledChip& chip = BundledChipNamed(QStringLiteral("ATmega328P"));
    struct Case {
        FuseByte byte;
        quint8 mask;
        const char* name;
    };
    const Case cases[] = {
        {FuseByte::Low, 0xBF, "时钟源"},
        {FuseByte::Low, 0x40, "时钟输出（CKOUT）"},
        {FuseByte::High, 0x06, "引导区大小"},
        {FuseByte::High, 0x01, "复位向量（BOOTRST）"},
        {FuseByte::High, 0x80, "复位引脚（RSTDISBL）"},
        {FuseByte::High, 0x40, "debugWIRE（DWEN）"},
        {FuseByte::High, 0x20, "ISP 串行下载（SPIEN）"},
        {FuseByte::High, 0x10, "看门狗（WDTON）"},
        {FuseByte::High, 0x08, "擦除时保留 EEPROM（EESAVE）"},
        {FuseByte::Ext, 0x07, "掉电检测电平"},
        {FuseByte::Lock, 0x03, "存储器加密"},
        {FuseByte::Lock, 0x0C, "应用区保护"},
        {FuseByte::Lock, 0x30, "引导区保护"},
    };
    for (const Case& c : cases) {
        const auto fields = chip.fields.FieldsOf(c.byte);
        const auto found = std::find_if(fields.begin(), fields.end(),
                                        [&](const FuseField* f) { return f->mask == c.mask; });
        // Must stop the test on a miss, as the next line dereferences the iterator.
        ASSERT_NE(found, fields.end()) << c.name;
        EXPECT_EQ(FieldName(**found), QString::fromUtf8(c.name));
    }
    // Everything up to the full-width colon goes when it consists of bit assignments, however many
    // there are.
    EXPECT_EQ(MeaningOf(QStringLiteral("CKSEL=0010 SUT=10 CKDIV8=0：内部 RC 振荡器 8 MHz")),
              QStringLiteral("内部 RC 振荡器 8 MHz"));
    // The remark in brackets after the assignment counts as part of the label and goes with it.
    EXPECT_EQ(MeaningOf(QStringLiteral("RSTDISBL=0（已编程）：复位引脚改作普通 I/O 口")),
              QStringLiteral("复位引脚改作普通 I/O 口"));
    EXPECT_EQ(MeaningOf(QStringLiteral("BOOTSZ1..0=11：引导区 256 字")),
              QStringLiteral("引导区 256 字"));
    // Here the words before the colon are no bit assignment, so the text stays whole even though
    // an assignment follows the colon.
    EXPECT_EQ(MeaningOf(QStringLiteral("外部时钟：CKOPT=1")), QStringLiteral("外部时钟：CKOPT=1"));
}

// Builds table rows with settings for the low byte alone; the other bytes get none, so all fields
// built from them belong to Low.
FuseTableRows Rows(std::vector<FuseDefinitionRow> bitNames,
                   std::vector<FuseDefinitionRow> lowSettings) {
    FuseTableRows rows;
    rows.bitNames = std::move(bitNames);
    rows.settings[size_t(FuseByte::Low)] = std::move(lowSettings);
    return rows;
}

TEST(FuseFields, RowsOfOneMaskFormOneFieldWithALaterRowReplacingTheTextOfItsValue) {
    const FuseFieldTable table =
        BuildFuseFieldTable(Rows({{"LOW", "0", "A0", ""},
                                  {"LOW", "1", "A1", ""},
                                  {"LOW", "9", "off the byte", ""},
                                  {"HIGH", "x", "ignored", ""},
                                  {"low", "2", "not a byte name", ""}},
                                 {{"03", "03", "A=11：both off", ""},
                                  {"03", "00", "A=00：both on", "careful"},
                                  {"03", "04", "outside its mask: never matches", ""},
                                  {"zz", "00", "no mask", ""},
                                  {"03", "03", "A=11：both off, again", ""},
                                  {"04", "00", "A2 on", ""}}));
    // Six setting rows give two fields. The row with value 04 sets a bit outside its mask 03 and
    // the row with mask zz has no readable mask, so both drop out; the remaining three rows of
    // mask 03 form one field and mask 04 the other.
    ASSERT_EQ(table.fields.size(), 2u);
    const FuseField& pair = table.fields[0];
    EXPECT_EQ(pair.mask, 0x03);
    EXPECT_EQ(pair.bitNames, (QStringList{"A0", "A1"}));
    // Three rows but two values: the second row for 03 replaces the text of the first and keeps
    // its place at index 0, ahead of 00.
    ASSERT_EQ(pair.values.size(), 2u);
    EXPECT_EQ(pair.values[0].text, QStringLiteral("A=11：both off, again"));
    EXPECT_EQ(pair.values[1].warning, QStringLiteral("careful"));
    EXPECT_EQ(table.fields[1].bitNames, QStringList{});
    // The row that would name bit 2 spells its byte "low" and is not taken, so this field has no
    // bit names and is shown by its mask instead.
    EXPECT_EQ(FieldName(table.fields[1]), QStringLiteral("位 0x04"));
    EXPECT_EQ(FieldName(pair), QStringLiteral("A0、A1"));
    // Bits 0 and 1 only: bit 9 does not fit in a byte, and a field over bit 2 does not make that
    // bit a named one.
    EXPECT_EQ(table.namedBits[size_t(FuseByte::Low)], 0x03);
    EXPECT_TRUE(table.Names(FuseByte::Low));
    EXPECT_TRUE(table.Names(FuseByte::High));  // its value box is enabled, as for the window
    EXPECT_FALSE(table.Names(FuseByte::Ext));
    // The two fields cover 0x03 | 0x04 = 0x07, which leaves 0xF8. Being named plays no part in
    // this.
    EXPECT_EQ(table.BitsOutsideFields(FuseByte::Low), 0xF8);
    EXPECT_EQ(pair.ValueIn(0xF5), nullptr);  // 01: no row lists it
}

// A part runs from its bracketed list of chips to the next bracket, without the space around it.
// Model names compare without regard to case but as wholes: ATtiny2 is merely the start of
// ATtiny25, so it matches no list and gets the full text, as does an empty model.
TEST(FuseFields, ATextThatNamesChipsGivesEachChipItsOwnPart) {
    const QString text = QStringLiteral("【ATtiny25、ATtiny45】小的 【ATtiny85】大的");
    EXPECT_EQ(TextForChip(text, QStringLiteral("ATtiny45")), QStringLiteral("小的"));
    EXPECT_EQ(TextForChip(text, QStringLiteral("ATtiny85")), QStringLiteral("大的"));
    EXPECT_EQ(TextForChip(text, QStringLiteral("attiny85")), QStringLiteral("大的"));
    EXPECT_EQ(TextForChip(text, QStringLiteral("ATtiny2")), text);
    EXPECT_EQ(TextForChip(text, QString()), text);
    EXPECT_EQ(TextForChip(QStringLiteral("无标记"), QStringLiteral("ATtiny85")),
              QStringLiteral("无标记"));
}

}  // namespace
}  // namespace avrpilot
