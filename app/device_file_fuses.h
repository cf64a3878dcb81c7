#pragma once

#include "session/device_file.h"
#include "settings/settings_file.h"

namespace avrpilot {

class FuseWindow;

// The fuse and lock bytes a device file saves and restores. The fuse window restores its
// bytes from program.ini's 熔丝位 section (when its MCU names the chip) and saves them there,
// and auto program asks a fuse window for them, so that section is where a device file takes
// them from and puts them back.

// The bytes the fuse window shows for chipModel when it opens now: those saved for it, each
// read as the window reads its text; no value at all when the section is for another chip
// (the window starts from the factory values then).
DeviceFileFuses SavedFuseBytes(const SettingsFile& settings, const QString& chipModel);

// What a device file saved now holds: the bytes of the open fuse window when it shows the
// selected chip, else the session's bytes when they are the selected chip's, else the saved
// ones. openWindow may be null.
DeviceFileFuses CurrentFuseBytes(const Session& session, const SettingsFile& settings,
                                 FuseWindow* openWindow);

// Puts the bytes where the fuse window and auto program find them: the four bytes and MCU in
// program.ini, or, for factory values, an MCU that names no chip.
void RestoreFuseBytes(SettingsFile& settings, const DeviceFileFuses& fuses);

}  // namespace avrpilot
