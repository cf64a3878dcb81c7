#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "session/memory_image.h"

namespace avrpilot {

enum class HexRecordLength { Bytes16 = 16, Bytes32 = 32 };

struct HexWriteOptions {
    HexRecordLength recordLength = HexRecordLength::Bytes16;
    // True: every byte of the range, unset ones as 0xFF; false: the set bytes alone.
    bool allBytes = false;
    // The whole memory when not given.
    std::optional<ByteRange> range;
};

// The image as Intel HEX text: data records that start at multiples of the record length
// (so none crosses a 64 KiB boundary), an extended linear address record (04) before the
// first record of every 64 KiB window above the first, CR LF line ends and the end record.
// A range that is not inside the memory gives the end record alone.
QByteArray IntelHexText(const MemoryImage& image, const HexWriteOptions& options = {});

// Writes IntelHexText to path in one step: the old file stays whole if the write fails.
// Empty on success, otherwise what went wrong.
QString SaveIntelHexFile(const QString& path, const MemoryImage& image,
                         const HexWriteOptions& options = {});

}  // namespace avrpilot
