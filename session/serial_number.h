#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "session/memory_image.h"
#include "session/memory_kind.h"

namespace avrpilot {

// Where and how each board's serial number goes into its image.
struct SerialNumberSettings {
    Memory memory = Memory::Eeprom;
    qint64 address = 0;
    int size = 2;            // bytes, 1 to 4
    bool bigEndian = false;  // most significant byte first
    quint32 start = 1;
    quint32 step = 1;
    quint32 next = 1;  // the number the next board gets
    friend bool operator==(const SerialNumberSettings&, const SerialNumberSettings&) = default;
};

// Empty when the settings can be used on a memory of memorySize bytes; otherwise what is wrong.
QString SerialNumberProblem(const SerialNumberSettings& settings, qint64 memorySize);

// The number's bytes in the order they go into memory.
QByteArray SerialNumberBytes(quint32 value, int size, bool bigEndian);

// Puts settings.next into the image at its address; false, with the image unchanged, when it
// does not fit there.
bool PatchSerialNumber(MemoryImage& image, const SerialNumberSettings& settings);

// The settings after a board got its number: next moves on by step. Nothing when the next
// number would no longer fit the size.
std::optional<SerialNumberSettings> AfterSerialNumberUsed(const SerialNumberSettings& settings);

}  // namespace avrpilot
