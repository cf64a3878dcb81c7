#pragma once

#include <QCoreApplication>
#include <QString>

namespace avrpilot {

// Where a text goes. A shown text is in the user's language; a kept text is written to the
// program's records (avrdude.log, the production record) in its source words whatever the
// language, so that a record reads the same on every machine and can be compared and searched.
enum class TextUse { Shown, Kept };

// source, marked for lupdate with QT_TRANSLATE_NOOP under context, as the use wants it.
inline QString TextFor(TextUse use, const char* context, const char* source) {
    return use == TextUse::Shown ? QCoreApplication::translate(context, source)
                                 : QString::fromUtf8(source);
}

}  // namespace avrpilot
