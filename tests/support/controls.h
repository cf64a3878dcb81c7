#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace avrpilot::test {

// The window's control with that objectName; a missing one fails the test with its name.
template <typename T>
T* control(const QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found) ADD_FAILURE() << "no control named " << name.toStdString();
    return found;
}

// The entries a drop-down list offers, in its order.
inline QStringList Entries(const QComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
    return texts;
}
inline QStringList Entries(const QWidget& window, const char* list) {
    return Entries(*control<QComboBox>(window, QString::fromUtf8(list)));
}

// What a pick from a drop-down list does: the entry becomes current, then activated fires.
inline void Pick(const QWidget& window, const char* list, const QString& entry) {
    QComboBox& box = *control<QComboBox>(window, QString::fromUtf8(list));
    const int position = box.findText(entry);
    ASSERT_GE(position, 0) << list << " offers no " << entry.toStdString();
    box.setCurrentIndex(position);
    emit box.activated(position);
}

inline void Click(const QWidget& window, const char* button) {
    control<QAbstractButton>(window, QString::fromUtf8(button))->click();
}

// Ticks or unticks a box as the user does, by clicking it when it is not as wanted yet.
inline void SetTicked(const QWidget& window, const char* box, bool ticked) {
    QAbstractButton& button = *control<QAbstractButton>(window, QString::fromUtf8(box));
    if (button.isChecked() != ticked) button.click();
}

}  // namespace avrpilot::test
