#include "run/read_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <cctype>

#include "run/child_process.h"
#include "run/command_line.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace avrpilot {

namespace {

// Three bytes as "0xff," with a line end are the most a read file of this program holds.
constexpr qint64 kLargestReadFile = 64;

const QString kReadFolderPrefix = QStringLiteral("avrpilot-read-");
const QString kOwnerLockName = QStringLiteral("owner.lock");

// A folder another user made could hold links the removal would follow into this user's files.
bool OwnedByThisUser(const QFileInfo& entry) {
#ifdef Q_OS_UNIX
    return entry.ownerId() == ::geteuid();
#else
    Q_UNUSED(entry);
    return true;
#endif
}

// Whether the folder's owner is gone: its process has ended, and its lock can be taken, which
// it cannot while a live copy holds it (a copy whose process id means something else here, as
// in another process namespace, included).
bool OwnerIsGone(const QString& folder, qint64 pid) {
    if (pid == QCoreApplication::applicationPid() || ProcessIsRunning(pid)) return false;
    QLockFile owner(folder + u'/' + kOwnerLockName);
    // Only a dead holder makes the lock stale, never its age.
    owner.setStaleLockTime(0);
    return owner.tryLock(0);
}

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

ReadFolder::ReadFolder()
    : dir_(QDir::tempPath() + u'/' + kReadFolderPrefix +
           QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX")) {
    if (!dir_.isValid()) return;
    owner_ = std::make_unique<QLockFile>(dir_.filePath(kOwnerLockName));
    owner_->setStaleLockTime(0);
    owner_->tryLock(0);
}

// The lock goes first (members go in reverse order), then the folder with everything in it.
ReadFolder::~ReadFolder() = default;

QString ReadFolder::Problem() const {
    if (!dir_.isValid())
        return QCoreApplication::translate("ReadFiles",
                                           "无法创建读取芯片用的临时文件夹，操作终止！\r\n") +
               QDir::toNativeSeparators(QDir::tempPath());
    return {};
}

QString ReadFolder::File(const QString& name) const {
    return QDir::toNativeSeparators(dir_.filePath(name));
}

void RemoveAbandonedReadFolders(const QString& tempFolder) {
    static const QRegularExpression name(
        QStringLiteral("^%1([0-9]{1,10})-[A-Za-z0-9]{6}$").arg(kReadFolderPrefix));
    const QFileInfoList entries =
        QDir(tempFolder)
            .entryInfoList({kReadFolderPrefix + u'*'},
                           QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        const QRegularExpressionMatch match = name.match(entry.fileName());
        if (!match.hasMatch() || entry.isSymLink() || !OwnedByThisUser(entry)) continue;
        if (!OwnerIsGone(entry.filePath(), match.captured(1).toLongLong())) continue;
        QDir(entry.filePath()).removeRecursively();
    }
}

}  // namespace avrpilot
