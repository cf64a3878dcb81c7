#pragma once

#include <QString>

namespace avrpilot {

// Where the program's files live. The run folder holds the program, the catalogue and avrdude;
// program.ini, the working copies and the run record go to the data folder: the run folder
// itself for a portable copy, the user's own folder for an installed, read-only copy.
struct FileLocations {
    QString runFolder;   // no trailing separator
    QString dataFolder;  // no trailing separator
};

// True when files can be made in the folder. A folder marked read-only counts as not writable
// even for a user the system would let write there (root), as program.ini does.
bool FolderIsWritable(const QString& folder);

// The run folder when it can be written; otherwise userFolder, made here when missing. With no
// usable user folder the run folder stays: its writes then fail unnoticed, as before.
FileLocations DecideFileLocations(const QString& runFolder, const QString& userFolder);

}  // namespace avrpilot
