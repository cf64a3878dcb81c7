#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

#include "catalog/catalog_db.h"
#include "fuses/fuse_bits.h"

namespace avrpilot {

// One value of a setting field, as one setting row gives it.
struct FuseFieldValue {
    quint8 value;     // the field's bits in their places within the byte
    QString text;     // 显示文本, the part for this chip where the row names chips
    QString warning;  // 信息, likewise; empty for none
};

// A setting field: the bits of one byte that the table's setting rows describe together (the
// clock source with its start-up time, a boot size, one flag), with every value the rows list.
struct FuseField {
    FuseByte byte = FuseByte::Low;
    quint8 mask = 0;
    QStringList bitNames;                // of the named bits in mask, bit 0 first
    std::vector<FuseFieldValue> values;  // in row order, each value once

    // The entry that describes the field's bits of byteValue; nothing when no row lists them.
    const FuseFieldValue* ValueIn(quint8 byteValue) const;
    std::optional<size_t> IndexIn(quint8 byteValue) const;
};

// Every field of a chip's fuse table.
struct FuseFieldTable {
    std::vector<FuseField> fields;      // LOW, HIGH, EXT, LOCK; each byte's in row order
    std::array<quint8, 4> namedBits{};  // per byte, the bits that bit-name rows name
    std::array<bool, 4> named{};        // per byte, whether any bit-name row names it

    std::vector<const FuseField*> FieldsOf(FuseByte byte) const;
    bool Names(FuseByte byte) const { return named[static_cast<size_t>(byte)]; }
    // The bits of the byte that no field covers.
    quint8 BitsOutsideFields(FuseByte byte) const;
};

// The rows of a fuse table by record class.
struct FuseTableRows {
    std::vector<FuseDefinitionRow> bitNames;                 // "FUSE"
    std::array<std::vector<FuseDefinitionRow>, 4> settings;  // "LOW", "HIGH", "EXT", "LOCK"
};

// The rows of one table, read in one catalogue step; nothing when the catalogue cannot be
// opened (the program then ends) or a read failed (its message shown).
std::optional<FuseTableRows> ReadFuseTableRows(CatalogDb& catalog, const QString& table);

// Groups the setting rows of each byte by their mask. A row whose value has bits outside its
// mask can never match a byte and is left out; of two rows for the same value the later one's
// texts stand, as they do for a click. chipModel picks the chip's part of texts that name
// chips ("【ATtiny25、ATtiny45】… 【ATtiny85】…"); empty keeps them whole.
FuseFieldTable BuildFuseFieldTable(const FuseTableRows& rows, const QString& chipModel = {});

// The part of a row text meant for chipModel: the text behind the 【…】 that names it, else
// the whole text.
QString TextForChip(const QString& text, const QString& chipModel);

// The byte with the field set to value: exactly the field's mask changes.
quint8 WithFieldValue(quint8 byteValue, const FuseField& field, quint8 value);

// The fields of the byte whose bits differ between before and after, in table order.
std::vector<const FuseField*> ChangedFields(const FuseFieldTable& table, FuseByte byte,
                                            quint8 before, quint8 after);

// The warnings a change of the byte from before to after raises: the warning of the new value
// of every field that changes, each text once. Setting a field at once raises its target's
// warning and none of a setting passed through on the way.
QStringList WarningsOfChange(const FuseFieldTable& table, FuseByte byte, quint8 before,
                             quint8 after);

// Whether the field is the clock source (CKSEL, with its start-up time and divider where the
// table puts them together).
bool IsClockSourceField(const FuseField& field);

// The field's name in words for lists: "时钟源", "引导区大小", "复位引脚（RSTDISBL）"; the
// bit names for a flag this program has no words for.
QString FieldName(const FuseField& field);

// A row text without its leading bit label ("CKSEL=0010 SUT=10 CKDIV8=0：", "RSTDISBL=0（已
// 编程）：", or the English "CKSEL=0010 SUT=10 CKDIV8=0: "): what the setting means in words.
QString MeaningOf(const QString& text);

}  // namespace avrpilot
