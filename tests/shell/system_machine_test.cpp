/*
 * Checks how the program looks at the machine it runs on, with a temporary folder standing in for
 * sysfs and a fake avrdude for the real one. The first test builds device folders out of attribute
 * files and compares the devices read from them; the second steers the fake through files beside
 * it and checks what comes back as a listing.
 */
#include "shell/system_machine.h"

#include <gtest/gtest.h>

#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

// A sysfs device: the attribute files the kernel gives a USB device.
void AddDevice(const test::RunFolder& sys, const QString& name,
               const std::vector<std::pair<const char*, const char*>>& attributes) {
    // Each value ends in a newline, as in sysfs, and the reader has to strip it. An attribute left
    // out of the list gets no file at all.
    for (const auto& [attribute, value] : attributes)
        sys.write(name + u'/' + QLatin1String(attribute), QByteArray(value) + '\n');
}

TEST(SystemMachine, UsbDevicesAreReadFromSysfsWithTheirIdsSerialNumberAndAddress) {
    test::RunFolder sys;
    AddDevice(sys, QStringLiteral("1-1.2"),
              {{"idVendor", "03eb"},
               {"idProduct", "2104"},
               {"serial", "000200012345"},
               {"manufacturer", "ATMEL"},
               {"product", "AVRISP mkII"},
               {"busnum", "1"},
               {"devnum", "7"}});
    // No serial, manufacturer or product here, which must read as empty strings. The ids are
    // hexadecimal but the numbers decimal: devnum 12 is expected as 12, not 18.
    AddDevice(sys, QStringLiteral("3-4"),
              {{"idVendor", "16c0"}, {"idProduct", "05dc"}, {"busnum", "3"}, {"devnum", "12"}});
    // An interface of the first device, and an entry whose ids do not read.
    AddDevice(sys, QStringLiteral("1-1.2:1.0"), {{"bInterfaceClass", "ff"}});
    AddDevice(sys, QStringLiteral("usb9"), {{"idVendor", "not hex"}, {"idProduct", "0002"}});

    SystemMachine machine(sys.path(), sys.file(QStringLiteral("no-by-id")));
    const std::vector<UsbDeviceFound> devices = machine.UsbDevices();
    const std::vector<UsbDeviceFound> expected = {
        {0x03EB, 0x2104, "000200012345", "ATMEL", "AVRISP mkII", 1, 7},
        {0x16C0, 0x05DC, "", "", "", 3, 12},
    };
    EXPECT_EQ(devices, expected);
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(SystemMachine(sys.file(QStringLiteral("absent"))).UsbDevices().empty());
}

TEST(SystemMachine, AListingIsWhatAvrdudePrintsAndNothingWhenItCannotRun) {
    test::RunFolder folder;
    folder.installFakeAvrdude();
    folder.write(QStringLiteral("tools/fake-output"), "on standard output\n");
    folder.write(QStringLiteral("tools/fake-stderr"), "and on standard error\n");
    // A non-zero exit code alone does not make the listing void: both output streams are still
    // expected in it.
    folder.write(QStringLiteral("tools/fake-exit"), "1");
    SystemMachine machine;
    const std::optional<QByteArray> listed = machine.AvrdudeListing(
        folder.file(QStringLiteral("tools/avrdude")), {QStringLiteral("-?")});
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->contains("on standard output"));
    EXPECT_TRUE(listed->contains("and on standard error"));
    EXPECT_EQ(folder.fakeAvrdudeArguments(), QStringList{"-?"});

    // The output files are still in place, yet with this file there the run must give no listing.
    // A program that does not exist gives none either.
    folder.write(QStringLiteral("tools/fake-killed"), "");
    EXPECT_FALSE(machine.AvrdudeListing(folder.file(QStringLiteral("tools/avrdude")), {}));
    EXPECT_FALSE(machine.AvrdudeListing(folder.file(QStringLiteral("tools/none")), {}));
}

}  // namespace
}  // namespace avrpilot
