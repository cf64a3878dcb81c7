#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "run/command_line.h"

namespace avrpilot {

// Several avrdude runs, and steps of the program's own between them (such as reading a file
// avrdude wrote), that make one operation: they run in order, the first failure ends the
// operation, nothing after it runs, and the operation has one outcome.
class RunSequence {
public:
    // A step of the program's own: empty when it succeeded, else what went wrong, in the
    // user's words.
    using Work = std::function<QString()>;
    // The operation part of a run, made when the run is about to start, so that it can use
    // what the steps before it found.
    using PartMaker = std::function<CommandPart()>;

    struct Step {
        std::optional<CommandPart> part;  // an avrdude run with this operation part
        PartMaker makePart;               // or one whose part is made when it starts
        Work work;                        // or a step of the program's own
    };

    RunSequence() = default;
    // A sequence of one run, so that a single operation part can be requested as it is.
    RunSequence(CommandPart part) { Run(std::move(part)); }  // NOLINT: implicit on purpose

    RunSequence& Run(CommandPart part) {
        steps_.push_back({std::move(part), {}, {}});
        return *this;
    }
    RunSequence& RunMade(PartMaker make) {
        steps_.push_back({std::nullopt, std::move(make), {}});
        return *this;
    }
    RunSequence& Then(Work work) {
        steps_.push_back({std::nullopt, {}, std::move(work)});
        return *this;
    }

    const std::vector<Step>& steps() const { return steps_; }
    // The text 命令行 shows while the request waits for its tick: the first run's part.
    QString RequestText() const {
        for (const Step& step : steps_)
            if (step.part) return step.part->text;
        return {};
    }

private:
    std::vector<Step> steps_;
};

}  // namespace avrpilot
