#include "fuses/eesave.h"

#include "catalog/catalog_db.h"
#include "fuses/fuse_bits.h"
#include "session/session.h"

namespace avrpilot {

namespace {

// The chip's own fuse table when its catalogue names one that exists, else the ATmega8 table,
// as the fuse window takes it.
QString FuseTableOf(CatalogDb& catalog, const ChipChoice& chip) {
    const QString field = QStringLiteral("熔丝位表");
    if (!catalog.ChipTableHasField(chip.kind, field)) return DefaultFuseTable();
    const auto record = catalog.ReadChipRecord(chip.kind, chip.model, {field});
    if (!record || record->empty()) return DefaultFuseTable();
    const QString table = record->front().toString();
    return !table.isEmpty() && catalog.HasTable(table) ? table : DefaultFuseTable();
}

std::optional<BitDefinition> EesaveBit(CatalogDb& catalog, const ChipChoice& chip) {
    if (!catalog.OpenCatalog()) return std::nullopt;
    const QString table = FuseTableOf(catalog, chip);
    const auto rows = catalog.HasTable(table)
                          ? catalog.ReadFuseDefinitions(table, QStringLiteral("FUSE"))
                          : std::nullopt;
    catalog.CloseCatalog();
    if (!rows) return std::nullopt;
    for (const FuseDefinitionRow& row : *rows) {
        const std::optional<BitDefinition> bit = BitDefinitionFromRow(row);
        if (bit && bit->bit && bit->caption.trimmed() == QStringLiteral("EESAVE")) return bit;
    }
    return std::nullopt;
}

}  // namespace

std::optional<bool> EesaveProgrammedOnChip(const Session& session, CatalogDb& catalog) {
    const FuseBytes& fuses = session.fuses();
    if (fuses.origin != FuseOrigin::ReadFromChip || fuses.chipModel != session.chip().model)
        return std::nullopt;
    const std::optional<BitDefinition> eesave = EesaveBit(catalog, session.chip());
    if (!eesave) return std::nullopt;
    const std::optional<quint8> value = fuses.values[static_cast<size_t>(eesave->byte)];
    if (!value) return std::nullopt;
    return (*value & BitMask(*eesave->bit)) == 0;
}

}  // namespace avrpilot
