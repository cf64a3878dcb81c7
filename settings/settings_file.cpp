#include "settings/settings_file.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>
#include <cmath>
#include <limits>
#include <optional>

#include "settings/ini_text.h"

namespace avrpilot {

namespace {

// A lock whose holder was killed is taken over: at once when the lock names the dead process,
// and after kStaleLockMs when the kill came before the holder had written its name into the
// lock. A live holder's lock is never taken, however old: QLockFile removes a lock only when it
// can take the flock() that a live holder keeps on it.
constexpr int kLockPollMs = 2;
constexpr int kStaleLockMs = 1000;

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

// The names QSaveFile gives its temporary file beside the file it replaces.
bool IsSaveFileLeftover(const QString& name, const QString& target) {
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z]{6}$"));
    return name.startsWith(target) && suffix.match(name.mid(target.size())).hasMatch();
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

QString SettingsFile::SettingsPath() const { return runFolder_ + QStringLiteral("/program.ini"); }

QString SettingsFile::LockPath() const { return SettingsPath() + QStringLiteral(".lock"); }

QString SettingsFile::ReadSetting(const QString& section, const QString& key,
                                  const QString& defaultValue) const {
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
    const QString path = SettingsPath();
    QLockFile lock(LockPath());
    if (!TakeLock(lock, LockPath(), lockWaitMs_)) return;
    // A file that cannot be read, or that is marked read-only, is left alone rather than
    // replaced by a file holding this one item.
    const std::optional<QByteArray> content = ReadAll(path);
    if (!content) return;
    if (QFileInfo::exists(path) && !(QFileInfo(path).permissions() & QFileDevice::WriteOwner))
        return;
    QByteArray updated = *content;
    for (const auto& [key, value] : items) {
        if (StoredValueProblem(value) != ValueProblem::None) continue;
        updated = IniAssign(updated, section, key, value);
    }
    if (updated == *content) return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(updated);
    file.commit();
}

void SettingsFile::WriteSettingIndex(const QString& section, const QString& key, qint32 value) {
    WriteSetting(section, key, QString::number(value));
}

void SettingsFile::RemoveLeftoverTemporaryFiles() {
    QLockFile lock(LockPath());
    if (!TakeLock(lock, LockPath(), lockWaitMs_)) return;
    const QFileInfo settings(SettingsPath());
    const QDir folder = settings.absoluteDir();
    const QString target = settings.fileName();
    for (const QFileInfo& entry :
         folder.entryInfoList({target + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
        if (IsSaveFileLeftover(entry.fileName(), target) && !entry.isSymLink())
            QFile::remove(entry.filePath());
    }
    // Holding the lock, nobody is taking it over now: takeover files are left from kills.
    RemoveAbandonedTakeovers(LockPath(), 0);
}

}  // namespace avrpilot
