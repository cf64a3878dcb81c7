/*
 * Reads the text of a value box as one hexadecimal byte, or returns a message for the user saying
 * why it cannot.
 */
#include "fuses/typed_byte.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace avrpilot {

TypedByte ParseTypedByte(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9A-Fa-f]{1,2}$"));
    // Trimming serves the tests alone; the refusal below quotes the text as typed.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {std::nullopt,
                QCoreApplication::translate("TypedByte",
                                            "熔丝位的值为空，请输入一到两位十六进制数（如 E4）。")};
    if (!digits.match(trimmed).hasMatch()) {
        return {std::nullopt,
                QCoreApplication::translate("TypedByte",
                                            "“%1”不是一个字节的十六进制值，请输入一到两位十六进制数"
                                            "（0–9、A–F，如 E4）。")
                    .arg(text)};
    }
    // The pattern allows two digits at most, so the number is no larger than 0xFF and the cast
    // loses nothing.
    return {quint8(trimmed.toUInt(nullptr, 16)), QString()};
}

}  // namespace avrpilot
