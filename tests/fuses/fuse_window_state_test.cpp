// What the fuse window knows beside its boxes, and the bytes auto program takes from it.
#include "fuses/fuse_window_state.h"

#include <gtest/gtest.h>

#include "fuses/auto_program_fuses.h"
#include "fuses/lock_fields.h"

namespace avrpilot {
namespace {

// Builds the bytes of a chip without an extended byte: Ext is not set here, and std::nullopt marks
// a byte that is not known or not written.
FuseByteValues Bytes(std::optional<quint8> low, std::optional<quint8> high,
                     std::optional<quint8> lock) {
    FuseByteValues bytes;
    bytes.Set(FuseByte::Low, low);
    bytes.Set(FuseByte::High, high);
    bytes.Set(FuseByte::Lock, lock);
    return bytes;
}

// One state object runs through load, read, edit, write and erase, so each step starts from what
// the steps before it left, and moving one changes the later expectations. Bytes that match the
// last ones loaded, read or written keep that origin; a single differing bit, such as D9 against
// D1, makes them Edited.
TEST(FuseWindowState, TheOriginStaysWhileTheBytesAreTheOnesLoadedReadOrWrittenElseIsEdited) {
    const QDateTime readAt(QDate(2026, 12, 20), QTime(9, 30, 5));
    const QDateTime writtenAt = readAt.addSecs(60);
    FuseWindowState state;
    EXPECT_EQ(state.OriginOf(Bytes(0xE1, 0xD9, 0xFF)), FuseOrigin::None);

    state.Loaded(FuseOrigin::Saved, Bytes(0xE1, 0xD9, 0xFF));
    EXPECT_EQ(state.OriginOf(Bytes(0xE1, 0xD9, 0xFF)), FuseOrigin::Saved);
    EXPECT_EQ(state.OriginOf(Bytes(0xE1, 0xD1, 0xFF)), FuseOrigin::Edited);
    // Loading saved settings says nothing of the chip, so the chip's byte is still unknown.
    EXPECT_FALSE(state.chipRead()[FuseByte::Low]);

    // avrdude skipped the high byte: the chip's is not known, the one shown stays.
    state.Read(Bytes(0xE4, std::nullopt, 0xCF), Bytes(0xE4, 0xD1, 0xCF), readAt);
    EXPECT_EQ(state.chipRead()[FuseByte::Low], quint8(0xE4));
    EXPECT_FALSE(state.chipRead()[FuseByte::High]);
    EXPECT_EQ(state.readAt(), readAt);
    const FuseBytes read = state.SessionBytes(QStringLiteral("ATmega8"), Bytes(0xE4, 0xD1, 0xCF));
    EXPECT_EQ(read.origin, FuseOrigin::ReadFromChip);
    EXPECT_EQ(read.readAt, readAt);
    EXPECT_EQ(read.chipModel, QStringLiteral("ATmega8"));
    EXPECT_EQ(read.values[size_t(FuseByte::Lock)], quint8(0xCF));
    const FuseBytes edited = state.SessionBytes(QStringLiteral("ATmega8"), Bytes(0xE2, 0xD1, 0xCF));
    EXPECT_EQ(edited.origin, FuseOrigin::Edited);
    // Once a byte differs from what was read, the read time is dropped together with the origin.
    EXPECT_FALSE(edited.readAt.isValid());

    // The high byte the chip holds is not known: the shown ones do not count as written.
    state.Written(Bytes(0xE2, std::nullopt, std::nullopt), Bytes(0xE2, 0xD1, 0xCF), writtenAt);
    EXPECT_EQ(state.OriginOf(Bytes(0xE2, 0xD1, 0xCF)), FuseOrigin::Edited);
    EXPECT_EQ(state.chipRead()[FuseByte::Low], quint8(0xE2));
    EXPECT_EQ(state.chipRead()[FuseByte::Lock], quint8(0xCF)) << "the byte read earlier stays";
    EXPECT_EQ(state.readAt(), writtenAt);
    // This write supplies the missing high byte. With low E2 from the write before, high D1 from
    // this one and lock CF from the read, the chip's known bytes now equal those shown.
    state.Written(Bytes(std::nullopt, 0xD1, std::nullopt), Bytes(0xE2, 0xD1, 0xCF), writtenAt);
    EXPECT_EQ(state.OriginOf(Bytes(0xE2, 0xD1, 0xCF)), FuseOrigin::WrittenToChip);

    // 加密 wrote a lock byte the window does not show.
    state.Written(Bytes(std::nullopt, std::nullopt, 0xCC), Bytes(0xE2, 0xD1, 0xFF), writtenAt);
    // The chip now holds lock CC while FF is shown, so the fuse bytes that still match are not
    // enough for WrittenToChip.
    EXPECT_EQ(state.OriginOf(Bytes(0xE2, 0xD1, 0xFF)), FuseOrigin::Edited);

    state.Erased();
    EXPECT_FALSE(state.chipRead()[FuseByte::Lock]) << "an erase clears the lock bits";
    EXPECT_EQ(state.chipRead()[FuseByte::Low], quint8(0xE2)) << "and keeps the fuses";
    // A lock byte not known on the chip, left alone by the write, does not stand in the way.
    state.Written(Bytes(0xE1, std::nullopt, std::nullopt), Bytes(0xE1, 0xD1, 0xFF), writtenAt);
    EXPECT_EQ(state.OriginOf(Bytes(0xE1, 0xD1, 0xFF)), FuseOrigin::WrittenToChip);
}

// Fuses and lock are chosen by separate flags. A lock byte of FF has no bit programmed, so
// encryption clears LB1 and LB2, FF to FC; CF and FE already have programmed bits and go out
// unchanged.
TEST(AutoProgramFuses, TakesEveryFuseByteForFusesAndTheLockByteAsEncryptionWritesIt) {
    FuseByteValues shown = Bytes(0xE1, 0xD9, 0xFF);
    shown.Set(FuseByte::Ext, 0xFD);
    const struct {
        const char* label;
        quint8 lock;
        bool fuses, withLock;
        FuseByteValues written;
    } cases[] = {
        {"fuses alone", 0xFF, true, false,
         [] {
             FuseByteValues v = Bytes(0xE1, 0xD9, std::nullopt);
             v.Set(FuseByte::Ext, 0xFD);
             return v;
         }()},
        {"no lock bit saved: the read-out lock", 0xFF, false, true,
         Bytes(std::nullopt, std::nullopt, 0xFC)},
        {"a boot lock: as it is", 0xCF, false, true, Bytes(std::nullopt, std::nullopt, 0xCF)},
        {"LB1 alone: as it is", 0xFE, false, true, Bytes(std::nullopt, std::nullopt, 0xFE)},
    };
    for (const auto& c : cases) {
        shown.Set(FuseByte::Lock, c.lock);
        EXPECT_EQ(AutoProgramBytes(shown, c.fuses, c.withLock).values, c.written.values) << c.label;
    }

    FuseWritePlan plan;
    plan.writes = {{FuseByte::Ext, 0xFD, {}, ReferenceKind::None},
                   {FuseByte::High, 0xD9, {}, ReferenceKind::None},
                   {FuseByte::Lock, 0xCF, {}, ReferenceKind::None}};
    // The plan's lock byte is kept out of the -U text and comes back as bare hex digits.
    const FuseWindowBytes items = AutoProgramItems(plan);
    EXPECT_EQ(items.fuseItems.text, QStringLiteral(" -U efuse:w:0xFD:m  -U hfuse:w:0xD9:m "));
    EXPECT_EQ(items.lockHex, QStringLiteral("CF"));
}

// A pair of lock bits becomes a field only when both are named: 07 names bits 0 to 2, so 03 is
// complete, while 0C is half there and dropped.
TEST(LockFields, ATableWithoutLockRowsGetsTheFieldsOfTheLockBitsItNames) {
    const struct {
        const char* label;
        quint8 named;
        bool ownLockRows;
        std::vector<quint8> masks;
    } cases[] = {
        {"every lock bit", 0x3F, false, {0x03, 0x0C, 0x30}},
        {"LB1 and LB2 only", 0x03, false, {0x03}},
        {"half a pair", 0x07, false, {0x03}},
        {"rows of its own", 0x3F, true, {0x01}},
    };
    for (const auto& c : cases) {
        FuseFieldTable table;
        table.namedBits[size_t(FuseByte::Lock)] = c.named;
        table.named[size_t(FuseByte::Lock)] = true;
        // A lock row already in the table suppresses the standard fields: the result stays at mask
        // 01 although 3F names all three pairs.
        if (c.ownLockRows)
            table.fields.push_back({FuseByte::Lock, 0x01, {"LB1"}, {{0x00, "x", ""}}});
        AddStandardLockFields(table);
        std::vector<quint8> masks;
        for (const FuseField* field : table.FieldsOf(FuseByte::Lock)) masks.push_back(field->mask);
        EXPECT_EQ(masks, c.masks) << c.label;
    }
    FuseFieldTable table;
    table.namedBits[size_t(FuseByte::Lock)] = 0x3F;
    AddStandardLockFields(table);
    const FuseField& memory = table.fields[0];
    EXPECT_EQ(FieldName(memory), QStringLiteral("存储器加密"));
    // Two bits have four combinations, of which three are listed; the unlocked first one carries
    // no warning and the fully locked last one does.
    ASSERT_EQ(memory.values.size(), 3u);
    EXPECT_EQ(memory.values[2].text,
              QStringLiteral("LB2..1=00：FLASH 和 EEPROM 将不能再读出或写入，熔丝位也不能再更改"));
    EXPECT_TRUE(memory.values[0].warning.isEmpty());
    EXPECT_FALSE(memory.values[2].warning.isEmpty());
    const FuseField& boot = table.fields[2];
    EXPECT_EQ(FieldName(boot), QStringLiteral("引导区保护"));
    // CF is 1100 1111: under this field's mask 30, bits 5 and 4 are both 0, which selects the 00
    // row.
    EXPECT_EQ(
        boot.ValueIn(0xCF)->text,
        QStringLiteral("BLB12..11=00：SPM 不能改写引导区，在应用区运行的 LPM 也不能读出引导区"));
}

}  // namespace
}  // namespace avrpilot
