#include "run/run_record.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "run/record_file.h"

namespace avrpilot {

namespace {

const QByteArray kRecordStart = QByteArrayLiteral("==== ");

// The newest whole records that fit in room bytes, read from the file's end alone: the file may
// be far larger than its bound. Nothing when it cannot be read.
std::optional<QByteArray> NewestRecords(QFile& file, qint64 size, qint64 room) {
    if (room <= 0) return QByteArray();
    // One byte more, so that a record beginning just at the cut is seen to follow a line end.
    const qint64 from = std::max<qint64>(0, size - room - 1);
    if (!file.seek(from)) return std::nullopt;
    const QByteArray tail = file.read(size - from);
    if (tail.size() != size - from) return std::nullopt;
    if (from == 0) return tail;
    const qsizetype start = tail.indexOf("\n" + kRecordStart);
    return start < 0 ? QByteArray() : tail.mid(start + 1);
}

// Appends at the end, or rewrites the file with the newer records and the new one when the
// file would grow past maxBytes. A failed append leaves the file as it was.
// Why an append to the file failed, as far as the system tells.
WriteOutcome AppendFailure(const QString& path, const QFile& file) {
    const QString folder = QFileInfo(path).absolutePath();
    if (FileSystemIsFull(folder)) return {WriteFailure::DiskFull, file.errorString()};
    if (file.error() == QFileDevice::OpenError && !QFileInfo(folder).isWritable())
        return {WriteFailure::NoPermission, file.errorString()};
    return {WriteFailure::Other, file.errorString()};
}

WriteOutcome AppendOrRotate(const QString& path, const QByteArray& bytes, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) return AppendFailure(path, file);
    const qint64 size = file.size();
    if (size + bytes.size() <= maxBytes) {
        if (file.write(bytes) == bytes.size() && file.flush()) return {};
        const WriteOutcome failed = AppendFailure(path, file);
        // What reached the disk before the failure is cut off again; the file's own buffer is
        // dropped first, as it cannot be flushed.
        file.close();
        QFile::resize(path, size);
        return failed;
    }
    // Keep the newer records that fit in half the bound, beginning at a record's start.
    const std::optional<QByteArray> kept = NewestRecords(file, size, maxBytes / 2 - bytes.size());
    file.close();
    if (!kept) return {WriteFailure::ReadFailed, file.errorString()};
    return WriteFileAtomically(path, *kept + bytes);
}

}  // namespace

void RunTranscript::Append(const QString& text) {
    qsizetype at = 0;
    if (head_.size() < kHeadChars) {
        at = std::min(text.size(), kHeadChars - head_.size());
        head_ += text.first(at);
    }
    if (at == text.size()) return;
    tail_ += QStringView(text).mid(at);
    // Trimmed in batches, so the copy is made once per tail's worth of text, not per piece.
    if (tail_.size() > 2 * kTailChars) {
        const qsizetype excess = tail_.size() - kTailChars;
        dropped_ += excess;
        tail_.remove(0, excess);
    }
}

QString RunTranscript::Text() const {
    qsizetype dropped = dropped_;
    QStringView tail(tail_);
    if (tail.size() > kTailChars) {
        dropped += tail.size() - kTailChars;
        tail = tail.last(kTailChars);
    }
    if (dropped == 0) return head_ + tail.toString();
    return head_ + QStringLiteral("\n……（此处省略了 %1 个字符）……\n").arg(dropped) +
           tail.toString();
}

QString RunRecordPath(const QString& settingsPath) {
    return QFileInfo(settingsPath).dir().filePath(QStringLiteral("avrdude.log"));
}

QString FormatRunRecord(const RunRecordEntry& entry) {
    QString text = QString::fromLatin1(kRecordStart) +
                   entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                   QStringLiteral(" ====\n") + entry.commandLine + u'\n' + entry.output;
    if (!text.endsWith(u'\n')) text += u'\n';
    for (const QString& note : entry.notes) text += note + u'\n';
    text += entry.outcomeLine + u'\n';
    if (!entry.hint.isEmpty()) text += entry.hint + u'\n';
    return text + u'\n';
}

WriteOutcome AppendRunRecord(const QString& path, const QString& record, qint64 maxBytes) {
    const QString lockPath = path + QStringLiteral(".lock");
    if (!IsFileOrNothing(path) || !IsFileOrNothing(lockPath))
        return {WriteFailure::NotARegularFile, {}};
    // Two copies of the program rotating and appending at once would lose the record written
    // between one's reading and its rewrite. Where no lock can be had (a lock another copy
    // holds for long, a folder where none can be made) the record is still written, as well
    // as it can be.
    QLockFile lock(lockPath);
    TakeRecordLock(lock);
    return AppendOrRotate(path, record.toUtf8(), maxBytes);
}

QString RunRecordProblemText(const QString& path, const WriteOutcome& outcome) {
    return QCoreApplication::translate("RunRecord", "运行记录未能写入（%1）：%2")
        .arg(WriteFailureText(outcome), QDir::toNativeSeparators(path));
}

}  // namespace avrpilot
