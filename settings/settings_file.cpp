#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>

#include "settings/atomic_file.h"
#include "settings/ini_text.h"

namespace avrpilot {

namespace {

// A rewrite takes milliseconds, so a writer waits a short while (long enough to take over the
// lock of a copy killed before it named itself: LockWaits::first); once the lock has been found
// held it only tries, and the items wait in memory for the retry. At the end the last try waits
// longer: nothing is left to freeze. A lock whose holder was killed is taken over: at once when
// the lock names the dead process, and after kStaleLockMs when the kill came before the holder
// had written its name into the lock. A live holder's lock is never taken, however old:
// QLockFile removes a lock only when it can take the flock() that a live holder keeps on it.
constexpr int kRetryMs = 500;
constexpr int kLockPollMs = 2;
constexpr int kStaleLockMs = 1000;
constexpr int kLockHeldKind = -1;

// The file's bytes; empty when nothing is at the path, nothing when something is there that
// is not a readable regular file of sane size. Checked before opening, as opening a FIFO
// blocks and reading a device may never end.
std::optional<QByteArray> ReadAll(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return QByteArray();
    if (!info.isFile() || info.size() > SettingsFile::kMaxSettingsBytes) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.read(SettingsFile::kMaxSettingsBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > SettingsFile::kMaxSettingsBytes)
        return std::nullopt;
    return bytes;
}

// QLockFile guards its takeover of a stale lock with a second lock file (and that one's takeover
// with a third, and so on) that it holds for a moment only. A copy killed during a takeover
// leaves such a file behind, and while it is younger than Qt's own 30 s no stale lock is taken
// over. Those older than minAgeMs are removed.
void RemoveAbandonedTakeovers(const QString& lockPath, qint64 minAgeMs) {
    const QFileInfo lock(lockPath);
    static const QRegularExpression chain(QStringLiteral("^(\\.rmlock)+$"));
    const QDateTime now = QDateTime::currentDateTime();
    for (const QFileInfo& entry : lock.absoluteDir().entryInfoList(
             {lock.fileName() + QStringLiteral(".rmlock*")}, QDir::Files | QDir::Hidden)) {
        if (entry.isSymLink() ||
            !chain.match(entry.fileName().mid(lock.fileName().size())).hasMatch())
            continue;
        if (entry.lastModified().msecsTo(now) >= minAgeMs) QFile::remove(entry.filePath());
    }
}

// Waits up to waitMs for the lock (without end when negative), polling often: QLockFile's own
// wait sleeps in doubling steps from 100 ms, which loses the race to a copy that writes again
// and again. A folder where no lock can be made at all is not waited on.
bool TakeLock(QLockFile& lock, const QString& lockPath, int waitMs) {
    lock.setStaleLockTime(kStaleLockMs);
    QDeadlineTimer deadline(waitMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                       : QDeadlineTimer(waitMs));
    for (;;) {
        if (lock.tryLock(0)) return true;
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
        RemoveAbandonedTakeovers(lockPath, kStaleLockMs);
        QThread::msleep(kLockPollMs);
    }
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The pending item of that section and key, matched as the file matches names.
template <typename Items>
auto FindItem(Items& items, const QString& section, const QString& key) -> decltype(&items[0]) {
    for (auto& item : items) {
        if (SameName(item.section, section) && SameName(item.key, key)) return &item;
    }
    return nullptr;
}

}  // namespace

double TextToNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+(\.\d*)?|\.\d+))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch()) return 0.0;
    return match.captured(0).trimmed().toDouble();
}

qint32 TextToIndex(const QString& text) {
    const double value = std::trunc(TextToNumber(text));
    if (value >= std::numeric_limits<qint32>::max()) return std::numeric_limits<qint32>::max();
    if (value <= std::numeric_limits<qint32>::min()) return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(value);
}

SettingsFile::SettingsFile(QString runFolder) : SettingsFile(std::move(runFolder), LockWaits{}) {}

SettingsFile::SettingsFile(QString runFolder, LockWaits lockWaits)
    : runFolder_(std::move(runFolder)), lockWaits_(lockWaits) {}

SettingsFile::~SettingsFile() {
    if (!pending_.empty()) WritePending(lockWaits_.atTheEnd);
}

QString SettingsFile::SettingsPath() const { return runFolder_ + QStringLiteral("/program.ini"); }

QString SettingsFile::LockPath() const { return SettingsPath() + QStringLiteral(".lock"); }

QString SettingsFile::ReadSetting(const QString& section, const QString& key,
                                  const QString& defaultValue) const {
    if (const auto* pending = FindItem(pending_, section, key)) return pending->value;
    return IniLookup(ReadAll(SettingsPath()).value_or(QByteArray()), section, key)
        .value_or(defaultValue);
}

qint32 SettingsFile::ReadSettingIndex(const QString& section, const QString& key,
                                      const QString& defaultValue) const {
    return TextToIndex(ReadSetting(section, key, defaultValue));
}

double SettingsFile::ReadSettingNumber(const QString& section, const QString& key) const {
    return TextToNumber(ReadSetting(section, key));
}

void SettingsFile::WriteSetting(const QString& section, const QString& key, const QString& value) {
    WriteSettings(section, {{key, value}});
}

void SettingsFile::WriteSettings(const QString& section,
                                 const std::vector<std::pair<QString, QString>>& items) {
    for (const auto& [key, value] : items) {
        if (StoredValueProblem(value) != ValueProblem::None) continue;
        if (auto* pending = FindItem(pending_, section, key)) {
            pending->value = value;
        } else {
            pending_.push_back({section, key, value});
        }
    }
    if (pending_.empty()) return;
    Tell(WritePending(lastProblem_ == Problem::LockHeld ? lockWaits_.whileHeld
                                                        : lockWaits_.first));
}

SettingsFile::Attempt SettingsFile::WritePending(int lockWaitMs) {
    const QString path = SettingsPath();
    const auto failed = [&](const WriteOutcome& outcome) {
        return Attempt{Problem::Failed, int(outcome.failure),
                       QCoreApplication::translate("SettingsFile",
                                                   "设置不能写入 program.ini：%1。\r\n%2\r\n"
                                                   "文件保持原样，以后写入设置时会再试。")
                           .arg(WriteFailureText(outcome), QDir::toNativeSeparators(path))};
    };
    Attempt attempt;
    {
        QLockFile lock(LockPath());
        if (!TakeLock(lock, LockPath(), lockWaitMs)) {
            if (lock.error() == QLockFile::LockFailedError) {
                attempt = {
                    Problem::LockHeld, kLockHeldKind,
                    QCoreApplication::translate("SettingsFile",
                                                "program.ini 正被另一个程序锁定，设置暂未保存，"
                                                "锁定解除后会自动写入。\r\n%1")
                        .arg(QDir::toNativeSeparators(LockPath()))};
            } else if (lock.error() == QLockFile::PermissionError) {
                attempt = failed({WriteFailure::NoPermission, {}});
            } else if (!QFileInfo(runFolder_).isDir()) {
                attempt = failed({WriteFailure::Other, qt_error_string(ENOENT)});
            } else {
                // QLockFile gives up so when it cannot write its own lock file: a full disk.
                attempt = failed({FileSystemIsFull(runFolder_) ? WriteFailure::DiskFull
                                                                : WriteFailure::Other,
                                  {}});
            }
        } else if (const std::optional<QByteArray> content = ReadAll(path); !content) {
            // A file that cannot be read is left alone rather than replaced by a file holding
            // only these items.
            attempt = failed({WriteFailure::NotARegularFile, {}});
        } else {
            QByteArray updated = *content;
            for (const Item& item : pending_)
                updated = IniAssign(updated, item.section, item.key, item.value);
            if (updated != *content) {
                if (const WriteOutcome outcome = WriteFileAtomically(path, updated); !outcome.ok())
                    attempt = failed(outcome);
            }
        }
    }
    lastProblem_ = attempt.problem;
    if (attempt.problem == Problem::None) {
        pending_.clear();
        toldKind_.reset();
        if (retry_) retry_->stop();
    } else if (attempt.problem == Problem::LockHeld) {
        RetrySoon();
    }
    return attempt;
}

void SettingsFile::Tell(const Attempt& attempt) {
    if (attempt.problem == Problem::None || toldKind_ == attempt.kind) return;
    toldKind_ = attempt.kind;
    if (reporter_) reporter_(attempt.text);
}

void SettingsFile::RetrySoon() {
    // Without an event loop (a tool, a test without one) the next write or the end retries.
    if (!QCoreApplication::instance()) return;
    if (!retry_) {
        retry_ = std::make_unique<QTimer>();
        retry_->setSingleShot(true);
        retry_->setInterval(kRetryMs);
        // A retry tells nothing itself: a box from a timer could open in the middle of any step.
        // The next write tells what the retry found.
        QObject::connect(retry_.get(), &QTimer::timeout, [this] {
            if (!pending_.empty()) WritePending(lockWaits_.whileHeld);
        });
    }
    if (!retry_->isActive()) retry_->start();
}

void SettingsFile::WriteSettingIndex(const QString& section, const QString& key, qint32 value) {
    WriteSetting(section, key, QString::number(value));
}

void SettingsFile::RemoveLeftoverTemporaryFiles() {
    QLockFile lock(LockPath());
    if (!TakeLock(lock, LockPath(), lockWaits_.first)) return;
    // Every rewrite happens under this lock: a temporary file there now is a dead copy's.
    RemoveTemporaryFilesOf(SettingsPath(), 0);
    // Holding the lock, nobody is taking it over now: takeover files are left from kills.
    RemoveAbandonedTakeovers(LockPath(), 0);
}

}  // namespace avrpilot
