/*
 * Turns a memory image into Intel HEX text and saves it. IntelHexText walks the range in chunks
 * aligned to the record length and passes each piece to RecordWriter, which adds address records
 * and checksums. SaveIntelHexFile checks a given range first and then hands the finished text to
 * SaveFileContents.
 */
#include "session/hex_writer.h"

#include <algorithm>
#include <cstring>

#include "session/save_file.h"

namespace avrpilot {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// Appends to a buffer it does not own, which must outlive it, and remembers the 64 KiB window last
// announced.
class RecordWriter {
public:
    explicit RecordWriter(QByteArray& out) : out_(out) {}

    void record(quint8 type, quint16 offset, const quint8* data, int length) {
        out_.append(':');
        quint8 sum = 0;
        auto byte = [&](quint8 value) {
            out_.append(kDigits[value >> 4]);
            out_.append(kDigits[value & 0xF]);
            sum = quint8(sum + value);
        };
        byte(quint8(length));
        byte(quint8(offset >> 8));
        byte(quint8(offset & 0xFF));
        byte(type);
        for (int i = 0; i < length; ++i) byte(data[i]);
        // Brings the sum of all the record's bytes to 0 modulo 256. For 02 00 00 04 00 01 the sum
        // is 7 and the checksum F9; a sum of 0 gives 0x100, which the cast turns into 00.
        byte(quint8(0x100 - sum));
        out_.append("\r\n");
    }

    // Data at an absolute address, after a linear address record when it lies in a new
    // 64 KiB window.
    void data(qint64 address, const quint8* bytes, int length) {
        // Address 0x12340 lies in window 1 at offset 0x2340.
        const qint64 window = address >> 16;
        if (window != window_) {
            const quint8 upper[2] = {quint8(window >> 8), quint8(window & 0xFF)};
            record(4, 0, upper, 2);
            window_ = window;
        }
        record(0, quint16(address & 0xFFFF), bytes, length);
    }

private:
    QByteArray& out_;
    // Starts at 0, the base a reader assumes, so data below 64 KiB gets no address record.
    qint64 window_ = 0;
};

}  // namespace

QByteArray IntelHexText(const MemoryImage& image, const HexWriteOptions& options) {
    const ByteRange range = options.range.value_or(ByteRange{0, image.memorySize()});
    const qint64 length = qint64(options.recordLength);
    QByteArray out;
    // The loop reads bytes and flags through raw pointers, so the range must lie inside the
    // memory.
    if (image.contains(range)) {
        // About 2.2 text bytes per data byte for 16-byte records.
        out.reserve(qsizetype(range.count * 2 + range.count / length * 14 + 64));
        RecordWriter writer(out);
        const auto* bytes = reinterpret_cast<const quint8*>(image.bytes().constData());
        const char* flags = image.setMask().constData();
        for (qint64 at = range.first; at < range.end();) {
            // Next multiple of the record length, or the range's end if nearer. From 0x13 with
            // 16-byte records it is 0x20, so a short first record brings the later ones into line.
            const qint64 chunkEnd = std::min(range.end(), (at / length + 1) * length);
            if (options.allBytes) {
                writer.data(at, bytes + at, int(chunkEnd - at));
                at = chunkEnd;
                continue;
            }
            // Each run of set bytes inside the chunk is a record of its own.
            const void* set = std::memchr(flags + at, 1, size_t(chunkEnd - at));
            if (!set) {
                at = chunkEnd;
                continue;
            }
            // With only bytes 3 to 5 set in a chunk of 16, this writes one record at 3 with 3
            // bytes, then goes on from 6, finds nothing and moves to the next chunk.
            const qint64 runStart = static_cast<const char*>(set) - flags;
            const void* unset = std::memchr(flags + runStart, 0, size_t(chunkEnd - runStart));
            const qint64 runEnd = unset ? static_cast<const char*>(unset) - flags : chunkEnd;
            writer.data(runStart, bytes + runStart, int(runEnd - runStart));
            at = runEnd;
        }
    }
    out.append(":00000001FF\r\n");
    return out;
}

QString SaveIntelHexFile(const QString& path, const MemoryImage& image,
                         const HexWriteOptions& options) {
    // Without this check a range outside the memory would be saved as a file holding the end
    // record alone.
    if (options.range) {
        const QString problem = SaveRangeProblem(image, *options.range);
        if (!problem.isEmpty()) return problem;
    }
    return SaveFileContents(path, IntelHexText(image, options));
}

}  // namespace avrpilot
