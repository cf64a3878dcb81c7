#include "about/avrdude_version_query.h"

#include "run/avrdude_run.h"

namespace avrpilot {

AvrdudeVersionQuery::AvrdudeVersionQuery(QString runFolder, QObject* parent)
    : QObject(parent), runFolder_(std::move(runFolder)) {}

AvrdudeVersionQuery::~AvrdudeVersionQuery() {
    // A run still going ends with this object, and its end reports to nobody.
    if (!run_) return;
    run_->disconnect(this);
    delete run_;
}

void AvrdudeVersionQuery::Ask() {
    if (asked_) return;
    asked_ = true;
    run_ = new AvrdudeRun(this);
    connect(run_, &AvrdudeRun::finished, this, [this](const RunOutcome& outcome) {
        version_ = AvrdudeVersionOf(outcome);
        // Deleted later: the run is still in its own signal.
        run_->deleteLater();
        run_ = nullptr;
        emit answered();
    });
    run_->Start(AvrdudeVersionCommand(runFolder_));
}

}  // namespace avrpilot
