#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace avrpilot {

// The bytes to look for, or why the typed text gives none.
struct SearchPattern {
    QByteArray bytes;
    QString error;  // empty when bytes is the pattern

    bool ok() const { return error.isEmpty(); }
};

// Bytes typed in hexadecimal: "DE AD be ef", "DEADBEEF" or "0xDE,0xAD". Spaces and commas
// separate groups; a group is an even number of digits, or one digit for one byte.
SearchPattern HexPattern(const QString& text);

// The text's own bytes: ASCII as it is, other characters in UTF-8.
SearchPattern TextPattern(const QString& text);

// Why replacement cannot take the place of pattern (a replacement never moves a byte, so it
// must be as long as the pattern); empty when it can.
QString ReplacementProblem(QByteArrayView pattern, QByteArrayView replacement);

}  // namespace avrpilot
