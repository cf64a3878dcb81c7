#pragma once

#include <QObject>
#include <QString>

#include "shell/log_number.h"

namespace avrpilot {

// The text that message number n appends to the log; empty for numbers without a text.
QString MessageText(int n);

// The numbered status log the main window shows in its 消息编辑框. The exact text, CR LF line
// ends included, is kept here; shown() hands the view the same text with plain line breaks.
class MessageLog : public QObject {
    Q_OBJECT
public:
    MessageLog() = default;

    void LogMessage(int n);
    void Clear();
    const QString& text() const { return text_; }

signals:
    void shown(const QString& text);

private:
    QString text_;
};

}  // namespace avrpilot
