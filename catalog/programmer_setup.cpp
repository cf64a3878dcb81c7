/*
 * Works out which speed, baud and port choices one programmer is offered, from the catalogue's
 * record, avrdude's description and the devices found on the machine. PlanSpeeds and PlanPorts
 * return plain values and keep nothing between calls. PlanSpeeds settles first whether the
 * programmer gets an ISP clock, and only then falls back to the catalogue's list, a baud list or
 * an empty one. PlanPorts starts from the catalogue's ports, and what the machine has joins them
 * through AddPort, which adds no port twice.
 */
#include "catalog/programmer_setup.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

#include "session/session.h"

namespace avrpilot {

namespace {

const QString kClock = QStringLiteral("-B");
const QString kBaud = QStringLiteral("-b");
constexpr int kDefaultSpeedPosition = 3;  // the catalogue's fourth entry, as ever

// One sign of a serial link is enough, because avrdude may be null and the catalogue may name no
// option.
bool SerialLink(const ProgrammerKnown& programmer) {
    return programmer.catalogueSpeedOption == kBaud || programmer.portType == u"serial" ||
           (programmer.avrdude && programmer.avrdude->connection == u"serial");
}

QString TypeOf(const ProgrammerKnown& programmer) {
    return programmer.avrdude ? programmer.avrdude->type : QString();
}

int PositionOf(const QStringList& entries, const QString& wanted) {
    const qsizetype at = entries.indexOf(wanted);
    return at >= 0 ? int(at) : kDefaultSpeedPosition;
}

QString SerialNote(const SerialPortFound& port) {
    QString what = port.description.isEmpty() ? port.manufacturer : port.description;
    if (what == u"n/a") what.clear();
    if (port.stableName.isEmpty()) return what;
    if (what.isEmpty()) return port.stableName;
    return what + QStringLiteral("  ") + port.stableName;
}

// Never empty, since bus and address are always appended: bus 1, address 4 gives "USB 001:004",
// which tells apart devices without a serial number.
QString UsbNote(const UsbDeviceFound& device) {
    QStringList parts;
    for (const QString& part : {device.manufacturer, device.product})
        if (!part.isEmpty()) parts << part;
    if (!device.serialNumber.isEmpty())
        parts
            << QCoreApplication::translate("ProgrammerSetup", "序列号 %1").arg(device.serialNumber);
    parts << QString::asprintf("USB %03d:%03d", device.bus, device.address);
    return parts.join(QStringLiteral("  "));
}

// A port already listed keeps its place and any note it has; only an empty note is filled.
// Catalogue entries start without one, so they get described where they stand.
void AddPort(std::vector<PortEntry>& entries, const QString& port, const QString& note) {
    if (port.isEmpty()) return;
    const auto same = std::find_if(entries.begin(), entries.end(),
                                   [&port](const PortEntry& e) { return e.port == port; });
    if (same == entries.end()) {
        entries.push_back({port, note});
    } else if (same->note.isEmpty()) {
        same->note = note;
    }
}

void AddUsbDevices(std::vector<PortEntry>& entries, const AvrdudeProgrammer& avrdude,
                   const std::vector<UsbDeviceFound>& devices) {
    const std::optional<UsbIds> ids = UsbIdsOf(avrdude);
    if (!ids) return;
    std::vector<UsbDeviceFound> ofKind;
    for (const UsbDeviceFound& device : devices)
        if (device.vendorId == ids->vendor && ids->products.contains(device.productId))
            ofKind.push_back(device);
    // One of its kind is the one avrdude finds with plain "usb".
    if (ofKind.size() < 2) return;
    const UsbPick pick = UsbPickOfType(avrdude.type);
    QStringList unnamed;
    for (const UsbDeviceFound& device : ofKind) {
        const QString port = UsbPortFor(pick, device);
        if (port.isEmpty()) {
            // A device that -P cannot name gets no entry of its own; it is collected here and
            // covered by the single "usb" entry below.
            unnamed << UsbNote(device);
        } else {
            AddPort(entries, port, UsbNote(device));
        }
    }
    if (unnamed.isEmpty()) return;
    const QString note =
        pick == UsbPick::None
            ? QCoreApplication::translate(
                  "ProgrammerSetup",
                  "插着 %1 个 %2：avrdude 7.1 不能用 -P 选其中一个，只用它找到的第一个")
                  .arg(ofKind.size())
                  .arg(avrdude.id)
            : QCoreApplication::translate(
                  "ProgrammerSetup", "插着 %1 个 %2，其中 %3 个没有 avrdude 能用 -P 选的序列号")
                  .arg(ofKind.size())
                  .arg(avrdude.id)
                  .arg(unnamed.size());
    // If the catalogue already lists "usb" without a note, this text goes onto that entry and no
    // second one appears.
    AddPort(entries, QStringLiteral("usb"), note);
}

}  // namespace

QString PortTypeOf(const AvrdudeProgrammer* avrdude) {
    return avrdude ? PortTypeOfConnection(avrdude->connection) : QStringLiteral("other");
}

bool AreClockEntries(const QStringList& entries) {
    // The unit is required: "1.5 MHz" passes and a bare "19200" does not, so no table counts as
    // clocks and bauds at once.
    static const QRegularExpression clock(
        QStringLiteral("^\\s*\\d+(\\.\\d+)?\\s*(Hz|kHz|MHz)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // all_of is true for an empty list, so without the first test an empty table would pass as a
    // clock table.
    return !entries.isEmpty() && std::all_of(entries.begin(), entries.end(), [](const QString& e) {
        return clock.match(e).hasMatch();
    });
}

bool AreBaudEntries(const QStringList& entries) {
    static const QRegularExpression baud(QStringLiteral("^\\d+$"));
    return !entries.isEmpty() && std::all_of(entries.begin(), entries.end(), [](const QString& e) {
        return baud.match(e).hasMatch();
    });
}

SpeedPlan PlanSpeeds(const ProgrammerKnown& programmer,
                     const std::optional<QStringList>& catalogueSpeeds) {
    const QString type = TypeOf(programmer);
    const bool clockTable = catalogueSpeeds && AreClockEntries(*catalogueSpeeds);
    const bool baudTable = catalogueSpeeds && AreBaudEntries(*catalogueSpeeds);
    const QString baudDefault = DefaultBaudRate(programmer.name, programmer.avrdude);
    SpeedPlan plan;
    // A catalogue that names no options keeps its own programmers out of the clock branch, even
    // those whose type takes a bit clock.
    const bool asTheCatalogueHasIt = programmer.inCatalogue && !programmer.catalogueNamesOptions;
    if (!asTheCatalogueHasIt &&
        (programmer.catalogueSpeedOption == kClock || TypeTakesBitClock(type))) {
        plan.option = kClock;
        // Under -B the catalogue's table is taken even when it could not be read, which leaves
        // entries without a value. Otherwise a table that is not all clocks gives way to the
        // program's list; one holding "9600" and "19200" serves the baud field below instead.
        if (programmer.catalogueSpeedOption == kClock || clockTable) {
            plan.entries = catalogueSpeeds;
        } else {
            plan.entries = DefaultClockEntries();
        }
        // 自动 comes last, so that the positions program.ini keeps of the others still hold,
        // and is what a programmer starts with.
        if (plan.entries && !plan.entries->isEmpty() && AreClockEntries(*plan.entries)) {
            plan.entries->append(kAutoSpeedEntry);
            // Five clocks plus the added entry give size 6 and select 5.
            plan.select = int(plan.entries->size()) - 1;
        }
        plan.baudField = SerialLink(programmer);
        if (plan.baudField) {
            plan.baudEntries = baudTable ? *catalogueSpeeds : DefaultBaudEntries();
            plan.baudDefault = baudDefault;
        }
        return plan;
    }
    if (programmer.inCatalogue) {
        plan.option = programmer.catalogueSpeedOption;
        plan.entries = catalogueSpeeds;
        if (plan.option == kBaud && catalogueSpeeds)
            plan.select = PositionOf(*catalogueSpeeds, baudDefault);
    } else if (SerialLink(programmer) && type != u"serbb") {
        // serbb bit-bangs the port's lines; no baud rate reaches it.
        plan.option = kBaud;
        plan.entries = baudTable ? *catalogueSpeeds : DefaultBaudEntries();
        plan.select = PositionOf(*plan.entries, baudDefault);
    } else {
        // An empty list is still a value, so it differs from a table that could not be read.
        plan.entries = QStringList();
    }
    plan.note = BitClockIgnoredNote(programmer.name, type);
    return plan;
}

std::vector<PortEntry> PlanPorts(const QStringList& catalogue, const ProgrammerKnown& programmer,
                                 const std::vector<SerialPortFound>& serialPorts,
                                 const std::vector<UsbDeviceFound>& usbDevices) {
    std::vector<PortEntry> entries;
    for (const QString& port : catalogue) entries.push_back({port, {}});
    if (programmer.portType == u"serial") {
        for (const SerialPortFound& port : serialPorts)
            AddPort(entries, port.device, SerialNote(port));
    } else if (programmer.portType == u"usb" && programmer.avrdude) {
        // The USB ids to match come from avrdude's description; without it the catalogue's ports
        // stand alone.
        AddUsbDevices(entries, *programmer.avrdude, usbDevices);
    }
    return entries;
}

}  // namespace avrpilot
