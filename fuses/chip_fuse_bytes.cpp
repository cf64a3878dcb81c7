#include "fuses/chip_fuse_bytes.h"

#include "fuses/typed_byte.h"
#include "image/radix_text.h"

namespace avrpilot {

namespace {

const QString kSection = QStringLiteral("熔丝位");
const QString kModelKey = QStringLiteral("MCU");
const QString kTableField = QStringLiteral("熔丝位表");

size_t At(FuseByte byte) { return static_cast<size_t>(byte); }

}  // namespace

QString ChipFuseTable(CatalogDb& catalog, const ChipChoice& chip) {
    if (!catalog.ChipTableHasField(chip.kind, kTableField)) return DefaultFuseTable();
    const auto record = catalog.ReadChipRecord(chip.kind, chip.model, {kTableField});
    if (!record || record->empty()) return DefaultFuseTable();
    const QString table = record->front().toString();
    return !table.isEmpty() && catalog.HasTable(table) ? table : DefaultFuseTable();
}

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

FuseByteValues ChipFuseBytes::Values() const {
    FuseByteValues values;
    for (FuseByte byte : kApplyOrder) {
        if (!use.bytes[At(byte)] && byte != FuseByte::Lock) continue;
        values.Set(byte, ParseTypedByte(valueTexts[At(byte)]).value);
    }
    return values;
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
        if (defaults && defaults->size() == kApplyOrder.size()) {
            const QString factoryText = (*defaults)[At(byte)].toString();
            if (ParseTypedByte(factoryText).value)
                result.factory.Set(byte, ComposedByte(factoryText, result.use.bits[At(byte)]));
        }
        QString text;
        if (saved)
            text = settings.ReadSetting(kSection, Facts(byte).stem);
        else if (defaults && defaults->size() == kApplyOrder.size())
            text = (*defaults)[At(byte)].toString();
        result.valueTexts[At(byte)] = ByteValueText(ComposedByte(text, result.use.bits[At(byte)]));
    }
    return result;
}

}  // namespace avrpilot
