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
    BadRecord = 5,  // a line that is no Intel HEX record avrdude would take as the check does
};

// What is wrong with the line a BadRecord result names.
enum class RecordFault : int {
    None,
    NoColon,        // the first character is not ':'
    NotHexDigit,    // a character of the record's fields is no hexadecimal digit
    UnknownType,    // the record type is none of 00 to 05
    AddressLength,  // an extended address record (02, 04) whose byte count is not 2
};

// What the last check of one image slot found.
struct ImageStats {
    qint32 used = 0;       // highest end of any data record
    quint64 checksum = 0;  // sum of all data bytes; shown by its last four hex digits
    HexCheckResult result = HexCheckResult::Acceptable;
    qint64 faultLine = 0;  // for BadRecord: the line, counted from 1
    RecordFault fault = RecordFault::None;
};

}  // namespace avrpilot
