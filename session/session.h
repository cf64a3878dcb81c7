#pragma once

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "session/calibration_patch.h"
#include "session/image_buffer.h"
#include "session/memory_kind.h"
#include "session/serial_number.h"
#include "shell/app_state.h"

namespace avrpilot {

// The speed list's entry that lets each run take the fastest ISP clock the chip's clock allows.
// Stored and compared as it stands, like the list's other entries.
inline const QString kAutoSpeedEntry = QStringLiteral("自动");

// The chip the user picked, by its catalogue names and values.
struct ChipChoice {
    QString kind;          // the chip table, an entry of 芯片种类
    QString manufacturer;  // 生产厂家
    QString model;         // 芯片型号
    QString code;          // avrdude's -p argument
    QString id;            // the signature as text, "0x1E950F"
    qint32 flashSize = 0;  // bytes
    qint32 eepromSize = 0;
    friend bool operator==(const ChipChoice&, const ChipChoice&) = default;
};

// The programmer, its port and its speed as the user picked them.
struct ProgrammerChoice {
    QString name;            // avrdude's -c argument
    QString portType;        // the prefix of its port and speed tables in the catalogue
    QString port;            // avrdude's -P argument
    QString speedOption;     // the option the speed list feeds ("-B", "-b"); empty: none
    QString speed;           // the option's value, or kAutoSpeedEntry
    QStringList speedEntries{};  // the speed list as offered, kAutoSpeedEntry included
    QString baud{};          // -b on a serial link whose speed list sets the ISP clock; empty: none
    QString extraOptions{};  // further avrdude options as the user typed them
    // The port last used with each programmer, by programmer name, so that switching
    // programmers and back keeps it.
    QMap<QString, QString> portsByProgrammer{};
    friend bool operator==(const ProgrammerChoice&, const ProgrammerChoice&) = default;
};

// One image slot: the file it was loaded from and what its check found.
struct ImageSlotState {
    QString originPath;   // the file the working copy was made from; empty: none yet
    bool loaded = false;  // the last load made a working copy that passed its check
    bool rawBinary = false;  // the working copy holds the bytes of a .bin file, not Intel HEX
    ImageStats stats;
    // Why the slot's buffer holds no image that may be edited (the last load failed, or the
    // strict reading refused a file the check passed); empty when it holds one.
    QString bufferProblem;
    friend bool operator==(const ImageSlotState& a, const ImageSlotState& b) {
        return a.originPath == b.originPath && a.loaded == b.loaded && a.rawBinary == b.rawBinary &&
               a.stats.used == b.stats.used && a.stats.checksum == b.stats.checksum &&
               a.stats.result == b.stats.result && a.stats.faultLine == b.stats.faultLine &&
               a.stats.fault == b.stats.fault && a.bufferProblem == b.bufferProblem;
    }
};

// Where a verify found the chip first differing from the image it was compared with.
struct VerifyMismatch {
    Memory memory = Memory::Flash;
    qint64 address = 0;
    friend bool operator==(const VerifyMismatch&, const VerifyMismatch&) = default;
};

// The option boxes of 分组框3, as ticked.
struct OptionBoxes {
    bool reload = false;         // 重载文件
    bool erase = false;          // 擦除芯片
    bool blankCheck = false;     // 检查片空
    bool programFlash = false;   // 编程Flash
    bool programEeprom = false;  // 编程EEProm
    bool verifyFlash = false;    // 校验Flash
    bool verifyEeprom = false;   // 校验EEProm
    bool lock = false;           // 加密
    bool checkSignature = true;  // 校验芯片ID码
    bool rcCalibration = false;  // 内部RC校准
    bool fuses = false;          // 配置熔丝
    bool serialNumber = false;   // 设置序列号
    bool polling = false;        // 轮询
    // 保留EEPROM: a FLASH write, which avrdude begins with a chip erase, reads the EEPROM first
    // and writes it back after.
    bool keepEeprom = true;
    friend bool operator==(const OptionBoxes&, const OptionBoxes&) = default;
};

// Where the fuse and lock bytes the program holds came from.
enum class FuseOrigin {
    None,           // nothing known yet
    Saved,          // program.ini's saved edits
    Factory,        // the chip's factory values from the catalogue
    ReadFromChip,   // read from the chip
    Edited,         // edited, not written
    WrittenToChip,  // written to the chip and verified by avrdude
};

// The low, high, extended and lock bytes of one chip model, in FuseByte order; a byte the
// chip's fuse table does not use is empty.
struct FuseBytes {
    QString chipModel;
    std::array<std::optional<quint8>, 4> values{};
    FuseOrigin origin = FuseOrigin::None;
    QDateTime readAt;  // ReadFromChip and WrittenToChip: when
    friend bool operator==(const FuseBytes&, const FuseBytes&) = default;
};

// Everything the user has chosen and loaded, without any window: the windows show it and edit
// it, and every change is signalled.
class Session : public QObject {
    Q_OBJECT
public:
    Session(QString runFolder, QString dataFolder, QObject* parent = nullptr);

    // No trailing separator; the run folder holds the catalogue and avrdude, the data folder
    // program.ini, the working copies and the run record.
    const QString& runFolder() const { return runFolder_; }
    const QString& dataFolder() const { return dataFolder_; }

    const ChipChoice& chip() const { return chip_; }
    void SetChip(const ChipChoice& chip);
    void EditChip(const std::function<void(ChipChoice&)>& edit);

    const ProgrammerChoice& programmer() const { return programmer_; }
    void SetProgrammer(const ProgrammerChoice& programmer);
    void EditProgrammer(const std::function<void(ProgrammerChoice&)>& edit);

    const ImageSlotState& image(Memory memory) const;
    void SetImage(Memory memory, const ImageSlotState& image);
    void EditImage(Memory memory, const std::function<void(ImageSlotState&)>& edit);
    // The memory size of the chip picked now.
    qint32 memorySize(Memory memory) const;

    // The bytes of the slot's image, which the buffer view shows and edits. Its memory size
    // follows the chip's, unless set bytes lie beyond the new size (they are kept, and the
    // statistics show the image too large). While the slot's bufferProblem is empty the
    // statistics follow every edit.
    ImageBuffer& buffer(Memory memory);
    const ImageBuffer& buffer(Memory memory) const;

    // The memory of the slot the user worked with last (loaded, edited, read, written,
    // verified): the one the buffer view opens on.
    Memory lastUsedMemory() const { return lastUsedMemory_; }
    void NoteMemoryUsed(Memory memory) { lastUsedMemory_ = memory; }

    // The first differing address of the last verify that failed on one; cleared by a verify
    // that names none and when that memory's buffer takes a new image.
    const std::optional<VerifyMismatch>& verifyMismatch() const { return verifyMismatch_; }
    void SetVerifyMismatch(std::optional<VerifyMismatch> mismatch) { verifyMismatch_ = mismatch; }

    const OptionBoxes& options() const { return options_; }
    void SetOptions(const OptionBoxes& options);
    void EditOptions(const std::function<void(OptionBoxes&)>& edit);

    const FuseBytes& fuses() const { return fuses_; }
    void SetFuses(const FuseBytes& fuses);

    // Where 设置序列号 puts each board's number, and the number the next board gets.
    const SerialNumberSettings& serialNumber() const { return serialNumber_; }
    void SetSerialNumber(const SerialNumberSettings& settings);
    // Where 内部RC校准 puts the chip's calibration byte.
    const CalibrationSettings& calibration() const { return calibration_; }
    void SetCalibration(const CalibrationSettings& settings);

signals:
    void chipChanged();
    void programmerChanged();
    void imageChanged(avrpilot::Memory memory);
    void optionsChanged();
    void fusesChanged();
    void serialNumberChanged();
    void calibrationChanged();

private:
    void FollowChipSize();
    void FollowEdit(Memory memory);

    QString runFolder_;
    QString dataFolder_;
    ChipChoice chip_;
    ProgrammerChoice programmer_;
    std::array<ImageSlotState, 2> images_;
    OptionBoxes options_;
    FuseBytes fuses_;
    SerialNumberSettings serialNumber_;
    CalibrationSettings calibration_;
    ImageBuffer flashBuffer_;
    ImageBuffer eepromBuffer_;
    Memory lastUsedMemory_ = Memory::Flash;
    std::optional<VerifyMismatch> verifyMismatch_;
};

}  // namespace avrpilot
