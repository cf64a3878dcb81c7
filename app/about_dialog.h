#pragma once

#include <QDialog>

#include "about/about_facts.h"

class QPushButton;
class QTextBrowser;

namespace avrpilot {

// 关于软件: the versions, folders and licences as the about facts give them, and a button that
// copies them with the last run record for a bug report.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);

    void ShowFacts(const AboutFacts& facts);
    QPushButton& copyButton() { return *copy_; }

private:
    QTextBrowser* text_ = nullptr;
    QPushButton* copy_ = nullptr;
};

}  // namespace avrpilot
