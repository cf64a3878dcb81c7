/*
 * Ties two entries of the main window's help menu to the presenters that this object owns, which
 * then do the work.
 */
#include "app/help_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include "app/help_presenter.h"
#include "shell/find_control.h"

namespace avrpilot {

namespace {

QAction* MenuEntry(QMainWindow& window, const char* menu, const char* entry) {
    for (QAction* action : FindControl<QMenu>(window, QString::fromUtf8(menu))->actions()) {
        if (action->objectName() == QString::fromUtf8(entry)) return action;
    }
    // A missing entry ends the program at startup; the return below only satisfies the signature.
    qFatal("missing menu entry %s", entry);
    return nullptr;
}

}  // namespace

HelpMenu::HelpMenu(QMainWindow& window, AboutSources sources)
    : help_(std::make_unique<HelpPresenter>(window)),
      about_(std::make_unique<AboutPresenter>(window, std::move(sources))) {
    connect(MenuEntry(window, "帮助(&H)", "帮助文档"), &QAction::triggered, this,
            [this] { help_->ShowGuide(); });
    connect(MenuEntry(window, "帮助(&H)", "关于软件"), &QAction::triggered, this,
            [this] { about_->Show(); });
}

// Defined here because the unique_ptr needs the full HelpPresenter, which the header only
// declares.
HelpMenu::~HelpMenu() = default;

}  // namespace avrpilot
