#pragma once

#include <QString>

#include "shell/log_number.h"

class QPlainTextEdit;

namespace avrpilot {

// The text that message number n appends to the log; empty for numbers without a text.
QString MessageText(int n);

// The numbered status log in the main window's 消息编辑框. The exact text, CR LF line ends
// included, is kept here; the box shows it with plain line breaks.
class MessageLog {
public:
    explicit MessageLog(QPlainTextEdit* box);

    void LogMessage(int n);
    void Clear();
    const QString& text() const { return text_; }

private:
    QPlainTextEdit* box_;
    QString text_;
};

}  // namespace avrpilot
