#pragma once

#include <QString>
#include <QtGlobal>

namespace avrpilot {

// Outcome of the Intel HEX check of one image slot.
enum class HexCheckResult : int {
    Acceptable = 0,
    CannotOpen = 1,
    RecordChecksumWrong = 2,
    NoEndRecord = 3,
    TooLarge = 4,
};

// What the last check of one image slot found.
struct ImageStats {
    qint32 used = 0;       // highest end of any data record
    quint64 checksum = 0;  // sum of all data bytes; shown by its last four hex digits
    HexCheckResult result = HexCheckResult::Acceptable;
};

// Process-wide values shared by the subsystems; all on the GUI thread.
struct AppState {
    QString runFolder;       // no trailing separator; the catalogue and avrdude
    QString dataFolder;      // program.ini, the working copies, the run record
    QString chipCode;        // avrdude's -p argument
    QString chipId;          // signature text shown to the user
    qint32 flashSize = 0;    // bytes
    qint32 eepromSize = 0;   // bytes
    QString programmerName;  // avrdude's -c argument
    QString portName;        // avrdude's -P argument
    QString speedOption;     // the option the speed list feeds ("-B", "-b"); empty: none
    QString speedText;       // text of the speed list, the option's value
    ImageStats flashStats;
    ImageStats eepromStats;
};

}  // namespace avrpilot
