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
// rewrites it at once, atomically, keeping every other line as it was.
class SettingsFile {
public:
    explicit SettingsFile(QString runFolder) : runFolder_(std::move(runFolder)) {}

    QString SettingsPath() const;
    QString ReadSetting(const QString& section, const QString& key,
                        const QString& defaultValue = {}) const;
    qint32 ReadSettingIndex(const QString& section, const QString& key,
                            const QString& defaultValue = {}) const;
    double ReadSettingNumber(const QString& section, const QString& key) const;

    // A write that fails (read-only file or folder) goes unnoticed: the value is not kept.
    void WriteSetting(const QString& section, const QString& key, const QString& value);
    // Several items of one section in one rewrite, in the given order: the same file as that
    // many single writes, without rewriting the file for each. Nothing is rewritten when every
    // item already holds its value.
    void WriteSettings(const QString& section,
                       const std::vector<std::pair<QString, QString>>& items);
    void WriteSettingIndex(const QString& section, const QString& key, qint32 value);

private:
    QString runFolder_;
};

}  // namespace avrpilot
