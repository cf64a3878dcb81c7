#pragma once

#include <QKeySequence>
#include <vector>

class QWidget;

namespace avrpilot {

// A key that clicks one of the main window's buttons.
struct OperationShortcut {
    const char* button;  // objectName
    QKeySequence key;
};

// The keys of the main window's operations: the function keys for the chip operations, FLASH
// plain and EEPROM with Shift; chords for erase and reset, which are not to be hit by chance.
const std::vector<OperationShortcut>& OperationShortcuts();

// Gives each button its key, and names the key in its tool tip. A key clicks its button as the
// mouse does, so a locked button takes no key either.
void AssignOperationShortcuts(QWidget& window);

}  // namespace avrpilot
