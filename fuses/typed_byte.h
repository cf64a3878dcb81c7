#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace avrpilot {

// What a value box's text says: a byte, or why it is none.
struct TypedByte {
    std::optional<quint8> value;
    QString problem;  // empty when value holds
};

// A byte as the value boxes show it: one or two hexadecimal digits, either case, spaces at both
// ends ignored. Anything else (empty text, a prefix, a sign, a third digit) is refused with a
// sentence that quotes the text.
TypedByte ParseTypedByte(const QString& text);

}  // namespace avrpilot
