#pragma once

#include "shell/machine.h"

namespace avrpilot {

// The machine the program runs on: its serial ports as Qt Serial Port finds them (none in a
// build without it), with the names of /dev/serial/by-id beside them, the USB devices of the kernel's sysfs, and avrdude
// run as a child process. The two folders are parameters so that tests can point them at a
// tree of their own.
class SystemMachine final : public Machine {
public:
    explicit SystemMachine(QString usbDevicesFolder = QStringLiteral("/sys/bus/usb/devices"),
                           QString serialByIdFolder = QStringLiteral("/dev/serial/by-id"));

    std::vector<SerialPortFound> SerialPorts() override;
    std::vector<UsbDeviceFound> UsbDevices() override;
    std::optional<QByteArray> AvrdudeListing(const QString& program,
                                             const QStringList& arguments) override;

    // How long a listing may take before it counts as not answered.
    static constexpr int kListingTimeoutMs = 10000;

private:
    QString usbDevicesFolder_;
    QString serialByIdFolder_;
};

}  // namespace avrpilot
