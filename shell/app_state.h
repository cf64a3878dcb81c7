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

}  // namespace avrpilot
