/*
 * Writes a file whole or not at all, and explains why a range of an image cannot be saved.
 */
#include "session/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace avrpilot {

QString SaveFileContents(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    // The old file is replaced only by commit, which is reached only after a complete write.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.commit()) {
        return QCoreApplication::translate("SaveFile", "文件 %1 不能写入：%2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    }
    return {};
}

QString SaveRangeProblem(const MemoryImage& image, ByteRange range) {
    // contains accepts empty ranges, so they are refused here first.
    if (range.first < 0 || range.count <= 0) {
        return QCoreApplication::translate("SaveFile", "保存范围是空的");
    }
    if (!image.contains(range)) {
        return QCoreApplication::translate("SaveFile",
                                           "保存范围 %1 到 %2 超出了存储空间（%3 字节）")
            .arg(range.first)
            .arg(range.end() - 1)
            .arg(image.memorySize());
    }
    return {};
}

}  // namespace avrpilot
