#include "fuses/fuse_byte_model.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "catalog/catalog_report.h"
#include "fuses/catalog_text.h"

namespace avrpilot {

namespace {

const QColor kProgrammedColour(255, 0, 0);
const QColor kUnprogrammedColour(0, 255, 0);
const QColor kUnusedColour(128, 128, 128);

void ShowBit(QLabel& label, const QString& text, const QColor& colour) {
    label.setText(text);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);  // every colour group: labels stay disabled
    label.setPalette(palette);
}

}  // namespace

FuseByteModel::FuseByteModel(const FuseWindowControls& controls, CatalogDb& catalog,
                             RuntimeServices& services, const QString& tableName)
    : catalog_(catalog),
      services_(services),
      tableName_(tableName),
      messageBox_(controls.message),
      bytes_(controls.bytes) {}

QCheckBox& FuseByteModel::box(FuseByte byte, int bit) const {
    return *controls(byte).boxes[static_cast<size_t>(bit)];
}
QLabel& FuseByteModel::label(FuseByte byte, int bit) const {
    return *controls(byte).labels[static_cast<size_t>(bit)];
}
QLineEdit& FuseByteModel::valueBox(FuseByte byte) const { return *controls(byte).value; }
QLineEdit& FuseByteModel::prefixBox(FuseByte byte) const { return *controls(byte).prefix; }
QLineEdit& FuseByteModel::defaultBox(FuseByte byte) const { return *controls(byte).factoryDefault; }

int FuseByteModel::ReadBoxBit(QCheckBox& box, QLabel& label) {
    const BitBox bit{box.isEnabled(), box.isChecked()};
    if (!bit.enabled) {
        ShowBit(label, QStringLiteral("1"), kUnusedColour);
        box.setChecked(true);
    } else if (bit.checked) {
        ShowBit(label, QStringLiteral("0"), kProgrammedColour);
    } else {
        ShowBit(label, QStringLiteral("1"), kUnprogrammedColour);
    }
    return BitValue(bit);
}

void FuseByteModel::ComposeFuseByte(FuseByte byte) {
    const int kept = keptProgrammed_[static_cast<size_t>(byte)];
    std::array<BitBox, kBitsPerByte> bits{};
    for (int bit = 0; bit < kBitsPerByte; ++bit) {
        QCheckBox& bitBox = box(byte, bit);
        BitBox& b = bits[static_cast<size_t>(bit)];
        b = {bitBox.isEnabled(), bitBox.isChecked(),
             !bitBox.isEnabled() && (kept & BitMask(bit)) != 0};
        if (b.keptProgrammed) {
            bitBox.setChecked(true);
            ShowBit(label(byte, bit), QStringLiteral("0"), kUnusedColour);
        } else {
            ReadBoxBit(bitBox, label(byte, bit));
        }
    }
    valueBox(byte).setText(ByteValueText(ComposeByteValue(bits)));
    prefixBox(byte).setEnabled(valueBox(byte).isEnabled());
}

void FuseByteModel::SetBoxFromValueText(const QString& text, QCheckBox& box, int bit) {
    box.setChecked(BitProgrammedIn(text, bit));
}

void FuseByteModel::ApplyDefaultByte(FuseByte byte) {
    keptProgrammed_[static_cast<size_t>(byte)] = 0;
    const QString text = defaultBox(byte).text();
    for (int bit = 0; bit < kBitsPerByte; ++bit) SetBoxFromValueText(text, box(byte, bit), bit);
}

void FuseByteModel::ApplyChipByte(FuseByte byte, quint8 value) {
    const QString text = ByteValueText(value);
    int kept = 0;
    for (int bit = 0; bit < kBitsPerByte; ++bit) {
        QCheckBox& bitBox = box(byte, bit);
        SetBoxFromValueText(text, bitBox, bit);
        if (!bitBox.isEnabled() && (value & BitMask(bit)) == 0) kept |= BitMask(bit);
    }
    keptProgrammed_[static_cast<size_t>(byte)] = kept;
}

void FuseByteModel::SetByteValue(FuseByte byte, quint8 value) {
    const QString text = ByteValueText(value);
    for (int bit = 0; bit < kBitsPerByte; ++bit) SetBoxFromValueText(text, box(byte, bit), bit);
    keptProgrammed_[static_cast<size_t>(byte)] &= ~int(value);
}

quint8 FuseByteModel::ComposedValue(FuseByte byte) const {
    const int kept = keptProgrammed_[static_cast<size_t>(byte)];
    std::array<BitBox, kBitsPerByte> bits{};
    for (int bit = 0; bit < kBitsPerByte; ++bit) {
        const QCheckBox& bitBox = box(byte, bit);
        bits[static_cast<size_t>(bit)] = {bitBox.isEnabled(), bitBox.isChecked(),
                                          !bitBox.isEnabled() && (kept & BitMask(bit)) != 0};
    }
    return quint8(ComposeByteValue(bits));
}

void FuseByteModel::LoadBitDefinitions() {
    if (!catalog_.OpenCatalog()) {
        ReportCatalogProblem(services_, catalog_);
        return;
    }
    const auto rows = catalog_.ReadFuseDefinitions(tableName_, QStringLiteral("FUSE"));
    catalog_.CloseCatalog();
    ReportCatalogProblem(services_, catalog_);
    if (!rows) return;
    for (const FuseDefinitionRow& row : *rows) {
        if (const std::optional<BitDefinition> definition = BitDefinitionFromRow(row)) {
            ApplyBitDefinition(Facts(definition->byte).name, definition->bit.value_or(-1),
                               definition->caption);
        }
    }
}

void FuseByteModel::ApplyBitDefinition(const QString& byteName, int bit, const QString& caption) {
    const std::optional<FuseByte> byte = FuseByteNamed(byteName);
    if (!byte) return;
    valueBox(*byte).setEnabled(true);
    if (bit < 0 || bit >= kBitsPerByte) return;
    box(*byte, bit).setText(caption);
    box(*byte, bit).setEnabled(true);
}

FuseSetting FuseByteModel::LookupSetting(int mask, const QString& valueText,
                                         const QString& byteName) {
    if (!catalog_.OpenCatalog()) {
        ReportCatalogProblem(services_, catalog_);
        return {};
    }
    const auto rows = catalog_.ReadFuseDefinitions(tableName_, byteName);
    catalog_.CloseCatalog();
    ReportCatalogProblem(services_, catalog_);
    if (!rows) return {};
    return MatchSetting(*rows, mask, valueText);
}

void FuseByteModel::OnFuseBoxClicked(FuseByte byte, int bit) {
    ComposeFuseByte(byte);
    const FuseSetting setting =
        LookupSetting(BitMask(bit), valueBox(byte).text(), Facts(byte).name);
    if (services_.programEnded()) return;
    messageBox_->setPlainText(ShownCatalogText(setting.description));
    if (setting.warning.isEmpty()) return;
    const int answer =
        services_.messageBox(FinishedWarning(setting.warning), kStyleWarningOkCancel,
                             QCoreApplication::translate("FuseByteModel", "提示信息！"));
    if (answer != kAnswerCancel) return;
    QCheckBox& clicked = box(byte, bit);
    clicked.setChecked(!clicked.isChecked());
    ComposeFuseByte(byte);
}

}  // namespace avrpilot
