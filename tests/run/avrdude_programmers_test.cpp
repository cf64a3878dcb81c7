/*
 * Checks the parsers of avrdude's programmer listings, and the lookups built on their results,
 * against recorded listings and short hand-written texts. Most tests parse
 * programmer_properties.txt afresh, pick entries out of it by id, and hold them against a table of
 * expected values. What a parsed entry leads to is tested the same way: whether the bit clock
 * applies, how a USB device becomes a port name, which USB ids belong to the programmer and which
 * baud rate is offered first. The loops over tables put the id or label into the failure message,
 * so a failing row can be told from its neighbours.
 */
#include "run/avrdude_programmers.h"

#include <gtest/gtest.h>

#include "tests/support/fake_machine.h"

namespace avrpilot {
namespace {

using test::AvrdudeListingFixture;

// The result points into the caller's list, so the list has to stay alive and unchanged while the
// pointer is in use. The comparison is exact, case included, and an unknown id gives nullptr.
const AvrdudeProgrammer* Find(const AvrdudeProgrammers& programmers, const char* id) {
    for (const AvrdudeProgrammer& p : programmers)
        if (p.id == QLatin1String(id)) return &p;
    return nullptr;
}

QStringList Ids(const AvrdudeProgrammers& programmers) {
    QStringList ids;
    for (const AvrdudeProgrammer& p : programmers) ids << p.id;
    return ids;
}

// Two listings of the same avrdude are parsed by two parsers, which have to agree on the ids,
// their order and the descriptions.
TEST(AvrdudeProgrammers, TheDeveloperListingOfAvrdude71NamesEveryProgrammerOfItsPlainList) {
    const AvrdudeProgrammers properties =
        ParseProgrammerProperties(AvrdudeListingFixture("programmer_properties.txt"));
    const AvrdudeProgrammers names =
        ParseProgrammerNames(AvrdudeListingFixture("programmer_names.txt"));
    // The count is pinned before the lists are compared, because two lists that both came out
    // empty would be equal as well.
    ASSERT_EQ(names.size(), 126u);
    EXPECT_EQ(Ids(properties), Ids(names));
    for (const AvrdudeProgrammer& p : properties) {
        SCOPED_TRACE(p.id.toStdString());
        EXPECT_FALSE(p.type.isEmpty());
        EXPECT_EQ(p.description, Find(names, p.id.toLatin1().constData())->description);
    }
}

// The rows are picked to differ: a USB programmer with one product id, one with two, a serial one
// without ids, one with a baud rate of its own and one on SPI. A 0 or an empty list stands for a
// value the listing does not give, as with jtag3, which has products 0x2110 and 0x2140 but no
// vendor.
TEST(AvrdudeProgrammers, EachProgrammerComesWithItsTypeConnectionUsbIdsAndBaudRate) {
    const AvrdudeProgrammers programmers =
        ParseProgrammerProperties(AvrdudeListingFixture("programmer_properties.txt"));
    const struct {
        const char* id;
        AvrdudeProgrammer expected;
    } cases[] = {
        {"usbasp",
         {"usbasp", "USBasp, http://www.fischl.de/usbasp/", "usbasp", "usb", 0x16C0, {0x05DC}, 0}},
        {"stk500v1",
         {"stk500v1", "Atmel STK500 version 1.x firmware", "stk500", "serial", 0, {}, 0}},
        {"jtag3",
         {"jtag3", "Atmel AVR JTAGICE3 in JTAG mode", "jtagice3", "usb", 0, {0x2110, 0x2140}, 0}},
        {"jtag1slow", {"jtag1slow", "Atmel JTAG ICE (mkI)", "jtagmki", "serial", 0, {}, 19200}},
        {"linuxspi",
         {"linuxspi", "Use Linux SPI device in /dev/spidev*", "linuxspi", "spi", 0, {}, 0}},
    };
    for (const auto& c : cases) {
        const AvrdudeProgrammer* found = Find(programmers, c.id);
        // ASSERT ends the test here, before the next line would dereference a null pointer.
        ASSERT_NE(found, nullptr) << c.id;
        EXPECT_EQ(*found, c.expected) << c.id;
    }
}

// The id comes from the second field of a .prog line, so Alpha becomes an entry from its type line
// alone. The CR LF after zeta does not get in the way, while beta, whose line has no value, yields
// no entry.
TEST(AvrdudeProgrammers, LinesOfAnyOtherFormAreLeftOutAndTheListIsInIdOrder) {
    const QByteArray text =
        "avrdude: a warning\n"
        ".prog\tzeta\tid\t\"zeta\"\r\n"
        ".prog\tAlpha\ttype\t\"usbasp\"\n"
        ".prog\tbeta\ttype\n"    // no value
        ".pt\tm8\tid\t\"m8\"\n"  // a part, not a programmer
        ".prog\t\tid\t\"\"\n";   // no id
    const AvrdudeProgrammers programmers = ParseProgrammerProperties(text);
    // zeta stands first in the text, so this order can come only from sorting.
    EXPECT_EQ(Ids(programmers), (QStringList{"Alpha", "zeta"}));
    EXPECT_EQ(programmers[0].type, QStringLiteral("usbasp"));
    // The plain list needs its heading: a heading without entries gives an empty list, and a line
    // of the right form with no heading before it is passed over.
    EXPECT_TRUE(ParseProgrammerNames("Valid programmers are:\n").empty());
    EXPECT_TRUE(ParseProgrammerNames("  usbasp = not after the heading\n").empty());
}

TEST(AvrdudeProgrammers, TheVersionComesFromTheLastLineOfTheUsageText) {
    EXPECT_EQ(AvrdudeVersionInUsage(QString::fromUtf8(AvrdudeListingFixture("usage.txt"))),
              QStringLiteral("7.1"));
    // The version is what stands between "avrdude version " at the start of a line and the comma,
    // so 6.3-20171130 keeps its date part. The capital V of the -v header, or other words before
    // the phrase, lead to an empty result.
    const struct {
        const char* label;
        const char* text;
        const char* version;
    } cases[] = {
        {"empty", "", ""},
        {"not avrdude", "sh: 1: avrdude: not found\n", ""},
        {"something else", "something else\n", ""},
        {"the -v header", "avrdude: Version 7.1\n", ""},
        {"inside a line", "see avrdude version 7.1, URL\n", ""},
        {"an older version", "avrdude version 6.3-20171130, URL: <x>\n", "6.3-20171130"},
        {"a later version", "Usage: avrdude\n\navrdude version 7.3-20240101, URL: <x>\n",
         "7.3-20240101"},
        {"Windows line ends", "Usage\r\n\r\navrdude version 7.1, URL: <x>\r\n", "7.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AvrdudeVersionInUsage(QString::fromUtf8(c.text)), QString::fromUtf8(c.version))
            << c.label;
    }
}

// Read from avrdude 7.1's sources (which open or initialise functions hand pgm->bitclock to
// the programmer) and, for stk500v1 and stk500v2, seen on the simulated board.
TEST(AvrdudeProgrammers, OnlyTheProgrammersAvrdudeSetsTheBitClockOfTakeTheClockList) {
    const AvrdudeProgrammers programmers =
        ParseProgrammerProperties(AvrdudeListingFixture("programmer_properties.txt"));
    // The answer depends on the type, not on the id: stk500v1 is of type stk500 and takes no
    // clock, while the programmer whose id is stk500 has another type and takes it.
    const struct {
        const char* id;
        bool takesClock;
    } cases[] = {
        {"usbasp", true},     {"usbtiny", true},      {"avrisp2", true},       {"stk500v2", true},
        {"dragon_isp", true}, {"jtag2isp", true},     {"atmelice_isp", true},  {"pickit2", true},
        {"ft232r", true},     {"usbasp-clone", true}, {"stk500", true},        {"stk500v1", false},
        {"avrisp", false},    {"arduino", false},     {"avr910", false},       {"butterfly", false},
        {"ponyser", false},   {"buspirate", false},   {"atmelice_tpi", false}, {"jtag2updi", false},
        {"urclock", false},
    };
    for (const auto& c : cases) {
        const AvrdudeProgrammer* found = Find(programmers, c.id);
        ASSERT_NE(found, nullptr) << c.id;
        EXPECT_EQ(TypeTakesBitClock(found->type), c.takesClock) << c.id;
        // The note has to be empty exactly when the type takes the clock, so that the two
        // functions cannot drift apart.
        EXPECT_EQ(BitClockIgnoredNote(found->id, found->type).isEmpty(), c.takesClock) << c.id;
    }
    EXPECT_TRUE(BitClockIgnoredNote(QStringLiteral("stk500v1"), QStringLiteral("stk500"))
                    .contains(QStringLiteral("-B")));
    EXPECT_EQ(BitClockIgnoredNote(QStringLiteral("unknown"), QString()), QString());
}

TEST(AvrdudeProgrammers, EachUsbPickNamesTheDeviceTheWayAvrdudeMatchesIt) {
    // The serial number has 15 characters, of which the port keeps the last 12: J30200041234567
    // becomes usb:200041234567. Bus 1 and address 23 are padded to three digits each, giving
    // usb:001:023.
    UsbDeviceFound device;
    device.serialNumber = QStringLiteral("J30200041234567");
    device.bus = 1;
    device.address = 23;
    UsbDeviceFound ftdi;
    ftdi.serialNumber = QStringLiteral("A50285BI");
    // Left as constructed, with neither serial number nor address, for the cases where no port can
    // be named and the result is empty.
    UsbDeviceFound bare;
    const struct {
        const char* label;
        UsbPick pick;
        // A reference, so the three devices have to be declared before the table and outlive it.
        const UsbDeviceFound& device;
        const char* port;
    } cases[] = {
        // Matched from the right; more than 12 characters are refused.
        {"serial number", UsbPick::SerialNumber, device, "usb:200041234567"},
        {"no serial number", UsbPick::SerialNumber, bare, ""},
        {"bus and device as /dev/bus/usb names them", UsbPick::BusAndDevice, device, "usb:001:023"},
        {"no address", UsbPick::BusAndDevice, bare, ""},
        {"an FTDI serial number", UsbPick::FtdiSerial, ftdi, "A50285BI"},
        {"a serial number of another length is a device index to ft245r", UsbPick::FtdiSerial,
         device, ""},
        {"a programmer avrdude opens without -P", UsbPick::None, device, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UsbPortFor(c.pick, c.device), QString::fromLatin1(c.port)) << c.label;

    const AvrdudeProgrammers programmers =
        ParseProgrammerProperties(AvrdudeListingFixture("programmer_properties.txt"));
    // The pick found from the type selects one of the port forms tested above; for None the port
    // text stays empty.
    const struct {
        const char* id;
        UsbPick pick;
    } picks[] = {
        {"usbasp", UsbPick::None},
        {"usbtiny", UsbPick::BusAndDevice},
        {"avrisp2", UsbPick::SerialNumber},
        {"atmelice_isp", UsbPick::SerialNumber},
        {"dragon_isp", UsbPick::SerialNumber},
        {"ft232r", UsbPick::FtdiSerial},
        {"micronucleus", UsbPick::BusAndDevice},
        {"avrftdi", UsbPick::None},
    };
    for (const auto& p : picks)
        EXPECT_EQ(UsbPickOfType(Find(programmers, p.id)->type), p.pick) << p.id;
}

// jtag3 shows the two sources together: its listing gives the products 0x2110 and 0x2140 with
// vendor 0, and the vendor 0x03EB is filled in from the type.
TEST(AvrdudeProgrammers, UsbIdsComeFromTheConfigurationElseFromWhatAvrdudeUsesForTheType) {
    const AvrdudeProgrammers programmers =
        ParseProgrammerProperties(AvrdudeListingFixture("programmer_properties.txt"));
    const struct {
        const char* id;
        quint16 vendor;
        QList<quint16> products;
    } cases[] = {
        {"usbasp", 0x16C0, {0x05DC}},        {"usbtiny", 0x1781, {0x0C9F}},
        {"avrisp2", 0x03EB, {0x2104}},       {"atmelice_isp", 0x03EB, {0x2141}},
        {"jtag3", 0x03EB, {0x2110, 0x2140}}, {"dragon_isp", 0x03EB, {0x2107}},
        {"pickit2", 0x04D8, {0x0033}},       {"ft232r", 0x0403, {0x6001}},
    };
    for (const auto& c : cases) {
        const std::optional<UsbIds> ids = UsbIdsOf(*Find(programmers, c.id));
        ASSERT_TRUE(ids) << c.id;
        EXPECT_EQ(ids->vendor, c.vendor) << c.id;
        EXPECT_EQ(ids->products, c.products) << c.id;
    }
    // A serial programmer has no USB ids, which is reported as no value rather than as ids of
    // zero.
    EXPECT_FALSE(UsbIdsOf(*Find(programmers, "stk500v1")));
}

TEST(AvrdudeProgrammers, TheFirstBaudRateIsOneThatWorksWithTheProgrammer) {
    const AvrdudeProgrammers programmers =
        ParseProgrammerProperties(AvrdudeListingFixture("programmer_properties.txt"));
    // Passes the id along with the entry found for it, since the rate may depend on either.
    const auto baud = [&](const char* id) {
        return DefaultBaudRate(QString::fromLatin1(id), Find(programmers, id));
    };
    EXPECT_EQ(baud("stk500v1"), QStringLiteral("19200"));   // the ArduinoISP sketch
    EXPECT_EQ(baud("arduino"), QStringLiteral("115200"));   // the Arduino bootloader
    EXPECT_EQ(baud("jtag1slow"), QStringLiteral("19200"));  // avrdude.conf's own
    EXPECT_EQ(baud("stk500v2"), QStringLiteral("115200"));
    // The entry may be null; the rate then follows from the id alone.
    EXPECT_EQ(DefaultBaudRate(QStringLiteral("stk500v1"), nullptr), QStringLiteral("19200"));
    // The rates proposed for these two have to be among the entries offered for choice.
    EXPECT_TRUE(DefaultBaudEntries().contains(baud("stk500v1")));
    EXPECT_TRUE(DefaultBaudEntries().contains(baud("arduino")));
}

}  // namespace
}  // namespace avrpilot
