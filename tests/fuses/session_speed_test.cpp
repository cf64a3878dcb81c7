#include "fuses/session_speed.h"

#include <gtest/gtest.h>

#include "tests/support/bundled_catalog_session.h"

namespace avrpilot {
namespace {

class SessionSpeed : public ::testing::Test, protected test::Atmega328pOnBundledCatalog {};

// Only bytes from the chip on the board tell its clock; the 自动 entry never counts as a clock.
TEST_F(SessionSpeed, TakesTheClockOnlyFromBytesReadFromOrWrittenToTheSelectedChip) {
    session.SetProgrammer(test::IspClockProgrammer(
        QStringLiteral("usbasp"),
        {"1500kHz", "750kHz", "375kHz", "187.5kHz", "93.75kHz", "32kHz", "16kHz"}));
    const struct {
        const char* label;
        const char* model;
        FuseOrigin origin;
        std::optional<quint8> low;
        std::optional<double> clock;
        const char* entry;
    } cases[] = {
        {"read from the chip: 128 kHz", "ATmega328P", FuseOrigin::ReadFromChip, 0xE3, 128e3,
         "16kHz"},
        {"written to it: 8 MHz RC", "ATmega328P", FuseOrigin::WrittenToChip, 0xE2, 8e6, "1500kHz"},
        {"factory bytes are no chip's", "ATmega328P", FuseOrigin::Factory, 0xE2, std::nullopt,
         "187.5kHz"},
        {"saved edits neither", "ATmega328P", FuseOrigin::Saved, 0xE3, std::nullopt, "187.5kHz"},
        {"read from another model", "ATmega8", FuseOrigin::ReadFromChip, 0xE3, std::nullopt,
         "187.5kHz"},
        {"no low byte", "ATmega328P", FuseOrigin::ReadFromChip, std::nullopt, std::nullopt,
         "187.5kHz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FuseBytes bytes;
        bytes.chipModel = QString::fromLatin1(c.model);
        bytes.values[0] = c.low;
        bytes.origin = c.origin;
        session.SetFuses(bytes);
        EXPECT_EQ(KnownChipClockHz(session, catalog), c.clock);
        const std::optional<AutoSpeed> speed = AutoSpeedOfSession(session, catalog);
        ASSERT_TRUE(speed);
        EXPECT_EQ(speed->entry, QString::fromLatin1(c.entry));
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(SessionSpeed, SplitsAnAutoProgramOnlyWhenItsFuseBytesGiveAutoASlowerEntry) {
    const auto lowItem = [](const char* hex) {
        return FuseWriteItem(QStringLiteral("lfuse"), QString::fromLatin1(hex));
    };
    const struct {
        const char* label;
        const char* speed;
        CommandPart items;
        bool slows;
    } cases[] = {
        {"1 MHz to 128 kHz", "自动", lowItem("E3"), true},
        {"1 MHz to 8 MHz", "自动", lowItem("E2"), false},
        {"the same clock", "自动", lowItem("62"), false},
        {"no low byte written", "自动", FuseWriteItem(QStringLiteral("hfuse"), "D9"), false},
        {"a fixed entry", "187.5kHz", lowItem("E3"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        session.SetProgrammer(test::IspClockProgrammer(QStringLiteral("usbasp"),
                                                       {"1500kHz", "187.5kHz", "32kHz", "16kHz"},
                                                       QString::fromUtf8(c.speed)));
        EXPECT_EQ(FuseWriteSlowsAutoSpeed(session, catalog, c.items), c.slows);
    }
}

}  // namespace
}  // namespace avrpilot
