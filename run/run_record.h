#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "settings/atomic_file.h"

namespace avrpilot {

// The output of one run as the program keeps it after the output window: all of it up to a
// bound, and beyond that its beginning and its end with a line saying how much was left out,
// so that a run printing without end cannot exhaust memory.
class RunTranscript {
public:
    static constexpr qsizetype kHeadChars = 64 * 1024;
    static constexpr qsizetype kTailChars = 256 * 1024;

    void Append(const QString& text);
    QString Text() const;

private:
    QString head_;
    QString tail_;
    qsizetype dropped_ = 0;
};

// One run as avrdude.log keeps it: when, the full command line, avrdude's output and the
// outcome with its hint.
struct RunRecordEntry {
    QDateTime time;
    QString commandLine;
    QString output;
    QString outcomeLine;
    QString hint;
    QStringList notes{};  // what the program saw during the run (avrdude stopped answering)
};

// avrdude.log lies beside program.ini, wherever that is kept.
QString RunRecordPath(const QString& settingsPath);

QString FormatRunRecord(const RunRecordEntry& entry);

// Appends the record to the file in UTF-8, under a lock file beside it that copies of the
// program share. The file stays under about maxBytes: before it would grow past them, its older
// half is dropped at the start of a record, reading no more of the file than is kept, and the
// file is rewritten whole or not at all. When the record could not be written (a full disk, no
// permission, anything but a regular file at the path) the file is as it was and the outcome
// says why.
constexpr qint64 kRunRecordMaxBytes = 1024 * 1024;
WriteOutcome AppendRunRecord(const QString& path, const QString& record,
                             qint64 maxBytes = kRunRecordMaxBytes);

// The line the output window shows when the record could not be written.
QString RunRecordProblemText(const QString& path, const WriteOutcome& outcome);

}  // namespace avrpilot
