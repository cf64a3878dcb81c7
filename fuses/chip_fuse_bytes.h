#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "catalog/catalog_db.h"
#include "fuses/fuse_bits.h"
#include "fuses/fuse_byte_values.h"
#include "session/session.h"
#include "settings/settings_file.h"

namespace avrpilot {

// Which bytes and bits a fuse table names: what the fuse window enables.
struct FuseTableUse {
    std::array<bool, 4> bytes{};  // in FuseByte order
    std::array<int, 4> bits{};    // per byte, the mask of the bits it names
};
// The chip's fuse table: its own when its row names one the catalogue holds, else the ATmega8
// table. The catalogue must be open.
QString ChipFuseTable(CatalogDb& catalog, const ChipChoice& chip);

FuseTableUse UseOfFuseTable(const std::vector<FuseDefinitionRow>& fuseRows);

// The byte the window composes from a value text as its boxes take it: every bit the table
// names as the text has it, every other bit 1.
quint8 ComposedByte(const QString& valueText, int namedBits);

// The fuse and lock bytes a fuse window opened now for the chip would show, worked out without
// a window: the chip's own fuse table (else the ATmega8 table), the bytes saved for its model,
// else its factory bytes from the catalogue. Nothing when the catalogue could not be read.
struct ChipFuseBytes {
    QString table;
    FuseTableUse use;
    std::array<QString, 4> valueTexts;  // as the value boxes would show them
    FuseOrigin origin = FuseOrigin::None;
    FuseByteValues factory;  // the catalogue's factory bytes as the boxes take them

    // The bytes the fuse table uses, and the lock byte, which every chip has.
    FuseByteValues Values() const;
};
std::optional<ChipFuseBytes> FuseBytesOfChip(CatalogDb& catalog, const SettingsFile& settings,
                                             const ChipChoice& chip);

}  // namespace avrpilot
