#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "run/command_line.h"

namespace avrpilot {

// The boxes of 分组框3 that take part in auto program, read at the moment of the click.
struct AutoProgramSteps {
    bool erase = false;         // 擦除芯片
    bool blankCheck = false;    // 检查片空
    bool writeFlash = false;    // 编程Flash
    bool verifyFlash = false;   // 校验Flash
    bool writeEeprom = false;   // 编程EEProm
    bool verifyEeprom = false;  // 校验EEProm
    bool fuses = false;         // 配置熔丝
    bool lock = false;          // 加密
};

// What the items of the sequence are made from. The images are the slots' working copies, the
// blank image an all-0xFF image of the chip's FLASH; fuseItems are the fuse window's own write
// items, lockHex the two hexadecimal digits of the lock byte.
struct AutoProgramInputs {
    QString flashImage;
    QString eepromImage;
    QString blankImage;
    CommandPart fuseItems;
    QString lockHex;
    ImageFormat flashFormat = ImageFormat::Detect;  // of the working copies
    ImageFormat eepromFormat = ImageFormat::Detect;
    // The EEPROM read before the erase, written back where an EEPROM image would be written;
    // only when no EEPROM image is.
    CommandPart eepromWriteBack{};
};

bool AnyStepChosen(const AutoProgramSteps& steps);
bool NeedsFlashImage(const AutoProgramSteps& steps);
bool NeedsEepromImage(const AutoProgramSteps& steps);
// The blank check is the first thing the chip sees when nothing erases it before.
bool BlankCheckComesFirst(const AutoProgramSteps& steps);
// Whether the sequence erases the chip: asked to, or by avrdude before a FLASH write that the
// blank check has not turned that off for.
bool ErasesChip(const AutoProgramSteps& steps);

// The operation part, in the order erase, blank check, FLASH write, FLASH verify, EEPROM write
// (or the write-back of the EEPROM kept), EEPROM verify, fuse bytes, lock byte. avrdude erases the
// chip before any item when a FLASH write is among them, which would make a blank check without
// erase always pass: then the part also turns that automatic erase off (-D), which is safe because
// a FLASH that passed the check is blank.
CommandPart AutoProgramPart(const AutoProgramSteps& steps, const AutoProgramInputs& inputs);

// The lock byte auto program writes: the saved byte as it is when it programs any lock bit
// (LB1, LB2 or a boot lock bit), else the saved byte with LB1 and LB2 programmed (bits 0 and 1
// cleared), the full read-out lock. Bits 6 and 7 are no lock bits and are kept as saved. Empty
// when savedHex is not a byte.
QString LockByteToWrite(const QString& savedHex);

// What auto program writes for 配置熔丝 and 加密, after the confirmation of the write: the fuse
// items, and the lock byte apart (its two hexadecimal digits; empty when 加密 is not ticked).
struct FuseWindowBytes {
    CommandPart fuseItems;
    QString lockHex;
    // Told after a run that wrote them succeeded; may be empty.
    std::function<void()> written;
};
// Called with which of the two are ticked; nothing when the user cancelled the confirmation or
// the bytes could not be had.
using FuseBytesSource = std::function<std::optional<FuseWindowBytes>(bool fuses, bool lock)>;

// The largest FLASH of any part avrdude 7.1 knows (AT32UC3A0512, 512 KiB). A catalogue FLASH
// size beyond it is no chip's, and its blank image would take gigabytes.
constexpr qint64 kLargestKnownFlash = 0x80000;

// Why no blank image of a FLASH of size bytes is made (unknown or beyond kLargestKnownFlash),
// as the message box says it; empty when one can be.
QString BlankImageProblem(qint64 size);

// An Intel HEX image of size bytes of 0xFF from address 0, 32 data bytes a record, with the
// extended linear address records that images above 64 KiB need. Only for a size
// BlankImageProblem accepts.
QByteArray BlankImageHex(quint32 size);

}  // namespace avrpilot
