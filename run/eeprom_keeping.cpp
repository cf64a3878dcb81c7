#include "run/eeprom_keeping.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "session/save_file.h"

namespace avrpilot {

namespace {

const QString kReadFile = QStringLiteral("eeprom.bin");
const QString kWriteBackFile = QStringLiteral("eeprom-back.bin");

}  // namespace

EepromKeeping::EepromKeeping(qint32 eepromSize) : size_(eepromSize) {}

CommandPart EepromKeeping::ReadPart() const {
    return ReadEepromPart(folder_.File(kReadFile), ImageFormat::Raw);
}

QString EepromKeeping::TakeRead() {
    QFile file(folder_.File(kReadFile));
    // avrdude skips a memory its part description lacks and still succeeds: a part without an
    // EEPROM has none to lose.
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate(
            "EepromKeeping", "保留EEPROM失败：读到的 EEPROM 内容不能打开，FALSH 未写入。");
    // More than the chip holds is not this chip's EEPROM.
    const QByteArray bytes = file.read(qint64(size_) + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > size_)
        return QCoreApplication::translate(
                   "EepromKeeping",
                   "保留EEPROM失败：读到的 EEPROM 内容不是 %1 字节，FALSH 未写入。")
            .arg(size_);
    bytes_ = bytes;
    // The erase leaves every byte 0xFF: only those before the last other byte are written back.
    qsizetype used = bytes_.size();
    while (used > 0 && quint8(bytes_[used - 1]) == 0xFF) --used;
    writeBackBytes_ = used;
    if (used == 0) return {};
    const QString problem = SaveFileContents(folder_.File(kWriteBackFile), bytes_.first(used));
    if (!problem.isEmpty())
        return QCoreApplication::translate("EepromKeeping", "保留EEPROM失败：%1，FALSH 未写入。")
            .arg(problem);
    return {};
}

CommandPart EepromKeeping::WriteBackPart() {
    eraseStarted_ = true;
    if (writeBackBytes_ == 0) return {};
    return WriteEepromPart(folder_.File(kWriteBackFile), ImageFormat::Raw);
}

RunSequence KeepingEepromSequence(std::shared_ptr<EepromKeeping> keeping,
                                  std::function<CommandPart(const CommandPart&)> makeWrite) {
    RunSequence sequence(keeping->ReadPart());
    sequence.Then([keeping] { return keeping->TakeRead(); });
    sequence.RunMade([keeping, makeWrite = std::move(makeWrite)] {
        return makeWrite(keeping->WriteBackPart());
    });
    return sequence;
}

QString EepromBackupPath(const QString& dataFolder, const QDateTime& time) {
    return QDir::toNativeSeparators(
        dataFolder +
        QStringLiteral("/EEPROM备份-%1.bin").arg(time.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
}

}  // namespace avrpilot
