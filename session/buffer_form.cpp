/*
 * Turns the text typed into a buffer form into checked numbers and ranges, and tests whether a
 * byte range covers the set bytes of an image. Each field goes through one number parser, and the
 * typed parsers above it add their own upper bound and return either a value or an error worded
 * for the user. The form planner runs these parsers group by group, fill, then save, then address,
 * and stops at the first error. Nothing here keeps state or changes a buffer; the caller gets a
 * plan to act on.
 */
#include "session/buffer_form.h"

#include <QCoreApplication>
#include <cstring>

namespace avrpilot {

namespace {

bool AllEmpty(std::initializer_list<const QString*> texts) {
    for (const QString* text : texts)
        if (!text->trimmed().isEmpty()) return false;
    return true;
}

QString NotANumber(const QString& what, const QString& text) {
    // A blank field gets its own message. This is also what refuses a half-filled group, since the
    // parsers run once one of its fields holds text.
    if (text.trimmed().isEmpty())
        return QCoreApplication::translate("BufferForm", "没有填写%1").arg(what);
    // The two-argument arg() fills both places in one pass, so a "%1" typed by the user is shown
    // as typed and not replaced.
    return QCoreApplication::translate(
               "BufferForm", "%1“%2”不是一个数（请输入十进制数，或以 0x 开头的十六进制数）")
        .arg(what, text.trimmed());
}

}  // namespace

// Gives nothing for blank, malformed or overflowing text. Signs are refused in both bases, so a
// result is never negative and callers check only the upper bound.
std::optional<qint64> ParseNumberText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    bool ok = false;
    qint64 value = 0;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QString digits = trimmed.mid(2);
        // toLongLong takes a sign and blanks; digits alone are taken here.
        for (QChar c : digits)
            if (!c.isDigit() && !(c.toLower() >= u'a' && c.toLower() <= u'f')) return std::nullopt;
        value = digits.toLongLong(&ok, 16);
    } else {
        for (QChar c : trimmed)
            if (c < u'0' || c > u'9') return std::nullopt;
        value = trimmed.toLongLong(&ok, 10);
    }
    // Catches what the character checks let through: "0x" with no digits after it, and numbers too
    // large for qint64.
    if (!ok) return std::nullopt;
    return value;
}

FieldValue<qint64> ParseAddressText(const QString& text, qint64 memorySize, const QString& what) {
    const std::optional<qint64> value = ParseNumberText(text);
    if (!value) return {0, NotANumber(what, text)};
    // An address equal to the size is already one past the end: with 1024 bytes, 1023 is the last
    // one accepted.
    if (*value >= memorySize) {
        return {0, QCoreApplication::translate("BufferForm", "%1 %2 超出了存储空间（0 到 %3）")
                       .arg(what)
                       .arg(*value)
                       .arg(memorySize - 1)};
    }
    return {*value, {}};
}

FieldValue<ByteRange> ParseRangeTexts(const QString& first, const QString& last, qint64 memorySize,
                                      const QString& what) {
    if (memorySize <= 0)
        return {{}, QCoreApplication::translate("BufferForm", "存储空间是空的，没有%1").arg(what)};
    const FieldValue<qint64> from = ParseAddressText(
        first, memorySize, QCoreApplication::translate("BufferForm", "%1的起始地址").arg(what));
    if (!from.ok()) return {{}, from.error};
    const FieldValue<qint64> to = ParseAddressText(
        last, memorySize, QCoreApplication::translate("BufferForm", "%1的结束地址").arg(what));
    if (!to.ok()) return {{}, to.error};
    if (to.value < from.value) {
        return {{},
                QCoreApplication::translate("BufferForm", "%1的结束地址 %2 小于起始地址 %3")
                    .arg(what)
                    .arg(to.value)
                    .arg(from.value)};
    }
    // Both typed ends are included, hence the + 1: 0x10 to 0x1F gives first 16 and size 16, and
    // equal ends give one byte.
    return {{from.value, to.value - from.value + 1}, {}};
}

FieldValue<quint8> ParseByteValueText(const QString& text, const QString& what) {
    const std::optional<qint64> value = ParseNumberText(text);
    if (!value) return {0, NotANumber(what, text)};
    if (*value > 255)
        return {0, QCoreApplication::translate("BufferForm", "%1 %2 不是一个字节（0 到 255）")
                       .arg(what)
                       .arg(*value)};
    return {quint8(*value), {}};
}

FieldValue<qint64> ParseUsedSizeText(const QString& text, qint64 memorySize) {
    const QString what = QCoreApplication::translate("BufferForm", "已用大小");
    const std::optional<qint64> value = ParseNumberText(text);
    if (!value) return {0, NotANumber(what, text)};
    // Unlike an address, a size may equal the memory size, which means the memory is full; 0 is
    // accepted too.
    if (*value > memorySize) {
        return {0,
                QCoreApplication::translate("BufferForm", "已用大小 %1 超出了存储空间（%2 字节）")
                    .arg(*value)
                    .arg(memorySize)};
    }
    return {*value, {}};
}

BufferFormPlan PlanBufferForm(const BufferFormTexts& texts, qint64 memorySize) {
    BufferFormPlan plan;
    const auto refuse = [&plan](const QString& error) {
        // Drops groups already accepted, so a plan with an error never carries a fill or save that
        // could be carried out by half.
        plan = BufferFormPlan{};
        plan.error = error;
        return plan;
    };
    // A group left wholly blank is not requested and its plan fields stay at their defaults.
    if (!AllEmpty({&texts.fillFirst, &texts.fillLast, &texts.fillValue})) {
        const FieldValue<ByteRange> range =
            ParseRangeTexts(texts.fillFirst, texts.fillLast, memorySize,
                            QCoreApplication::translate("BufferForm", "填充范围"));
        if (!range.ok()) return refuse(range.error);
        const FieldValue<quint8> value = ParseByteValueText(
            texts.fillValue, QCoreApplication::translate("BufferForm", "填充值"));
        if (!value.ok()) return refuse(value.error);
        plan.fill = range.value;
        plan.fillValue = value.value;
    }
    if (!AllEmpty({&texts.saveFirst, &texts.saveLast})) {
        const FieldValue<ByteRange> range =
            ParseRangeTexts(texts.saveFirst, texts.saveLast, memorySize,
                            QCoreApplication::translate("BufferForm", "保存范围"));
        if (!range.ok()) return refuse(range.error);
        plan.save = range.value;
    }
    if (!AllEmpty({&texts.address})) {
        const FieldValue<qint64> address = ParseAddressText(
            texts.address, memorySize, QCoreApplication::translate("BufferForm", "查看地址"));
        if (!address.ok()) return refuse(address.error);
        plan.address = address.value;
    }
    return plan;
}

// True when no set byte lies outside the range, so an image with nothing set fits any range it
// contains. The mask is read as one byte per address, 1 where set.
bool RangeHoldsImage(const MemoryImage& image, ByteRange range) {
    if (!image.contains(range)) return false;
    const char* flags = image.setMask().constData();
    const auto anySet = [flags](qint64 from, qint64 to) {
        return to > from && std::memchr(flags + from, 1, size_t(to - from)) != nullptr;
    };
    // Searches the bytes before and after the range: for 16 to 31 in 100 bytes, these are 0 to 15
    // and 32 to 99. A side of no length counts as having nothing set.
    return !anySet(0, range.first) && !anySet(range.end(), image.memorySize());
}

}  // namespace avrpilot
