/*
 * Adds a submenu to the help menu with three exclusive language choices and keeps the pick in the
 * settings. A pick runs through ChooseLanguage, which writes the setting, lets ShowChoice read it
 * back to place the check mark, and then tells the user when it applies. The window's menus must
 * already be built, since the help menu is looked up by name.
 */
#include "app/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>

#include "settings/settings_file.h"
#include "shell/find_control.h"
#include "shell/runtime_services.h"

namespace avrpilot {

namespace {

QAction* AddChoice(QMenu& menu, QActionGroup& group, const QString& text, const char* name) {
    QAction* action = menu.addAction(text);
    action->setObjectName(QString::fromUtf8(name));
    action->setCheckable(true);
    group.addAction(action);
    return action;
}

}  // namespace

LanguageMenu::LanguageMenu(QMainWindow& window, SettingsFile& settings, RuntimeServices& services)
    : settings_(settings), services_(services) {
    // The lookup goes by object name, which is the untranslated caption, so it works in either
    // language.
    QMenu* help = FindControl<QMenu>(window, "帮助(&H)");
    help->addSeparator();
    QMenu* menu = help->addMenu(tr("界面语言(&L)"));
    menu->setObjectName(QStringLiteral("界面语言菜单"));
    auto* group = new QActionGroup(menu);
    followDesktop_ = AddChoice(*menu, *group, tr("跟随系统"), "界面语言跟随系统");
    // Each language is named in itself, so a user who cannot read the other one finds it.
    chinese_ = AddChoice(*menu, *group, QStringLiteral("中文"), "界面语言中文");
    english_ = AddChoice(*menu, *group, QStringLiteral("English"), "界面语言English");
    ShowChoice();
    connect(followDesktop_, &QAction::triggered, this, [this] { ChooseLanguage(std::nullopt); });
    connect(chinese_, &QAction::triggered, this, [this] { ChooseLanguage(UiLanguage::Chinese); });
    connect(english_, &QAction::triggered, this, [this] { ChooseLanguage(UiLanguage::English); });
}

void LanguageMenu::ChooseLanguage(std::optional<UiLanguage> language) {
    settings_.WriteSetting(QString::fromUtf8(kUiLanguageSection), QString::fromUtf8(kUiLanguageKey),
                           language ? UiLanguageSetting(*language) : QString());
    // The mark is set from the stored value, not from the click, so it shows what the settings
    // hold.
    ShowChoice();
    services_.messageBox(tr("界面语言将在下次启动本软件时更换。"), kStyleInformationOk,
                         tr("提示信息！"));
}

void LanguageMenu::ShowChoice() {
    const std::optional<UiLanguage> chosen = UiLanguageFromSetting(settings_.ReadSetting(
        QString::fromUtf8(kUiLanguageSection), QString::fromUtf8(kUiLanguageKey)));
    QAction* checked = !chosen                           ? followDesktop_
                       : *chosen == UiLanguage::English ? english_
                                                         : chinese_;
    // The exclusive group clears the other two marks, and setChecked does not emit triggered, so
    // this never leads back into ChooseLanguage.
    checked->setChecked(true);
}

}  // namespace avrpilot
