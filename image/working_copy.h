#pragma once

#include <QByteArray>
#include <QString>

#include "settings/atomic_file.h"

namespace avrpilot {

struct WorkingCopyResult {
    WriteOutcome outcome;
    QByteArray hash;  // SHA-256 of the bytes copied; empty unless the copy succeeded
};

// Copies the file at source to target in one atomic rewrite: a copy that fails half-way (a
// full disk, a source that cannot be read) leaves the previous target as it was, and one the
// file system has no room for is not begun. Memory stays the same however large the file.
WorkingCopyResult CopyToWorkingCopy(const QString& source, const QString& target);

// SHA-256 of the file's bytes; empty when it cannot be read.
QByteArray FileHash(const QString& path);

}  // namespace avrpilot
