#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "run/avrdude_programmers.h"
#include "shell/machine.h"

namespace avrpilot {

// What is known of the selected programmer: the catalogue's record where the catalogue lists
// it, the installed avrdude's description where avrdude was asked.
struct ProgrammerKnown {
    QString name;              // avrdude's -c argument
    bool inCatalogue = false;  // one of the catalogue's programmers
    // Whether the catalogue says which option each programmer's speed list feeds (速度参数);
    // a catalogue without the field keeps its speed lists out of every command.
    bool catalogueNamesOptions = false;
    QString catalogueSpeedOption;  // the catalogue's 速度参数 ("-B", "-b" or empty)
    const AvrdudeProgrammer* avrdude = nullptr;  // nothing when avrdude does not describe it
    QString portType;                            // its port table's prefix
};

// The port type of a programmer the catalogue lacks, from avrdude's connection type; "other"
// when avrdude does not say.
QString PortTypeOf(const AvrdudeProgrammer* avrdude);

// Whether every entry is an ISP clock as -B reads it ("187.5kHz", "500Hz", "1.5MHz"), or a
// whole baud rate for -b.
bool AreClockEntries(const QStringList& entries);
bool AreBaudEntries(const QStringList& entries);

// The speed list of a programmer and what sits beside it.
struct SpeedPlan {
    QString option;  // what the speed list feeds: "-B", "-b" or empty for nothing
    // The list; nothing when it is the catalogue's table and that could not be read (the box
    // then keeps what it shows).
    std::optional<QStringList> entries;
    int select = 3;          // the entry taken when the programmer is picked
    bool baudField = false;  // a serial link whose speed list sets the ISP clock: -b apart
    QStringList baudEntries;
    QString baudDefault;
    QString note;  // why no ISP clock can be set, when avrdude ignores -B for the programmer
};

// A programmer that takes an ISP clock gets the clock list (the catalogue's when its speed
// option is -B or its table is one, else the program's own) and, on a serial link, the baud
// list beside it; a serial programmer without one gets the baud list. A catalogue programmer
// keeps its catalogue speed list and option otherwise, exactly as the catalogue says, and
// always in a catalogue that names no speed options.
// catalogueSpeeds is the catalogue's speed table for the programmer's port type, if any.
SpeedPlan PlanSpeeds(const ProgrammerKnown& programmer,
                     const std::optional<QStringList>& catalogueSpeeds);

// One entry of the port list: the port as -P takes it and what the system says of it.
struct PortEntry {
    QString port;
    QString note;  // the adapter and its stable name; empty for a plain catalogue entry
    friend bool operator==(const PortEntry&, const PortEntry&) = default;
};

// The catalogue's ports first, then what the machine has for the port type: every serial port
// the system has now for a serial programmer, each with its adapter and stable name (a port
// the catalogue already lists gets its note in place); for a USB programmer, when more than
// one of its kind is plugged in, each of them as avrdude's -P can pick it.
std::vector<PortEntry> PlanPorts(const QStringList& catalogue, const ProgrammerKnown& programmer,
                                 const std::vector<SerialPortFound>& serialPorts,
                                 const std::vector<UsbDeviceFound>& usbDevices);

}  // namespace avrpilot
