#pragma once

#include "app/app_state.h"
#include "app/message_log.h"
#include "app/runtime_services.h"
#include "settings/settings_file.h"

namespace avrpilot {

// What every subsystem of the main window works with, handed in by the window that owns it.
struct AppContext {
    AppState& state;
    RuntimeServices& services;
    SettingsFile& settings;
    MessageLog& log;
};

}  // namespace avrpilot
