/*
 * Mounts a size-limited tmpfs on a temporary folder, so tests meet real disk-full and read-only
 * errors. The constructor records a failed mount in whyNot_ and leaves mounted_ false. Check
 * mounted() before Fill(), whose loops count on the mount's size limit to end.
 */
#include "tests/support/small_file_system.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace avrpilot::test {

namespace {
QByteArray Options(qint64 bytes, qint64 inodes) {
    QByteArray options = QByteArray("size=") + QByteArray::number(bytes);
    // Zero inodes leaves the kernel's default limit; 65536 and 8 give "size=65536,nr_inodes=8".
    if (inodes > 0) options += ",nr_inodes=" + QByteArray::number(inodes);
    return options;
}
}  // namespace

SmallFileSystem::SmallFileSystem(qint64 bytes, qint64 inodes) : bytes_(bytes), inodes_(inodes) {
    if (!mountPoint_.isValid()) {
        whyNot_ = QStringLiteral("no folder to mount on");
        return;
    }
    const QByteArray where = QFile::encodeName(mountPoint_.path());
    if (::mount("avrpilot-test", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                Options(bytes, inodes).constData()) != 0) {
        whyNot_ = QStringLiteral("cannot mount a tmpfs (%1): needs root")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
}

SmallFileSystem::~SmallFileSystem() {
    // Runs before mountPoint_ is destroyed, so the folder is no longer a mount point when
    // QTemporaryDir removes it. MNT_DETACH lets this work even with files still open.
    if (mounted_) ::umount2(QFile::encodeName(mountPoint_.path()).constData(), MNT_DETACH);
}

void SmallFileSystem::Fill() const {
    QFile filler(path() + QStringLiteral("/filler"));
    // Unbuffered, so a full disk shows at once as a short or failed write.
    ASSERT_TRUE(filler.open(QIODevice::Append | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    // Whatever is left is less than a block: take it byte by byte.
    while (filler.write("f", 1) == 1) {
    }
}

void SmallFileSystem::Unfill() const { QFile::remove(path() + QStringLiteral("/filler")); }

bool SmallFileSystem::SetReadOnly(bool readOnly) const {
    // A remount replaces the flags, so nosuid and nodev are repeated. Turning read-only fails
    // while a file is open for writing.
    return ::mount("avrpilot-test", QFile::encodeName(path()).constData(), "tmpfs",
                   MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0),
                   Options(bytes_, inodes_).constData()) == 0;
}

}  // namespace avrpilot::test
