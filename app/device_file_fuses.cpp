#include "app/device_file_fuses.h"

#include "catalog/catalog_db.h"
#include "fuses/chip_fuse_bytes.h"
#include "fuses/fuse_bits.h"
#include "image/radix_text.h"

namespace avrpilot {

namespace {

const QString kSection = QStringLiteral("熔丝位");
const QString kModelKey = QStringLiteral("MCU");

// A value text as the fuse window turns it into its eight boxes.
std::optional<quint8> ByteOfText(const QString& text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    return quint8(RadixToNumber(text, 16) & 0xFF);
}

}  // namespace

DeviceFileFuses SavedFuseBytes(const SettingsFile& settings, const QString& chipModel) {
    DeviceFileFuses fuses;
    fuses.chipModel = chipModel;
    if (settings.ReadSetting(kSection, kModelKey) != chipModel) return fuses;
    for (FuseByte byte : kApplyOrder)
        fuses.values[size_t(byte)] = ByteOfText(settings.ReadSetting(kSection, Facts(byte).stem));
    return fuses;
}

DeviceFileFuses CurrentFuseBytes(const Session& session, const SettingsFile& settings,
                                 RuntimeServices& services) {
    const ChipChoice& chip = session.chip();
    const FuseBytes& held = session.fuses();
    // Untouched factory values are kept as such: the catalogue where the file is opened knows
    // them as well.
    const DeviceFileFuses factory{chip.model, {}};
    const DeviceFileFuses fromSession{held.chipModel, held.values};
    if (held.chipModel == chip.model && !fromSession.factory())
        return held.origin == FuseOrigin::Factory ? factory : fromSession;
    // A catalogue of its own: a problem met here is no step of the user's to report.
    CatalogDb catalog(session.runFolder(), services);
    if (const std::optional<ChipFuseBytes> shown = FuseBytesOfChip(catalog, settings, chip))
        return shown->origin == FuseOrigin::Factory
                   ? factory
                   : DeviceFileFuses{chip.model, shown->Values().values};
    return SavedFuseBytes(settings, chip.model);
}

void RestoreFuseBytes(SettingsFile& settings, const DeviceFileFuses& fuses) {
    std::vector<std::pair<QString, QString>> items;
    if (!fuses.factory()) {
        for (FuseByte byte : kApplyOrder) {
            const std::optional<quint8> value = fuses.values[size_t(byte)];
            items.emplace_back(Facts(byte).stem, value ? ByteValueText(*value) : QString());
        }
    }
    items.emplace_back(kModelKey, fuses.factory() ? QString() : fuses.chipModel);
    settings.WriteSettings(kSection, items);
}

}  // namespace avrpilot
