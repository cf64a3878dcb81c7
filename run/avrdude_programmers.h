#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "shell/machine.h"

namespace avrpilot {

// One programmer as the installed avrdude describes it.
struct AvrdudeProgrammer {
    QString id;             // what -c takes
    QString description;    // avrdude.conf's desc
    QString type;           // the code that drives it: "usbasp", "stk500v2", "stk500", ...; empty
                            // when only the programmer's name is known
    QString connection;     // connection_type: "usb", "serial", "parallel", "spi", ...
    quint16 usbVendor = 0;  // 0: avrdude.conf names none
    QList<quint16> usbProducts;
    int baudRate = 0;  // avrdude.conf's baudrate; 0: none
    friend bool operator==(const AvrdudeProgrammer&, const AvrdudeProgrammer&) = default;
};

using AvrdudeProgrammers = std::vector<AvrdudeProgrammer>;

// The programmers of `avrdude -c '*/St'` (avrdude's own reading of its configuration, one
// ".prog<TAB>id<TAB>field<TAB>value" line per field), ordered by id without letter case as
// `avrdude -c ?` lists them. Lines of any other form are passed over.
AvrdudeProgrammers ParseProgrammerProperties(const QByteArray& output);

// The programmers of `avrdude -c ?`: the "  id  = description" lines after "Valid programmers
// are:"; only their ids and descriptions are known.
AvrdudeProgrammers ParseProgrammerNames(const QByteArray& output);

// The version avrdude names in its usage text ("7.1" from "avrdude version 7.1, URL: ...", its
// last line); empty when the text names none.
QString AvrdudeVersionInUsage(const QString& usage);

// The port type the lists use for avrdude's connection type: "usb", "serial", "parallel", or
// "other" for the rest (spi, linuxgpio, none).
QString PortTypeOfConnection(const QString& connection);

// Whether avrdude 7.1 sets the programmer's bit clock (ISP, TPI, PDI or JTAG) from -B. The
// programmer types that do read pgm->bitclock when they open or initialise: stk500 (v1),
// arduino, the bootloaders and the bit-bangers on a serial line ignore -B.
bool TypeTakesBitClock(const QString& type);

// Why the clock list is missing for a programmer avrdude drives without -B; empty when it has
// one or nothing is known of it.
QString BitClockIgnoredNote(const QString& id, const QString& type);

// How -P picks one of several USB programmers of one kind in avrdude 7.1.
enum class UsbPick {
    None,          // it opens the first device it finds (usbasp, avrftdi, pickit2, ...)
    SerialNumber,  // "usb:SERIAL", matched from the right, 12 characters at most
    BusAndDevice,  // "usb:BUS:DEVICE" (usbtiny, micronucleus)
    FtdiSerial,    // the FTDI chip's serial number of 8 characters alone (ft232r, ft245r, ...)
};
UsbPick UsbPickOfType(const QString& type);

// The -P text that picks this device, or empty when the pick cannot name it.
QString UsbPortFor(UsbPick pick, const UsbDeviceFound& device);

// The vendor and product ids avrdude looks for with this programmer: avrdude.conf's, or the
// ones avrdude 7.1 uses for the type when the configuration names none; nothing when unknown.
struct UsbIds {
    quint16 vendor = 0;
    QList<quint16> products;
};
std::optional<UsbIds> UsbIdsOf(const AvrdudeProgrammer& programmer);

// The baud rate to offer first: 19200 for stk500v1, which is what the ArduinoISP sketch talks
// at; avrdude.conf's baudrate where it names one; else 115200, what avrdude itself uses.
QString DefaultBaudRate(const QString& id, const AvrdudeProgrammer* programmer);

// The speed lists for programmers whose catalogue has none of that kind: ISP clocks fast to
// slow for -B (with the Hz, kHz or MHz avrdude reads), baud rates for -b.
QStringList DefaultClockEntries();
QStringList DefaultBaudEntries();

}  // namespace avrpilot
