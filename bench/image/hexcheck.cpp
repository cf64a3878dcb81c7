// hexcheck FILE [LIMIT]: checks one Intel HEX file against LIMIT bytes (default 2147483647)
// and prints the result, the used size and the checksum on one line. The exit status is the
// result (0 acceptable), or 64 for a wrong command line. A path that is there but is no
// regular file (a FIFO, a device, a folder) is refused with result 1 unread: reading it could
// block or never end.
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <limits>

#include "image/hex_check.h"

int main(int argc, char** argv) {
    qint32 limit = std::numeric_limits<qint32>::max();
    if (argc == 3) {
        bool ok = false;
        limit = QString::fromLocal8Bit(argv[2]).toInt(&ok);
        if (!ok || limit < 0) argc = 0;
    }
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: hexcheck FILE [LIMIT]\n");
        return 64;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    avrpilot::ImageStats stats;
    avrpilot::HexCheckResult result = avrpilot::HexCheckResult::CannotOpen;
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        std::fprintf(stderr, "hexcheck: not a regular file: %s\n", argv[1]);
    else
        result = avrpilot::CheckHexFile(path, limit, stats);
    const QString message = avrpilot::HexCheckMessage(result, stats);
    std::printf("result=%d used=%d checksum=%llu shown=%s%s%s\n", int(result), stats.used,
                static_cast<unsigned long long>(stats.checksum),
                avrpilot::ChecksumText(stats.checksum).toLatin1().constData(),
                message.isEmpty() ? "" : " ", message.toUtf8().constData());
    return int(result);
}
