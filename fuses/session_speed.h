#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "fuses/auto_speed.h"
#include "fuses/chip_clock.h"
#include "run/command_line.h"
#include "session/session.h"

namespace avrpilot {

class CatalogDb;

// The programmer's speed list as the reckoning of the ISP clock takes it: 自动 is no clock.
ProgrammerSpeeds SpeedsOfProgrammer(const ProgrammerChoice& programmer);

// Whether the session's fuse bytes tell the selected chip's clock: bytes read from this chip
// model or written to it by this program. Saved or factory bytes say nothing of the chip on
// the board.
bool FuseBytesTellTheClock(const Session& session);

// The clock a low fuse byte gives the selected chip, from its fuse table's LOW rows (the
// chip's own table, else the ATmega8 one). Nothing when the catalogue cannot be read or no
// row states a clock.
std::optional<SystemClock> ClockOfLowByte(CatalogDb& catalog, const ChipChoice& chip, quint8 low);

// The clock 自动 reckons with for the next run: the slowest the chip may run at, as the
// session's fuse bytes tell it; nothing when they tell none.
std::optional<double> KnownChipClockHz(const Session& session, CatalogDb& catalog);

// What 自动 gives the next run; nothing when the list sets no ISP clock.
std::optional<AutoSpeed> AutoSpeedOfSession(const Session& session, CatalogDb& catalog);

// Whether, with 自动 picked, the fuse items make 自动 give a slower ISP clock than it gives now.
bool FuseWriteSlowsAutoSpeed(const Session& session, CatalogDb& catalog,
                             const CommandPart& fuseItems);

}  // namespace avrpilot
