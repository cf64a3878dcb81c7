#pragma once

#include <optional>

namespace avrpilot {

class CatalogDb;
class Session;

// Whether the fuse bytes the session holds as read from the selected chip have EESAVE
// programmed (bit 0), which keeps the EEPROM through a chip erase. Nothing when no byte read
// from this chip model is known, or its fuse table names no EESAVE bit.
std::optional<bool> EesaveProgrammedOnChip(const Session& session, CatalogDb& catalog);

}  // namespace avrpilot
