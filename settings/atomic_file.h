#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <memory>

class QTemporaryFile;

namespace avrpilot {

// Why a file could not be written whole.
enum class WriteFailure {
    None,
    DiskFull,         // no space (or no quota) left on the file system
    NoPermission,     // the file is marked read-only, or the folder or file system may not be written
    NotARegularFile,  // a folder, FIFO or device stands at the path
    ReadFailed,       // the bytes to write could not be read from their source
    Other,            // any other error; detail holds the system's own words
};

struct WriteOutcome {
    WriteFailure failure = WriteFailure::None;
    QString detail;  // the system's own words, when it gave any
    bool ok() const { return failure == WriteFailure::None; }
};

// Whether the file system holding folder has no room left for another block of data.
bool FileSystemIsFull(const QString& folder);

// What went wrong, as a short Chinese phrase for a message: "磁盘已满" and the like.
QString WriteFailureText(const WriteOutcome& outcome);

// Rewrites a file so that it is never seen half-written and a failure leaves the old file as
// it was. The bytes go to a temporary file beside the target, named by TemporaryNameTemplate,
// which is flushed, synced to disk and checked before it is renamed over the target. A target
// that is a link is followed: the file it points to is replaced and the link stays. The target
// keeps its permissions.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(QString path);
    ~AtomicFileWriter();  // removes the temporary file unless it was committed
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Makes the temporary file. False when it cannot be made, or the target is no regular file
    // or is marked read-only; outcome() then says why.
    bool open();
    // Appends bytes; false (outcome() says why) when they were not all written out.
    bool write(QByteArrayView bytes);
    // Records a failure of the caller's own (a source that could not be read): commit then
    // replaces nothing.
    void fail(WriteOutcome outcome);
    // Replaces the target with the temporary file once everything written is on disk; on any
    // failure the target keeps its old bytes and the temporary file is removed.
    WriteOutcome commit();

    const WriteOutcome& outcome() const { return outcome_; }
    // The file that is replaced: the path with its links followed.
    const QString& targetPath() const { return target_; }

private:
    void Record(WriteFailure fallback, int systemError, const QString& detail);

    QString path_;
    QString target_;
    std::unique_ptr<QTemporaryFile> temp_;
    WriteOutcome outcome_;
};

// The whole file in one rewrite.
WriteOutcome WriteFileAtomically(const QString& path, QByteArrayView bytes);

// The template of the temporary names of rewrites of the file named fileName: a fixed prefix no
// file of the user's carries, the name, and six random characters.
QString TemporaryNameTemplate(const QString& fileName);
// Whether name (a file name alone) is one of those temporary names.
bool IsTemporaryNameOf(const QString& name, const QString& fileName);

// Removes the temporary files of rewrites of the file at path that were last changed at least
// minAgeMs ago: what a copy of the program killed half-way through a rewrite left behind. Links
// and other files are left alone.
void RemoveTemporaryFilesOf(const QString& path, qint64 minAgeMs);

}  // namespace avrpilot
