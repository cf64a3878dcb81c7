#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

#include "catalog/catalog_db.h"

namespace avrpilot {

// The three signature bytes a chip answers with, first byte first.
using ChipSignature = std::array<quint8, 3>;

// The signature that a 芯片ID text names: six hexadecimal digits in either letter case, as one
// number or byte by byte, with or without "0x" ("0x1E950F", "1E 95 0F", "0x1E,0x95,0x0F");
// nothing for any other text.
std::optional<ChipSignature> SignatureFromChipId(const QString& chipId);

// The signature written as the catalogue's 芯片ID writes it: "0x1E950F".
QString ChipIdText(const ChipSignature& signature);

// The chips whose 芯片ID names the signature, in catalogue order.
std::vector<CatalogChip> ChipsWithSignature(const std::vector<CatalogChip>& chips,
                                            const ChipSignature& signature);

// The models of the chips, in their order.
QStringList ModelsOf(const std::vector<CatalogChip>& chips);

// All zeros or all ones: what the programmer reads when no chip answers.
bool NoChipAnswered(const ChipSignature& signature);

}  // namespace avrpilot
