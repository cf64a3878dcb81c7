#include "fuses/session_speed.h"

#include <gtest/gtest.h>

#include "catalog/catalog_db.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

// Only bytes from the chip on the board tell its clock; the 自动 entry never counts as a clock.
TEST(SessionSpeed, TakesTheClockOnlyFromBytesReadFromOrWrittenToTheSelectedChip) {
    test::RunFolder folder;
    folder.installBundledCatalog();
    test::FakeRuntimeServices services;
    CatalogDb catalog(folder.path(), services);
    Session session(folder.path(), folder.path());
    session.SetChip({QStringLiteral("ATmega"), QStringLiteral("Atmel"),
                     QStringLiteral("ATmega328P"), QStringLiteral("m328p"),
                     QStringLiteral("0x1E950F"), 32768, 1024});
    ProgrammerChoice usbasp;
    usbasp.name = QStringLiteral("usbasp");
    usbasp.speedOption = QStringLiteral("-B");
    usbasp.speed = kAutoSpeedEntry;
    usbasp.speedEntries = {"1500kHz",  "750kHz", "375kHz", "187.5kHz",
                           "93.75kHz", "32kHz",  "16kHz",  kAutoSpeedEntry};
    session.SetProgrammer(usbasp);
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

TEST(SessionSpeed, SplitsAnAutoProgramOnlyWhenItsFuseBytesGiveAutoASlowerEntry) {
    test::RunFolder folder;
    folder.installBundledCatalog();
    test::FakeRuntimeServices services;
    CatalogDb catalog(folder.path(), services);
    Session session(folder.path(), folder.path());
    session.SetChip({QStringLiteral("ATmega"), QStringLiteral("Atmel"),
                     QStringLiteral("ATmega328P"), QStringLiteral("m328p"),
                     QStringLiteral("0x1E950F"), 32768, 1024});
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
        ProgrammerChoice usbasp;
        usbasp.name = QStringLiteral("usbasp");
        usbasp.speedOption = QStringLiteral("-B");
        usbasp.speed = QString::fromUtf8(c.speed);
        usbasp.speedEntries = {"1500kHz", "187.5kHz", "32kHz", "16kHz", kAutoSpeedEntry};
        session.SetProgrammer(usbasp);
        EXPECT_EQ(FuseWriteSlowsAutoSpeed(session, catalog, c.items), c.slows);
    }
}

}  // namespace
}  // namespace avrpilot
