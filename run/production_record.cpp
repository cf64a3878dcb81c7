/*
 * Appends one CSV row per production entry to a file for the entry's month, starting a new file
 * with a column header. AppendProductionRecord formats the row, takes a lock beside the record and
 * writes, returning an empty string on success or a message for the user. A failed write is
 * followed by cutting the file back to its earlier length.
 */
#include "run/production_record.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStringList>

#include "run/record_file.h"

namespace avrpilot {

namespace {

// Pads to two digits, so 10 becomes "0A"; a missing byte leaves its column empty, distinct from
// "00".
QString Hex(std::optional<quint8> byte) {
    return byte ? QStringLiteral("%1").arg(*byte, 2, 16, QLatin1Char('0')).toUpper() : QString();
}

QString CsvField(const QString& text) {
    static const QString kSpecial = QStringLiteral(",\"\r\n");
    if (!std::any_of(text.begin(), text.end(), [](QChar c) { return kSpecial.contains(c); }))
        return text;
    // Inner quotes are doubled before the outer pair is added: a"b becomes "a""b".
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

QString ProductionRecordPath(const QString& folder, const QDate& month) {
    return QDir(folder).filePath(
        QStringLiteral("production-%1.csv").arg(month.toString(QStringLiteral("yyyy-MM"))));
}

QString ProductionRecordHeader() {
    // The columns must stay in step with the fields in FormatProductionLine, where fuses[3] fills
    // the lock byte's column. Only an empty file gets the header, so a changed column would not
    // show in a month already begun.
    return QStringLiteral(
        "时间,芯片,芯片ID,序列号,RC校准字节,FLASH SHA-256,EEPROM SHA-256,低熔丝位,高熔丝位,"
        "扩展熔丝位,保密位,结果,用时(毫秒)\r\n");
}

QString FormatProductionLine(const ProductionEntry& entry) {
    const QStringList fields{
        entry.time.toString(Qt::ISODate),
        entry.chip,
        entry.signature,
        entry.serialNumber ? QString::number(*entry.serialNumber) : QString(),
        Hex(entry.calibration),
        QString::fromLatin1(entry.flashSha256.toHex()),
        QString::fromLatin1(entry.eepromSha256.toHex()),
        Hex(entry.fuses[0]),
        Hex(entry.fuses[1]),
        Hex(entry.fuses[2]),
        Hex(entry.fuses[3]),
        entry.outcome,
        QString::number(entry.durationMs),
    };
    QStringList quoted;
    for (const QString& field : fields) quoted << CsvField(field);
    return quoted.join(u',') + QStringLiteral("\r\n");
}

QString AppendProductionRecord(const QString& folder, const ProductionEntry& entry) {
    const QString path = ProductionRecordPath(folder, entry.time.date());
    const QString lockPath = path + QStringLiteral(".lock");
    if (!IsFileOrNothing(path) || !IsFileOrNothing(lockPath))
        return QCoreApplication::translate("ProductionRecord",
                                           "生产记录不是普通文件，无法写入：\r\n") +
               QDir::toNativeSeparators(path);
    // Declared before the file, so it is destroyed after it: the file is closed before the lock is
    // released.
    QLockFile lock(lockPath);
    TakeRecordLock(lock);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return QCoreApplication::translate("ProductionRecord", "生产记录无法打开：%1\r\n%2")
            .arg(file.errorString(), QDir::toNativeSeparators(path));
    // Taken before writing, because it decides on the header and is the length to return to on
    // failure.
    const qint64 size = file.size();
    QByteArray bytes = FormatProductionLine(entry).toUtf8();
    // The header tells a spreadsheet the columns; UTF-8's mark lets it read the Chinese ones.
    if (size == 0) bytes.prepend("\xEF\xBB\xBF" + ProductionRecordHeader().toUtf8());
    // write may only fill Qt's buffer, so the flush is needed to notice a full disk.
    if (file.write(bytes) == bytes.size() && file.flush()) return {};
    // Read before the resize, which can replace the error.
    const QString reason = file.errorString();
    // Takes off a partly written row, which the next entry would otherwise continue.
    file.resize(size);
    return QCoreApplication::translate("ProductionRecord", "生产记录写入失败：%1\r\n%2")
        .arg(reason, QDir::toNativeSeparators(path));
}

}  // namespace avrpilot
