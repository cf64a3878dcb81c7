#pragma once

#include <QString>
#include <array>
#include <functional>

#include "catalog/catalog_db.h"
#include "fuses/catalog_text.h"
#include "fuses/fuse_bits.h"
#include "fuses/fuse_window_layout.h"
#include "shell/runtime_services.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace avrpilot {

// The four bytes behind the fuse window's 32 check boxes. The boxes are the bits and the value
// boxes hold the bytes' texts; the model keeps nothing else.
class FuseByteModel {
public:
    // controls are the fuse window's; tableName is the window's FuseTableName and is read at
    // every catalogue step.
    FuseByteModel(const FuseWindowControls& controls, CatalogDb& catalog, RuntimeServices& services,
                  const QString& tableName);

    // Refreshes the bit label from the box and returns the bit value; a disabled box is set
    // checked and reads 1.
    int ReadBoxBit(QCheckBox& box, QLabel& label);
    // Writes the byte's value text from its eight boxes and lets the prefix box follow the
    // value box's enabled state.
    void ComposeFuseByte(FuseByte byte);
    // Checks the box when bit n of the text's value is 0. Does not recompose the byte.
    static void SetBoxFromValueText(const QString& text, QCheckBox& box, int bit);
    // Sets the eight boxes from the byte's factory default box. Does not recompose the byte.
    void ApplyDefaultByte(FuseByte byte);
    // Sets the eight boxes from a byte read from the chip, as a restore sets them. The bits
    // whose boxes are disabled keep the value read until the boxes are set otherwise, so that a
    // write after the read sends back exactly what the chip holds. Does not recompose the byte.
    void ApplyChipByte(FuseByte byte, quint8 value);
    // Sets the eight boxes from a byte the user typed or chose by its fields. A disabled bit
    // read from the chip as 0 keeps that 0 while value has it 0 too, so that the byte read,
    // typed back, is the byte read. Does not recompose the byte.
    void SetByteValue(FuseByte byte, quint8 value);
    // The byte as ComposeFuseByte makes it from the boxes now, without touching any control.
    quint8 ComposedValue(FuseByte byte) const;

    // Captions and enables the boxes the fuse table names.
    void LoadBitDefinitions();
    void ApplyBitDefinition(const QString& byteName, int bit, const QString& caption);

    // The setting row of the byte that describes its value for a click on a bit of mask;
    // empty texts when none matches or the table cannot be read.
    FuseSetting LookupSetting(int mask, const QString& valueText, const QString& byteName);

    // The click on box n of the byte: recompose, describe, and take the click back when the
    // user cancels the setting's warning.
    void OnFuseBoxClicked(FuseByte byte, int bit);

    // What is added to a warning before it is shown (the speed advice of the programmer
    // selected at that moment); warnings are shown as they stand until one is set.
    void SetWarningFinisher(std::function<QString(const QString&)> finisher) {
        finisher_ = std::move(finisher);
    }
    QString FinishedWarning(const QString& warning) const {
        return finisher_ ? finisher_(warning) : ShownCatalogText(warning);
    }

    QCheckBox& box(FuseByte byte, int bit) const;
    QLabel& label(FuseByte byte, int bit) const;
    QLineEdit& valueBox(FuseByte byte) const;
    QLineEdit& prefixBox(FuseByte byte) const;
    QLineEdit& defaultBox(FuseByte byte) const;

private:
    const FuseByteControls& controls(FuseByte byte) const {
        return bytes_[static_cast<size_t>(byte)];
    }

    CatalogDb& catalog_;
    RuntimeServices& services_;
    const QString& tableName_;
    QPlainTextEdit* messageBox_;
    std::array<FuseByteControls, 4> bytes_;
    std::function<QString(const QString&)> finisher_;
    // Per byte, the disabled bits that the chip read as 0 (programmed).
    std::array<int, 4> keptProgrammed_{};
};

}  // namespace avrpilot
