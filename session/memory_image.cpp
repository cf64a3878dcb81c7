/*
 * Keeps a chip memory as two arrays of equal length, one of values and one of set flags, and
 * edits, searches and sums them by address. Searches scan the values first and then test the
 * flags, because an unset byte reads the same as a set 0xFF. Edits of whole ranges go through
 * setRun and unsetFrom, which leave it to their callers to keep the range inside the memory. An
 * edit raises the modified mark only when a value or a flag really changes.
 */
#include "session/memory_image.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace avrpilot {

namespace {

constexpr char kErased = char(0xFF);
constexpr char kSet = 1;
constexpr char kUnset = 0;

using Searcher = std::boyer_moore_horspool_searcher<const char*>;

bool CanReplace(QByteArrayView pattern, QByteArrayView replacement) {
    return !pattern.isEmpty() && pattern.size() == replacement.size();
}

// The first match starting in firstStart..lastStart whose bytes are all set. A match that
// covers an unset byte moves the search on to the next set byte, so long unset runs of 0xFF
// (the value they read) cost one jump, not one try per address.
qint64 FindOnSetBytes(const QByteArray& bytes, const QByteArray& mask, const Searcher& searcher,
                      qint64 length, qint64 firstStart, qint64 lastStart) {
    const char* data = bytes.constData();
    const char* flags = mask.constData();
    // The searched stretch stops where a match starting at lastStart would end, so no hit can
    // start later. With lastStart 10 and length 4 it ends at 14, and the last possible hit covers
    // 10 to 13.
    const char* searchEnd = data + lastStart + length;
    qint64 start = firstStart;
    while (start <= lastStart) {
        const char* hit = searcher(data + start, searchEnd).first;
        if (hit == searchEnd) return -1;
        const qint64 at = hit - data;
        const void* gap = std::memchr(flags + at, kUnset, size_t(length));
        if (!gap) return at;
        const qint64 unsetAt = static_cast<const char*>(gap) - flags;
        // Every start from the hit up to the unset byte would cover that byte, and the starts
        // after it up to the next set byte are unset themselves, so no match is skipped. With
        // length 4, a hit at 100, an unset byte at 102 and the next set byte at 500, the search
        // goes on at 500.
        const void* nextSet = std::memchr(flags + unsetAt, kSet, size_t(mask.size() - unsetAt));
        if (!nextSet) return -1;
        start = static_cast<const char*>(nextSet) - flags;
    }
    return -1;
}

}  // namespace

// mask_ takes its length from bytes_, which works because bytes_ is declared first and so
// initialised first.
MemoryImage::MemoryImage(qint64 memorySize)
    : bytes_(qsizetype(std::max<qint64>(memorySize, 0)), kErased), mask_(bytes_.size(), kUnset) {}

bool MemoryImage::contains(ByteRange range) const {
    // The count is compared with the room left after first, since first + count could overflow. An
    // empty range at memorySize itself still counts as inside.
    return range.first >= 0 && range.count >= 0 && range.first <= memorySize() &&
           range.count <= memorySize() - range.first;
}

quint8 MemoryImage::byteAt(qint64 address) const {
    if (address < 0 || address >= memorySize()) return 0xFF;
    return quint8(bytes_[address]);
}

bool MemoryImage::isSet(qint64 address) const {
    return address >= 0 && address < memorySize() && mask_[address] == kSet;
}

bool MemoryImage::setByte(qint64 address, quint8 value) {
    if (address < 0 || address >= memorySize()) return false;
    // Rewriting a set byte with its own value leaves the image unmodified. Writing 0xFF to an
    // unset byte goes on, because the flag changes even though the value does not.
    if (mask_[address] == kSet && quint8(bytes_[address]) == value) return true;
    bytes_[address] = char(value);
    mask_[address] = kSet;
    modified_ = true;
    return true;
}

qint64 MemoryImage::usedSize() const {
    const char* flags = mask_.constData();
    qint64 end = mask_.size();
    // Eight flags at a time over the unset tail, which is most of a small program's memory.
    while (end >= 8) {
        quint64 word;
        // With 20 flags and the highest set one at 9, the first step lowers end from 20 to 12, the
        // word over 4 to 11 is not zero, and the byte loop below lowers end to 10.
        std::memcpy(&word, flags + end - 8, sizeof word);
        if (word != 0) break;
        end -= 8;
    }
    while (end > 0 && flags[end - 1] == kUnset) --end;
    return end;
}

quint64 MemoryImage::checksum() const {
    const char* data = bytes_.constData();
    const char* flags = mask_.constData();
    const qint64 size = bytes_.size();
    // Eight bytes at a time: a set flag (1) times 0xFF keeps its byte, an unset one clears it;
    // the kept bytes add up in four 16-bit lanes, which 128 words of at most 510 each cannot
    // overflow.
    constexpr quint64 kEvenBytes = 0x00FF00FF00FF00FFull;
    constexpr qint64 kWordsPerFold = 128;
    quint64 sum = 0;
    qint64 i = 0;
    while (i + 8 <= size) {
        // The inner loop takes whole words only. Of 1030 bytes the first round sums 1024, and the
        // last 6 are left to the byte loop at the end.
        const qint64 stop = std::min(size, i + 8 * kWordsPerFold);
        quint64 lanes = 0;
        for (; i + 8 <= stop; i += 8) {
            quint64 values;
            quint64 set;
            std::memcpy(&values, data + i, sizeof values);
            std::memcpy(&set, flags + i, sizeof set);
            // Flags of only 0 and 1 make this product 0x00 or 0xFF in each byte, with no carry
            // into the next one.
            const quint64 kept = values & (set * 0xFF);
            // Each lane gains two bytes, at most 255 + 255 = 510, so 128 words reach at most
            // 65280. The byte order of the machine does not matter, as all lanes end in one sum.
            lanes += (kept & kEvenBytes) + ((kept >> 8) & kEvenBytes);
        }
        sum +=
            (lanes & 0xFFFF) + ((lanes >> 16) & 0xFFFF) + ((lanes >> 32) & 0xFFFF) + (lanes >> 48);
    }
    for (; i < size; ++i) sum += flags[i] == kSet ? quint8(data[i]) : 0u;
    return sum;
}

qint64 MemoryImage::setCount() const { return std::count(mask_.begin(), mask_.end(), kSet); }

qint64 MemoryImage::find(QByteArrayView pattern, qint64 from) const {
    const qint64 length = pattern.size();
    const qint64 size = memorySize();
    if (length == 0 || length > size) return -1;
    if (from < 0 || from >= size) from = 0;
    const Searcher searcher(pattern.begin(), pattern.end());
    const qint64 lastStart = size - length;
    if (from <= lastStart) {
        const qint64 hit = FindOnSetBytes(bytes_, mask_, searcher, length, from, lastStart);
        if (hit >= 0) return hit;
    }
    if (from == 0) return -1;
    // The second pass takes starts below from, and such a match may still run past from. With 10
    // bytes, length 3 and from 9, the last start is 7, so the first pass is skipped and this one
    // covers 0 to 7.
    return FindOnSetBytes(bytes_, mask_, searcher, length, 0, std::min(from - 1, lastStart));
}

bool MemoryImage::replaceAt(qint64 address, QByteArrayView pattern, QByteArrayView replacement) {
    if (!CanReplace(pattern, replacement)) return false;
    const ByteRange range{address, pattern.size()};
    if (!contains(range)) return false;
    // A pattern of 0xFF bytes would pass the comparison below on unset bytes, so the flags are
    // tested as well.
    if (std::memchr(mask_.constData() + address, kUnset, size_t(range.count))) return false;
    if (QByteArrayView(bytes_).sliced(address, range.count) != pattern) return false;
    if (pattern == replacement) return true;
    std::memcpy(bytes_.data() + address, replacement.data(), size_t(range.count));
    modified_ = true;
    return true;
}

qint64 MemoryImage::replaceNext(QByteArrayView pattern, QByteArrayView replacement, qint64 from) {
    if (!CanReplace(pattern, replacement)) return -1;
    const qint64 at = find(pattern, from);
    if (at < 0) return -1;
    // The result needs no check, since find has just returned an address where pattern lies on set
    // bytes.
    replaceAt(at, pattern, replacement);
    return at;
}

qint64 MemoryImage::replaceAll(QByteArrayView pattern, QByteArrayView replacement) {
    if (!CanReplace(pattern, replacement) || pattern.size() > memorySize()) return 0;
    const Searcher searcher(pattern.begin(), pattern.end());
    const qint64 length = pattern.size();
    const qint64 lastStart = memorySize() - length;
    qint64 count = 0;
    for (qint64 from = 0; from <= lastStart;) {
        // The call takes its data pointers afresh each time, because the write in replaceAt may
        // detach the array from a shared copy and move it.
        const qint64 at = FindOnSetBytes(bytes_, mask_, searcher, length, from, lastStart);
        if (at < 0) break;
        replaceAt(at, pattern, replacement);
        ++count;
        // Going on behind the replaced bytes keeps a replacement that contains the pattern from
        // being matched again. Three bytes AA hold one match of AA AA, not two.
        from = at + length;
    }
    return count;
}

bool MemoryImage::setRun(ByteRange range, quint8 value) {
    if (range.isEmpty()) return false;
    char* data = bytes_.data() + range.first;
    char* flags = mask_.data() + range.first;
    // This must be worked out before the memsets overwrite the old values and flags.
    const bool changed =
        std::memchr(flags, kUnset, size_t(range.count)) ||
        std::any_of(data, data + range.count, [value](char byte) { return quint8(byte) != value; });
    std::memset(data, value, size_t(range.count));
    std::memset(flags, kSet, size_t(range.count));
    modified_ = modified_ || changed;
    return changed;
}

bool MemoryImage::unsetFrom(qint64 address) {
    const qint64 count = memorySize() - address;
    if (count <= 0) return false;
    char* flags = mask_.data() + address;
    // The flags alone tell whether anything changes, as unset bytes already hold 0xFF.
    const bool changed = std::memchr(flags, kSet, size_t(count));
    std::memset(bytes_.data() + address, kErased, size_t(count));
    std::memset(flags, kUnset, size_t(count));
    modified_ = modified_ || changed;
    return changed;
}

bool MemoryImage::fill(ByteRange range, quint8 value) {
    if (!contains(range)) return false;
    setRun(range, value);
    return true;
}

void MemoryImage::clear() { unsetFrom(0); }

bool MemoryImage::resizeUsed(qint64 newUsed) {
    if (newUsed < 0 || newUsed > memorySize()) return false;
    // With 100 bytes used, 104 sets addresses 100 to 103. Shrinking to 50 can leave a smaller used
    // size than 50 when the bytes just below are unset.
    const qint64 used = usedSize();
    if (newUsed < used)
        unsetFrom(newUsed);
    else if (newUsed > used)
        setRun({used, newUsed - used}, 0xFF);
    return true;
}

bool MemoryImage::setMemorySize(qint64 memorySize) {
    if (memorySize < 0 || usedSize() > memorySize) return false;
    // Both arrays must keep the same length, since each address indexes both.
    bytes_.resize(qsizetype(memorySize), kErased);
    mask_.resize(qsizetype(memorySize), kUnset);
    return true;
}

}  // namespace avrpilot
