#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "catalog/catalog_db.h"
#include "fuses/fuse_bits.h"
#include "session/session.h"
#include "settings/settings_file.h"

namespace avrpilot {

// Which bytes and bits a fuse table names: what the fuse window enables.
struct FuseTableUse {
    std::array<bool, 4> bytes{};  // in FuseByte order
    std::array<int, 4> bits{};    // per byte, the mask of the bits it names
};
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

    // The bytes the fuse table uses, in write order, as 写入 writes them.
    std::vector<FuseByteText> WrittenBytes() const;
};
std::optional<ChipFuseBytes> FuseBytesOfChip(CatalogDb& catalog, const SettingsFile& settings,
                                             const ChipChoice& chip);

// Warnings a write of the bytes would raise from the table's rows, each as
// "HIGH 0x00：text" with the text as finish leaves it; nothing when the catalogue could not be
// read.
std::optional<QStringList> RiskyFuseSettingLines(
    CatalogDb& catalog, const QString& table, const std::vector<FuseByteText>& bytes,
    const std::function<QString(const QString&)>& finish);
// The question before such a write.
QString RiskyFuseSettingsQuestion(const QStringList& lines);

}  // namespace avrpilot
