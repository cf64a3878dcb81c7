/*
 * Checks how the interface language is chosen: a valid choice stored in program.ini comes first,
 * and without one the desktop's locale decides. The first test covers the locale alone, the second
 * the stored value together with the locale.
 */
#include "shell/ui_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "settings/settings_file.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

TEST(UiLanguage, TheDesktopsLocaleChoosesChineseOnlyForChineseAndForNoLanguage) {
    const struct {
        const char* locale;
        UiLanguage expected;
    } cases[] = {
        {"zh_CN", UiLanguage::Chinese}, {"zh_TW", UiLanguage::Chinese},
        {"C", UiLanguage::Chinese},     {"en_US", UiLanguage::English},
        {"en_GB", UiLanguage::English}, {"de_DE", UiLanguage::English},
    };
    // Chinese is also the answer for the C locale, which names no language; a language that is
    // neither, such as German, gets English.
    for (const auto& c : cases) {
        EXPECT_EQ(UiLanguageForLocale(QLocale(QString::fromLatin1(c.locale))), c.expected)
            << c.locale;
    }
}

// Stored values are matched exactly, so EN and 中文 count as no choice and the en_US desktop
// decides. Only the zh_CN row differs from what the desktop alone would give.
TEST(UiLanguage, AStoredChoiceWinsOverTheLocaleAndAnythingElseIsNoChoice) {
    const struct {
        const char* stored;  // nullptr: no line in program.ini
        UiLanguage onEnglishDesktop;
    } cases[] = {
        {nullptr, UiLanguage::English}, {"zh_CN", UiLanguage::Chinese},
        {"en", UiLanguage::English},    {"", UiLanguage::English},
        {"EN", UiLanguage::English},    {"中文", UiLanguage::English},
    };
    for (const auto& c : cases) {
        test::RunFolder folder;
        if (c.stored) folder.writeSettings(QStringLiteral("[界面]\n语言=%1\n").arg(QString::fromUtf8(c.stored)));
        const SettingsFile settings(folder.path());
        EXPECT_EQ(ChosenUiLanguage(settings, QLocale(QStringLiteral("en_US"))), c.onEnglishDesktop)
            << (c.stored ? c.stored : "(none)");
        // A stored value that is understood must be written back as the same string.
        if (c.stored && UiLanguageFromSetting(QString::fromUtf8(c.stored))) {
            EXPECT_EQ(UiLanguageSetting(*UiLanguageFromSetting(QString::fromUtf8(c.stored))),
                      QString::fromUtf8(c.stored));
        }
    }
    // With nothing stored the answer follows the desktop, which shows that the English above is
    // not a fixed default.
    test::RunFolder chineseDesktop;
    EXPECT_EQ(ChosenUiLanguage(SettingsFile(chineseDesktop.path()), QLocale(QStringLiteral("zh_CN"))),
              UiLanguage::Chinese);
}

}  // namespace
}  // namespace avrpilot
