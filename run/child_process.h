#pragma once

#include <QtGlobal>

class QProcess;

namespace avrpilot {

// Makes the child end with this program however the program ends, a kill included, so that no
// avrdude is left behind holding the programmer. Called before the child is started. On Linux
// the child gets a kill signal when the program dies; on Windows it joins a job object that the
// system ends with the program's last handle. Elsewhere it does nothing.
void TieChildToProgram(QProcess& child);

// Whether a process with this id is running now; a process that has ended but whose parent has
// not yet collected it counts as ended. An id the program may not signal still counts as
// running: it is a live process of another user.
bool ProcessIsRunning(qint64 pid);

}  // namespace avrpilot
