#pragma once

#include <QByteArray>
#include <initializer_list>
#include <utility>
#include <vector>

#include "session/memory_image.h"

namespace avrpilot::test {

// Runs of bytes at their addresses.
using Runs = std::vector<std::pair<qint64, QByteArray>>;

// An image of size bytes with runs set, not modified, as a freshly loaded file.
inline MemoryImage ImageWith(qint64 size, const Runs& runs) {
    MemoryImage image(size);
    for (const auto& [address, bytes] : runs) {
        for (qsizetype i = 0; i < bytes.size(); ++i) image.setByte(address + i, quint8(bytes[i]));
    }
    image.setModified(false);
    return image;
}

inline QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int value : values) bytes.append(char(value));
    return bytes;
}

}  // namespace avrpilot::test
