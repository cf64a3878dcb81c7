#pragma once

#include <QObject>
#include <QString>

#include "about/about_facts.h"

namespace avrpilot {

class AvrdudeRun;

// Asks avrdude its version once, with a run that opens nothing, and keeps the answer for as
// long as the program runs: the program runs one avrdude, whose version does not change.
class AvrdudeVersionQuery : public QObject {
    Q_OBJECT
public:
    explicit AvrdudeVersionQuery(QString runFolder, QObject* parent = nullptr);
    ~AvrdudeVersionQuery() override;

    // Starts the run the first time; later calls keep what the first found.
    void Ask();
    const AvrdudeVersion& version() const { return version_; }

signals:
    // The answer has come: version() is Known or Unknown from now on.
    void answered();

private:
    QString runFolder_;
    AvrdudeRun* run_ = nullptr;
    AvrdudeVersion version_;
    bool asked_ = false;
};

}  // namespace avrpilot
