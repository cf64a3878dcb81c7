#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

namespace avrpilot {

// The control of the window with the given objectName. Control names are fixed by the window
// layouts, so a missing one is a programming error: it aborts with the name.
template <typename T>
T* FindControl(const QWidget& window, const QString& name) {
    T* control = window.findChild<T*>(name);
    if (!control) qFatal("missing control %s", name.toUtf8().constData());
    return control;
}

}  // namespace avrpilot
