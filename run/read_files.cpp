#include "run/read_files.h"

#include <QDir>
#include <QFile>
#include <cctype>

#include "run/command_line.h"

namespace avrpilot {

namespace {

// Three bytes as "0xff," with a line end are the most a read file of this program holds.
constexpr qint64 kLargestReadFile = 64;

std::optional<quint8> ParseHexByte(const QByteArray& item) {
    if (item.size() < 3 || item.size() > 4 || !item.startsWith("0x")) return std::nullopt;
    const QByteArray digits = item.mid(2);
    for (char c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return static_cast<quint8>(digits.toUInt(nullptr, 16));
}

}  // namespace

std::optional<std::vector<quint8>> ParseHexBytesText(const QByteArray& text) {
    // avrdude ends the line with "\n", or "\r\n" where the platform writes text that way.
    QByteArray line = text;
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty()) return std::nullopt;
    std::vector<quint8> bytes;
    for (const QByteArray& item : line.split(',')) {
        const std::optional<quint8> byte = ParseHexByte(item);
        if (!byte) return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

std::optional<std::vector<quint8>> ReadHexBytesFile(const QString& path, int count) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = file.read(kLargestReadFile + 1);
    if (text.size() > kLargestReadFile) return std::nullopt;
    std::optional<std::vector<quint8>> bytes = ParseHexBytesText(text);
    if (!bytes || static_cast<int>(bytes->size()) != count) return std::nullopt;
    return bytes;
}

ReadFolder::ReadFolder() : dir_(QDir::tempPath() + QStringLiteral("/avrpilot-read-XXXXXX")) {}

QString ReadFolder::Problem() const {
    if (!dir_.isValid())
        return QStringLiteral("无法创建读取芯片用的临时文件夹，操作终止！\r\n") +
               QDir::toNativeSeparators(QDir::tempPath());
    return {};
}

QString ReadFolder::File(const QString& name) const {
    return QDir::toNativeSeparators(dir_.filePath(name));
}

}  // namespace avrpilot
