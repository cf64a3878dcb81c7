#pragma once

#include <array>

#include "fuses/fuse_bits.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace avrpilot {

// The controls of one byte: its eight bit boxes and their labels, bit 0 first, and its edge
// boxes.
struct FuseByteControls {
    std::array<QCheckBox*, kBitsPerByte> boxes{};
    std::array<QLabel*, kBitsPerByte> labels{};
    QLineEdit* value = nullptr;
    QLineEdit* prefix = nullptr;
    QLineEdit* factoryDefault = nullptr;
};

// Every control of the fuse window the code works with.
struct FuseWindowControls {
    std::array<FuseByteControls, 4> bytes{};  // in FuseByte order
    QPlainTextEdit* message = nullptr;        // 消息编辑框
    QLabel* origin = nullptr;                 // where the bytes shown come from, in 注意分组框
    QLineEdit* commandLine = nullptr;         // 命令行编辑框
    QPushButton* read = nullptr;
    QPushButton* write = nullptr;
    QPushButton* erase = nullptr;
    QPushButton* factory = nullptr;
    QPushButton* navigate = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;

    const FuseByteControls& of(FuseByte byte) const { return bytes[static_cast<size_t>(byte)]; }
};

// Builds every control of the fuse window with its objectName, caption, parent, geometry and
// initial state: all boxes "NA" and disabled, value boxes "FF", prefix boxes "0x".
FuseWindowControls BuildFuseWindowLayout(QWidget& window);

}  // namespace avrpilot
