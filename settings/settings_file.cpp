#include "settings/settings_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>
#include <limits>
#include <optional>

#include "settings/ini_text.h"

namespace avrpilot {

namespace {

// The file's bytes; empty when it does not exist, nothing when it exists but cannot be read.
std::optional<QByteArray> ReadAll(const QString& path) {
    QFile file(path);
    if (!file.exists()) return QByteArray();
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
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
    // A file that cannot be read, or that is marked read-only, is left alone rather than
    // replaced by a file holding this one item.
    const std::optional<QByteArray> content = ReadAll(path);
    if (!content) return;
    if (QFileInfo::exists(path) && !(QFileInfo(path).permissions() & QFileDevice::WriteOwner))
        return;
    QByteArray updated = *content;
    for (const auto& [key, value] : items) updated = IniAssign(updated, section, key, value);
    if (updated == *content) return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(updated);
    file.commit();
}

void SettingsFile::WriteSettingIndex(const QString& section, const QString& key, qint32 value) {
    WriteSetting(section, key, QString::number(value));
}

}  // namespace avrpilot
