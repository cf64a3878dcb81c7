/*
 * Checks how a serial number is written into a memory image and how it counts on afterwards. The
 * same SerialNumberSettings pass through all three steps: SerialNumberProblem judges them,
 * PatchSerialNumber writes the next value, and AfterSerialNumberUsed returns settings with the
 * following one, or nothing once the size is exhausted.
 */
#include "session/serial_number.h"

#include <gtest/gtest.h>

namespace avrpilot {
namespace {

// Little endian puts the lowest byte first: 0x1234 at 16 becomes 34 at 16 and 12 at 17. The last
// row fills 508 to 511, the end of the 512 bytes.
TEST(SerialNumber, GoesIntoTheImageInTheChosenByteOrderAndSizeAtBothEndsOfTheMemory) {
    const struct {
        const char* label;
        qint64 address;
        int size;
        bool bigEndian;
        quint32 next;
        QByteArray expected;
    } cases[] = {
        {"one byte", 0, 1, false, 0x2A, QByteArray::fromHex("2a")},
        {"little endian", 16, 2, false, 0x1234, QByteArray::fromHex("3412")},
        {"big endian", 16, 2, true, 0x1234, QByteArray::fromHex("1234")},
        {"three bytes, big", 8, 3, true, 0x0A0B0C, QByteArray::fromHex("0a0b0c")},
        {"four bytes at the last address", 508, 4, false, 0xDEADBEEF,
         QByteArray::fromHex("efbeadde")},
    };
    for (const auto& c : cases) {
        MemoryImage image(512);
        SerialNumberSettings settings;
        settings.address = c.address;
        settings.size = c.size;
        settings.bigEndian = c.bigEndian;
        settings.next = c.next;
        ASSERT_TRUE(PatchSerialNumber(image, settings)) << c.label;
        for (int i = 0; i < c.size; ++i) {
            EXPECT_EQ(image.byteAt(c.address + i), quint8(c.expected[i]))
                << c.label << " byte " << i;
            EXPECT_TRUE(image.isSet(c.address + i)) << c.label;
        }
        // As many bytes are set as the number is long, so no neighbour was touched.
        EXPECT_EQ(image.setCount(), c.size) << c.label;
    }
}

// Each row names just the members that matter and leaves the others at their defaults. 510 plus 4
// ends at 514, past 512, and 256 needs a second byte.
TEST(SerialNumber, SettingsThatDoNotFitAreRefusedAndLeaveTheImageAlone) {
    const struct {
        const char* label;
        SerialNumberSettings settings;
    } cases[] = {
        {"past the end", {.address = 510, .size = 4}},
        {"negative address", {.address = -1}},
        {"no size", {.size = 0}},
        {"five bytes", {.size = 5}},
        {"number too big for one byte", {.size = 1, .next = 256}},
        {"no step", {.step = 0}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(SerialNumberProblem(c.settings, 512).isEmpty()) << c.label;
        MemoryImage image(512);
        // The patch has to refuse by itself, even when the caller did not ask SerialNumberProblem
        // first.
        EXPECT_FALSE(PatchSerialNumber(image, c.settings)) << c.label;
        EXPECT_EQ(image.setCount(), 0) << c.label;
    }
}

TEST(SerialNumber, AUsedNumberMovesOnByItsStepUntilTheSizeIsFull) {
    SerialNumberSettings settings{.size = 1, .start = 250, .step = 2, .next = 252};
    auto after = AfterSerialNumberUsed(settings);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->next, 254u);
    after = AfterSerialNumberUsed(*after);
    EXPECT_FALSE(after) << "256 does not fit one byte";
    // One step leads to 0xFFFFFFFF, the last 32-bit value. The next sum would wrap to 0 in a
    // quint32, and this has to count as full, or numbers would be given out twice.
    SerialNumberSettings wide{.size = 4, .step = 1, .next = 0xFFFFFFFEu};
    ASSERT_TRUE(AfterSerialNumberUsed(wide));
    EXPECT_FALSE(AfterSerialNumberUsed(*AfterSerialNumberUsed(wide)));
}

}  // namespace
}  // namespace avrpilot
