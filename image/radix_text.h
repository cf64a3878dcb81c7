#pragma once

#include <QString>
#include <QtGlobal>

namespace avrpilot {

// The digits of every base from 2 to 36, in value order.
inline constexpr char kRadixDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Reads text as an unsigned number in base: spaces at both ends are dropped, a-z count as A-Z,
// and each character adds its digit value times base^(places after it), the step computed in
// double precision and truncated toward zero. A character outside the digit alphabet counts -2
// and a digit at or above the base keeps its value ("G" is 16 in base 16): the record check
// depends on these readings. Empty text gives 0. A step beyond the 64-bit range saturates.
qint64 RadixToNumber(const QString& text, qint32 base);

// The digits of value in base, upper case, no leading zeros; 0 gives "0". A negative value
// gives "-" and the digits of its magnitude; a base outside 2..36 gives empty text.
QString NumberToRadix(qint64 value, qint32 base);

}  // namespace avrpilot
