#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace avrpilot {

// The lock byte as the AVR data sheets lay it out: LB1 and LB2 in bits 0 and 1 lock the
// memories against the programmer, BLB01/BLB02 (bits 2, 3) and BLB11/BLB12 (bits 4, 5) the
// application and boot sections against the chip's own SPM and LPM. A programmed bit is 0.
inline constexpr quint8 kMemoryLockBits = 0x03;
inline constexpr quint8 kApplicationLockBits = 0x0C;
inline constexpr quint8 kBootLockBits = 0x30;
inline constexpr quint8 kAllLockBits = 0x3F;

// The two bits of one lock field, LB2/BLBx2 first, as the data sheets number the modes.
enum class MemoryLock {
    None,         // 11: mode 1
    NoWrite,      // 10: mode 2, LB1 programmed
    NoReadWrite,  // 00: mode 3, both programmed
    Unlisted,     // 01: LB2 alone, no mode the data sheets list
};
enum class SectionLock {
    None,        // 11
    NoSpmWrite,  // 10
    NoSpmNoLpm,  // 00
    NoLpm,       // 01
};

MemoryLock MemoryLockOf(quint8 lock);
SectionLock ApplicationLockOf(quint8 lock);
SectionLock BootLockOf(quint8 lock);

// Whether the byte programs any of the lock bits in lockBits (the bits a chip has; every lock
// bit when it is not known).
bool ProgramsAnyLockBit(quint8 lock, quint8 lockBits = kAllLockBits);

// What the byte protects, one line per field the chip has among lockBits: "存储器：……",
// "应用区：……", "引导区：……". The boot lock fields are left out for a chip without them.
QStringList LockProtectionLines(quint8 lock, quint8 lockBits = kAllLockBits);
QString MemoryLockText(MemoryLock mode);
QString ApplicationLockText(SectionLock mode);
QString BootLockText(SectionLock mode);

}  // namespace avrpilot
