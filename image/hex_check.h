#pragma once

#include <QString>
#include <QtGlobal>
#include <string_view>

#include "shell/app_state.h"

namespace avrpilot {

// Checks the Intel HEX file at path against a memory of limit bytes and overwrites used,
// checksum, faultLine and fault of stats with what it found (stats.result is the caller's to
// keep). used is the highest end of any data record, each record's address taken together with
// the extended segment (02) or linear (04) address record before it; checksum adds up every data
// byte. Only TooLarge clears both; the other failures keep what was gathered before the failing
// line. A line whose record sum passes but which is no record avrdude reads as the check does
// (RecordFaultOf) gives BadRecord with its line number: avrdude would skip it, or place data
// elsewhere, and still report success. Lines after the first end record are never read. The file
// is read line by line through a fixed buffer, so memory does not grow with the file.
HexCheckResult CheckHexFile(const QString& path, qint32 limit, ImageStats& stats);

// One record line (its bytes, without the line end) as the check reads it. Every field is read
// as RadixToNumber reads it in base 16, in exact integer arithmetic.
struct RecordReading {
    qint64 byteCount = 0;  // positions 2-3
    qint64 address = 0;    // positions 4-7
    qint64 type = 0;       // positions 8-9
    qint64 recordSum = 0;  // byte count, address bytes, type, data bytes and checksum byte
    qint64 dataSum = 0;    // the data bytes alone
    qint64 addressBase = 0;  // for a well-formed 02 or 04 record: where following data lies
    bool sumPasses = false;  // hex text of recordSum ends in "00": a positive multiple of 256
};
RecordReading ReadRecord(std::string_view line);

// What keeps a line whose record sum passes from being a record: no colon at its start, a
// character of its fields (byte count to checksum byte, as far as the line goes) that is no
// hexadecimal digit, a record type beyond 05, or an extended address record of other length
// than 2. Characters after the checksum byte are not looked at.
RecordFault RecordFaultOf(std::string_view line, const RecordReading& record);

// RadixToNumber(text, 16) over bytes, each byte one character, for texts of up to four bytes
// (the longest record field), where integer arithmetic is exact.
qint64 HexFieldValue(std::string_view text);

// The message line shown for a failed check; empty for Acceptable. A BadRecord message names
// the line and fault that stats holds.
QString HexCheckMessage(HexCheckResult result, const ImageStats& stats = {});

// "0x" and the last four hex digits of checksum, or all of them when there are fewer.
QString ChecksumText(quint64 checksum);

// The fill bar position: used x 100 / total truncated toward zero, 0 when total is 0, and
// held inside the bar's range 0..100.
int FillBarPosition(qint64 used, qint64 total);

}  // namespace avrpilot
