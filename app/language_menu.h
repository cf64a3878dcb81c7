#pragma once

#include <QObject>
#include <optional>

#include "shell/ui_language.h"

class QAction;
class QMainWindow;

namespace avrpilot {

class RuntimeServices;
class SettingsFile;

// 界面语言 in the 帮助 menu: follow the desktop, Chinese or English. The choice is kept in
// program.ini and takes effect at the next start, when every window is built in it.
class LanguageMenu : public QObject {
    Q_OBJECT
public:
    LanguageMenu(QMainWindow& window, SettingsFile& settings, RuntimeServices& services);

    // What a pick of the menu does: keep the choice (nothing: follow the desktop) and say when
    // it takes effect.
    void ChooseLanguage(std::optional<UiLanguage> language);

private:
    void ShowChoice();

    SettingsFile& settings_;
    RuntimeServices& services_;
    QAction* followDesktop_ = nullptr;
    QAction* chinese_ = nullptr;
    QAction* english_ = nullptr;
};

}  // namespace avrpilot
