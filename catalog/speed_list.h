#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace avrpilot {

// The speed list holds its entries as the program stores and compares them; 自动 alone is
// shown in the language of the program's texts.
void ShowSpeedEntries(QComboBox& box, const QStringList& entries, int select);
// The entry at index as stored and compared; empty for no entry.
QString SpeedEntryAt(const QComboBox& box, int index);
QStringList SpeedEntriesOf(const QComboBox& box);
// The position of the entry, -1 when the list lacks it.
int SpeedEntryPosition(const QComboBox& box, const QString& entry);

}  // namespace avrpilot
