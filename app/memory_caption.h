#pragma once

#include <QString>

#include "session/session.h"

namespace avrpilot {

// The memory's name as the windows show it, in the user's language (the session's own name
// stays what files and logs hold).
QString MemoryCaption(Memory memory);

}  // namespace avrpilot
