/*
 * Checks what PlanSpeeds and PlanPorts decide for a programmer, with no window and no running
 * avrdude. Small helpers build a ProgrammerKnown from the catalogue's view, from avrdude's, or
 * from both, with avrdude's half looked up in one parsed listing fixture that the tests share.
 * That value goes to a planner together with speed lists, serial ports or USB devices written out
 * in the test. Expected lists are compared whole, so the order of entries and the preselected
 * index are part of what is fixed here.
 */
#include "catalog/programmer_setup.h"

#include <gtest/gtest.h>

#include "session/session.h"
#include "tests/support/fake_machine.h"

namespace avrpilot {
namespace {

const AvrdudeProgrammers& Avrdude71() {
    // Parsed on the first call and kept until the program ends, which is what lets Described hand
    // out pointers into it.
    static const AvrdudeProgrammers programmers =
        ParseProgrammerProperties(test::AvrdudeListingFixture("programmer_properties.txt"));
    return programmers;
}

// Finds a programmer by exact id. The pointer refers to the shared listing, so callers may store
// it but don't own it.
const AvrdudeProgrammer* Described(const char* id) {
    for (const AvrdudeProgrammer& p : Avrdude71())
        if (p.id == QLatin1String(id)) return &p;
    // A non-fatal failure: the test goes on with a null pointer, the same value that stands for
    // avrdude not having been asked. The message therefore matters, since later mismatches may
    // only follow from it.
    ADD_FAILURE() << "avrdude 7.1 has no " << id;
    return nullptr;
}

// A catalogue programmer as the bundled catalogue lists it.
ProgrammerKnown FromCatalogue(const char* id, const char* portType, const char* option,
                              bool avrdudeAsked = true) {
    // With avrdudeAsked false, Described is not called at all, so the null pointer comes without a
    // test failure.
    return {QString::fromLatin1(id),
            true,
            true,
            QString::fromLatin1(option),
            avrdudeAsked ? Described(id) : nullptr,
            QString::fromLatin1(portType)};
}

// A catalogue programmer of a catalogue without the 速度参数 field.
ProgrammerKnown WithoutOptions(const char* id) {
    ProgrammerKnown known = FromCatalogue(id, "usb", "");
    // Differs from an empty option in a catalogue that has the field, as in the ponyser case.
    // avrdude's description stays attached, yet the plan is still expected to give no option.
    known.catalogueNamesOptions = false;
    return known;
}

// One the catalogue lacks, known from avrdude alone.
ProgrammerKnown FromAvrdude(const char* id) {
    const AvrdudeProgrammer* described = Described(id);
    // The port type is derived from avrdude's description, as there is no catalogue row to take it
    // from.
    return {QString::fromLatin1(id), false, false, QString(), described, PortTypeOf(described)};
}

const QStringList kUsbClocks{"1500kHz", "750kHz", "375kHz", "187.5kHz", "93.75kHz", "32kHz"};
const QStringList kSerialBauds{"9600", "19200", "57600", "115200", "230400"};
// A clock list as offered: 自动 after the clocks, and picked.
const QStringList kUsbClocksOffered = kUsbClocks + QStringList{kAutoSpeedEntry};
const QStringList kDefaultClocksOffered = DefaultClockEntries() + QStringList{kAutoSpeedEntry};
// 自动 is appended after the clocks, so its index equals their count: six USB clocks occupy 0 to 5
// and 自动 is 6.
const int kUsbAuto = int(kUsbClocks.size());
const int kDefaultAuto = int(DefaultClockEntries().size());

TEST(ProgrammerSetup, EachProgrammerGetsItsClockListItsBaudRatesOrBothAndTheNoteWhereNoClock) {
    const struct {
        const char* label;
        ProgrammerKnown programmer;
        // No value means the catalogue's table could not be read, which is not the same as an
        // empty list.
        std::optional<QStringList> catalogueSpeeds;
        const char* option;
        // No value leaves the box as it is, while an empty list means there is nothing to offer.
        // The comparison keeps the two apart: usbasp without a table expects no value, siprog
        // expects an empty list.
        std::optional<QStringList> entries;
        // An index into entries. In kSerialBauds, 1 is 19200 and 3 is 115200; in kUsbClocks, 3 is
        // 187.5kHz. The value 3 is also expected where entries is empty or absent, so it can't be
        // used as an index without checking the list.
        int select;
        bool baudField;
        const char* baud;
        bool note;
    } cases[] = {
        {"usbasp: the catalogue's clocks as ever", FromCatalogue("usbasp", "usb", "-B"), kUsbClocks,
         "-B", kUsbClocksOffered, kUsbAuto, false, "", false},
        {"stk500v2: the ISP clock, with its baud rate apart",
         FromCatalogue("stk500v2", "serial", "-b"), kSerialBauds, "-B", kDefaultClocksOffered,
         kDefaultAuto, true, "115200", false},
        {"stk500v1: avrdude 7.1 ignores -B, the baud rate of ArduinoISP first",
         FromCatalogue("stk500v1", "serial", "-b"), kSerialBauds, "-b", kSerialBauds, 1, false, "",
         true},
        {"arduino: the bootloader's 115200", FromCatalogue("arduino", "serial", "-b"), kSerialBauds,
         "-b", kSerialBauds, 3, false, "", true},
        {"ponyser: the catalogue names no option", FromCatalogue("ponyser", "serial", ""),
         kSerialBauds, "", kSerialBauds, 3, false, "", true},
        {"without avrdude's word the catalogue alone decides",
         FromCatalogue("stk500v2", "serial", "-b", false), kSerialBauds, "-b", kSerialBauds, 3,
         false, "", false},
        {"a catalogue without 速度参数 keeps its lists out of the command",
         WithoutOptions("usbasp"), kUsbClocks, "", kUsbClocks, 3, false, "", false},
        {"a catalogue table that could not be read stays as the box shows it",
         FromCatalogue("usbasp", "usb", "-B"), std::nullopt, "-B", std::nullopt, 3, false, "",
         false},
        {"dragon_isp: a USB clock list from the catalogue's table of its port type",
         FromAvrdude("dragon_isp"), kUsbClocks, "-B", kUsbClocksOffered, kUsbAuto, false, "",
         false},
        {"atmelice_isp without a catalogue table: the program's clocks",
         FromAvrdude("atmelice_isp"), std::nullopt, "-B", kDefaultClocksOffered, kDefaultAuto,
         false, "", false},
        {"jtag1: a serial JTAG clock and avrdude.conf's baud rate", FromAvrdude("jtag1"),
         kSerialBauds, "-B", kDefaultClocksOffered, kDefaultAuto, true, "115200", false},
        {"urclock: a bootloader on a serial line", FromAvrdude("urclock"), kSerialBauds, "-b",
         kSerialBauds, 3, false, "", true},
        {"avr109 with no catalogue table: the program's baud rates", FromAvrdude("avr109"),
         std::nullopt, "-b", DefaultBaudEntries(), 4, false, "", true},
        {"a serial bit-banger takes no baud rate", FromAvrdude("siprog"), kSerialBauds, "",
         QStringList(), 3, false, "", true},
        {"atmelice_tpi: nothing to set", FromAvrdude("atmelice_tpi"), kUsbClocks, "", QStringList(),
         3, false, "", true},
    };
    for (const auto& c : cases) {
        // Adds the case's label to each failure below, which would otherwise show only the loop's
        // line.
        SCOPED_TRACE(c.label);
        const SpeedPlan plan = PlanSpeeds(c.programmer, c.catalogueSpeeds);
        EXPECT_EQ(plan.option, QString::fromLatin1(c.option));
        EXPECT_EQ(plan.entries, c.entries);
        EXPECT_EQ(plan.select, c.select);
        EXPECT_EQ(plan.baudField, c.baudField);
        EXPECT_EQ(plan.baudDefault, QString::fromLatin1(c.baud));
        // Without a separate baud field the default is expected to be empty, so membership in the
        // list is checked only where the field exists.
        if (c.baudField) {
            EXPECT_TRUE(plan.baudEntries.contains(plan.baudDefault));
        }
        // Only the presence of a note is fixed here; its wording is printed when the check fails.
        EXPECT_EQ(!plan.note.isEmpty(), c.note) << plan.note.toStdString();
    }
}

TEST(ProgrammerSetup, TheSystemsSerialPortsFollowTheCataloguesWithTheirAdapterAndStableName) {
    const std::vector<SerialPortFound> system = {
        {"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
         "FT232R USB UART", "FTDI"},
        {"/dev/ttyUSB4", "", "CP2102 USB to UART Bridge Controller", "Silicon Labs"},
        {"/dev/pts/7", "", "", ""},
    };
    const QStringList catalogue{"/dev/ttyUSB0", "/dev/ttyACM0"};
    // /dev/ttyUSB0 is in both lists and must appear once, at its catalogue position but with the
    // system's note. /dev/ttyACM0 stays although the system doesn't report it, and the two ports
    // only the system knows come last. The note joins description and stable name with two spaces,
    // and leaves out the maker.
    const std::vector<PortEntry> entries =
        PlanPorts(catalogue, FromCatalogue("stk500v1", "serial", "-b"), system, {});
    const std::vector<PortEntry> expected = {
        {"/dev/ttyUSB0",
         "FT232R USB UART  /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"},
        {"/dev/ttyACM0", ""},
        {"/dev/ttyUSB4", "CP2102 USB to UART Bridge Controller"},
        {"/dev/pts/7", ""},
    };
    EXPECT_EQ(entries, expected);
    // A USB programmer gets no serial port.
    EXPECT_EQ(PlanPorts({"usb"}, FromCatalogue("usbasp", "usb", "-B"), system, {}),
              (std::vector<PortEntry>{{"usb", ""}}));
}

TEST(ProgrammerSetup, SeveralUsbProgrammersOfOneKindAreOfferedAsAvrdudesDashPPicksThem) {
    // All devices made here share bus 1 and the AVRISP mkII texts, even those with the other
    // vendor and product numbers. The lists expected below therefore depend on the numbers, not on
    // the product name.
    const auto device = [](quint16 vendor, quint16 product, const char* serial, int address) {
        return UsbDeviceFound{vendor, product, QString::fromLatin1(serial), "Atmel", "AVRISP mkII",
                              1,      address};
    };
    const std::vector<UsbDeviceFound> two = {
        device(0x03EB, 0x2104, "000200012345", 5), device(0x03EB, 0x2104, "000200067890", 6),
        device(0x1781, 0x0C9F, "", 7), device(0x1781, 0x0C9F, "", 9)};
    const auto ports = [&](const ProgrammerKnown& programmer,
                           const std::vector<UsbDeviceFound>& devices) {
        QStringList texts;
        // Keeps the port texts alone, dropping the notes.
        for (const PortEntry& e : PlanPorts({"usb"}, programmer, {}, devices)) texts << e.port;
        return texts;
    };
    EXPECT_EQ(ports(FromCatalogue("avrisp2", "usb", "-B"), two),
              (QStringList{"usb", "usb:000200012345", "usb:000200067890"}));
    // These two have no serial number, so bus and address tell them apart, each padded to three
    // digits: bus 1, address 7 gives usb:001:007. Plain "usb" still comes first.
    EXPECT_EQ(ports(FromCatalogue("usbtiny", "usb", "-B"), two),
              (QStringList{"usb", "usb:001:007", "usb:001:009"}));
    // One of its kind is found with plain "usb".
    EXPECT_EQ(ports(FromCatalogue("avrisp2", "usb", "-B"), {two[0], two[2]}), QStringList{"usb"});

    // avrdude 7.1 opens the first USBasp it finds whatever -P says: the list says so.
    const std::vector<UsbDeviceFound> usbasps = {
        {0x16C0, 0x05DC, "", "www.fischl.de", "USBasp", 1, 3},
        {0x16C0, 0x05DC, "", "www.fischl.de", "USBasp", 2, 4}};
    // The two adapters sit on different buses and still count as two of one kind. No entry per
    // device is expected, only "usb" with a note giving the number.
    const std::vector<PortEntry> entries =
        PlanPorts({"usb"}, FromCatalogue("usbasp", "usb", "-B"), {}, usbasps);
    // Has to stop the test on failure, because the next check reads entries[0].
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].note.contains(QStringLiteral("2 个 usbasp")))
        << entries[0].note.toStdString();
}

}  // namespace
}  // namespace avrpilot
