#pragma once

#include <QDateTime>
#include <QString>

#include "session/session.h"

namespace avrpilot {

// The sentence the window shows beside the bytes, for the origin the session holds:
// "熔丝位读自芯片（2026-12-20 09:30:05）". readAt counts for ReadFromChip and WrittenToChip only;
// nothing known yet gives empty text.
QString FuseOriginText(FuseOrigin origin, const QDateTime& readAt = {});
inline QString FuseOriginText(const FuseBytes& bytes) {
    return FuseOriginText(bytes.origin, bytes.readAt);
}

}  // namespace avrpilot
