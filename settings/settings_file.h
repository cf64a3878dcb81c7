#pragma once

#include <QString>
#include <QtGlobal>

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
    void WriteSettingIndex(const QString& section, const QString& key, qint32 value);

private:
    QString runFolder_;
};

}  // namespace avrpilot
