/*
 * Reports what the computer has to offer: its serial ports, its USB devices, and what a given
 * program prints when run. Each call looks afresh, and the object keeps only the two folder paths
 * it was built with. Ports come from Qt and are matched by real path to the links of the by-id
 * folder, while USB devices are read from small attribute files. Running the program blocks the
 * caller until it ends or time runs out. Things that are absent give an empty text, a shorter list
 * or no value.
 */
#include "shell/system_machine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <algorithm>

#ifdef AVRPILOT_HAVE_SERIALPORT
#include <QSerialPortInfo>
#endif

namespace avrpilot {

namespace {

// One short attribute file of sysfs, without its line end; empty when absent.
QString Attribute(const QDir& device, const char* name) {
    QFile file(device.filePath(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.read(4096)).trimmed();
}

#ifdef AVRPILOT_HAVE_SERIALPORT
// The device each /dev/serial/by-id link points at, and the link.
QMap<QString, QString> StableNames(const QString& folder) {
    QMap<QString, QString> names;
    const QDir dir(folder);
    // The links lead to character devices, which QDir lists only with the System filter. Sorting
    // by name settles which link is kept when two lead to the same device: the first.
    for (const QFileInfo& link : dir.entryInfoList(QDir::Files | QDir::System, QDir::Name)) {
        const QString target = link.canonicalFilePath();
        // A link whose target is gone has an empty canonical path and is left out.
        if (!target.isEmpty() && !names.contains(target)) names.insert(target, link.filePath());
    }
    return names;
}
#endif

}  // namespace

SystemMachine::SystemMachine(QString usbDevicesFolder, QString serialByIdFolder)
    : usbDevicesFolder_(std::move(usbDevicesFolder)),
      serialByIdFolder_(std::move(serialByIdFolder)) {}

std::vector<SerialPortFound> SystemMachine::SerialPorts() {
    std::vector<SerialPortFound> ports;
#ifdef AVRPILOT_HAVE_SERIALPORT
    const QMap<QString, QString> stable = StableNames(serialByIdFolder_);
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialPortFound port;
        port.device = info.systemLocation();
#ifdef Q_OS_WIN
        // avrdude opens "COM3" itself; the "\\.\COM3" form is Qt's own.
        port.device = info.portName();
#endif
        // Both sides are canonical paths, so they match however the port was reached. A port
        // without a link gets an empty name.
        port.stableName = stable.value(QFileInfo(info.systemLocation()).canonicalFilePath());
        port.description = info.description();
        port.manufacturer = info.manufacturer();
        ports.push_back(port);
    }
#endif
    // The order is that of plain text, so ttyUSB10 comes before ttyUSB2.
    std::sort(ports.begin(), ports.end(), [](const SerialPortFound& a, const SerialPortFound& b) {
        return a.device < b.device;
    });
    return ports;
}

std::vector<UsbDeviceFound> SystemMachine::UsbDevices() {
    std::vector<UsbDeviceFound> devices;
    const QDir folder(usbDevicesFolder_);
    // Devices are named like "1-1.4"; their interfaces ("1-1.4:1.0") and the root hubs' own
    // entries carry no idVendor of a device or are hubs, which no programmer is.
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir device(folder.filePath(name));
        bool vendorOk = false;
        bool productOk = false;
        // The ids are hexadecimal without a prefix: "0403" gives 1027. A missing file reads as
        // empty text, which fails to convert, and the entry is skipped below.
        const uint vendor = Attribute(device, "idVendor").toUInt(&vendorOk, 16);
        const uint product = Attribute(device, "idProduct").toUInt(&productOk, 16);
        // Checked before the casts to 16 bits, which would turn 0x10403 into 0x0403.
        if (!vendorOk || !productOk || vendor > 0xFFFF || product > 0xFFFF) continue;
        UsbDeviceFound found;
        found.vendorId = static_cast<quint16>(vendor);
        found.productId = static_cast<quint16>(product);
        found.serialNumber = Attribute(device, "serial");
        found.manufacturer = Attribute(device, "manufacturer");
        found.product = Attribute(device, "product");
        found.bus = Attribute(device, "busnum").toInt();
        found.address = Attribute(device, "devnum").toInt();
        devices.push_back(found);
    }
    return devices;
}

std::optional<QByteArray> SystemMachine::AvrdudeListing(const QString& program,
                                                        const QStringList& arguments) {
    // A bare name is looked up in the current folder, not in PATH.
    if (!QFileInfo(program).isExecutable()) return std::nullopt;
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // A closed standard input: nothing the child might wait for.
    child.setStandardInputFile(QProcess::nullDevice());
    child.start(program, arguments, QIODevice::ReadOnly);
    if (!child.waitForStarted(kListingTimeoutMs)) return std::nullopt;
    // The limit applies to each wait separately: starting, running, and ending after the kill.
    if (!child.waitForFinished(kListingTimeoutMs)) {
        child.kill();
        child.waitForFinished(kListingTimeoutMs);
        return std::nullopt;
    }
    // Only a crash discards the output; a nonzero exit code still returns it.
    if (child.exitStatus() != QProcess::NormalExit) return std::nullopt;
    return child.readAll();
}

}  // namespace avrpilot
