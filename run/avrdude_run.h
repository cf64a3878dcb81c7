#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QStringDecoder>
#include <QTimer>

#include "run/command_line.h"
#include "run/run_outcome.h"
#include "run/run_record.h"

namespace avrpilot {

// One avrdude run: owns its child process, hands on what the child writes as it arrives, can
// be cancelled, and ends with the run's outcome. Nothing here waits in an event loop of its
// own: the caller listens to the signals.
class AvrdudeRun : public QObject {
    Q_OBJECT
public:
    static constexpr int kKillAfterMs = 1000;

    explicit AvrdudeRun(QObject* parent = nullptr);
    ~AvrdudeRun() override;

    // Starts the child. A child that cannot be started ends the run at once (finished is
    // emitted before Start returns) with a not-started outcome.
    void Start(const AvrdudeCommand& command);
    // Ends a running child: terminate, and kill if it is still there a second later (on
    // Windows kill at once). The run ends as cancelled.
    void Cancel();
    // Ends the child at once and waits for it: the program is ending.
    void Abandon();

    bool running() const { return running_; }

signals:
    void started();
    // Decoded output, standard error merged, in the order written; never a half character.
    void output(const QString& text);
    void finished(const RunOutcome& outcome);

private:
    void OnReadyRead();
    void Step();
    void OnChildFinished();
    void Finish();
    void EmitText(const QString& text);

    QProcess child_;
    QTimer stepTimer_;
    QTimer killTimer_;
    QElapsedTimer sinceStep_;
    // One decoder for the whole run, so a character split between two reads stays whole.
    QStringDecoder decoder_{QStringDecoder::System};
    RunTranscript transcript_;
    bool running_ = false;
    bool cancelled_ = false;
};

}  // namespace avrpilot
