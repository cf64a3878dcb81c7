#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

namespace avrpilot::test {

// The window's control with that objectName; a missing one fails the test with its name.
template <typename T>
T* control(const QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found) ADD_FAILURE() << "no control named " << name.toStdString();
    return found;
}

}  // namespace avrpilot::test
