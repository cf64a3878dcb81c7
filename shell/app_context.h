#pragma once

#include "session/session.h"
#include "settings/settings_file.h"
#include "shell/message_log.h"
#include "shell/runtime_services.h"

namespace avrpilot {

// What every subsystem of the main window works with, handed in by the window that owns it.
struct AppContext {
    Session& session;
    RuntimeServices& services;
    SettingsFile& settings;
    MessageLog& log;
};

}  // namespace avrpilot
