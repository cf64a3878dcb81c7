#include "catalog/chip_signature.h"

#include <QRegularExpression>

namespace avrpilot {

std::optional<ChipSignature> SignatureFromChipId(const QString& chipId) {
    // Catalogues write the three bytes as one number or byte by byte: "0x1E950F", "1E 95 0F",
    // "0x1E,0x95,0x0F".
    QString digits = chipId;
    digits.remove(QStringLiteral("0x"), Qt::CaseInsensitive);
    digits.remove(QRegularExpression(QStringLiteral("[\\s,:-]")));
    static const QRegularExpression sixHexDigits(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!sixHexDigits.match(digits).hasMatch()) return std::nullopt;
    ChipSignature signature{};
    for (int i = 0; i < 3; ++i)
        signature[static_cast<size_t>(i)] =
            static_cast<quint8>(QStringView(digits).mid(2 * i, 2).toUInt(nullptr, 16));
    return signature;
}

QString ChipIdText(const ChipSignature& signature) {
    QString text = QStringLiteral("0x");
    for (quint8 byte : signature) text += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
    return text.left(2) + text.mid(2).toUpper();
}

std::vector<CatalogChip> ChipsWithSignature(const std::vector<CatalogChip>& chips,
                                            const ChipSignature& signature) {
    std::vector<CatalogChip> found;
    for (const CatalogChip& chip : chips) {
        if (SignatureFromChipId(chip.chipId) == signature) found.push_back(chip);
    }
    return found;
}

QStringList ModelsOf(const std::vector<CatalogChip>& chips) {
    QStringList models;
    for (const CatalogChip& chip : chips) models << chip.model;
    return models;
}

bool NoChipAnswered(const ChipSignature& signature) {
    return signature == ChipSignature{0x00, 0x00, 0x00} ||
           signature == ChipSignature{0xFF, 0xFF, 0xFF};
}

}  // namespace avrpilot
