#pragma once

#include <QLockFile>
#include <QString>

namespace avrpilot {

// What the program's record files (the run record, the production record) share: they are
// only ever regular files, and copies of the program append to them under a lock file.

// Nothing at the path, or a regular file. Anything else is never opened: opening a FIFO waits
// for a writer that may never come, and a device may never end.
bool IsFileOrNothing(const QString& path);

// Takes the lock, polling often for about two seconds; a lock whose holder was killed is taken
// over. False when it could not be had.
bool TakeRecordLock(QLockFile& lock);

}  // namespace avrpilot
