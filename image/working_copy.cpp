#include "image/working_copy.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace avrpilot {

namespace {
constexpr QCryptographicHash::Algorithm kHash = QCryptographicHash::Sha256;
constexpr qint64 kChunkBytes = 1 << 16;
}  // namespace

QByteArray FileHash(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(kHash);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) return {};
    return hash.result();
}

WorkingCopyResult CopyToWorkingCopy(const QString& source, const QString& target) {
    QFile in(source);
    AtomicFileWriter out(target);
    if (!in.open(QIODevice::ReadOnly)) {
        out.fail({WriteFailure::ReadFailed, in.errorString()});
        return {out.commit(), {}};
    }
    if (!out.open()) return {out.outcome(), {}};
    // A copy that cannot fit is not begun: filling the disk to the last byte first would make
    // every other program's writes fail meanwhile.
    if (const QStorageInfo storage(QFileInfo(out.targetPath()).absolutePath());
        storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < in.size()) {
        out.fail({WriteFailure::DiskFull, {}});
        return {out.commit(), {}};
    }
    QCryptographicHash copied(kHash);
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(chunk.data(), kChunkBytes);
        if (got < 0) {
            out.fail({WriteFailure::ReadFailed, in.errorString()});
            break;
        }
        if (got == 0) break;
        const QByteArrayView piece(chunk.constData(), got);
        if (!out.write(piece)) break;
        copied.addData(piece);
    }
    WorkingCopyResult result{out.commit(), {}};
    if (result.outcome.ok()) result.hash = copied.result();
    return result;
}

}  // namespace avrpilot
