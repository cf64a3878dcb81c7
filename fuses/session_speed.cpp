/*
 * Works out the ISP clock that automatic speed gives for the session's programmer and chip. The
 * low fuse byte is turned into a system clock through the catalogue, reduced to a safe frequency,
 * and passed with the programmer's speed list to ChooseAutoSpeed. The same path serves the present
 * state and a planned fuse write, so the two can be compared.
 */
#include "fuses/session_speed.h"

#include "catalog/catalog_db.h"
#include "fuses/chip_fuse_bytes.h"
#include "fuses/fuse_bits.h"
#include "run/auto_speed_split.h"

namespace avrpilot {

ProgrammerSpeeds SpeedsOfProgrammer(const ProgrammerChoice& programmer) {
    QStringList entries = programmer.speedEntries;
    entries.removeAll(kAutoSpeedEntry);
    return {programmer.name, programmer.speedOption, entries};
}

bool FuseBytesTellTheClock(const Session& session) {
    const FuseBytes& fuses = session.fuses();
    return (fuses.origin == FuseOrigin::ReadFromChip ||
            fuses.origin == FuseOrigin::WrittenToChip) &&
           fuses.chipModel == session.chip().model &&
           fuses.values[static_cast<size_t>(FuseByte::Low)].has_value();
}

std::optional<SystemClock> ClockOfLowByte(CatalogDb& catalog, const ChipChoice& chip, quint8 low) {
    if (!catalog.OpenCatalog()) return std::nullopt;
    const QString table = ChipFuseTable(catalog, chip);
    const auto rows = catalog.HasTable(table)
                          ? catalog.ReadFuseDefinitions(table, QStringLiteral("LOW"))
                          : std::nullopt;
    // Closed before the missing rows are looked at, so both ways out pair the open with a close.
    catalog.CloseCatalog();
    if (!rows) return std::nullopt;
    return ChipSystemClock(*rows, low);
}

std::optional<double> KnownChipClockHz(const Session& session, CatalogDb& catalog) {
    if (!FuseBytesTellTheClock(session)) return std::nullopt;
    // The dereference relies on FuseBytesTellTheClock having checked that the low byte is present.
    const quint8 low = *session.fuses().values[static_cast<size_t>(FuseByte::Low)];
    return SafeClockHz(ClockOfLowByte(catalog, session.chip(), low));
}

std::optional<AutoSpeed> AutoSpeedOfSession(const Session& session, CatalogDb& catalog) {
    return ChooseAutoSpeed(SpeedsOfProgrammer(session.programmer()),
                           KnownChipClockHz(session, catalog));
}

// Ask before the session takes over the new bytes: once it holds them, both speeds are reckoned
// from the same low byte and the answer is false.
bool FuseWriteSlowsAutoSpeed(const Session& session, CatalogDb& catalog,
                             const CommandPart& fuseItems) {
    if (session.programmer().speed != kAutoSpeedEntry) return false;
    const std::optional<quint8> low = FuseBytesWrittenBy(fuseItems)[0];
    if (!low) return false;
    const ProgrammerSpeeds speeds = SpeedsOfProgrammer(session.programmer());
    const std::optional<AutoSpeed> now = AutoSpeedOfSession(session, catalog);
    const std::optional<AutoSpeed> after =
        ChooseAutoSpeed(speeds, SafeClockHz(ClockOfLowByte(catalog, session.chip(), *low)));
    if (!now) return false;
    // No entry slow enough for the new clock: what follows cannot keep the fast one either.
    if (!after) return true;
    const auto hz = [&](const AutoSpeed& speed) {
        // Real clocks are compared, not the entries' figures: on usbtiny, 2 kHz and 1 kHz both run
        // at 4000 Hz, so going from one to the other is no slowdown.
        return EffectiveIspClockHz(speeds.programmer, SpeedEntryHz(speed.entry).value_or(0));
    };
    return hz(*after) < hz(*now);
}

}  // namespace avrpilot
