#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace avrpilot {

// A run of addresses: first and the count of bytes from it.
struct ByteRange {
    qint64 first = 0;
    qint64 count = 0;

    qint64 end() const { return first + count; }
    bool isEmpty() const { return count <= 0; }
    friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

// The bytes of one chip memory (FLASH or EEPROM) as a file or a chip read set them. Every
// address of the memory has a value and a set flag: an unset byte reads 0xFF, as an erased chip
// does, yet is no part of the image (it is not saved as set, not counted, never found). Any
// change to a value or a set flag marks the image modified; saving or loading clears the mark
// through setModified(false).
class MemoryImage {
public:
    MemoryImage() = default;
    // A memory of memorySize bytes, all unset (a negative size counts as 0).
    explicit MemoryImage(qint64 memorySize);

    qint64 memorySize() const { return bytes_.size(); }
    bool contains(ByteRange range) const;

    // 0xFF outside the memory and for every unset byte.
    quint8 byteAt(qint64 address) const;
    bool isSet(qint64 address) const;
    // Sets the byte; false (and nothing changes) outside the memory.
    bool setByte(qint64 address, quint8 value);

    // The highest end of any set byte: 0 when none is set.
    qint64 usedSize() const;
    // The sum of all set bytes, as the HEX check adds up the data bytes of a file.
    quint64 checksum() const;
    qint64 setCount() const;

    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    // The first address at or after from where pattern lies on set bytes only; the search
    // wraps to address 0 and ends just before from. -1 when there is none or pattern is empty.
    // A from outside the memory starts at 0.
    qint64 find(QByteArrayView pattern, qint64 from = 0) const;

    // Replacing never moves a byte: the replacement must be as long as the pattern and not
    // empty, otherwise these change nothing (see ReplacementProblem for the message).
    // replaceAt replaces only when pattern still lies on set bytes at address.
    bool replaceAt(qint64 address, QByteArrayView pattern, QByteArrayView replacement);
    // find from from, then replaceAt there: the address replaced, or -1.
    qint64 replaceNext(QByteArrayView pattern, QByteArrayView replacement, qint64 from = 0);
    // Every match from address 0 up, none overlapping one replaced before it: how many.
    qint64 replaceAll(QByteArrayView pattern, QByteArrayView replacement);

    // Sets every byte of range to value; false (and nothing changes) when range is not
    // inside the memory. An empty range inside it changes nothing and succeeds.
    bool fill(ByteRange range, quint8 value);
    // Every byte unset and 0xFF.
    void clear();
    // Grows or shrinks the used range to newUsed: growing sets the bytes from the old used
    // size up to newUsed to 0xFF, shrinking unsets every byte from newUsed on. False (and
    // nothing changes) when newUsed lies outside 0..memorySize.
    bool resizeUsed(qint64 newUsed);
    // A new memory size for a new chip: bytes added are unset. False (and nothing changes)
    // when a set byte lies beyond the new size, so no data is dropped unseen.
    bool setMemorySize(qint64 memorySize);

    // One byte per address: the values, and 1 for a set byte, 0 for an unset one.
    const QByteArray& bytes() const { return bytes_; }
    const QByteArray& setMask() const { return mask_; }

    // Equal values and set flags; the modified mark is no part of what an image holds.
    friend bool operator==(const MemoryImage& a, const MemoryImage& b) {
        return a.bytes_ == b.bytes_ && a.mask_ == b.mask_;
    }

private:
    qint64 findIn(QByteArrayView pattern, qint64 firstStart, qint64 lastStart) const;
    bool setRun(ByteRange range, quint8 value);
    bool unsetFrom(qint64 address);

    QByteArray bytes_;
    QByteArray mask_;
    bool modified_ = false;
};

}  // namespace avrpilot
