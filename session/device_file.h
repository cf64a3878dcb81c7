#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "session/session.h"

namespace avrpilot {

// One image as a device file carries it: the Intel HEX text itself, so the job does not
// depend on the file it was loaded from, and that file's path for the user's information.
struct DeviceFileImage {
    QString originPath;
    QByteArray hexText;  // the records, each line ended by CR LF
    friend bool operator==(const DeviceFileImage&, const DeviceFileImage&) = default;
};

// The fuse and lock bytes of a device file, as the fuse window restores them for chipModel.
// No value at all: the fuse window starts from the chip's factory values.
struct DeviceFileFuses {
    QString chipModel;
    std::array<std::optional<quint8>, 4> values{};  // low, high, extended, lock
    bool factory() const {
        for (const auto& value : values)
            if (value) return false;
        return true;
    }
    // Factory values are the same whichever chip model names them.
    friend bool operator==(const DeviceFileFuses& a, const DeviceFileFuses& b) {
        return a.values == b.values && (a.factory() || a.chipModel == b.chipModel);
    }
};

// A board's whole programming job (器件文件, .avrp): the chip, the programmer, the option
// boxes, the fuse bytes and both images. The format is described in device_file.md.
struct DeviceFile {
    ChipChoice chip;
    ProgrammerChoice programmer;  // name, port, speed, baud rate and further options
    OptionBoxes options;
    DeviceFileFuses fuses;
    std::optional<DeviceFileImage> flash;
    std::optional<DeviceFileImage> eeprom;
    // 设置序列号 and 内部RC校准 of this board's job; nothing in a file that does not carry them.
    std::optional<SerialNumberSettings> serialNumber{};
    std::optional<CalibrationSettings> calibration{};

    std::optional<DeviceFileImage>& image(Memory memory) {
        return memory == Memory::Flash ? flash : eeprom;
    }
    const std::optional<DeviceFileImage>& image(Memory memory) const {
        return memory == Memory::Flash ? flash : eeprom;
    }
    // The same job: the programmer's catalogue values (port type, speed option) and the ports
    // kept for other programmers are no part of it, and the manufacturer's letter case does
    // not count.
    friend bool operator==(const DeviceFile& a, const DeviceFile& b);
};

inline constexpr int kDeviceFileVersion = 1;
inline constexpr qint64 kMaxDeviceFileBytes = 16 * 1024 * 1024;
inline const QString kDeviceFileSuffix = QStringLiteral("avrp");

// What reading a device file gave: the job, or a sentence saying what is wrong with the file.
struct DeviceFileReadResult {
    DeviceFile file;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The file's text: UTF-8 JSON, members in a fixed order, one HEX record per line.
QByteArray DeviceFileText(const DeviceFile& file);

// Reads the text strictly: UTF-8 JSON of this format, every member the version names present
// with its type, no version newer than this program knows, and each image's SHA-256 matching
// its records. Members it does not know are left alone.
DeviceFileReadResult ParseDeviceFile(QByteArrayView text);
// The same from a file; a file larger than kMaxDeviceFileBytes, or no regular file, is
// refused before it is read.
DeviceFileReadResult ReadDeviceFile(const QString& path);

// Writes the file in one atomic rewrite: when anything fails (a full disk, no permission) the
// old file stays as it was. Empty on success, otherwise a sentence naming the path and what
// failed.
QString SaveDeviceFile(const QString& path, const DeviceFile& file);

// Puts the serial number and calibration settings into the device file at path, leaving the
// rest of the job as the file holds it (the counter of a board just programmed is saved at
// once, whatever else is unsaved in the window). Empty on success, otherwise what failed.
QString UpdateDeviceFileProduction(const QString& path, const SerialNumberSettings& serialNumber,
                                   const CalibrationSettings& calibration);

// The HEX text as a device file embeds it: the lines of text without their line ends, empty
// ones at the end dropped, each followed by CR LF. Nothing when text is not plain ASCII (a
// device file holds the records as text).
std::optional<QByteArray> EmbeddableHexText(QByteArrayView text);

}  // namespace avrpilot
