#pragma once

#include <QByteArray>
#include <QString>

namespace avrpilot {

// program.ini's text form: GBK as Windows has it (code page 936), on every machine and whatever
// its own code page, so a file written on one Windows reads back the same on any other.
// Bytes that are no GBK decode to a replacement character without stopping the rest; a
// character GBK lacks is written as '?'.
QString DecodeGbk(const QByteArray& bytes);
QByteArray EncodeGbk(const QString& text);

}  // namespace avrpilot
