#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace avrpilot::test {

// A tmpfs of a few KiB mounted on a fresh folder for one test, unmounted when it ends; with
// inodes, it holds at most that many files and folders, its own root among them. Mounting
// needs root (or CAP_SYS_ADMIN), which the test command has in CI: a test that cannot mount
// fails with whyNot().
class SmallFileSystem {
public:
    explicit SmallFileSystem(qint64 bytes, qint64 inodes = 0);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    QString whyNot() const { return whyNot_; }
    QString path() const { return mountPoint_.path(); }

    // Takes every byte left with a filler file, so that the next write finds the disk full.
    void Fill() const;
    // Gives the filler's room back.
    void Unfill() const;
    // Makes the file system read-only (true) or writable again.
    bool SetReadOnly(bool readOnly) const;

private:
    QTemporaryDir mountPoint_;
    bool mounted_ = false;
    QString whyNot_;
    qint64 bytes_;
    qint64 inodes_;
};

}  // namespace avrpilot::test
