/*
 * Translates the caption of Memory::Flash only; any other value gives the fixed text EEPROM.
 */
#include "app/memory_caption.h"

#include <QCoreApplication>

namespace avrpilot {

QString MemoryCaption(Memory memory) {
    return memory == Memory::Flash ? QCoreApplication::translate("MemoryCaption", "FALSH")
                                   : QStringLiteral("EEPROM");
}

}  // namespace avrpilot
