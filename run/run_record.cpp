#include "run/run_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace avrpilot {

namespace {

const QByteArray kRecordStart = QByteArrayLiteral("==== ");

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
    text += entry.outcomeLine + u'\n';
    if (!entry.hint.isEmpty()) text += entry.hint + u'\n';
    return text + u'\n';
}

bool AppendRunRecord(const QString& path, const QString& record, qint64 maxBytes) {
    const QByteArray bytes = record.toUtf8();
    const qint64 size = QFileInfo(path).size();
    if (size + bytes.size() <= maxBytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
        return file.write(bytes) == bytes.size();
    }
    // Keep the newer records that fit in half the bound, beginning at a record's start.
    QByteArray kept;
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) kept = file.readAll();
    }
    const qint64 room = std::max<qint64>(0, maxBytes / 2 - bytes.size());
    qsizetype from = std::max<qsizetype>(0, kept.size() - room);
    from = from == 0 ? 0 : kept.indexOf("\n" + kRecordStart, from - 1);
    kept = from < 0 ? QByteArray() : kept.mid(from == 0 ? 0 : from + 1);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(kept);
    file.write(bytes);
    return file.commit();
}

}  // namespace avrpilot
