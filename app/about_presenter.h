#pragma once

#include <QObject>
#include <QPointer>

#include "about/about_facts.h"
#include "about/avrdude_version_query.h"

class QWidget;

namespace avrpilot {

class AboutDialog;

// Where the about box reads its facts: the folders the program works with.
struct AboutSources {
    QString runFolder;
    QString dataFolder;
    QString catalogPath;
    QString runRecordPath;  // avrdude.log
};

// Shows 关于软件 over its window, asks avrdude its version the first time, and copies the facts
// with the last run record to the clipboard.
class AboutPresenter : public QObject {
    Q_OBJECT
public:
    AboutPresenter(QWidget& window, AboutSources sources);
    ~AboutPresenter() override;

    void Show();
    AboutFacts Facts() const;
    // What the copy button puts on the clipboard: the facts and the last run record as they are
    // at the moment of the click.
    QString Report() const;
    AboutDialog* dialog() const;

private:
    QWidget& window_;
    AboutSources sources_;
    AvrdudeVersionQuery avrdude_;
    QPointer<AboutDialog> dialog_;
};

}  // namespace avrpilot
