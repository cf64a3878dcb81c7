#include "run/auto_program.h"

#include <QCoreApplication>

#include "run/command_line.h"
#include "run/lock_modes.h"

namespace avrpilot {

namespace {

constexpr quint32 kBytesPerRecord = 32;

QByteArray HexRecord(quint16 address, quint8 type, const QByteArray& data) {
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char(address >> 8));
    bytes.append(char(address & 0xFF));
    bytes.append(char(type));
    bytes.append(data);
    quint8 sum = 0;
    for (char b : bytes) sum += quint8(b);
    bytes.append(char(quint8(-sum)));
    return ':' + bytes.toHex().toUpper() + "\r\n";
}

}  // namespace

bool AnyStepChosen(const AutoProgramSteps& s) {
    return s.erase || s.blankCheck || s.writeFlash || s.verifyFlash || s.writeEeprom ||
           s.verifyEeprom || s.fuses || s.lock;
}

bool NeedsFlashImage(const AutoProgramSteps& s) { return s.writeFlash || s.verifyFlash; }
bool NeedsEepromImage(const AutoProgramSteps& s) { return s.writeEeprom || s.verifyEeprom; }
bool BlankCheckComesFirst(const AutoProgramSteps& s) { return s.blankCheck && !s.erase; }
bool ErasesChip(const AutoProgramSteps& s) {
    return s.erase || (s.writeFlash && !BlankCheckComesFirst(s));
}

CommandPart AutoProgramPart(const AutoProgramSteps& s, const AutoProgramInputs& in) {
    CommandPart part;
    if (s.erase) part += AutoEraseItem();
    if (BlankCheckComesFirst(s) && s.writeFlash) part += NoAutoEraseItem();
    if (s.blankCheck) part += VerifyFlashPart(in.blankImage);
    if (s.writeFlash) part += WriteFlashPart(in.flashImage, in.flashFormat);
    if (s.verifyFlash) part += VerifyFlashPart(in.flashImage, in.flashFormat);
    if (s.writeEeprom)
        part += WriteEepromPart(in.eepromImage, in.eepromFormat);
    else
        part += in.eepromWriteBack;
    if (s.verifyEeprom) part += VerifyEepromPart(in.eepromImage, in.eepromFormat);
    if (s.fuses) part += in.fuseItems;
    if (s.lock) part += FuseWriteItem(QStringLiteral("lock"), in.lockHex);
    return part;
}

QString LockByteToWrite(const QString& savedHex) {
    const QString text = savedHex.trimmed();
    bool ok = false;
    const int saved = text.toInt(&ok, 16);
    if (!ok || text.size() > 2 || saved < 0) return {};
    const quint8 lock = quint8(saved);
    // A saved byte that programs a lock bit is the user's choice of protection (a boot lock
    // such as CF keeps the bootloader and leaves the memories readable): it goes as it is.
    const quint8 value = ProgramsAnyLockBit(lock) ? lock : quint8(lock & ~kMemoryLockBits);
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString BlankImageProblem(qint64 size) {
    if (size <= 0)
        return QCoreApplication::translate("AutoProgram",
                                           "所选芯片的FLASH大小未知，无法检查片空，\r\n操作终止！");
    if (size > kLargestKnownFlash) {
        return QCoreApplication::translate(
                   "AutoProgram",
                   "所选芯片的FLASH大小为%1字节，超过了avrdude所知的最大FLASH（%2字节），"
                   "请检查器件库中的FALSH空间。\r\n无法检查片空，操作终止！")
            .arg(size)
            .arg(kLargestKnownFlash);
    }
    return {};
}

QByteArray BlankImageHex(quint32 size) {
    QByteArray hex;
    const QByteArray ff(kBytesPerRecord, char(0xFF));
    for (quint32 address = 0; address < size; address += kBytesPerRecord) {
        if (address % 0x10000 == 0 && address > 0) {
            QByteArray upper;
            upper.append(char(address >> 24));
            upper.append(char((address >> 16) & 0xFF));
            hex += HexRecord(0, 4, upper);
        }
        hex += HexRecord(quint16(address & 0xFFFF), 0,
                         ff.left(int(qMin(kBytesPerRecord, size - address))));
    }
    return hex + HexRecord(0, 1, {});
}

}  // namespace avrpilot
