/*
 * Builds lock fields for a fuse table that has none, each a list of two-bit settings with a text
 * and, unless both bits are unprogrammed, a warning. The bits the table names decide which of the
 * three pairs get a field. The texts come from handing a whole lock byte to the mode functions, so
 * the wording follows their reading of the bits.
 */
#include "fuses/lock_fields.h"

#include <QCoreApplication>

#include "run/lock_modes.h"

namespace avrpilot {

namespace {

// The warning of every lock: read when the fields are built, in the interface's language.
QString EraseOnly() {
    return QCoreApplication::translate("LockFields",
                                       "写入后，只有整片擦除芯片（FLASH 会被清空）才能解除。");
}

// Pads to two binary digits: 0 gives "00" and 1 gives "01".
QString Code(int code) { return QString::number(code, 2).rightJustified(2, u'0'); }

FuseField MemoryLockField() {
    FuseField field{FuseByte::Lock, kMemoryLockBits, {"LB1", "LB2"}, {}};
    // LB2 alone (01) is no mode the data sheets list: it is not offered.
    for (int code : {0b11, 0b10, 0b00}) {
        const quint8 value = quint8(code);
        // The OR with 0xFC sets the six other bits, so code 10 is judged as lock byte 0xFE.
        field.values.push_back({value,
                                QCoreApplication::translate("LockFields", "LB2..1=%1：%2")
                                    .arg(Code(code), MemoryLockText(MemoryLockOf(value | 0xFC))),
                                code == 0b11 ? QString() : EraseOnly()});
    }
    return field;
}

FuseField SectionLockField(quint8 mask, int lowBit, const QStringList& names, const QString& label,
                           SectionLock (*modeOf)(quint8), QString (*textOf)(SectionLock)) {
    FuseField field{FuseByte::Lock, mask, names, {}};
    for (int code : {0b11, 0b10, 0b00, 0b01}) {
        // The stored value has zeros outside the field, while modeOf gets ones there: with lowBit
        // 4 and a mask of 0x30, code 10 is stored as 0x20 and judged as 0xEF.
        const quint8 value = quint8(code << lowBit);
        field.values.push_back(
            {value,
             QCoreApplication::translate("LockFields", "%1=%2：%3",
                                         "a lock setting: bits=code: what it locks")
                 .arg(label, Code(code), textOf(modeOf(value | ~mask))),
             code == 0b11 ? QString() : EraseOnly()});
    }
    return field;
}

}  // namespace

void AddStandardLockFields(FuseFieldTable& table) {
    if (!table.FieldsOf(FuseByte::Lock).empty()) return;
    const quint8 named = table.namedBits[static_cast<size_t>(FuseByte::Lock)];
    // Both bits of a pair must be named; a table naming just one of them gets no field for that
    // pair.
    const auto names = [named](quint8 mask) { return (named & mask) == mask; };
    if (names(kMemoryLockBits)) table.fields.push_back(MemoryLockField());
    if (names(kApplicationLockBits))
        table.fields.push_back(SectionLockField(kApplicationLockBits, 2, {"BLB01", "BLB02"},
                                                QStringLiteral("BLB02..01"), ApplicationLockOf,
                                                ApplicationLockText));
    if (names(kBootLockBits))
        table.fields.push_back(SectionLockField(kBootLockBits, 4, {"BLB11", "BLB12"},
                                                QStringLiteral("BLB12..11"), BootLockOf,
                                                BootLockText));
}

}  // namespace avrpilot
