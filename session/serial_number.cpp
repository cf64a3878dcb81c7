/*
 * Checks the settings for a board's serial number, turns the number into bytes and writes them
 * into a memory image. PatchSerialNumber runs the check first, so a refused setting leaves the
 * image untouched. AfterSerialNumberUsed only returns advanced settings; storing them is the
 * caller's job.
 */
#include "session/serial_number.h"

#include <QCoreApplication>

#include <algorithm>

namespace avrpilot {

namespace {

// The shift is done in 64 bits so that size 4 works: 1 << 32, less 1, is 0xFFFFFFFF. Size 2 gives
// 65535.
quint64 Largest(int size) { return (quint64(1) << (8 * size)) - 1; }

}  // namespace

QString SerialNumberProblem(const SerialNumberSettings& s, qint64 memorySize) {
    if (s.size < 1 || s.size > 4)
        return QCoreApplication::translate("SerialNumber", "序列号的长度须为 1 到 4 个字节。");
    // A number may end on the last byte: address 510 with size 2 fits 512 bytes, address 511 does
    // not.
    if (s.address < 0 || s.address + s.size > memorySize)
        return QCoreApplication::translate("SerialNumber",
                                           "序列号的地址 %1 加长度 %2 超出了存储器（%3 字节）。")
            .arg(s.address)
            .arg(s.size)
            .arg(memorySize);
    if (s.next > Largest(s.size) || s.start > Largest(s.size))
        return QCoreApplication::translate("SerialNumber", "序列号 %1 放不进 %2 个字节。")
            .arg(s.next)
            .arg(s.size);
    if (s.step == 0) return QCoreApplication::translate("SerialNumber", "序列号的步长不能为 0。");
    return {};
}

// Bytes come out lowest first and are reversed for big-endian: 0x1234 in 2 bytes is 34 12, or 12
// 34.
QByteArray SerialNumberBytes(quint32 value, int size, bool bigEndian) {
    QByteArray bytes;
    for (int i = 0; i < size; ++i) bytes.append(char((value >> (8 * i)) & 0xFF));
    if (bigEndian) std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

bool PatchSerialNumber(MemoryImage& image, const SerialNumberSettings& settings) {
    if (!SerialNumberProblem(settings, image.memorySize()).isEmpty()) return false;
    const QByteArray bytes = SerialNumberBytes(settings.next, settings.size, settings.bigEndian);
    for (int i = 0; i < bytes.size(); ++i) image.setByte(settings.address + i, quint8(bytes[i]));
    return true;
}

std::optional<SerialNumberSettings> AfterSerialNumberUsed(const SerialNumberSettings& settings) {
    // Added in 64 bits, so a sum past 32 bits is seen instead of wrapping to a small number. With
    // size 1, 255 plus 1 gives 256, above 255, and nothing is returned.
    const quint64 next = quint64(settings.next) + settings.step;
    if (next > Largest(std::clamp(settings.size, 1, 4))) return std::nullopt;
    SerialNumberSettings after = settings;
    after.next = quint32(next);
    return after;
}

}  // namespace avrpilot
