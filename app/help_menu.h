#pragma once

#include <QObject>
#include <memory>

#include "app/about_presenter.h"

class QMainWindow;

namespace avrpilot {

class HelpPresenter;

// The 帮助 menu of the main window: 帮助文档 (and F1) opens the guide, 关于软件 the about box.
class HelpMenu : public QObject {
    Q_OBJECT
public:
    HelpMenu(QMainWindow& window, AboutSources sources);
    ~HelpMenu() override;

    HelpPresenter& help() { return *help_; }
    AboutPresenter& about() { return *about_; }

private:
    std::unique_ptr<HelpPresenter> help_;
    std::unique_ptr<AboutPresenter> about_;
};

}  // namespace avrpilot
