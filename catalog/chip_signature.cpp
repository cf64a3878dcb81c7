#include "catalog/chip_signature.h"

namespace avrpilot {

std::optional<ChipSignature> SignatureFromChipId(const QString& chipId) {
    QString digits = chipId.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) digits = digits.mid(2);
    if (digits.size() != 6) return std::nullopt;
    ChipSignature signature{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const QStringView pair = QStringView(digits).mid(2 * i, 2);
        // toUInt takes a sign; only digits are a signature byte.
        if (pair.front() == u'+' || pair.front() == u'-') return std::nullopt;
        signature[static_cast<size_t>(i)] = static_cast<quint8>(pair.toUInt(&ok, 16));
        if (!ok) return std::nullopt;
    }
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

bool NoChipAnswered(const ChipSignature& signature) {
    return signature == ChipSignature{0x00, 0x00, 0x00} ||
           signature == ChipSignature{0xFF, 0xFF, 0xFF};
}

}  // namespace avrpilot
