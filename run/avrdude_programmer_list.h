#pragma once

#include <QString>

#include "run/avrdude_programmers.h"
#include "shell/machine.h"

namespace avrpilot {

// The file in the data folder that keeps the installed avrdude's programmers, so that a start
// with the same avrdude asks it only for its version.
QString ProgrammerCachePath(const QString& dataFolder);

// Every programmer the avrdude at program knows, ordered by id. Asks avrdude for its version
// (`-?`), takes the list kept for that version in the data folder, and otherwise asks avrdude
// for its programmers (`-c '*/St'`, or the bare names of `-c ?` where that gives nothing) and
// keeps what it said for the next start. Empty when avrdude cannot be run or lists nothing: the
// lists then hold the catalogue's programmers alone. A data folder that cannot be written only
// means asking again next time.
AvrdudeProgrammers LoadAvrdudeProgrammers(Machine& machine, const QString& program,
                                          const QString& dataFolder);

}  // namespace avrpilot
