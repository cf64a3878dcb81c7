/*
 * Gives the fuse tests the chips of the bundled catalogue, with factory bytes and fuse fields
 * ready to use. The first pass reads the chip records, the second builds each chip's fields from
 * the rows of its fuse table. The work is done on first use and the result is kept for the rest of
 * the test program, so references to a chip stay valid.
 */
#include "tests/fuses/bundled_fuse_tables.h"

#include <gtest/gtest.h>

#include "catalog/catalog_db.h"
#include "fuses/typed_byte.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/run_folder.h"

namespace avrpilot::test {

namespace {

std::vector<BundledChip> ReadBundledChips() {
    RunFolder folder;
    folder.installBundledCatalog();
    FakeRuntimeServices services;
    CatalogDb catalog(folder.path(), services);
    std::vector<BundledChip> chips;
    if (!catalog.OpenCatalog()) return chips;
    const auto listed = catalog.ReadCatalogChips();
    const QStringList fields{QStringLiteral("代号"),           QStringLiteral("熔丝位表"),
                             QStringLiteral("默认低熔丝位"),   QStringLiteral("默认高熔丝位"),
                             QStringLiteral("默认扩展熔丝位"), QStringLiteral("默认保密位")};
    for (const CatalogChip& chip : listed.value_or(std::vector<CatalogChip>{})) {
        const auto record = catalog.ReadChipRecord(chip.kind, chip.model, fields);
        // The code below indexes the record by position, so one that lacks a field is passed over.
        if (!record || record->size() != size_t(fields.size())) continue;
        BundledChip bundled{chip.kind, chip.model, (*record)[0].toString(), (*record)[1].toString(),
                            {},        {}};
        // The first two fields are the code and the table name, so the factory bytes start at
        // index 2. The order of the field names above has to match kApplyOrder, or bytes would
        // land in the wrong fuse.
        for (size_t i = 0; i < kApplyOrder.size(); ++i)
            bundled.factory.Set(kApplyOrder[i], ParseTypedByte((*record)[i + 2].toString()).value);
        chips.push_back(std::move(bundled));
    }
    catalog.CloseCatalog();
    std::map<QString, FuseTableRows> rowsOf;
    for (BundledChip& chip : chips) {
        // Chips can share a fuse table, so its rows are read once per name. A table that can't be
        // read is stored as empty rows and isn't tried again.
        if (!rowsOf.count(chip.table)) {
            const auto rows = ReadFuseTableRows(catalog, chip.table);
            rowsOf[chip.table] = rows.value_or(FuseTableRows{});
        }
        chip.fields = BuildFuseFieldTable(rowsOf[chip.table], chip.model);
    }
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(u'\n').toStdString();
    return chips;
}

}  // namespace

const std::vector<BundledChip>& BundledChips() {
    static const std::vector<BundledChip> chips = ReadBundledChips();
    return chips;
}

const BundledChip& BundledChipNamed(const QString& model) {
    for (const BundledChip& chip : BundledChips())
        if (chip.model == model) return chip;
    // An unknown name fails the calling test but still returns an empty chip, since the reference
    // has to refer to something that lives on.
    ADD_FAILURE() << "no bundled chip " << model.toStdString();
    static const BundledChip none;
    return none;
}

}  // namespace avrpilot::test
