/*
 * Parses Intel HEX text into a memory image, stopping at the first fault. Both entry points feed
 * HexParser one line at a time and end with finish(), which judges whether the end record was seen
 * and hands the result over. For each line the checks run from form to meaning: blanks and colon,
 * digits, length, checksum, then record type and memory bounds. Address records only move a base
 * that later data records are added to, so the order of the lines matters.
 */
#include "session/hex_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <array>
#include <cstring>
#include <map>

namespace avrpilot {

namespace {

// The longest record (255 data bytes) has 521 characters; room for trailing blanks beyond.
constexpr qint64 kLineCapacity = 2048;

// Gives -1 for a character that is no hex digit; readRecord uses that to refuse a line before it
// converts anything.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Shortens the view without copying the text. Only the tail is trimmed, so a blank before the
// colon is still refused as NoColon.
QByteArrayView WithoutTrailingBlanks(QByteArrayView line) {
    while (!line.isEmpty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
        line.chop(1);
    }
    return line;
}

// Reads records one line at a time into the image it builds.
class HexParser {
public:
    explicit HexParser(qint64 memorySize) { result_.image = MemoryImage(memorySize); }

    // False once a fault is found; the result then names it.
    bool readLine(QByteArrayView line) {
        ++lineNumber_;
        line = WithoutTrailingBlanks(line);
        // Must come before the empty-line check: after the end record a blank line is accepted,
        // before it the same line is a fault.
        if (ended_) return line.isEmpty() || fail(HexReadError::AfterEnd);
        if (line.isEmpty()) return fail(HexReadError::EmptyLine);
        if (line.front() != ':') return fail(HexReadError::NoColon);
        return readRecord(line.sliced(1));
    }

    // A fault of its own, such as a line too long to read.
    bool failLine(HexReadError error) {
        ++lineNumber_;
        return fail(error);
    }

    // Moves the result out, so call it once, after the last line.
    HexReadResult finish() {
        if (result_.ok() && !ended_) {
            result_.error = HexReadError::NoEndRecord;
            result_.line = lineNumber_ + 1;
        }
        // Records read before the fault have already filled part of the image; it is dropped so
        // that no caller gets half a file.
        if (!result_.ok()) result_.image = MemoryImage();
        result_.image.setModified(false);
        return std::move(result_);
    }

private:
    bool fail(HexReadError error) {
        result_.error = error;
        result_.line = lineNumber_;
        return false;
    }

    bool readRecord(QByteArrayView digits) {
        // With every character checked here, the conversion below never meets a -1 from HexDigit.
        for (char c : digits) {
            if (HexDigit(c) < 0) return fail(HexReadError::BadDigit);
        }
        // Ten digits are the smallest record: one length byte, two offset bytes, the type and the
        // checksum, with no data.
        if (digits.size() % 2 != 0 || digits.size() < 10) return fail(HexReadError::LengthWrong);
        const qint64 count = digits.size() / 2;
        std::array<quint8, 260> bytes{};
        // 260 is 255 data bytes plus the 5 others. The test has to precede the loop, which writes
        // into the array without a bound of its own.
        if (count > qint64(bytes.size())) return fail(HexReadError::LengthWrong);
        quint8 sum = 0;
        for (qint64 i = 0; i < count; ++i) {
            bytes[i] = quint8(HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1]));
            // The sum wraps at 256 and takes in the checksum byte, so a good record ends at 0. For
            // 00 00 00 01 FF it is 1 + 255 = 256, which wraps to 0.
            sum = quint8(sum + bytes[i]);
        }
        const int dataLength = bytes[0];
        // The length byte counts data alone: a value of 0x10 needs 16 + 5 = 21 bytes on the line.
        // Once this holds, the data pointer and dataLength stay inside what was read.
        if (count != dataLength + 5) return fail(HexReadError::LengthWrong);
        if (sum != 0) return fail(HexReadError::ChecksumWrong);
        // The offset is stored high byte first.
        const qint64 offset = bytes[1] * 256 + bytes[2];
        const quint8* data = bytes.data() + 4;
        switch (bytes[3]) {
            case 0:
                return readData(offset, data, dataLength);
            case 1:
                if (dataLength != 0) return fail(HexReadError::BadRecord);
                ended_ = true;
                return true;
            case 2:
            case 4:
                if (dataLength != 2) return fail(HexReadError::BadRecord);
                // The new base replaces the old one, whichever type set it. A type 2 value of
                // 0x1000 shifted by 4 and a type 4 value of 0x0001 shifted by 16 both give
                // 0x10000.
                base_ = qint64(data[0] * 256 + data[1]) << (bytes[3] == 2 ? 4 : 16);
                return true;
            case 3:
            case 5:
                // Only the length is checked; the start address itself is not kept, and base_ is
                // untouched.
                return dataLength == 4 || fail(HexReadError::BadRecord);
            default:
                return fail(HexReadError::UnknownType);
        }
    }

    // Makes all its checks before the first setByte, so a refused record writes none of its bytes.
    bool readData(qint64 offset, const quint8* data, int length) {
        // Writers keep a record inside its 64 KiB window; tools differ on what one that runs
        // past it means, so none is guessed at.
        if (offset + length > 0x10000) return fail(HexReadError::CrossesBoundary);
        MemoryImage& image = result_.image;
        const qint64 address = base_ + offset;
        // Has to come before the mask is searched, since the search reads the mask directly at
        // this address.
        if (!image.contains({address, length})) return fail(HexReadError::BeyondMemory);
        // The mask holds a 1 for each set byte, so one search over the record's span finds an
        // overlap with earlier records.
        if (length > 0 && std::memchr(image.setMask().constData() + address, 1, size_t(length))) {
            return fail(HexReadError::Overlap);
        }
        for (int i = 0; i < length; ++i) image.setByte(address + i, data[i]);
        return true;
    }

    HexReadResult result_;
    qint64 lineNumber_ = 0;
    // Stays in force for all data records until the next address record; 0 until the first one.
    qint64 base_ = 0;
    bool ended_ = false;
};

}  // namespace

// CannotOpen is answered apart from the table because it belongs to no line. The table holds
// untranslated text, marked for the translation tools, and is translated at each call.
QString HexReadResult::message() const {
    static const std::map<HexReadError, const char*> kFaults = {
        {HexReadError::EmptyLine, QT_TRANSLATE_NOOP("HexReader", "空行")},
        {HexReadError::NoColon, QT_TRANSLATE_NOOP("HexReader", "记录不以冒号开头")},
        {HexReadError::BadDigit, QT_TRANSLATE_NOOP("HexReader", "有不是十六进制数字的字符")},
        {HexReadError::LengthWrong, QT_TRANSLATE_NOOP("HexReader", "记录的长度与字节数不符")},
        {HexReadError::ChecksumWrong, QT_TRANSLATE_NOOP("HexReader", "校验和不正确")},
        {HexReadError::UnknownType, QT_TRANSLATE_NOOP("HexReader", "记录类型未知")},
        {HexReadError::BadRecord, QT_TRANSLATE_NOOP("HexReader", "记录的长度与类型不符")},
        {HexReadError::CrossesBoundary,
         QT_TRANSLATE_NOOP("HexReader", "数据记录跨越了 64 KiB 边界")},
        {HexReadError::BeyondMemory, QT_TRANSLATE_NOOP("HexReader", "数据超出了芯片的存储空间")},
        {HexReadError::Overlap, QT_TRANSLATE_NOOP("HexReader", "数据与前面的记录重叠")},
        {HexReadError::AfterEnd, QT_TRANSLATE_NOOP("HexReader", "文件结束记录之后还有记录")},
        {HexReadError::NoEndRecord, QT_TRANSLATE_NOOP("HexReader", "找不到文件结束标志")},
    };
    if (error == HexReadError::None) return {};
    if (error == HexReadError::CannotOpen)
        return QCoreApplication::translate("HexReader", "文件不能打开");
    const auto fault = kFaults.find(error);
    return QCoreApplication::translate("HexReader", "第 %1 行：%2")
        .arg(line)
        .arg(fault != kFaults.end() ? QCoreApplication::translate("HexReader", fault->second)
                                    : QString());
}

// Splits at LF only; a CR left at the end of a line is trimmed by the parser.
HexReadResult ReadIntelHex(QByteArrayView text, qint64 memorySize) {
    HexParser parser(memorySize);
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf('\n');
        const QByteArrayView line = end < 0 ? text : text.first(end);
        if (!parser.readLine(line)) break;
        // A final LF leaves an empty rest, which ends the loop without counting an extra empty
        // line. A last line without LF is still read.
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
    }
    return parser.finish();
}

HexReadResult ReadIntelHexFile(const QString& path, qint64 memorySize) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        HexReadResult result;
        result.error = HexReadError::CannotOpen;
        return result;
    }
    HexParser parser(memorySize);
    std::array<char, kLineCapacity> buffer{};
    for (;;) {
        // Stores at most one character less than the buffer's size, as the last place is for a
        // terminating zero; hence the size minus 1 in the test below.
        const qint64 got = file.readLine(buffer.data(), qint64(buffer.size()));
        if (got <= 0) break;
        QByteArrayView line(buffer.data(), got);
        if (line.back() == '\n') {
            // The in-memory reader passes lines without their LF, so it is removed here to give
            // the parser the same input.
            line.chop(1);
        } else if (got == qint64(buffer.size()) - 1) {
            // No line end within a full buffer: far longer than any record.
            parser.failLine(HexReadError::LengthWrong);
            // The rest of the long line is still unread; going on would take it for a new line.
            break;
        }
        if (!parser.readLine(line)) break;
    }
    return parser.finish();
}

}  // namespace avrpilot
