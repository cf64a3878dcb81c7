/*
 * Turns avrdude's programmer listings into records and works out from a programmer's type,
 * connection or id how it can be addressed and clocked. The two parsers build the records and sort
 * them by id; the other functions are lookups that share no changing state and can be called in
 * any order. Types are compared with regard to letter case, and one that the tables do not hold
 * gets the plain default, such as no USB pick and no bit clock.
 */
#include "run/avrdude_programmers.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>

namespace avrpilot {

namespace {

// What avrdude 7.1 does itself when avrdude.conf leaves a programmer's USB ids out (usbdevs.h
// and the open functions of stk500v2.c, jtagmkII.c, jtag3.c, pickit2.c, ft245r.c).
constexpr quint16 kAtmelVendor = 0x03EB;

bool StartsWithAny(const QString& text, std::initializer_list<const char*> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&text](const char* prefix) {
        return text.startsWith(QLatin1String(prefix));
    });
}

bool IsOneOf(const QString& text, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&text](const char* name) { return text == QLatin1String(name); });
}

// Programmer types that never talk ISP: bootloaders and the like.
bool IsBootloaderType(const QString& type) {
    return IsOneOf(type, {"arduino", "butterfly", "butterfly_mk", "urclock", "wiring", "xbee",
                          "flip1", "flip2", "micronucleus", "teensy"});
}

// Takes off one pair of quotes at most. The length check keeps a lone quote, which both starts and
// ends the text, from counting as a pair.
QString Unquoted(QString value) {
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

// Base 0 lets the prefix decide: "0x16C0" is read as hexadecimal, "1500" as decimal and a leading
// 0 as octal. A value above 0xFFFF is refused rather than cut to 16 bits.
std::optional<quint16> UsbId(const QString& text) {
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 0);
    if (!ok || value > 0xFFFF) return std::nullopt;
    return static_cast<quint16>(value);
}

// Stores one field of a listing line; fields not named here are ignored.
void SetField(AvrdudeProgrammer& programmer, const QString& field, const QString& value) {
    if (field == QLatin1String("desc")) {
        programmer.description = Unquoted(value);
    } else if (field == QLatin1String("type")) {
        programmer.type = Unquoted(value);
    } else if (field == QLatin1String("connection_type")) {
        programmer.connection = Unquoted(value);
    } else if (field == QLatin1String("usbvid")) {
        // An unreadable id becomes 0, the same as none named, so UsbIdsOf then falls back on the
        // type.
        programmer.usbVendor = UsbId(value).value_or(0);
    } else if (field == QLatin1String("usbpid")) {
        // Cleared first so that a repeated field replaces the list instead of adding to it.
        // "0x05DC,0x05DD" gives two ids, and a piece that is no id is left out.
        programmer.usbProducts.clear();
        for (const QString& part : value.split(u',', Qt::SkipEmptyParts))
            if (const std::optional<quint16> id = UsbId(part)) programmer.usbProducts << *id;
    } else if (field == QLatin1String("baudrate")) {
        // Text that is not a number gives 0, which DefaultBaudRate takes as no rate named.
        programmer.baudRate = value.trimmed().toInt();
    }
}

// Ids that differ only in letter case compare equal here, and the stable sort leaves them in the
// order they came in.
void SortById(AvrdudeProgrammers& programmers) {
    std::stable_sort(programmers.begin(), programmers.end(),
                     [](const AvrdudeProgrammer& a, const AvrdudeProgrammer& b) {
                         return a.id.compare(b.id, Qt::CaseInsensitive) < 0;
                     });
}

}  // namespace

AvrdudeProgrammers ParseProgrammerProperties(const QByteArray& output) {
    // Each line carries a single field, so the map gathers the lines of one id into one record,
    // whatever their order.
    std::map<QString, AvrdudeProgrammer> byId;
    for (const QByteArray& raw : output.split('\n')) {
        // Drops the carriage return of a Windows line end, which would otherwise stay in the last
        // column.
        const QString line = QString::fromUtf8(raw).chopped(raw.endsWith('\r') ? 1 : 0);
        const QStringList columns = line.split(u'\t');
        // Exactly four columns: a value that itself contains a tab makes the line fail this test.
        if (columns.size() != 4 || columns[0] != QLatin1String(".prog")) continue;
        const QString& id = columns[1];
        if (id.isEmpty()) continue;
        AvrdudeProgrammer& programmer = byId[id];
        programmer.id = id;
        SetField(programmer, columns[2], columns[3]);
    }
    AvrdudeProgrammers programmers;
    // Moves the records out of the map, which is not used afterwards.
    for (auto& [id, programmer] : byId) programmers.push_back(std::move(programmer));
    SortById(programmers);
    return programmers;
}

AvrdudeProgrammers ParseProgrammerNames(const QByteArray& output) {
    // The leading white space is required, which keeps text at the left margin from being read as
    // an entry. "  usbasp = USBasp ISP" gives the id "usbasp" and the description "USBasp ISP".
    static const QRegularExpression entry(QStringLiteral("^\\s+(\\S+)\\s+=\\s?(.*)$"));
    AvrdudeProgrammers programmers;
    bool inList = false;
    QSet<QString> seen;
    for (const QByteArray& raw : output.split('\n')) {
        const QString line = QString::fromUtf8(raw).chopped(raw.endsWith('\r') ? 1 : 0);
        if (line.trimmed() == QLatin1String("Valid programmers are:")) {
            inList = true;
            continue;
        }
        if (!inList) continue;
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch()) {
            // Blank lines may stand inside the list, but other text that is no entry ends it, so
            // that later indented lines with an equals sign are not taken for programmers. Another
            // heading line would open it again.
            if (!line.trimmed().isEmpty()) inList = false;
            continue;
        }
        const QString id = match.captured(1);
        // The first entry of an id is kept and repeats are dropped.
        if (seen.contains(id)) continue;
        seen.insert(id);
        AvrdudeProgrammer programmer;
        programmer.id = id;
        programmer.description = match.captured(2).trimmed();
        programmers.push_back(programmer);
    }
    SortById(programmers);
    return programmers;
}

QString AvrdudeVersionInUsage(const QString& usage) {
    // Only at the start of a line: the text may quote the phrase elsewhere.
    static const QRegularExpression version(QStringLiteral("^avrdude version ([^,\\s]+)"),
                                            QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = version.match(usage);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString PortTypeOfConnection(const QString& connection) {
    if (connection == QLatin1String("usb")) return QStringLiteral("usb");
    if (connection == QLatin1String("serial")) return QStringLiteral("serial");
    if (connection == QLatin1String("parallel")) return QStringLiteral("parallel");
    return QStringLiteral("other");
}

bool TypeTakesBitClock(const QString& type) {
    // From avrdude 7.1's sources: the types whose open or initialise function hands
    // pgm->bitclock to the programmer. stk500generic probes for the firmware: version 2 takes
    // it, version 1 (as stk500v1) does not.
    return IsOneOf(type,
                   {"usbasp",      "usbtiny",      "stk500v2",     "stk500pp",      "stk500hvsp",
                    "stk600",      "stk600pp",     "stk600hvsp",   "stk500generic", "jtagmki",
                    "jtagmkii",    "jtagmkii_isp", "dragon_jtag",  "dragon_isp",    "dragon_pp",
                    "dragon_hvsp", "jtagice3",     "jtagice3_pdi", "jtagice3_updi", "jtagice3_isp",
                    "pickit2",     "avrftdi",      "ftdi_syncbb",  "linuxspi"});
}

QString BitClockIgnoredNote(const QString& id, const QString& type) {
    // An empty type means only the programmer's name is known, as after ParseProgrammerNames, so
    // no claim is made about its clock.
    if (type.isEmpty() || TypeTakesBitClock(type)) return {};
    if (type == QLatin1String("stk500")) {
        return QCoreApplication::translate(
                   "AvrdudeProgrammers",
                   "avrdude 7.1 不把 -B 发给 %1：ISP 时钟由编程器自己的固件决定，"
                   "这里的“速度”是串口波特率（-b），ArduinoISP 用 19200。")
            .arg(id);
    }
    if (IsBootloaderType(type))
        return QCoreApplication::translate("AvrdudeProgrammers",
                                           "%1 经芯片里的引导程序编程，没有 ISP 时钟可设。")
            .arg(id);
    return QCoreApplication::translate("AvrdudeProgrammers",
                                       "avrdude 7.1 对 %1 不用 -B，ISP 时钟不能在这里设。")
        .arg(id);
}

UsbPick UsbPickOfType(const QString& type) {
    if (IsOneOf(type, {"usbtiny", "micronucleus"})) return UsbPick::BusAndDevice;
    if (type == QLatin1String("ftdi_syncbb")) return UsbPick::FtdiSerial;
    // The prefixes take in the variants, such as jtagmkii_isp or dragon_pp, while the stk names
    // must match in full. UsbIdsOf uses the same test for its Atmel vendor id.
    if (IsOneOf(type, {"stk500v2", "stk600", "stk600pp", "stk600hvsp"}) ||
        StartsWithAny(type, {"jtagmkii", "dragon_", "jtagice3"}))
        return UsbPick::SerialNumber;
    return UsbPick::None;
}

QString UsbPortFor(UsbPick pick, const UsbDeviceFound& device) {
    switch (pick) {
        case UsbPick::None:
            return {};
        case UsbPick::SerialNumber:
            // avrdude compares the last characters and refuses more than 12.
            if (device.serialNumber.isEmpty()) return {};
            // The end of the serial number is kept because avrdude matches from the right: one of
            // 14 characters loses its first two.
            return QStringLiteral("usb:") + device.serialNumber.right(12);
        case UsbPick::BusAndDevice:
            // Both numbers must be positive to name a device. Bus 1 and address 5 give
            // "usb:001:005".
            if (device.bus <= 0 || device.address <= 0) return {};
            return QString::asprintf("usb:%03d:%03d", device.bus, device.address);
        case UsbPick::FtdiSerial:
            // ft245r.c takes 8 characters as a serial number, anything else as a device index.
            if (device.serialNumber.size() != 8) return {};
            return device.serialNumber;
    }
    // Reached only for a value that is none of the enumerators.
    return {};
}

std::optional<UsbIds> UsbIdsOf(const AvrdudeProgrammer& programmer) {
    const QString& type = programmer.type;
    UsbIds ids{programmer.usbVendor, programmer.usbProducts};
    const bool atmel = IsOneOf(type, {"stk500v2", "stk600", "stk600pp", "stk600hvsp"}) ||
                       StartsWithAny(type, {"jtagmkii", "dragon_", "jtagice3"});
    // Vendor and products are filled in separately, so a configuration that names only one of them
    // keeps it and takes the other from the type. Ids that the configuration does name are not
    // overridden.
    if (ids.vendor == 0) {
        if (atmel) ids.vendor = kAtmelVendor;
        if (type == QLatin1String("pickit2")) ids.vendor = 0x04D8;
        if (type == QLatin1String("usbasp")) ids.vendor = 0x16C0;
        if (type == QLatin1String("usbtiny")) ids.vendor = 0x1781;
        if (type == QLatin1String("ftdi_syncbb")) ids.vendor = 0x0403;
    }
    if (ids.products.isEmpty()) {
        if (type == QLatin1String("stk500v2")) ids.products = {0x2104};
        // The prefix covers stk600pp and stk600hvsp too, which share the product id.
        if (type.startsWith(QLatin1String("stk600"))) ids.products = {0x2106};
        if (type.startsWith(QLatin1String("jtagmkii"))) ids.products = {0x2103};
        if (type.startsWith(QLatin1String("dragon_"))) ids.products = {0x2107};
        if (type.startsWith(QLatin1String("jtagice3"))) ids.products = {0x2110};
        if (type == QLatin1String("pickit2")) ids.products = {0x0033};
        if (type == QLatin1String("usbasp")) ids.products = {0x05DC};
        if (type == QLatin1String("usbtiny")) ids.products = {0x0C9F};
        if (type == QLatin1String("ftdi_syncbb")) ids.products = {0x6001};
    }
    // Half an answer cannot identify a device, so a missing vendor or an empty product list gives
    // nothing.
    if (ids.vendor == 0 || ids.products.isEmpty()) return std::nullopt;
    return ids;
}

// The id is tested first, so stk500v1 gets 19200 even when the configuration names another rate.
// The pointer may be null, which leads to the general default.
QString DefaultBaudRate(const QString& id, const AvrdudeProgrammer* programmer) {
    if (id == QLatin1String("stk500v1")) return QStringLiteral("19200");
    if (programmer && programmer->baudRate > 0) return QString::number(programmer->baudRate);
    return QStringLiteral("115200");
}

QStringList DefaultClockEntries() {
    // USBasp's own steps, which the catalogue's USB list holds too; the fourth is below a
    // quarter of the 1 MHz a factory-new chip runs at. Other programmers take the nearest
    // clock they can make that is not faster.
    return {QStringLiteral("1500kHz"),  QStringLiteral("750kHz"),   QStringLiteral("375kHz"),
            QStringLiteral("187.5kHz"), QStringLiteral("93.75kHz"), QStringLiteral("32kHz"),
            QStringLiteral("16kHz"),    QStringLiteral("8kHz"),     QStringLiteral("4kHz"),
            QStringLiteral("2kHz"),     QStringLiteral("1kHz"),     QStringLiteral("500Hz")};
}

// Holds both fixed rates DefaultBaudRate can return, 19200 and 115200; a rate taken from the
// configuration need not be among these.
QStringList DefaultBaudEntries() {
    return {QStringLiteral("9600"),   QStringLiteral("19200"),  QStringLiteral("38400"),
            QStringLiteral("57600"),  QStringLiteral("115200"), QStringLiteral("230400"),
            QStringLiteral("460800"), QStringLiteral("921600")};
}

}  // namespace avrpilot
