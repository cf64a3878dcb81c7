/*
 * Builds Intel HEX record lines for the tests: HexRecord formats a record and computes its
 * checksum, and the helpers below it fill in type 0, 2 or 4.
 */
#pragma once

#include <QByteArray>
#include <initializer_list>

namespace avrpilot::test {

// One well-formed Intel HEX record line, checksum included, without its line end.
inline QByteArray HexRecord(int type, int address, std::initializer_list<int> data) {
    QByteArray line = ":";
    int sum = int(data.size()) + (address >> 8) + (address & 0xFF) + type;
    line += QByteArray::number(qulonglong(data.size()), 16).rightJustified(2, '0');
    line += QByteArray::number(address & 0xFFFF, 16).rightJustified(4, '0');
    line += QByteArray::number(type, 16).rightJustified(2, '0');
    // Each value must lie in 0 to 255, since rightJustified pads a number but does not shorten it.
    for (int byte : data) {
        line += QByteArray::number(byte, 16).rightJustified(2, '0');
        sum += byte;
    }
    // The checksum brings the sum of the record's bytes to a multiple of 256: HexData(0, {5}) sums
    // to 1 + 5 = 6 and ends in FA. The outer mask turns 0x100 into 00 when the sum is a multiple
    // already.
    line += QByteArray::number((0x100 - (sum & 0xFF)) & 0xFF, 16).rightJustified(2, '0');
    return line.toUpper();
}

inline QByteArray HexData(int address, std::initializer_list<int> data) {
    return HexRecord(0, address, data);
}
inline QByteArray HexLinear(int upper) { return HexRecord(4, 0, {upper >> 8, upper & 0xFF}); }
inline QByteArray HexSegment(int segment) {
    return HexRecord(2, 0, {segment >> 8, segment & 0xFF});
}
inline const QByteArray kHexEnd = ":00000001FF";

}  // namespace avrpilot::test
