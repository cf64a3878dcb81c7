#pragma once

#include "session/device_file.h"
#include "settings/settings_file.h"
#include "shell/runtime_services.h"

namespace avrpilot {

// The fuse and lock bytes a device file saves and restores. The session holds the bytes a fuse
// window shows while one is open; the window restores them from program.ini's 熔丝位 section
// (when its MCU names the chip) and saves them there, and auto program works them out from
// that section when no window is open, so that section is where an opened file puts them.

// The bytes the fuse window would show for chipModel when it opens now, from program.ini
// alone, each read as the window reads its text (an empty text is no byte); no value at all
// when the section is for another chip (the window starts from the factory values then).
DeviceFileFuses SavedFuseBytes(const SettingsFile& settings, const QString& chipModel);

// What a device file saved now holds for the selected chip: the session's bytes when they are
// the selected chip's (a fuse window shows them), else the bytes a fuse window opened now
// would show; no value at all while they are the chip's factory values; from program.ini
// alone when the catalogue cannot be read. Bytes the chip's fuse table does not use are none.
DeviceFileFuses CurrentFuseBytes(const Session& session, const SettingsFile& settings,
                                 RuntimeServices& services);

// Puts the bytes where the fuse window and auto program find them: the four bytes and MCU in
// program.ini, or, for factory values, an MCU that names no chip.
void RestoreFuseBytes(SettingsFile& settings, const DeviceFileFuses& fuses);

}  // namespace avrpilot
