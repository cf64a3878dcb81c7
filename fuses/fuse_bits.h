#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "catalog/catalog_db.h"
#include "run/command_line.h"

namespace avrpilot {

// The four configuration bytes of the fuse window.
enum class FuseByte { Low, High, Ext, Lock };

// What names a byte everywhere: its catalogue key, its controls, its settings key and its
// avrdude memory.
struct FuseByteFacts {
    QString name;    // "LOW": record class and 操作位 of its rows
    QString stem;    // "低熔丝位": start of its control names, its settings key
    QString group;   // the group box that holds its check boxes
    QString memory;  // avrdude memory; empty for the lock byte, which is never written

    QString checkBox(int bit) const {
        return stem + QStringLiteral("选择框") + QString::number(bit);
    }
    QString bitLabel(int bit) const { return stem + QStringLiteral("标签") + QString::number(bit); }
    QString valueBox() const { return stem + QStringLiteral("编辑框"); }
    QString prefixBox() const { return stem + QStringLiteral("编辑框1"); }
    QString defaultBox() const { return stem + QStringLiteral("默认值"); }
    QString defaultField() const { return QStringLiteral("默认") + stem; }
};

const FuseByteFacts& Facts(FuseByte byte);

// The byte's name as the interface shows it: "低熔丝位" in Chinese, "Low fuse" in English.
QString FuseByteTitle(FuseByte byte);

// The byte whose name is exactly that text (with case); nothing for any other text.
std::optional<FuseByte> FuseByteNamed(const QString& name);

inline constexpr std::array<FuseByte, 4> kApplyOrder{FuseByte::Low, FuseByte::High, FuseByte::Ext,
                                                     FuseByte::Lock};
inline constexpr std::array<FuseByte, 4> kComposeOrder{FuseByte::Ext, FuseByte::High, FuseByte::Low,
                                                       FuseByte::Lock};
inline constexpr std::array<FuseByte, 3> kWriteOrder{FuseByte::Ext, FuseByte::High, FuseByte::Low};

inline constexpr int kBitsPerByte = 8;
inline int BitMask(int bit) { return 1 << bit; }

// The table of bit definitions when the chip names none of its own.
inline QString DefaultFuseTable() { return QStringLiteral("ATMEGA8熔丝位"); }

// One check box as the byte sees it.
struct BitBox {
    bool enabled = false;
    bool checked = false;
    bool keptProgrammed = false;  // disabled, but read from the chip as 0
};

// A checked box is a programmed bit (0), and so is a disabled box that keeps a 0 read from the
// chip; other unchecked and disabled boxes read 1.
int BitValue(BitBox box);

// The byte value of eight boxes, bit 0 first.
int ComposeByteValue(const std::array<BitBox, kBitsPerByte>& boxes);

// The value box text of a byte value: upper-case hexadecimal, no prefix, no leading zeros.
QString ByteValueText(int value);

// Whether bit n of a hexadecimal text reads 0, that is, whether its box is to be checked.
bool BitProgrammedIn(const QString& hexText, int bit);

// A bit-name row of the fuse table, read as ApplyBitDefinition takes it.
struct BitDefinition {
    FuseByte byte;
    std::optional<int> bit;  // nothing when the row's bit number lies outside 0 to 7
    QString caption;
};

// Nothing for a row whose byte name is none of the four (compared with case); the bit number
// is decimal.
std::optional<BitDefinition> BitDefinitionFromRow(const FuseDefinitionRow& row);

struct FuseSetting {
    QString description;
    QString warning;
};

// The setting row of one byte's rows that describes the byte value for a click on a bit of
// mask: rows whose mask shares no bit with it are skipped, masks and values are hexadecimal,
// and of several matching rows the last wins. Empty texts when none matches.
FuseSetting MatchSetting(const std::vector<FuseDefinitionRow>& rows, int mask,
                         const QString& valueText);

}  // namespace avrpilot
