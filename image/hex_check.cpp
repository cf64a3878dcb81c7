#include "image/hex_check.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>

#include "image/radix_text.h"

namespace avrpilot {

namespace {

constexpr int kOutsideAlphabet = -2;

constexpr std::array<qint8, 256> MakeDigitTable() {
    std::array<qint8, 256> table{};
    for (int c = 0; c < 256; ++c) {
        if (c >= '0' && c <= '9') table[c] = qint8(c - '0');
        else if (c >= 'A' && c <= 'Z') table[c] = qint8(c - 'A' + 10);
        else if (c >= 'a' && c <= 'z') table[c] = qint8(c - 'a' + 10);
        else table[c] = kOutsideAlphabet;
    }
    return table;
}
constexpr std::array<qint8, 256> kDigit = MakeDigitTable();

int Digit(char c) { return kDigit[static_cast<unsigned char>(c)]; }

bool IsHexDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Whether every byte is a hexadecimal digit, eight bytes at a time: this runs over every byte
// of the image, and a test per byte would cost more than the rest of the check.
bool AllHexDigits(std::string_view text) {
    constexpr quint64 kOnes = 0x0101010101010101ull;
    constexpr quint64 kHigh = 0x8080808080808080ull;
    // The high bit of each byte of x (all below 0x80) set where the byte lies in [lo, hi].
    const auto inRange = [](quint64 x, quint64 lo, quint64 hi) {
        return (x + (0x80 - lo) * kOnes) & ~(x + (0x7F - hi) * kOnes) & kHigh;
    };
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        quint64 x;
        std::memcpy(&x, text.data() + i, 8);
        if (x & kHigh) return false;
        const quint64 digits = inRange(x, '0', '9');
        const quint64 letters = inRange(x | 0x20 * kOnes, 'a', 'f');
        if ((digits | letters) != kHigh) return false;
    }
    for (; i < text.size(); ++i) {
        if (!IsHexDigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

// The value of every two-byte text, spaces trimmed as RadixToNumber trims them, so that the
// hot loop reads a data byte with one lookup.
const qint16* PairTable() {
    static const std::unique_ptr<qint16[]> table = [] {
        auto values = std::make_unique<qint16[]>(65536);
        for (int i = 0; i < 65536; ++i) {
            const char pair[2] = {char(i >> 8), char(i & 0xFF)};
            values[i] = qint16(HexFieldValue(std::string_view(pair, 2)));
        }
        return values;
    }();
    return table.get();
}

// The two-character field at offset, cut short by the end of the line.
qint64 PairAt(const qint16* pairs, std::string_view line, size_t offset) {
    if (offset + 2 <= line.size()) {
        return pairs[(static_cast<unsigned char>(line[offset]) << 8) |
                     static_cast<unsigned char>(line[offset + 1])];
    }
    if (offset < line.size()) return HexFieldValue(line.substr(offset, 1));
    return 0;
}

std::string_view Field(std::string_view line, size_t offset, size_t length) {
    if (offset >= line.size()) return {};
    return line.substr(offset, length);
}

// Reads a file in large chunks and hands out its lines without their line ends (LF, or CR LF).
// A line longer than the buffer is cut to its first kKeptLineBytes: no record field lies
// beyond them, and memory stays the same however long the line.
class LineReader {
public:
    static constexpr size_t kCapacity = 1 << 16;
    // The checksum byte of the longest readable record (byte count "ZZ", 595) ends at 1201.
    static constexpr size_t kKeptLineBytes = 2048;

    explicit LineReader(QFile& file) : file_(file), buffer_(std::make_unique<char[]>(kCapacity)) {}

    // False when no line is left.
    bool Next(std::string_view& line) {
        for (;;) {
            const char* start = buffer_.get() + pos_;
            const size_t available = end_ - pos_;
            if (const void* found = std::memchr(start, '\n', available)) {
                const size_t length = static_cast<const char*>(found) - start;
                pos_ += length + 1;
                line = WithoutCarriageReturn(std::string_view(start, length));
                return true;
            }
            if (fileDone_) {
                if (available == 0) return false;
                pos_ = end_;
                line = WithoutCarriageReturn(std::string_view(start, available));
                return true;
            }
            if (pos_ == 0 && end_ == kCapacity) {
                line = CutLongLine();
                return true;
            }
            Fill();
        }
    }

    // True once the last line has been handed out.
    bool AtEnd() {
        if (pos_ < end_) return false;
        if (!fileDone_) Fill();
        return pos_ == end_;
    }

private:
    static std::string_view WithoutCarriageReturn(std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

    // Moves the unread bytes to the front and reads as many as fit behind them.
    void Fill() {
        std::memmove(buffer_.get(), buffer_.get() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
        const qint64 got = file_.read(buffer_.get() + end_, qint64(kCapacity - end_));
        // A read error ends the file as an end of file would: the check reports what it saw.
        if (got <= 0) fileDone_ = true;
        else end_ += size_t(got);
    }

    // The buffer is full and holds no line end: keep the line's head, skip to its end.
    std::string_view CutLongLine() {
        std::memcpy(head_.data(), buffer_.get(), kKeptLineBytes);
        pos_ = end_;
        while (!fileDone_) {
            Fill();
            if (const void* found = std::memchr(buffer_.get(), '\n', end_)) {
                pos_ = static_cast<const char*>(found) - buffer_.get() + 1;
                break;
            }
            pos_ = end_;
        }
        return std::string_view(head_.data(), kKeptLineBytes);
    }

    QFile& file_;
    std::unique_ptr<char[]> buffer_;
    size_t pos_ = 0;
    size_t end_ = 0;
    bool fileDone_ = false;
    std::array<char, kKeptLineBytes> head_{};
};

qint32 SaturateToInt32(qint64 value) {
    if (value > std::numeric_limits<qint32>::max()) return std::numeric_limits<qint32>::max();
    if (value < std::numeric_limits<qint32>::min()) return std::numeric_limits<qint32>::min();
    return qint32(value);
}

}  // namespace

qint64 HexFieldValue(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    qint64 value = 0;
    for (char c : text) value = value * 16 + Digit(c);
    return value;
}

RecordReading ReadRecord(std::string_view line) {
    const qint16* pairs = PairTable();
    RecordReading r;
    r.byteCount = PairAt(pairs, line, 1);
    r.address = HexFieldValue(Field(line, 3, 4));
    r.type = PairAt(pairs, line, 7);

    // The record sum runs over byteCount + 5 pairs from position 2; the data bytes are the
    // pairs from position 10 on, none when the byte count reads negative.
    const qint64 dataBytes = r.byteCount > 0 ? r.byteCount : 0;
    const qint64 headPairs = r.byteCount + 5 < 4 ? r.byteCount + 5 : 4;
    for (qint64 j = 0; j < headPairs; ++j) r.recordSum += PairAt(pairs, line, size_t(1 + 2 * j));
    const size_t dataEnd = size_t(9 + 2 * dataBytes);
    if (dataEnd + 2 <= line.size()) {
        // The whole record is on the line: no length checks in the loop.
        const unsigned char* p = reinterpret_cast<const unsigned char*>(line.data()) + 9;
        for (qint64 k = 0; k < dataBytes; ++k, p += 2) r.dataSum += pairs[(p[0] << 8) | p[1]];
    } else {
        for (qint64 k = 0; k < dataBytes; ++k) r.dataSum += PairAt(pairs, line, size_t(9 + 2 * k));
    }
    r.recordSum += r.dataSum;
    if (r.byteCount + 5 > 4) r.recordSum += PairAt(pairs, line, dataEnd);
    r.sumPasses = r.recordSum > 0 && r.recordSum % 256 == 0;

    if ((r.type == 2 || r.type == 4) && r.byteCount == 2) {
        const qint64 value = PairAt(pairs, line, 9) * 256 + PairAt(pairs, line, 11);
        r.addressBase = r.type == 2 ? value * 16 : value * 65536;
    }
    return r;
}

RecordFault RecordFaultOf(std::string_view line, const RecordReading& record) {
    if (line.empty() || line.front() != ':') return RecordFault::NoColon;
    // The byte count is two digits here, so the checksum byte ends at 11 + 2 * count.
    const size_t fieldsEnd =
        std::min(line.size(), size_t(11 + 2 * std::clamp<qint64>(record.byteCount, 0, 255)));
    if (!AllHexDigits(line.substr(1, fieldsEnd > 1 ? fieldsEnd - 1 : 0)))
        return RecordFault::NotHexDigit;
    if (record.type < 0 || record.type > 5) return RecordFault::UnknownType;
    if ((record.type == 2 || record.type == 4) && record.byteCount != 2)
        return RecordFault::AddressLength;
    return RecordFault::None;
}

HexCheckResult CheckHexFile(const QString& path, qint32 limit, ImageStats& stats) {
    stats.used = 0;
    stats.checksum = 0;
    stats.faultLine = 0;
    stats.fault = RecordFault::None;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return HexCheckResult::CannotOpen;

    LineReader reader(file);
    qint64 used = 0;
    quint64 checksum = 0;
    qint64 addressBase = 0;
    HexCheckResult result = HexCheckResult::Acceptable;
    for (qint64 lineNumber = 1;; ++lineNumber) {
        std::string_view line;
        // An empty file still has its one empty line to check.
        if (!reader.Next(line)) line = {};
        const RecordReading record = ReadRecord(line);
        if (!record.sumPasses) {
            result = HexCheckResult::RecordChecksumWrong;
            break;
        }
        if (const RecordFault fault = RecordFaultOf(line, record); fault != RecordFault::None) {
            result = HexCheckResult::BadRecord;
            stats.faultLine = lineNumber;
            stats.fault = fault;
            break;
        }
        if (record.type == 0) {
            // The highest end, not the last: data lying beyond the chip anywhere in the file
            // makes the image too large, whatever the order of its records.
            used = std::max(used, addressBase + record.address + record.byteCount);
            // Negative readings wrap: the display shows the low digits of the true sum.
            checksum += quint64(record.dataSum);
        } else if (record.type == 2 || record.type == 4) {
            addressBase = record.addressBase;
        }
        if (record.type == 1) {
            if (used > limit) {
                used = 0;
                checksum = 0;
                result = HexCheckResult::TooLarge;
            }
            break;
        }
        if (reader.AtEnd()) {
            result = HexCheckResult::NoEndRecord;
            break;
        }
    }
    // Only a failed image can reach beyond 32 bits; its used size saturates.
    stats.used = SaturateToInt32(used);
    stats.checksum = checksum;
    return result;
}

namespace {
QString FaultText(RecordFault fault) {
    switch (fault) {
        case RecordFault::None: return {};
        case RecordFault::NoColon:
            return QCoreApplication::translate("HexCheck", "不是以冒号开头");
        case RecordFault::NotHexDigit:
            return QCoreApplication::translate("HexCheck", "含有不是十六进制数字的字符");
        case RecordFault::UnknownType:
            return QCoreApplication::translate("HexCheck", "的类型未知");
        case RecordFault::AddressLength:
            return QCoreApplication::translate("HexCheck", "是长度不为2的扩展地址记录");
    }
    return {};
}
}  // namespace

QString HexCheckMessage(HexCheckResult result, const ImageStats& stats) {
    switch (result) {
        case HexCheckResult::BadRecord:
            return QCoreApplication::translate("HexCheck", "第%1行记录%2")
                .arg(stats.faultLine)
                .arg(FaultText(stats.fault));
        case HexCheckResult::Acceptable: return {};
        case HexCheckResult::CannotOpen:
            return QCoreApplication::translate("HexCheck", "内存操作错误，文件不能打开");
        case HexCheckResult::RecordChecksumWrong:
            return QCoreApplication::translate("HexCheck", "校验和不正确");
        case HexCheckResult::NoEndRecord:
            return QCoreApplication::translate("HexCheck", "找不到文件结束标志");
        case HexCheckResult::TooLarge:
            return QCoreApplication::translate("HexCheck", "要载入的文件太大了");
    }
    return {};
}

QString ChecksumText(quint64 checksum) {
    // From 0x10000 on, the last four digits are those of the low 16 bits, zeros kept.
    if (checksum < 0x10000) return QStringLiteral("0x") + NumberToRadix(qint64(checksum), 16);
    return QStringLiteral("0x") + NumberToRadix(qint64(0x10000 + (checksum & 0xFFFF)), 16).right(4);
}

int FillBarPosition(qint64 used, qint64 total) {
    if (total == 0) return 0;
    const double position = double(used) * 100.0 / double(total);
    if (position >= 100.0) return 100;
    if (position <= 0.0) return 0;
    return int(position);
}

}  // namespace avrpilot
