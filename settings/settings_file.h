#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

namespace avrpilot {

// Reads a stored index text: a leading decimal number with its fraction dropped toward zero;
// empty text or text that does not begin with a number gives 0.
qint32 TextToIndex(const QString& text);

// The leading decimal number of the text with its fraction kept (0 when there is none), so a
// stored "2.7" can be told apart from position 2.
double TextToNumber(const QString& text);

// program.ini in the run folder. Nothing is cached: every read goes to the file, every write
// rewrites it at once, atomically, keeping every other line as it was. Only a regular file of
// at most kMaxSettingsBytes is read; any other thing at that path (a folder, a FIFO, a device,
// a huge file) reads as an absent file and is never replaced. Writes of several copies of the
// program on one file are serialised by a lock file beside it.
class SettingsFile {
public:
    // How long a write waits for the lock another copy holds; a rewrite takes milliseconds.
    static constexpr int kLockWaitMs = 2000;
    static constexpr int kWaitForLockForever = -1;

    explicit SettingsFile(QString runFolder, int lockWaitMs = kLockWaitMs)
        : runFolder_(std::move(runFolder)), lockWaitMs_(lockWaitMs) {}

    QString SettingsPath() const;
    QString ReadSetting(const QString& section, const QString& key,
                        const QString& defaultValue = {}) const;
    qint32 ReadSettingIndex(const QString& section, const QString& key,
                            const QString& defaultValue = {}) const;
    double ReadSettingNumber(const QString& section, const QString& key) const;

    static constexpr qint64 kMaxSettingsBytes = 16 * 1024 * 1024;

    // A write that fails (read-only file or folder, a lock another copy of the program holds
    // for longer than a short wait) goes unnoticed: the value is not kept. A value that would
    // not read back as itself (StoredValueProblem) is never written.
    void WriteSetting(const QString& section, const QString& key, const QString& value);
    // Several items of one section in one rewrite, in the given order: the same file as that
    // many single writes, without rewriting the file for each. Nothing is rewritten when every
    // item already holds its value.
    void WriteSettings(const QString& section,
                       const std::vector<std::pair<QString, QString>>& items);
    void WriteSettingIndex(const QString& section, const QString& key, qint32 value);

    // Removes the temporary files a rewrite killed half-way leaves beside program.ini; run at
    // start-up. Done under the write lock, so another copy's rewrite in progress is left alone.
    void RemoveLeftoverTemporaryFiles();

private:
    QString LockPath() const;

    QString runFolder_;
    int lockWaitMs_;
};

}  // namespace avrpilot
