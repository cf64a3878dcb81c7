#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace avrpilot::test {

// A tmpfs of a few KiB mounted on a fresh folder for one test, unmounted when it ends. Mounting
// needs root (or CAP_SYS_ADMIN); a test that cannot mount skips with whyNot().
class SmallFileSystem {
public:
    explicit SmallFileSystem(qint64 bytes);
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
};

}  // namespace avrpilot::test
