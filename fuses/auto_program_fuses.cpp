#include "fuses/auto_program_fuses.h"

#include "catalog/catalog_report.h"
#include "fuses/chip_fuse_bytes.h"
#include "fuses/fuse_write_confirmation.h"
#include "fuses/lock_fields.h"
#include "fuses/typed_byte.h"

namespace avrpilot {

FuseByteValues AutoProgramBytes(const FuseByteValues& shown, bool fuses, bool lock) {
    FuseByteValues written;
    if (fuses)
        for (FuseByte byte : kWriteOrder) written.Set(byte, shown[byte]);
    if (lock && shown[FuseByte::Lock]) {
        const QString lockHex = LockByteToWrite(ByteValueText(*shown[FuseByte::Lock]));
        written.Set(FuseByte::Lock, ParseTypedByte(lockHex).value);
    }
    return written;
}

FuseWindowBytes AutoProgramItems(const FuseWritePlan& plan) {
    FuseWindowBytes items;
    for (const PlannedWrite& write : plan.writes) {
        if (write.byte == FuseByte::Lock)
            items.lockHex = ByteValueText(write.value);
        else
            items.fuseItems += FuseWriteItem(Facts(write.byte).memory, ByteValueText(write.value));
    }
    return items;
}

std::optional<FuseWindowBytes> ConfirmedChipFuseBytes(
    CatalogDb& catalog, const SettingsFile& settings, const ChipChoice& chip,
    const UndoMeans& means, RuntimeServices& services, bool fuses, bool lock) {
    const std::optional<ChipFuseBytes> bytes = FuseBytesOfChip(catalog, settings, chip);
    ReportCatalogProblem(services, catalog);
    if (!bytes) return std::nullopt;
    const std::optional<FuseTableRows> rows = ReadFuseTableRows(catalog, bytes->table);
    ReportCatalogProblem(services, catalog);
    if (!rows) return std::nullopt;
    FuseFieldTable table = BuildFuseFieldTable(*rows, chip.model);
    AddStandardLockFields(table);

    FuseWriteRequest request;
    request.table = &table;
    request.shown = AutoProgramBytes(bytes->Values(), fuses, lock);
    if (bytes->origin == FuseOrigin::Saved) request.saved = bytes->Values();
    request.factory = bytes->factory;
    request.means = means;
    // A fresh chip on the board each time: every byte goes, changed or not.
    request.writeEveryByte = true;
    const FuseWritePlan plan = PlanFuseWrite(request);
    if (plan.NothingToWrite()) return FuseWindowBytes{};
    if (!ConfirmFuseWrite(services, plan)) return std::nullopt;
    return AutoProgramItems(plan);
}

}  // namespace avrpilot
