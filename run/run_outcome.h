#pragma once

#include <QString>
#include <functional>

namespace avrpilot {

// How one requested run ended.
enum class RunEnd {
    Exited,      // avrdude ended by itself; exitCode holds its code
    Crashed,     // avrdude crashed or was killed by a signal the program did not send
    Cancelled,   // ended by 取消 (or the program ending during the run)
    NotStarted,  // avrdude could not be started
    Refused,     // the run was refused before anything was started
    StepFailed,  // avrdude succeeded, but the program's own step after it did not
};

// What became of one requested run: handed to the tick that logs it and to the requester.
struct RunOutcome {
    RunEnd end = RunEnd::NotStarted;
    int exitCode = -1;  // meaningful for Exited only
    QString output;     // avrdude's output, standard error merged, as shown
    QString problem;    // Refused and StepFailed: what was wrong, in the user's words
    bool stalled = false;  // avrdude had stopped getting anywhere before it ended

    bool started() const {
        return end == RunEnd::Exited || end == RunEnd::Crashed || end == RunEnd::Cancelled ||
               end == RunEnd::StepFailed;
    }
    // avrdude started, ended by itself and exited with code 0.
    bool succeeded() const { return end == RunEnd::Exited && exitCode == 0; }
};

// Called once for each request, on the tick after its run, after that tick has logged it.
using RunCompletion = std::function<void(const RunOutcome&)>;

}  // namespace avrpilot
