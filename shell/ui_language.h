#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>
#include <vector>

class QCoreApplication;
class QLocale;

namespace avrpilot {

// The language of the program's texts. Chinese is the source of every text; English comes from
// the bundled translations.
enum class UiLanguage { Chinese, English };

// The language a desktop's locale asks for: Chinese for Chinese and for the bare C locale (a
// desktop that names no language), English for every other language.
UiLanguage UiLanguageForLocale(const QLocale& locale);

// The user's choice as program.ini keeps it (section 界面, key 语言): "zh_CN" or "en"; anything
// else, an empty text included, is no choice, and the locale decides.
inline const char* const kUiLanguageSection = "界面";
inline const char* const kUiLanguageKey = "语言";
std::optional<UiLanguage> UiLanguageFromSetting(const QString& text);
QString UiLanguageSetting(UiLanguage language);

class SettingsFile;
// The language to start in: the user's stored choice, otherwise the locale's.
UiLanguage ChosenUiLanguage(const SettingsFile& settings, const QLocale& locale);

// The names of the bundled translations of the program's own texts (resource paths), for
// English: one per part of the program.
QStringList ProgramTranslationFiles();

// Installs the translations of a language for as long as it lives: for English the program's
// bundled ones (Qt's own texts are English already), for Chinese Qt's own Chinese texts (the
// program's are Chinese already).
class UiTranslation {
public:
    UiTranslation(QCoreApplication& app, UiLanguage language);
    ~UiTranslation();
    UiTranslation(const UiTranslation&) = delete;
    UiTranslation& operator=(const UiTranslation&) = delete;

    UiLanguage language() const { return language_; }
    // The language of the translation installed last and still living; Chinese with none.
    static UiLanguage Installed();
    // True when every translation the language needs was found and installed.
    bool complete() const { return complete_; }

private:
    UiLanguage language_;
    const UiTranslation* previous_;
    bool complete_ = true;
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

}  // namespace avrpilot
