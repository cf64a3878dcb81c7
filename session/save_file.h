#pragma once

#include <QByteArray>
#include <QString>

#include "session/memory_image.h"

namespace avrpilot {

// Replaces the file at path with contents in one step (QSaveFile): a failed write leaves the
// old file as it was. Empty on success, otherwise a sentence naming the path.
QString SaveFileContents(const QString& path, const QByteArray& contents);

// Why range cannot be saved from image; empty when it can.
QString SaveRangeProblem(const MemoryImage& image, ByteRange range);

}  // namespace avrpilot
