#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTimer;

namespace avrpilot {

// Reads a stored index text: a leading decimal number with its fraction dropped toward zero;
// empty text or text that does not begin with a number gives 0.
qint32 TextToIndex(const QString& text);

// The leading decimal number of the text with its fraction kept (0 when there is none), so a
// stored "2.7" can be told apart from position 2.
double TextToNumber(const QString& text);

// program.ini in the run folder. Every read goes to the file, every write rewrites it at once,
// atomically (AtomicFileWriter), keeping every other line as it was. Only a regular file of at
// most kMaxSettingsBytes is read; any other thing at that path (a folder, a FIFO, a device, a
// huge file) reads as an absent file and is never replaced. Writes of several copies of the
// program on one file are serialised by a lock file beside it.
//
// A write that fails is kept, not dropped: its items stay pending, reads see them, and they are
// written with the next write, by a retry a moment later while another process holds the lock,
// and at the end. The problem reporter is told once for each kind of failure (until a write
// succeeds again) with a sentence saying what failed; without one, failures go untold.
class SettingsFile {
public:
    // How long a write waits for a lock another process holds, in milliseconds (negative:
    // without end): the first time, while it is found held, and at the end. The program's own
    // keep a window from freezing on a held lock.
    struct LockWaits {
        int first = 1200;
        int whileHeld = 0;
        int atTheEnd = 2000;
    };
    static constexpr int kWithoutEnd = -1;

    explicit SettingsFile(QString runFolder);
    SettingsFile(QString runFolder, LockWaits lockWaits);
    ~SettingsFile();  // a last try at the pending items
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    using ProblemReporter = std::function<void(const QString& text)>;
    void SetProblemReporter(ProblemReporter reporter) { reporter_ = std::move(reporter); }

    QString SettingsPath() const;
    QString ReadSetting(const QString& section, const QString& key,
                        const QString& defaultValue = {}) const;
    qint32 ReadSettingIndex(const QString& section, const QString& key,
                            const QString& defaultValue = {}) const;
    double ReadSettingNumber(const QString& section, const QString& key) const;

    static constexpr qint64 kMaxSettingsBytes = 16 * 1024 * 1024;

    // A value that would not read back as itself (StoredValueProblem) is never written. A lock
    // another process holds is waited for a short while once, and not at all while it stays
    // held, so that a window never freezes on it.
    void WriteSetting(const QString& section, const QString& key, const QString& value);
    // Several items of one section in one rewrite, in the given order: the same file as that
    // many single writes, without rewriting the file for each. Nothing is rewritten when every
    // item already holds its value.
    void WriteSettings(const QString& section,
                       const std::vector<std::pair<QString, QString>>& items);
    void WriteSettingIndex(const QString& section, const QString& key, qint32 value);

    // Whether some written items are not in the file yet.
    bool HasPendingWrites() const { return !pending_.empty(); }

    // Removes the temporary files a rewrite killed half-way leaves beside program.ini (their
    // names are the program's own, see TemporaryNameTemplate); run at start-up. Done under the
    // write lock, so another copy's rewrite in progress is left alone.
    void RemoveLeftoverTemporaryFiles();

    // Why the pending items are not in the file.
    enum class Problem { None, LockHeld, Failed };

private:
    struct Item {
        QString section, key, value;
    };
    struct Attempt {
        Problem problem = Problem::None;
        int kind = 0;  // tells the failures apart: a lock held, or which WriteFailure
        QString text;  // what the reporter is told
    };

    QString LockPath() const;
    Attempt WritePending(int lockWaitMs);
    void Tell(const Attempt& attempt);
    void RetrySoon();

    QString runFolder_;
    LockWaits lockWaits_;
    std::vector<Item> pending_;  // in the order first written
    ProblemReporter reporter_;
    std::optional<int> toldKind_;  // the failure last told; nothing once a write succeeded
    Problem lastProblem_ = Problem::None;
    std::unique_ptr<QTimer> retry_;
};

}  // namespace avrpilot
