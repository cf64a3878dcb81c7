/*
 * Keeps one table that pairs button objectNames with keys and applies it to the buttons of a
 * window. The names must match the objectNames the window's layout gives, since they are the only
 * link between a key and its button.
 */
#include "app/main_window_shortcuts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>

#include "shell/find_control.h"

namespace avrpilot {

const std::vector<OperationShortcut>& OperationShortcuts() {
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const std::vector<OperationShortcut> shortcuts = {
        {"自动编程按钮", QKeySequence(Qt::Key_F5)},
        {"写FALSH按钮", QKeySequence(Qt::Key_F6)},
        {"写EEPROM按钮", QKeySequence(Qt::SHIFT | Qt::Key_F6)},
        {"读FALSH按钮", QKeySequence(Qt::Key_F7)},
        {"读EEPROM按钮", QKeySequence(Qt::SHIFT | Qt::Key_F7)},
        {"校验FALSH按钮", QKeySequence(Qt::Key_F8)},
        {"校验EEPROM按钮", QKeySequence(Qt::SHIFT | Qt::Key_F8)},
        {"校验按钮", QKeySequence(Qt::Key_F9)},
        {"读取按钮", QKeySequence(Qt::Key_F4)},
        {"载入FALSH按钮", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"载入EEPROM按钮", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)},
        {"擦除按钮", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
        {"复位MCU按钮", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
    };
    return shortcuts;
}

void AssignOperationShortcuts(QWidget& window) {
    for (const OperationShortcut& shortcut : OperationShortcuts()) {
        auto* button = FindControl<QAbstractButton>(window, QString::fromUtf8(shortcut.button));
        // QAbstractButton::setText replaces or clears the shortcut, so captions must be set before
        // this runs.
        button->setShortcut(shortcut.key);
        // A caption X with F5 gives X（F5）; a later caption change leaves this text as it is.
        button->setToolTip(
            QCoreApplication::translate("OperationShortcuts", "%1（%2）")
                .arg(button->text(), shortcut.key.toString(QKeySequence::NativeText)));
    }
}

}  // namespace avrpilot
