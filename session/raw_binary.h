#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "session/memory_image.h"

namespace avrpilot {

// A .bin file, whatever the letter case of its name: the bytes of a raw binary image from
// address 0, not Intel HEX.
bool IsRawBinaryPath(const QString& path);

// The image a raw binary makes, or why it makes none.
struct BinaryReadResult {
    MemoryImage image;
    QString error;  // empty when image holds the file

    bool ok() const { return error.isEmpty(); }
};

// Every byte of data, from address 0 on, set in a memory of memorySize bytes; refused when
// data is longer than the memory. The image it makes is not modified.
BinaryReadResult ReadBinary(QByteArrayView data, qint64 memorySize);
BinaryReadResult ReadBinaryFile(const QString& path, qint64 memorySize);

// The bytes of range, unset ones as 0xFF; from address 0 to the used size when no range is
// given. Empty when range is not inside the memory.
QByteArray BinaryBytes(const MemoryImage& image, std::optional<ByteRange> range = {});

// Writes BinaryBytes to path in one step. Empty on success, otherwise what went wrong.
QString SaveBinaryFile(const QString& path, const MemoryImage& image,
                       std::optional<ByteRange> range = {});

}  // namespace avrpilot
