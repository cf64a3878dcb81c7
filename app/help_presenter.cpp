/*
 * Turns F1 or a menu call into the guide window at a section, making that window on first use and
 * keeping it afterwards.
 */
#include "app/help_presenter.h"

#include <QApplication>
#include <QCursor>
#include <QShortcut>

#include "app/help_topics.h"
#include "app/help_window.h"

namespace avrpilot {

HelpPresenter::HelpPresenter(QWidget& owner) {
    key_ = new QShortcut(QKeySequence(Qt::Key_F1), &owner);
    // Application context lets F1 work in windows other than the owner's too.
    key_->setContext(Qt::ApplicationShortcut);
    connect(key_, &QShortcut::activated, this, [this] {
        ShowHelpFor(HelpTarget(QApplication::widgetAt(QCursor::pos()), QApplication::focusWidget(),
                               QApplication::activeWindow()));
    });
}

// The owner may have deleted the shortcut already; the QPointer is then null and the delete does
// nothing.
HelpPresenter::~HelpPresenter() { delete key_.data(); }

void HelpPresenter::ShowGuide(const QString& anchor) {
    if (!window_) window_ = std::make_unique<HelpWindow>();
    window_->show();
    window_->ShowSection(anchor);
    window_->raise();
    window_->activateWindow();
}

void HelpPresenter::ShowHelpFor(const QWidget* target) { ShowGuide(HelpAnchorFor(target)); }

}  // namespace avrpilot
