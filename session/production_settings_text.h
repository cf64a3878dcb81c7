#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "session/calibration_patch.h"
#include "session/serial_number.h"

namespace avrpilot {

// program.ini's section for 设置序列号, 内部RC校准 and the production record; its keys are its own,
// so the original keys stay untouched.
inline const QString kProductionSection = QStringLiteral("生产");
inline const QString kRecordFolderKey = QStringLiteral("生产记录文件夹");

using SettingItems = std::vector<std::pair<QString, QString>>;
// Reads one key of the section; empty when it is absent.
using SettingLookup = std::function<QString(const QString& key)>;

// The settings as program.ini keeps them (untranslated values).
SettingItems SerialNumberItems(const SerialNumberSettings& settings);
SettingItems CalibrationItems(const CalibrationSettings& settings);
// The settings the section holds; a key that is absent or does not read keeps the default.
SerialNumberSettings SerialNumberFromItems(const SettingLookup& lookup);
CalibrationSettings CalibrationFromItems(const SettingLookup& lookup);

// The settings dialogs' fields, their labels and first texts.
QStringList SerialNumberFieldLabels();
QStringList SerialNumberFieldTexts(const SerialNumberSettings& settings);
QStringList CalibrationFieldLabels();
QStringList CalibrationFieldTexts(const CalibrationSettings& settings);

// What the user typed, checked against the chip's memory sizes (flashSize, eepromSize). The
// settings, or a sentence saying which field is wrong.
struct SerialNumberForm {
    std::optional<SerialNumberSettings> settings;
    QString problem;
};
SerialNumberForm SerialNumberFromFields(const QStringList& texts, qint64 flashSize,
                                        qint64 eepromSize);
struct CalibrationForm {
    std::optional<CalibrationSettings> settings;
    QString problem;
};
CalibrationForm CalibrationFromFields(const QStringList& texts, qint64 flashSize,
                                      qint64 eepromSize);

// "FLASH" or "EEPROM", as files keep it.
QString MemoryKeyword(Memory memory);
std::optional<Memory> MemoryFromKeyword(const QString& text);
// A whole number typed in decimal or with "0x" in hexadecimal; nothing for anything else.
std::optional<quint64> NumberFromText(const QString& text);

}  // namespace avrpilot
