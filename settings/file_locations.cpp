#include "settings/file_locations.h"

#include <QDir>
#include <QFileInfo>

namespace avrpilot {

QString FileLocations::DataFile(const QString& name) const {
    return dataFolder + QLatin1Char('/') + name;
}

bool FolderIsWritable(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable() && (info.permissions() & QFileDevice::WriteOwner);
}

FileLocations DecideFileLocations(const QString& runFolder, const QString& userFolder) {
    if (FolderIsWritable(runFolder) || userFolder.isEmpty()) return {runFolder, runFolder};
    const QString cleaned = QDir::cleanPath(userFolder);
    if (!QDir().mkpath(cleaned) || !FolderIsWritable(cleaned)) return {runFolder, runFolder};
    return {runFolder, cleaned};
}

}  // namespace avrpilot
