/*
 * Chooses the language of the program's texts and keeps the matching Qt translators installed. A
 * stored setting wins over the locale, and the resulting language is handed to a UiTranslation,
 * which loads the translators when built and removes them when destroyed. Living translations form
 * a chain through one global pointer, so they must be destroyed in the reverse order of their
 * creation.
 */
#include "shell/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

#include "settings/settings_file.h"

namespace avrpilot {

namespace {

const QString kTranslationFolder = QStringLiteral(":/translations");
// The newest living translation, not owned; null when there is none.
const UiTranslation* g_installed = nullptr;

bool Install(std::vector<std::unique_ptr<QTranslator>>& translators, const QString& name,
             const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    // Qt does not take ownership of an installed translator, so the list must keep it alive.
    translators.push_back(std::move(translator));
    return true;
}

}  // namespace

UiLanguage UiLanguageForLocale(const QLocale& locale) {
    const QLocale::Language language = locale.language();
    return language == QLocale::Chinese || language == QLocale::C ? UiLanguage::Chinese
                                                                  : UiLanguage::English;
}

std::optional<UiLanguage> UiLanguageFromSetting(const QString& text) {
    // The match is exact: "zh" or "EN" counts as no choice.
    if (text == QLatin1String("zh_CN")) return UiLanguage::Chinese;
    if (text == QLatin1String("en")) return UiLanguage::English;
    return std::nullopt;
}

// Writes the same spellings that UiLanguageFromSetting accepts, so a saved choice reads back
// unchanged.
QString UiLanguageSetting(UiLanguage language) {
    return language == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("zh_CN");
}

UiLanguage ChosenUiLanguage(const SettingsFile& settings, const QLocale& locale) {
    const std::optional<UiLanguage> chosen = UiLanguageFromSetting(settings.ReadSetting(
        QString::fromUtf8(kUiLanguageSection), QString::fromUtf8(kUiLanguageKey)));
    return chosen ? *chosen : UiLanguageForLocale(locale);
}

QStringList ProgramTranslationFiles() {
    QStringList files;
    for (const QString& name :
         QDir(kTranslationFolder).entryList({QStringLiteral("avrpilot_en_*.qm")}, QDir::Files,
                                            QDir::Name)) {
        files << kTranslationFolder + QLatin1Char('/') + name;
    }
    return files;
}

UiLanguage UiTranslation::Installed() {
    return g_installed ? g_installed->language_ : UiLanguage::Chinese;
}

UiTranslation::UiTranslation(QCoreApplication& app, UiLanguage language)
    : language_(language), previous_(g_installed) {
    Q_UNUSED(app);  // installed translators act on the one application object
    // Set before any translator goes in: installing one sends a language change event, and a
    // handler that asks Installed() must get the new language.
    g_installed = this;
    if (language == UiLanguage::Chinese) {
        complete_ = Install(translators_, QStringLiteral("qtbase_zh_CN"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return;
    }
    const QStringList files = ProgramTranslationFiles();
    // Finding no files at all counts as incomplete. One file that fails does not stop the others
    // from being installed.
    complete_ = !files.isEmpty();
    for (const QString& file : files) {
        // The names are already full resource paths, hence the empty folder.
        if (!Install(translators_, file, {})) complete_ = false;
    }
}

UiTranslation::~UiTranslation() {
    g_installed = previous_;
    // The translators are still alive here, as members are destroyed only after this body has run.
    for (const auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
}

}  // namespace avrpilot
