#include "image/radix_text.h"

#include <cmath>
#include <limits>

namespace avrpilot {

namespace {

constexpr int kOutsideAlphabet = -2;

int DigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    // Only ASCII letters fold: the digits are ASCII, and a Unicode fold such as U+0131 to "I"
    // would read a character as a digit that the byte-wise record check counts as -2.
    if (u >= u'A' && u <= u'Z') return u - u'A' + 10;
    if (u >= u'a' && u <= u'z') return u - u'a' + 10;
    return kOutsideAlphabet;
}

qint64 TruncateToInt64(double value) {
    // 2^63 is exact in double; anything at or beyond it has no 64-bit form.
    constexpr double kLimit = 9223372036854775808.0;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<qint64>::max();
    if (value < -kLimit) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);  // the cast truncates toward zero
}

}  // namespace

qint64 RadixToNumber(const QString& text, qint32 base) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') ++first;
    while (last > first && text[last - 1] == u' ') --last;

    const qsizetype length = last - first;
    qint64 result = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const int digit = DigitValue(text[first + i]);
        // A zero digit adds nothing; skipping it keeps 0 x infinity from turning into NaN.
        if (digit == 0) continue;
        const double step = digit * std::pow(double(base), double(length - 1 - i)) + double(result);
        result = TruncateToInt64(step);
    }
    return result;
}

QString NumberToRadix(qint64 value, qint32 base) {
    if (base < 2 || base > 36) return {};
    // The magnitude in unsigned form, so that the smallest 64-bit value has one too.
    quint64 rest = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    char digits[65];
    int start = sizeof digits;
    do {
        digits[--start] = kRadixDigits[rest % quint64(base)];
        rest /= quint64(base);
    } while (rest != 0);
    QString text = value < 0 ? QStringLiteral("-") : QString();
    text += QLatin1StringView(digits + start, sizeof digits - start);
    return text;
}

}  // namespace avrpilot
