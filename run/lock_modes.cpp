/*
 * Decodes the AVR lock byte into one mode per two-bit field and words each mode for the user. The
 * decoders shift a field down and map its code to an enumerator; the text functions take only that
 * enumerator. LockProtectionLines joins both steps for the fields a chip has. Throughout, a 0 bit
 * is the programmed one, so 0xFF locks nothing.
 */
#include "run/lock_modes.h"

#include <QCoreApplication>
namespace avrpilot {

namespace {

// The two bits of a field, the higher one (LB2, BLBx2) first.
int FieldCode(quint8 lock, int lowBit) { return (lock >> lowBit) & 0x3; }

// Serves both sections, whose codes mean the same. For 0xEF the boot field, bits 4 and 5, reads 10
// and gives NoSpmWrite, while the application field reads 11 and gives None.
SectionLock SectionLockOf(int code) {
    switch (code) {
        case 0b11:
            return SectionLock::None;
        case 0b10:
            return SectionLock::NoSpmWrite;
        case 0b00:
            return SectionLock::NoSpmNoLpm;
        // FieldCode masks to two bits, so only 01 arrives here.
        default:
            return SectionLock::NoLpm;
    }
}

// section is the protected area and other the one whose LPM is kept out; swapping them would
// reverse the meaning of the message.
QString SectionText(SectionLock mode, const QString& section, const QString& other) {
    switch (mode) {
        case SectionLock::None:
            return QCoreApplication::translate("LockModes", "不加锁");
        case SectionLock::NoSpmWrite:
            return QCoreApplication::translate("LockModes", "SPM 不能改写%1").arg(section);
        case SectionLock::NoSpmNoLpm:
            return QCoreApplication::translate("LockModes",
                                               "SPM 不能改写%1，在%2运行的 LPM 也不能读出%1")
                .arg(section, other);
        case SectionLock::NoLpm:
            return QCoreApplication::translate("LockModes", "在%2运行的 LPM 不能读出%1")
                .arg(section, other);
    }
    return {};
}

}  // namespace

MemoryLock MemoryLockOf(quint8 lock) {
    switch (FieldCode(lock, 0)) {
        case 0b11:
            return MemoryLock::None;
        case 0b10:
            return MemoryLock::NoWrite;
        case 0b00:
            return MemoryLock::NoReadWrite;
        // Only 01 is left, as with 0xFD: LB1 is 1 and LB2 is 0.
        default:
            return MemoryLock::Unlisted;
    }
}

SectionLock ApplicationLockOf(quint8 lock) { return SectionLockOf(FieldCode(lock, 2)); }
SectionLock BootLockOf(quint8 lock) { return SectionLockOf(FieldCode(lock, 4)); }

bool ProgramsAnyLockBit(quint8 lock, quint8 lockBits) {
    // The inversion turns programmed bits into ones. It also sets the bits above the lock fields,
    // and the mask removes them: 0xFF gives false, and 0xCF gives false for a chip whose lockBits
    // are 0x0F.
    return (~lock & lockBits & kAllLockBits) != 0;
}

QString MemoryLockText(MemoryLock mode) {
    switch (mode) {
        case MemoryLock::None:
            return QCoreApplication::translate("LockModes",
                                               "不加锁，编程器可以读写 FLASH、EEPROM 和熔丝位");
        case MemoryLock::NoWrite:
            return QCoreApplication::translate(
                "LockModes", "FLASH 和 EEPROM 将不能再写入（仍可读出），熔丝位也不能再更改");
        case MemoryLock::NoReadWrite:
            return QCoreApplication::translate(
                "LockModes", "FLASH 和 EEPROM 将不能再读出或写入，熔丝位也不能再更改");
        case MemoryLock::Unlisted:
            return QCoreApplication::translate(
                "LockModes", "LB2 已编程而 LB1 未编程，这不是数据手册列出的锁定模式，效果不确定");
    }
    return {};
}

QString ApplicationLockText(SectionLock mode) {
    return SectionText(mode, QCoreApplication::translate("LockModes", "应用区"),
                       QCoreApplication::translate("LockModes", "引导区"));
}

QString BootLockText(SectionLock mode) {
    return SectionText(mode, QCoreApplication::translate("LockModes", "引导区"),
                       QCoreApplication::translate("LockModes", "应用区"));
}

// With every field present, 0xEF yields four lines: memory, application, boot and the closing
// note. With lockBits 0x03 only the memory line remains.
QStringList LockProtectionLines(quint8 lock, quint8 lockBits) {
    QStringList lines;
    if (lockBits & kMemoryLockBits)
        lines << QCoreApplication::translate("LockModes", "存储器：") +
                     MemoryLockText(MemoryLockOf(lock));
    // Set by the two section fields only; a memory lock does restrict the programmer, so the
    // closing note must not follow from it alone.
    bool sectionLocked = false;
    if (lockBits & kApplicationLockBits) {
        const SectionLock mode = ApplicationLockOf(lock);
        lines << QCoreApplication::translate("LockModes", "应用区：") + ApplicationLockText(mode);
        sectionLocked |= mode != SectionLock::None;
    }
    if (lockBits & kBootLockBits) {
        const SectionLock mode = BootLockOf(lock);
        lines << QCoreApplication::translate("LockModes", "引导区：") + BootLockText(mode);
        sectionLocked |= mode != SectionLock::None;
    }
    // A bootloader lock is easily taken for a read-out lock; it is not one.
    if (sectionLocked)
        lines << QCoreApplication::translate(
            "LockModes", "应用区和引导区的锁定只限制芯片自己的 SPM 和 LPM，不限制编程器的读写");
    return lines;
}

}  // namespace avrpilot
