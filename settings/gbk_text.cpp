#include "settings/gbk_text.h"

#include <QtGlobal>
#include <climits>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <iconv.h>

#include <cerrno>
#endif

namespace avrpilot {

#ifdef Q_OS_WIN

// The system's own table for code page 936, not the ANSI code page: Qt's GBK codec needs ICU,
// which a Windows Qt may lack, and the ANSI code page is GBK only on a Chinese Windows.
namespace {
constexpr UINT kCodePage936 = 936;
}  // namespace

QString DecodeGbk(const QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.size() > INT_MAX) return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(kCodePage936, 0, bytes.constData(), size, nullptr, 0);
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(kCodePage936, 0, bytes.constData(), size,
                        reinterpret_cast<wchar_t*>(text.data()), length);
    return text;
}

QByteArray EncodeGbk(const QString& text) {
    if (text.isEmpty() || text.size() > INT_MAX) return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int size = static_cast<int>(text.size());
    // No "best fit" look-alikes: a character GBK lacks becomes '?', so that it shows as lost.
    const DWORD flags = WC_NO_BEST_FIT_CHARS;
    const int length =
        WideCharToMultiByte(kCodePage936, flags, wide, size, nullptr, 0, nullptr, nullptr);
    QByteArray bytes(length, Qt::Uninitialized);
    WideCharToMultiByte(kCodePage936, flags, wide, size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

#else

// The C library's table of code page 936 (glibc's CP936), through UTF-8.
namespace {

const QByteArray kReplacementUtf8 = QByteArrayLiteral("\xEF\xBF\xBD");

// One converter per thread and direction, opened once; reset before each use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of input; a sequence the converter refuses is replaced by replacement, and
    // skipLength(rest) bytes of input are passed over.
    template <typename SkipLength>
    QByteArray Convert(const QByteArray& input, const QByteArray& replacement,
                       SkipLength skipLength) {
        QByteArray output;
        if (!valid() || input.isEmpty()) return output;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.constData());
        size_t inLeft = static_cast<size_t>(input.size());
        char buffer[1024];
        while (inLeft > 0) {
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result = iconv(cd_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, out - buffer);
            if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
            // EILSEQ (not convertible) or EINVAL (cut off at the end): replace and go on.
            output.append(replacement);
            const size_t skip = qMin(inLeft, qMax<size_t>(1, skipLength(in, inLeft)));
            in += skip;
            inLeft -= skip;
        }
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        iconv(cd_, nullptr, nullptr, &out, &outLeft);
        output.append(buffer, out - buffer);
        return output;
    }

private:
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
};

// The length of the UTF-8 character that starts at text.
size_t Utf8CharLength(const char* text, size_t left) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return qMin(length, left);
}

}  // namespace

QString DecodeGbk(const QByteArray& bytes) {
    thread_local Converter fromGbk("UTF-8", "CP936");
    return QString::fromUtf8(
        fromGbk.Convert(bytes, kReplacementUtf8, [](const char*, size_t) { return 1; }));
}

QByteArray EncodeGbk(const QString& text) {
    thread_local Converter toGbk("CP936", "UTF-8");
    return toGbk.Convert(text.toUtf8(), QByteArrayLiteral("?"), Utf8CharLength);
}

#endif

}  // namespace avrpilot
