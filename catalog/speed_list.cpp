/*
 * Fills a speed box and reads it back by entry, not by label. The automatic entry shows translated
 * text but carries its untranslated value as item data, so lookups do not depend on the interface
 * language.
 */
#include "catalog/speed_list.h"

#include <QComboBox>
#include <QCoreApplication>

#include "catalog/catalog_db.h"
#include "session/session.h"

namespace avrpilot {

void ShowSpeedEntries(QComboBox& box, const QStringList& entries, int select) {
    box.clear();
    for (const QString& entry : entries) {
        if (entry == kAutoSpeedEntry)
            box.addItem(QCoreApplication::translate("ProgrammerLists", "自动"), entry);
        else
            box.addItem(entry);
    }
    SelectEntry(box, select);
}

QString SpeedEntryAt(const QComboBox& box, int index) {
    if (index < 0 || index >= box.count()) return {};
    // ShowSpeedEntries gives item data to the automatic entry alone; for the others the shown text
    // is the entry.
    const QVariant held = box.itemData(index);
    return held.isValid() ? held.toString() : box.itemText(index);
}

QStringList SpeedEntriesOf(const QComboBox& box) {
    QStringList entries;
    for (int i = 0; i < box.count(); ++i) entries << SpeedEntryAt(box, i);
    return entries;
}

int SpeedEntryPosition(const QComboBox& box, const QString& entry) {
    for (int i = 0; i < box.count(); ++i)
        if (SpeedEntryAt(box, i) == entry) return i;
    return -1;
}

}  // namespace avrpilot
