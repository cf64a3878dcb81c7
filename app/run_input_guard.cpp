/*
 * Holds back user input for the whole application between Engage and Release, except in one
 * window. It filters events at qApp, where returning true stops an event before its receiver sees
 * it.
 */
#include "app/run_input_guard.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace avrpilot {

namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        // Covers the window frame's close button; a close() called by the program is not
        // spontaneous and passes.
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

}  // namespace

void RunInputGuard::Engage() {
    // Repeated calls change nothing, so Engage and Release need not be paired exactly.
    if (engaged_) return;
    qApp->installEventFilter(this);
    engaged_ = true;
}

void RunInputGuard::Release() {
    if (!engaged_) return;
    qApp->removeEventFilter(this);
    engaged_ = false;
}

bool RunInputGuard::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    // Qt makes shortcut events itself, so the spontaneous test below would let them through; the
    // focus window decides instead.
    if (type == QEvent::Shortcut || type == QEvent::ShortcutOverride)
        return QGuiApplication::focusWindow() != allowed_.windowHandle();
    // Only what comes from the window system is held back; the program's own events pass.
    if (!event->spontaneous() || !IsUserInput(type)) return false;
    if (auto* window = qobject_cast<QWindow*>(receiver)) return window != allowed_.windowHandle();
    // window() gives the top-level widget, so children of the allowed window keep their input.
    if (auto* widget = qobject_cast<QWidget*>(receiver)) return widget->window() != &allowed_;
    return false;
}

}  // namespace avrpilot
