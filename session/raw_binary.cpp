/*
 * Reads a raw binary into a MemoryImage and writes one back, with file offset 0 standing for the
 * first address read or saved. Reading refuses data longer than the memory, and saving hands the
 * bytes to SaveFileContents.
 */
#include "session/raw_binary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "session/save_file.h"

namespace avrpilot {

namespace {

QString TooLarge(qint64 fileBytes, qint64 memorySize) {
    return QCoreApplication::translate("RawBinary",
                                       "文件有 %1 字节，超出了芯片的存储空间（%2 字节）")
        .arg(fileBytes)
        .arg(memorySize);
}

}  // namespace

bool IsRawBinaryPath(const QString& path) {
    return path.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive);
}

BinaryReadResult ReadBinary(QByteArrayView data, qint64 memorySize) {
    BinaryReadResult result;
    if (data.size() > memorySize) {
        result.error = TooLarge(data.size(), memorySize);
        return result;
    }
    // The image has the full memory size, so addresses behind the end of data stay unset.
    result.image = MemoryImage(memorySize);
    for (qsizetype i = 0; i < data.size(); ++i) result.image.setByte(i, quint8(data[i]));
    // Each setByte that changes something marks the image modified, so the mark is cleared only
    // after the loop.
    result.image.setModified(false);
    return result;
}

BinaryReadResult ReadBinaryFile(const QString& path, qint64 memorySize) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{},
                QCoreApplication::translate("RawBinary", "文件 %1 不能打开：%2")
                    .arg(QDir::toNativeSeparators(path), file.errorString())};
    }
    // The size is checked before reading, so a huge file is never held in memory.
    if (file.size() > memorySize) return {{}, TooLarge(file.size(), memorySize)};
    // One byte more than fits is asked for, so a file that has grown since the size check is
    // refused by ReadBinary instead of being cut short.
    const QByteArray data = file.read(memorySize + 1);
    if (file.error() != QFileDevice::NoError) {
        return {{},
                QCoreApplication::translate("RawBinary", "文件 %1 不能读取：%2")
                    .arg(QDir::toNativeSeparators(path), file.errorString())};
    }
    return ReadBinary(data, memorySize);
}

QByteArray BinaryBytes(const MemoryImage& image, std::optional<ByteRange> range) {
    const ByteRange r = range.value_or(ByteRange{0, image.usedSize()});
    // sliced needs a range inside the array, so this test has to come first.
    if (!image.contains(r)) return {};
    return image.bytes().sliced(r.first, r.count);
}

QString SaveBinaryFile(const QString& path, const MemoryImage& image,
                       std::optional<ByteRange> range) {
    // Only a given range is checked. Without one, an image with no set byte is written as an empty
    // file.
    if (range) {
        const QString problem = SaveRangeProblem(image, *range);
        if (!problem.isEmpty()) return problem;
    }
    return SaveFileContents(path, BinaryBytes(image, range));
}

}  // namespace avrpilot
