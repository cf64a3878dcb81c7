#include "fuses/fuse_bits.h"

#include <QCoreApplication>

#include "image/radix_text.h"

namespace avrpilot {

const FuseByteFacts& Facts(FuseByte byte) {
    static const std::array<FuseByteFacts, 4> facts{{
        {QStringLiteral("LOW"), QStringLiteral("低熔丝位"), QStringLiteral("时钟"),
         QStringLiteral("lfuse")},
        {QStringLiteral("HIGH"), QStringLiteral("高熔丝位"), QStringLiteral("BOOT"),
         QStringLiteral("hfuse")},
        {QStringLiteral("EXT"), QStringLiteral("扩展熔丝位"), QStringLiteral("其它"),
         QStringLiteral("efuse")},
        {QStringLiteral("LOCK"), QStringLiteral("保密位"), QStringLiteral("保密"), QString()},
    }};
    return facts[static_cast<size_t>(byte)];
}

QString FuseByteTitle(FuseByte byte) {
    switch (byte) {
        case FuseByte::Low:
            return QCoreApplication::translate("FuseBits", "低熔丝位");
        case FuseByte::High:
            return QCoreApplication::translate("FuseBits", "高熔丝位");
        case FuseByte::Ext:
            return QCoreApplication::translate("FuseBits", "扩展熔丝位");
        case FuseByte::Lock:
            return QCoreApplication::translate("FuseBits", "保密位");
    }
    return {};
}

std::optional<FuseByte> FuseByteNamed(const QString& name) {
    for (FuseByte byte : kApplyOrder) {
        if (name == Facts(byte).name) return byte;
    }
    return std::nullopt;
}

int BitValue(BitBox box) {
    if (!box.enabled) return box.keptProgrammed ? 0 : 1;
    return box.checked ? 0 : 1;
}

int ComposeByteValue(const std::array<BitBox, kBitsPerByte>& boxes) {
    int value = 0;
    for (int bit = 0; bit < kBitsPerByte; ++bit) {
        if (BitValue(boxes[static_cast<size_t>(bit)]) == 1) value += BitMask(bit);
    }
    return value;
}

QString ByteValueText(int value) { return NumberToRadix(value, 16); }

bool BitProgrammedIn(const QString& hexText, int bit) {
    return (RadixToNumber(hexText, 16) & BitMask(bit)) == 0;
}

std::optional<BitDefinition> BitDefinitionFromRow(const FuseDefinitionRow& row) {
    const std::optional<FuseByte> byte = FuseByteNamed(row.operationBits);
    if (!byte) return std::nullopt;
    const qint64 bit = RadixToNumber(row.selectedValue, 10);
    BitDefinition definition{*byte, std::nullopt, row.displayText};
    if (bit >= 0 && bit < kBitsPerByte) definition.bit = static_cast<int>(bit);
    return definition;
}

FuseSetting MatchSetting(const std::vector<FuseDefinitionRow>& rows, int mask,
                         const QString& valueText) {
    FuseSetting setting;
    const qint64 value = RadixToNumber(valueText, 16);
    for (const FuseDefinitionRow& row : rows) {
        const qint64 rowMask = RadixToNumber(row.operationBits, 16);
        if ((rowMask & mask) == 0) continue;
        if ((rowMask & value) == RadixToNumber(row.selectedValue, 16)) {
            setting.description = row.displayText;
            setting.warning = row.information;
        }
    }
    return setting;
}

}  // namespace avrpilot
