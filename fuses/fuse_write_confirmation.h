#pragma once

#include <QString>
#include <QStringList>

#include "fuses/fuse_write_plan.h"
#include "session/session.h"
#include "shell/runtime_services.h"

namespace avrpilot {

// What undoes a setting on the chip and programmer selected: the chip's high-voltage mode and
// the programmer's speed list.
UndoMeans UndoMeansOf(const ChipChoice& chip, const ProgrammerChoice& programmer,
                      const QStringList& speedEntries);

// Asks before a planned write: the plan's list, OK and Cancel with Cancel the default, then, for
// a change that shuts ISP out, a second confirmation that takes a tick. True when the write may
// go ahead. A plan with nothing to write says why and returns false.
bool ConfirmFuseWrite(RuntimeServices& services, const FuseWritePlan& plan);

}  // namespace avrpilot
