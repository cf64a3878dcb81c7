#include "image/raw_check.h"

#include <QFile>

namespace avrpilot {

HexCheckResult CheckRawBinaryFile(const QString& path, qint32 limit, ImageStats& stats) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return HexCheckResult::CannotOpen;
    if (file.size() > limit) {
        stats.used = 0;
        stats.checksum = 0;
        return HexCheckResult::TooLarge;
    }
    quint64 sum = 0;
    qint64 size = 0;
    char chunk[1 << 16];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0) return HexCheckResult::CannotOpen;
        if (got == 0) break;
        for (qint64 i = 0; i < got; ++i) sum += quint8(chunk[i]);
        size += got;
        // A file that grew while it was read.
        if (size > limit) {
            stats.used = 0;
            stats.checksum = 0;
            return HexCheckResult::TooLarge;
        }
    }
    stats.used = qint32(size);
    stats.checksum = sum;
    return HexCheckResult::Acceptable;
}

}  // namespace avrpilot
