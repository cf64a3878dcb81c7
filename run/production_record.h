#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

namespace avrpilot {

// One auto program as the production record keeps it: one CSV line per board.
struct ProductionEntry {
    QDateTime time;
    QString chip;       // the model
    QString signature;  // "0x1E950F"
    std::optional<quint32> serialNumber;
    std::optional<quint8> calibration;
    QByteArray flashSha256;   // of the image written; empty when no FLASH was written
    QByteArray eepromSha256;  // likewise
    std::array<std::optional<quint8>, 4> fuses{};  // low, high, extended, lock as written
    QString outcome;  // the log's word: "完成！", "失败！", "已取消！"
    qint64 durationMs = 0;
};

// The record of the month the time falls in, beside avrdude.log: "production-2026-12.csv". It is
// never trimmed; a new month starts a new file.
QString ProductionRecordPath(const QString& folder, const QDate& month);

// The first line of every record file.
QString ProductionRecordHeader();
// The entry's line, fields quoted as CSV asks (a field holding a comma, quote or line break).
QString FormatProductionLine(const ProductionEntry& entry);

// Appends the line to the record of its month in folder, with the header first when the file is
// new, under the lock the program's record files share. Empty when it was written; otherwise
// what went wrong, and the file is as it was.
QString AppendProductionRecord(const QString& folder, const ProductionEntry& entry);

}  // namespace avrpilot
