#include "settings/file_locations.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace avrpilot {

bool FolderIsWritable(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))
        return false;
    // Permission bits do not tell the whole truth everywhere: Qt does not read Windows' access
    // lists, so a folder under Program Files looks writable. A file made there (and removed at
    // once) does tell.
    QTemporaryFile probe(folder + QStringLiteral("/.avrpilot-write-check-XXXXXX"));
    return probe.open();
}

FileLocations DecideFileLocations(const QString& runFolder, const QString& userFolder) {
    if (FolderIsWritable(runFolder) || userFolder.isEmpty()) return {runFolder, runFolder};
    const QString cleaned = QDir::cleanPath(userFolder);
    if (!QDir().mkpath(cleaned) || !FolderIsWritable(cleaned)) return {runFolder, runFolder};
    return {runFolder, cleaned};
}

}  // namespace avrpilot
