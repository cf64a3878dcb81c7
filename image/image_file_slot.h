#pragma once

#include <QString>

#include "app/app_context.h"

class QComboBox;
class QWidget;

namespace avrpilot {

// One of the two image slots of the main window: the path history, the working copy in the
// run folder and the statistics of its last check.
class ImageFileSlot {
public:
    // What tells the FLASH slot from the EEPROM slot.
    struct Config {
        QString pathBox;       // objectName of the path history box
        QString historyKey;    // "FALSH文件路径" + digit
    };
    static Config Flash();
    static Config Eeprom();

    ImageFileSlot(Config config, QWidget& window, AppContext& context);

    // Fills the path box from program.ini, key 0 on top, empty entries included, and selects
    // entry 0 without loading anything.
    void RestoreFileHistory();

    // Appends the reload log line, then loads the current path again (the reload button, and
    // the auto-program sequence when 重载文件选择框 is ticked).
    void ReloadFile();

    // Writes the slot's statistics and the chip memory size into its four display controls.
    void ShowStats();

private:
    Config config_;
    AppContext& context_;
    QComboBox* pathBox_;
};

}  // namespace avrpilot
