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

private:
    Config config_;
    AppContext& context_;
    QComboBox* pathBox_;
};

}  // namespace avrpilot
