#include "fuses/chip_fuse_bytes.h"

#include "image/radix_text.h"

namespace avrpilot {

namespace {

const QString kSection = QStringLiteral("熔丝位");
const QString kModelKey = QStringLiteral("MCU");
const QString kTableField = QStringLiteral("熔丝位表");

size_t At(FuseByte byte) { return static_cast<size_t>(byte); }

// The chip's own table when its row names one the catalogue holds, else the ATmega8 table.
QString ChipFuseTable(CatalogDb& catalog, const ChipChoice& chip) {
    if (!catalog.ChipTableHasField(chip.kind, kTableField)) return DefaultFuseTable();
    const auto record = catalog.ReadChipRecord(chip.kind, chip.model, {kTableField});
    if (!record || record->empty()) return DefaultFuseTable();
    const QString table = record->front().toString();
    return !table.isEmpty() && catalog.HasTable(table) ? table : DefaultFuseTable();
}

}  // namespace

FuseTableUse UseOfFuseTable(const std::vector<FuseDefinitionRow>& fuseRows) {
    FuseTableUse use;
    for (const FuseDefinitionRow& row : fuseRows) {
        const std::optional<BitDefinition> definition = BitDefinitionFromRow(row);
        if (!definition) continue;
        use.bytes[At(definition->byte)] = true;
        if (definition->bit) use.bits[At(definition->byte)] |= BitMask(*definition->bit);
    }
    return use;
}

quint8 ComposedByte(const QString& valueText, int namedBits) {
    int value = 0;
    for (int bit = 0; bit < kBitsPerByte; ++bit) {
        const bool named = (namedBits & BitMask(bit)) != 0;
        if (!named || !BitProgrammedIn(valueText, bit)) value |= BitMask(bit);
    }
    return quint8(value);
}

std::vector<FuseByteText> ChipFuseBytes::WrittenBytes() const {
    std::vector<FuseByteText> bytes;
    for (FuseByte byte : kWriteOrder)
        if (use.bytes[At(byte)]) bytes.push_back({byte, valueTexts[At(byte)]});
    return bytes;
}

std::optional<ChipFuseBytes> FuseBytesOfChip(CatalogDb& catalog, const SettingsFile& settings,
                                             const ChipChoice& chip) {
    if (!catalog.OpenCatalog()) return std::nullopt;
    ChipFuseBytes result;
    result.table = ChipFuseTable(catalog, chip);
    const auto fuseRows = catalog.HasTable(result.table)
                              ? catalog.ReadFuseDefinitions(result.table, QStringLiteral("FUSE"))
                              : std::nullopt;
    QStringList defaultFields;
    for (FuseByte byte : kApplyOrder) defaultFields << Facts(byte).defaultField();
    const auto defaults = catalog.ReadChipRecord(chip.kind, chip.model, defaultFields);
    catalog.CloseCatalog();
    if (!fuseRows) return std::nullopt;
    result.use = UseOfFuseTable(*fuseRows);

    const bool saved = settings.ReadSetting(kSection, kModelKey) == chip.model;
    result.origin = saved ? FuseOrigin::Saved : FuseOrigin::Factory;
    for (FuseByte byte : kApplyOrder) {
        QString text;
        if (saved)
            text = settings.ReadSetting(kSection, Facts(byte).stem);
        else if (defaults && defaults->size() == kApplyOrder.size())
            text = (*defaults)[At(byte)].toString();
        result.valueTexts[At(byte)] = ByteValueText(ComposedByte(text, result.use.bits[At(byte)]));
    }
    return result;
}

std::optional<QStringList> RiskyFuseSettingLines(
    CatalogDb& catalog, const QString& table, const std::vector<FuseByteText>& bytes,
    const std::function<QString(const QString&)>& finish) {
    if (!catalog.OpenCatalog()) return std::nullopt;
    QStringList lines;
    for (const FuseByteText& byte : bytes) {
        const auto rows = catalog.ReadFuseDefinitions(table, Facts(byte.byte).name);
        if (!rows) continue;
        for (const QString& warning : WarningsForByte(*rows, byte.valueText))
            lines << QStringLiteral("%1 0x%2：%3")
                         .arg(Facts(byte.byte).name, byte.valueText,
                              finish ? finish(warning) : warning);
    }
    catalog.CloseCatalog();
    return lines;
}

QString RiskyFuseSettingsQuestion(const QStringList& lines) {
    return QStringLiteral("要写入的熔丝设置有风险：\r\n") + lines.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n确定要写入吗？");
}

}  // namespace avrpilot
