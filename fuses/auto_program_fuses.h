#pragma once

#include <optional>

#include "catalog/catalog_db.h"
#include "fuses/fuse_byte_values.h"
#include "fuses/fuse_write_plan.h"
#include "run/auto_program.h"
#include "session/session.h"
#include "settings/settings_file.h"
#include "shell/runtime_services.h"

namespace avrpilot {

// The bytes auto program writes of those a fuse window shows: every fuse byte for 配置熔丝, and
// for 加密 the lock byte as LockByteToWrite makes it.
FuseByteValues AutoProgramBytes(const FuseByteValues& shown, bool fuses, bool lock);

// A plan's writes as auto program's items: the fuse bytes, and the lock byte apart, which its
// sequence writes last.
FuseWindowBytes AutoProgramItems(const FuseWritePlan& plan);

// Auto program's fuse and lock bytes for a chip without a fuse window open: the bytes a window
// would show (FuseBytesOfChip), after the confirmation of the write. Nothing when the user
// cancelled it or the catalogue could not be read.
std::optional<FuseWindowBytes> ConfirmedChipFuseBytes(
    CatalogDb& catalog, const SettingsFile& settings, const ChipChoice& chip,
    const UndoMeans& means, RuntimeServices& services, bool fuses, bool lock);

}  // namespace avrpilot
