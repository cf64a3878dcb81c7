#include "run/record_file.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>

#include <cerrno>
#endif

namespace avrpilot {

namespace {
// An append takes milliseconds. A lock whose holder was killed is taken over: at once when it
// names the dead process, after kStaleLockMs when the kill came before the name was written; a
// live holder's lock is never taken.
constexpr int kLockWaitMs = 2000;
constexpr int kLockPollMs = 2;
constexpr int kStaleLockMs = 1000;

}  // namespace

// Polls often: QLockFile's own wait sleeps in doubling steps from 100 ms. A folder where no lock
// can be made at all is not waited on.
bool TakeRecordLock(QLockFile& lock) {
    lock.setStaleLockTime(kStaleLockMs);
    const QDeadlineTimer deadline(kLockWaitMs);
    for (;;) {
        if (lock.tryLock(0)) return true;
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
        QThread::msleep(kLockPollMs);
    }
}

// Nothing at the path, or a regular file. Anything else is never opened: opening a FIFO waits
// for a writer that may never come, and a device may never end. One look at the path: the lock
// file comes and goes between two looks while other copies write.
bool IsFileOrNothing(const QString& path) {
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat target {};
    if (::stat(name.constData(), &target) == 0) return S_ISREG(target.st_mode);
    if (errno != ENOENT) return false;
    // A link that leads nowhere would have the file made wherever it points; a file made since
    // the look above is taken as it is now.
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0) return true;
    return S_ISREG(link.st_mode);
#else
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return true;
    return info.isFile();
#endif
}

}  // namespace avrpilot
