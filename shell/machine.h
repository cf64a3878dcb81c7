#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace avrpilot {

// A serial port the system has now.
struct SerialPortFound {
    QString device;        // what avrdude's -P takes: "/dev/ttyUSB0", "COM3"
    QString stableName;    // "/dev/serial/by-id/usb-FTDI_...": the same name after a replug;
                           // empty when the system gives none
    QString description;   // what the adapter calls itself: "FT232R USB UART"
    QString manufacturer;  // "FTDI"
    friend bool operator==(const SerialPortFound&, const SerialPortFound&) = default;
};

// A USB device plugged in now.
struct UsbDeviceFound {
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString serialNumber;  // empty when the device reports none
    QString manufacturer;
    QString product;
    int bus = 0;      // the bus number and the device's address on it, as /dev/bus/usb names
    int address = 0;  // them ("001/005")
    friend bool operator==(const UsbDeviceFound&, const UsbDeviceFound&) = default;
};

// What the machine the program runs on has: its serial ports, the USB devices plugged in and
// what the installed avrdude says about itself. Windows and the selection lists ask it
// through RuntimeServices; tests hand in fake devices and fake answers.
class Machine {
public:
    virtual ~Machine() = default;

    virtual std::vector<SerialPortFound> SerialPorts() = 0;
    virtual std::vector<UsbDeviceFound> UsbDevices() = 0;

    // Runs avrdude for a listing that opens no programmer (its usage, its programmers) and
    // returns its standard output and error together; nothing when it could not be started,
    // crashed or did not end within a few seconds.
    virtual std::optional<QByteArray> AvrdudeListing(const QString& program,
                                                     const QStringList& arguments) = 0;
};

}  // namespace avrpilot
