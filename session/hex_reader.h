#pragma once

#include <QByteArrayView>
#include <QString>

#include "session/memory_image.h"

namespace avrpilot {

// What makes an Intel HEX file unfit to become a memory image, the first fault found.
enum class HexReadError {
    None,
    CannotOpen,
    EmptyLine,    // an empty line before the end record
    NoColon,      // a record that does not start with ':'
    BadDigit,     // a character that is no hexadecimal digit
    LengthWrong,  // an odd number of digits, or a length that is not its byte count's
    ChecksumWrong,
    UnknownType,      // a record type other than 00 to 05
    BadRecord,        // an end, address or start record of the wrong length
    CrossesBoundary,  // a data record running past the end of its 64 KiB window
    BeyondMemory,     // data beyond the chip's memory
    Overlap,          // data on a byte an earlier record already set
    AfterEnd,         // a record after the end record
    NoEndRecord,
};

// The image a file makes, or the first fault and the line it is on (counted from 1; for a
// missing end record, the line after the last one).
struct HexReadResult {
    MemoryImage image;
    HexReadError error = HexReadError::None;
    qint64 line = 0;

    bool ok() const { return error == HexReadError::None; }
    // "第 N 行：" and what is wrong there; empty when ok.
    QString message() const;
};

// A strict reading of Intel HEX into a memory of memorySize bytes: every record must be
// well formed, every data byte inside the memory and set once. Data (00), end (01), extended
// segment (02) and linear (04) address records count; start address records (03, 05) are
// accepted and left out. Line ends are LF or CR LF; spaces and tabs may trail a record and
// empty lines may follow the end record. The image it makes is not modified.
HexReadResult ReadIntelHex(QByteArrayView text, qint64 memorySize);
// The same, line by line from a file, so memory does not grow with the file's length.
HexReadResult ReadIntelHexFile(const QString& path, qint64 memorySize);

}  // namespace avrpilot
