#include "app/help_presenter.h"

#include <QApplication>
#include <QCursor>
#include <QShortcut>

#include "app/help_topics.h"
#include "app/help_window.h"

namespace avrpilot {

HelpPresenter::HelpPresenter(QWidget& owner) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &owner);
    key->setContext(Qt::ApplicationShortcut);
    connect(key, &QShortcut::activated, this, [this] {
        ShowHelpFor(HelpTarget(QApplication::widgetAt(QCursor::pos()), QApplication::focusWidget(),
                               QApplication::activeWindow()));
    });
}

HelpPresenter::~HelpPresenter() = default;

void HelpPresenter::ShowGuide(const QString& anchor) {
    if (!window_) window_ = std::make_unique<HelpWindow>();
    window_->show();
    window_->ShowSection(anchor);
    window_->raise();
    window_->activateWindow();
}

void HelpPresenter::ShowHelpFor(const QWidget* target) { ShowGuide(HelpAnchorFor(target)); }

}  // namespace avrpilot
