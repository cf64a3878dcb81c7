#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "shell/log_number.h"
#include "shell/text_use.h"

namespace avrpilot {

// The text that message number n appends to the log; empty for numbers without a text. The
// log shows it in the user's language; a record that keeps it (the production record's
// outcome) takes it in its source words.
QString MessageText(int n, TextUse use = TextUse::Shown);

// The numbered status log the main window shows in its 消息编辑框. The exact text, CR LF line
// ends included, is kept here; shown() hands the view the same text with plain line breaks.
class MessageLog : public QObject {
    Q_OBJECT
public:
    MessageLog() = default;

    void LogMessage(int n);
    // A line of the program's own, on a line of its own.
    void LogLine(const QString& line);
    void Clear();
    const QString& text() const { return text_; }

signals:
    void shown(const QString& text);

private:
    void Show();

    QString text_;
    // Free lines that came while a start message waited for its outcome, shown after it.
    QStringList held_;
};

}  // namespace avrpilot
