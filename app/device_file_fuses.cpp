#include "app/device_file_fuses.h"

#include <QLineEdit>

#include "fuses/fuse_bits.h"
#include "fuses/fuse_window.h"
#include "image/radix_text.h"

namespace avrpilot {

namespace {

const QString kSection = QStringLiteral("熔丝位");
const QString kModelKey = QStringLiteral("MCU");

// A value text as the fuse window turns it into its eight boxes.
quint8 ByteOfText(const QString& text) { return quint8(RadixToNumber(text, 16) & 0xFF); }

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
                                 FuseWindow* openWindow) {
    const QString model = session.chip().model;
    if (openWindow && openWindow->isVisible() && openWindow->IsForSelectedChip()) {
        DeviceFileFuses shown;
        shown.chipModel = model;
        for (FuseByte byte : kApplyOrder)
            shown.values[size_t(byte)] = ByteOfText(openWindow->model().valueBox(byte).text());
        return shown;
    }
    const FuseBytes& held = session.fuses();
    DeviceFileFuses fromSession{held.chipModel, held.values};
    if (held.chipModel == model && !fromSession.factory()) return fromSession;
    return SavedFuseBytes(settings, model);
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
