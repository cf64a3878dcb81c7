#pragma once

#include <QString>
#include <QtGlobal>

#include "shell/app_state.h"

namespace avrpilot {

// Checks a raw binary image file (every byte is data, from address 0) against a memory of limit
// bytes, as CheckHexFile does an Intel HEX file: used is the file's size, checksum adds up every
// byte. A file larger than the memory is TooLarge and clears both; one that cannot be read is
// CannotOpen. Read through a fixed buffer, so memory does not grow with the file.
HexCheckResult CheckRawBinaryFile(const QString& path, qint32 limit, ImageStats& stats);

}  // namespace avrpilot
