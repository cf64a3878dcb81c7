#include "session/session.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "run/command_line.h"

namespace avrpilot {
namespace {

TEST(Session, SignalsEachChangeOnceAndNothingForAnEditThatChangesNothing) {
    Session session(QStringLiteral("/run"), QStringLiteral("/data"));
    QSignalSpy chip(&session, &Session::chipChanged);
    QSignalSpy programmer(&session, &Session::programmerChanged);
    QSignalSpy image(&session, &Session::imageChanged);
    QSignalSpy options(&session, &Session::optionsChanged);
    QSignalSpy fuses(&session, &Session::fusesChanged);

    session.EditChip([](ChipChoice& c) { c.code = QStringLiteral("m328p"); });
    session.EditChip([](ChipChoice& c) { c.code = QStringLiteral("m328p"); });
    session.EditProgrammer([](ProgrammerChoice& p) { p.port = QStringLiteral("usb"); });
    session.EditImage(Memory::Eeprom, [](ImageSlotState& s) { s.stats.used = 16; });
    session.EditImage(Memory::Eeprom, [](ImageSlotState& s) { s.stats.used = 16; });
    session.EditOptions([](OptionBoxes& o) { o.erase = true; });
    session.EditOptions([](OptionBoxes& o) { o.erase = true; });
    FuseBytes read;
    read.chipModel = QStringLiteral("ATmega328P");
    read.values = {quint8(0x62), quint8(0xD9), quint8(0xFF), quint8(0xFF)};
    read.origin = FuseOrigin::ReadFromChip;
    session.SetFuses(read);
    session.SetFuses(read);

    EXPECT_EQ(chip.count(), 1);
    EXPECT_EQ(programmer.count(), 1);
    ASSERT_EQ(image.count(), 1);
    EXPECT_EQ(image.at(0).at(0).value<Memory>(), Memory::Eeprom);
    EXPECT_EQ(options.count(), 1);
    EXPECT_EQ(fuses.count(), 1);
    EXPECT_EQ(session.image(Memory::Flash).stats.used, 0);
    EXPECT_EQ(session.fuses().values[1], quint8(0xD9));
}

TEST(Session, TheCommandIsComposedFromWhatTheSessionHoldsWhenItIsMade) {
    Session session(QStringLiteral("/run dir"), QStringLiteral("/data"));
    session.EditChip([](ChipChoice& c) { c.code = QStringLiteral("m8"); });
    session.SetProgrammer({QStringLiteral("usbasp"), QStringLiteral("usb"), QStringLiteral("usb"),
                           QStringLiteral("-B"), QStringLiteral("187.5kHz")});
    const CommandValues values = CommandValuesOf(session);
    EXPECT_EQ(ComposeCommand(values, ErasePart()).arguments,
              (QStringList{"-p", "m8", "-P", "usb", "-c", "usbasp", "-B", "187.5kHz", "-v", "-e"}));
    EXPECT_EQ(values.runFolder, QStringLiteral("/run dir"));
}

}  // namespace
}  // namespace avrpilot
