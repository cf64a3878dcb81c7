/*
 * Replaces a file's contents through a temporary file in the same folder, so that the old file
 * stays in place until the new bytes are complete. AtomicFileWriter is used in the order open,
 * write, commit; the first failure is kept in outcome_, makes later writes return false and stops
 * commit from renaming. System error numbers are mapped to a few kinds of failure, which
 * WriteFailureText puts into words. RemoveTemporaryFilesOf clears away old temporary files,
 * recognising them by the name pattern that open uses.
 */
#include "settings/atomic_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

namespace avrpilot {

namespace {

// No file of the user's starts so, and hidden where a leading dot hides a file.
const QString kTemporaryPrefix = QStringLiteral(".avrpilot-tmp-");
// Ends the walk through links that point at each other, which would otherwise never stop.
constexpr int kMaxLinkDepth = 128;
// Less than one block of the usual file systems: nothing more can be written.
constexpr qint64 kFullBelowBytes = 4096;

// Call it straight after the failing call: a later system call may overwrite the number.
int LastSystemError() {
#ifdef Q_OS_WIN
    return int(GetLastError());
#else
    return errno;
#endif
}

// The failure a system error number stands for; None when it names none of ours.
WriteFailure FailureOf(int systemError) {
#ifdef Q_OS_WIN
    switch (DWORD(systemError)) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return WriteFailure::DiskFull;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return WriteFailure::NoPermission;
        default:
            return WriteFailure::None;
    }
#else
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
            return WriteFailure::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return WriteFailure::NoPermission;
        default:
            return WriteFailure::None;
    }
#endif
}

// The path with its links followed, as far as they lead; empty for a link that leads nowhere
// (dangling, or a loop).
QString FollowLinks(const QString& path) {
    // Follows one link per turn. A path that is no link and does not exist yet is still returned,
    // so that a new file can be made there.
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == kMaxLinkDepth) return {};
        info.setFile(info.symLinkTarget());
    }
    // The walk ended at a missing file; if it began at a link, that link is dangling.
    if (!info.exists() && QFileInfo(path).isSymLink()) return {};
    return info.absoluteFilePath();
}

// QFile's flush only hands the bytes to the system; this waits until the system has put them on
// the disk. Without an open handle it reports failure.
bool SyncToDisk(QFileDevice& file) {
    const int fd = file.handle();
    if (fd < 0) return false;
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) != 0;
#else
    return ::fsync(fd) == 0;
#endif
}

// Renames from over to, replacing to in one step.
bool RenameOver(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    // Write-through makes the call return only after the move has reached the disk.
    return MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) ==
           0;
#endif
}

QString SystemErrorText(int systemError) { return qt_error_string(systemError); }

}  // namespace

bool FileSystemIsFull(const QString& folder) {
    const QStorageInfo storage(folder);
    // A volume that cannot be queried counts as not full, so it never turns another error into a
    // full disk.
    return storage.isValid() && storage.isReady() && storage.bytesAvailable() < kFullBelowBytes;
}

QString WriteFailureText(const WriteOutcome& outcome) {
    switch (outcome.failure) {
        case WriteFailure::None:
            return {};
        case WriteFailure::DiskFull:
            return QCoreApplication::translate("AtomicFile", "磁盘已满，没有剩余空间");
        case WriteFailure::NoPermission:
            return QCoreApplication::translate("AtomicFile",
                                               "没有写入权限（文件或文件夹是只读的）");
        case WriteFailure::NotARegularFile:
            return QCoreApplication::translate("AtomicFile", "该路径上不是普通文件");
        case WriteFailure::ReadFailed:
            return outcome.detail.isEmpty()
                       ? QCoreApplication::translate("AtomicFile", "源文件读取出错")
                       : QCoreApplication::translate("AtomicFile", "源文件读取出错（%1）")
                             .arg(outcome.detail);
        case WriteFailure::Other:
            return outcome.detail.isEmpty()
                       ? QCoreApplication::translate("AtomicFile", "写入出错")
                       : QCoreApplication::translate("AtomicFile", "写入出错（%1）")
                             .arg(outcome.detail);
    }
    // Reached only for a value outside the enumeration.
    return {};
}

AtomicFileWriter::AtomicFileWriter(QString path) : path_(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() = default;

// Chooses the kind of failure in three steps: the system's number, then the free space at the
// target, then the fallback. ENOSPC gives DiskFull at once; number 0 with 1000 bytes free also
// gives DiskFull, because 1000 is below 4096; number 0 with ample space gives the fallback and the
// detail passed in.
void AtomicFileWriter::Record(WriteFailure fallback, int systemError, const QString& detail) {
    if (!outcome_.ok()) return;  // the first failure is the one to tell
    WriteFailure failure = FailureOf(systemError);
    // Where the system's error number is lost on the way, an empty file system still tells.
    if (failure == WriteFailure::None && !target_.isEmpty() &&
        FileSystemIsFull(QFileInfo(target_).absolutePath()))
        failure = WriteFailure::DiskFull;
    // Qt's own text is "Unknown error" for some of the system's errors; the number tells.
    outcome_ = {failure == WriteFailure::None ? fallback : failure,
                systemError != 0 ? SystemErrorText(systemError) : detail};
}

bool AtomicFileWriter::open() {
    target_ = FollowLinks(path_);
    if (target_.isEmpty()) {
        outcome_ = {WriteFailure::NotARegularFile, {}};
        return false;
    }
    const QFileInfo existing(target_);
    // A missing target passes, since the rename will create it; a folder or device does not.
    if (existing.exists() && !existing.isFile()) {
        outcome_ = {WriteFailure::NotARegularFile, {}};
        return false;
    }
    // A file marked read-only stays as it is, also for a user the system would let replace it.
    if (existing.exists() && !(existing.permissions() & QFileDevice::WriteOwner)) {
        outcome_ = {WriteFailure::NoPermission, {}};
        return false;
    }
    // Made in the target's own folder, not the system's temporary one, because a rename replaces
    // in one step only within one file system.
    temp_ = std::make_unique<QTemporaryFile>(existing.absolutePath() + QLatin1Char('/') +
                                             TemporaryNameTemplate(existing.fileName()));
    if (!temp_->open()) {
        // Taken before errorString and reset, which could disturb the system's error number.
        const int error = LastSystemError();
        Record(WriteFailure::Other, error, temp_->errorString());
        temp_.reset();
        return false;
    }
    // The rename gives the target the temporary file's permissions, and QTemporaryFile creates its
    // file for the owner alone. So the old file's permissions are copied first; a new file becomes
    // writable by its owner and readable by others.
    const QFileDevice::Permissions permissions =
        existing.exists() ? existing.permissions()
                          : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ReadUser | QFileDevice::WriteUser |
                                QFileDevice::ReadGroup | QFileDevice::ReadOther;
    temp_->setPermissions(permissions);
    return true;
}

bool AtomicFileWriter::write(QByteArrayView bytes) {
    // After a failure nothing more is appended, as the temporary file already lacks some bytes.
    if (!temp_ || !outcome_.ok()) return false;
    // Flushed at once: a buffered write that fails later is what lets a full disk pass unseen.
    if (temp_->write(bytes.data(), bytes.size()) != bytes.size() || !temp_->flush()) {
        Record(WriteFailure::Other, LastSystemError(), temp_->errorString());
        return false;
    }
    return true;
}

void AtomicFileWriter::fail(WriteOutcome outcome) {
    // An earlier failure is kept, and passing an outcome that is ok changes nothing.
    if (outcome_.ok()) outcome_ = std::move(outcome);
}

WriteOutcome AtomicFileWriter::commit() {
    // There is no temporary file when open failed, whose reason is returned, or when open was not
    // called, which is reported as "not opened".
    if (!temp_) {
        if (outcome_.ok()) outcome_ = {WriteFailure::Other, QStringLiteral("not opened")};
        return outcome_;
    }
    // The order matters: Qt's buffer goes to the system, the system's to the disk, and only then
    // may the rename happen. Renaming first could leave an incomplete target after a power loss.
    if (outcome_.ok() && !temp_->flush())
        Record(WriteFailure::Other, LastSystemError(), temp_->errorString());
    if (outcome_.ok() && !SyncToDisk(*temp_)) {
        const int error = LastSystemError();
        Record(WriteFailure::Other, error, SystemErrorText(error));
    }
    temp_->close();
    // An error still set on the file after closing also prevents the rename.
    if (outcome_.ok() && temp_->error() != QFileDevice::NoError)
        Record(WriteFailure::Other, LastSystemError(), temp_->errorString());
    if (outcome_.ok()) {
        if (RenameOver(temp_->fileName(), target_)) {
            // The file now stands under the target's name, so the temporary file object must no
            // longer try to delete it.
            temp_->setAutoRemove(false);
        } else {
            const int error = LastSystemError();
            Record(WriteFailure::Other, error, SystemErrorText(error));
        }
    }
    temp_.reset();  // removes the temporary file unless it became the target
    return outcome_;
}

WriteOutcome WriteFileAtomically(const QString& path, QByteArrayView bytes) {
    AtomicFileWriter writer(path);
    // The result of write needs no check here: a failure is held in the writer, and commit returns
    // it. Commit is called even when open failed, to get the reason.
    if (writer.open()) writer.write(bytes);
    return writer.commit();
}

QString TemporaryNameTemplate(const QString& fileName) {
    // QTemporaryFile replaces the six X characters with random ones; the pattern in
    // IsTemporaryNameOf must match this form.
    return kTemporaryPrefix + fileName + QStringLiteral(".XXXXXX");
}

bool IsTemporaryNameOf(const QString& name, const QString& fileName) {
    static const QRegularExpression random(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QString stem = kTemporaryPrefix + fileName;
    // What follows the stem must be a dot and six letters or digits. For "a.hex",
    // ".avrpilot-tmp-a.hex.Ab3xY9" matches, while ".avrpilot-tmp-a.hex.bak.Ab3xY9" leaves
    // ".bak.Ab3xY9" and belongs to "a.hex.bak".
    return name.startsWith(stem) && random.match(QStringView(name).mid(stem.size())).hasMatch();
}

void RemoveTemporaryFilesOf(const QString& path, qint64 minAgeMs) {
    // Links are followed as in open, because the temporary files lie beside the real target; for a
    // link that leads nowhere, the path itself is used.
    const QString target = FollowLinks(path);
    const QFileInfo info(target.isEmpty() ? path : target);
    const QDateTime now = QDateTime::currentDateTime();
    // The wildcard is only a first sieve and also lets through names of longer files, which
    // IsTemporaryNameOf then rejects.
    const QStringList filter{kTemporaryPrefix + info.fileName() + QStringLiteral(".*")};
    for (const QFileInfo& entry :
         info.absoluteDir().entryInfoList(filter, QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.isSymLink() || !IsTemporaryNameOf(entry.fileName(), info.fileName())) continue;
        // The age spares rewrites still under way: with minAgeMs 60000, a file changed 10 seconds
        // ago stays and one changed 90 seconds ago goes.
        if (entry.lastModified().msecsTo(now) >= minAgeMs) QFile::remove(entry.filePath());
    }
}

}  // namespace avrpilot
