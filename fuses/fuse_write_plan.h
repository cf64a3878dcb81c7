#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

#include "fuses/fuse_byte_values.h"
#include "fuses/fuse_fields.h"
#include "fuses/high_voltage_mode.h"
#include "fuses/speed_advice.h"
#include "run/command_line.h"

namespace avrpilot {

// What it takes to undo a setting once the chip holds it.
enum class UndoKind {
    CrystalOrClock,    // a crystal on XTAL1 and XTAL2, or a clock signal into XTAL1
    ClockOnXtal1,      // a clock signal into XTAL1 (CLKI)
    SlowerSpeed,       // a slower 速度 entry; detail: the advice for the selected programmer
    SlowerProgrammer,  // the selected programmer cannot go slow enough; detail: what instead
    HighVoltage,       // detail: the high-voltage programmer of the chip
    DebugWire,         // a debugWIRE tool; detail: the high-voltage programmer, the other way
    ChipErase,         // a chip erase, which clears the FLASH
    TableWarning,      // detail: the table's warning, for a risk this program has no class for
};

struct UndoNeed {
    UndoKind kind;
    QString detail;
    bool operator==(const UndoNeed&) const = default;
};

// "在 XTAL1 上输入时钟信号", "高压串行编程器（HVSP）".
QString UndoNeedText(const UndoNeed& need);

enum class ChangeRisk {
    Harmless,     // nothing to undo
    Recoverable,  // the ISP programmer alone undoes it: a slower speed, a chip erase
    LockOut,      // ISP cannot reach the chip until a need is met; asked a second time
};

struct FieldRisk {
    std::vector<UndoNeed> undo;  // all of them are needed
    ChangeRisk risk = ChangeRisk::Harmless;
    QString note;  // what else the user should know before the write; empty for nothing
};

// What the chip and the programmer offer for the way back.
struct UndoMeans {
    HighVoltageMode highVoltage = HighVoltageMode::None;
    ProgrammerSpeeds speeds;  // the programmer selected now and its speed list
};

// What undoes the field's setting in byteValue. Flags are judged by their bit names (RSTDISBL
// and DWEN programmed, SPIEN unprogrammed), lock fields by their bits, the clock by the words
// of the table's text for a setting the table warns about; a slow clock by the ISP clock limit
// its warning states, against the slowest entry of the selected programmer.
FieldRisk RiskOf(const FuseField& field, quint8 byteValue, const UndoMeans& means);

// The field's setting in byteValue in words: the table's text without its bit label, for lock
// fields what the lock protects.
QString SettingWords(const FuseField& field, quint8 byteValue);

// Where the old bytes of a confirmation come from, in the order they are looked for.
enum class ReferenceKind { ChipRead, Saved, Factory, None };

// One field line of the confirmation.
struct PlannedChange {
    FuseByte byte;
    QString field;   // FieldName
    QString before;  // in words; empty when there is no old byte
    QString after;
    bool unchanged = false;  // listed because the chip's value is unknown and the setting risky
    FieldRisk risk;
};

struct PlannedWrite {
    FuseByte byte;
    quint8 value;
    std::optional<quint8> before;
    ReferenceKind beforeFrom;
};

struct FuseWriteRequest {
    const FuseFieldTable* table = nullptr;
    FuseByteValues shown;     // the bytes the write may send, as the window holds them
    FuseByteValues chipRead;  // as last read from the chip
    QDateTime readAt;
    FuseByteValues saved;  // as program.ini keeps them for the chip
    FuseByteValues factory;
    UndoMeans means;
    bool writeEveryByte = false;  // auto program: each shown byte, changed or not
};

struct FuseWritePlan {
    std::vector<PlannedWrite> writes;  // EXT, HIGH, LOW, then LOCK, which locks the fuses too
    std::vector<PlannedChange> changes;
    QString text;         // the confirmation; when nothing is written, why not
    QString lockOutText;  // the second confirmation; empty when no change locks ISP out

    bool NothingToWrite() const { return writes.empty(); }
    bool NeedsSecondConfirmation() const { return !lockOutText.isEmpty(); }
    // The -U items of the writes: " -U efuse:w:0xFD:m  -U lock:w:0xCF:m ".
    CommandPart OperationPart() const;
};

// A fuse byte is written unless the chip is known to hold it already (or always, with
// writeEveryByte); the lock byte as MustWriteLock says. The confirmation lists per written byte
// the fields that change from the old byte (the chip's read, else the saved, else the factory
// byte) and, while the chip's byte is unknown, the risky settings that stay, each with what
// undoes it.
FuseWritePlan PlanFuseWrite(const FuseWriteRequest& request);

// Whether 写入 sends the lock byte: when its lock bits differ from the chip's read byte, else
// from the saved one; with neither, when it programs a lock bit.
bool MustWriteLock(quint8 shown, std::optional<quint8> chipRead, std::optional<quint8> saved);

}  // namespace avrpilot
