#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "settings/gbk_text.h"

namespace avrpilot {

// INI text with Windows profile-file semantics, on the raw bytes of the file: GBK on disk,
// section and key names matched case-insensitively, values trimmed, comment lines (";") and
// lines without "=" ignored. Lines the reader cannot decode are simply not matched.

// Why a value would not read back from the file as itself: a line break would end its line,
// a character GBK cannot hold would come back as another, and blanks at either end are trimmed
// away by the reader.
enum class ValueProblem { None, LineBreak, NotGbk, OuterBlanks };
ValueProblem StoredValueProblem(const QString& value);

// The value of key in section, or nothing when the section or key is absent.
std::optional<QString> IniLookup(const QByteArray& content, const QString& section,
                                 const QString& key);

// The content with key in section set to value. Every other line stays byte for byte as it
// was; a missing key is added at the end of its section, a missing section at the end of the
// file. New lines end in CR LF.
QByteArray IniAssign(const QByteArray& content, const QString& section, const QString& key,
                     const QString& value);

}  // namespace avrpilot
