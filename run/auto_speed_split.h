#pragma once

#include <QString>
#include <array>
#include <optional>

#include "run/command_line.h"
#include "run/run_sequence.h"
#include "session/session.h"

namespace avrpilot {

// The low, high and extended fuse bytes that fuse write items ("-U lfuse:w:0xE3:m") write, in
// FuseBytes order; a byte they do not write is empty.
std::array<std::optional<quint8>, 3> FuseBytesWrittenBy(const CommandPart& fuseItems);

// The session's fuse bytes after fuseItems were written to the selected chip and verified by
// avrdude: those bytes as written, the others as the session held them.
FuseBytes FuseBytesAfterWrite(const Session& session, const CommandPart& fuseItems,
                              const QDateTime& at);

// The part as two runs: up to and including fuseItems, and what follows them. Nothing when
// the part does not hold fuseItems or nothing follows them.
std::optional<std::pair<CommandPart, CommandPart>> SplitAfter(const CommandPart& part,
                                                              const CommandPart& fuseItems);

// The sequence with every run that writes fuseItems split after them, and noteWritten between
// the two halves, so that the second half is composed (its ISP clock chosen) for the clock the
// fuse bytes have just set. A run made when it starts is split once it has been made.
RunSequence SplitAtFuseBytes(const RunSequence& sequence, const CommandPart& fuseItems,
                             RunSequence::Work noteWritten);

// Auto program's runs once fuseItems are among them: the session learns the bytes written as
// soon as the run that wrote them has succeeded, so that later runs take the ISP clock of the
// new chip clock; with split, what follows the fuse bytes goes in a run of its own at it.
RunSequence FollowingFuseClock(RunSequence sequence, Session& session, const CommandPart& fuseItems,
                               bool split);

}  // namespace avrpilot
