// The note for a chip that only TPI programs and a programmer avrdude drives without TPI.
#include "catalog/programming_interface.h"

#include <gtest/gtest.h>

namespace avrpilot {
namespace {

TEST(InterfaceNote, OnlyATpiChipWithAProgrammerWithoutTpiGetsTheNote) {
    const struct {
        const char* chipInterfaces;
        const char* programmer;
        const char* programmerInterfaces;
        bool note;
    } cases[] = {
        {"TPI", "stk500v1", "ISP", true},
        {"TPI", "arduino", "SPM", true},
        {"TPI", "usbasp", "ISP TPI", false},
        {"TPI", "avrisp2", "TPI ISP", false},
        {"ISP", "stk500v1", "ISP", false},
        {"ISP TPI", "stk500v1", "ISP", false},  // it can go the ISP way
        // a catalogue without the fields says nothing
        {"", "stk500v1", "ISP", false},
        {"TPI", "stk500v1", "", false},
        {" ", "stk500v1", " ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chipInterfaces) + " / " + c.programmer + " " +
                     c.programmerInterfaces);
        const QString note = InterfaceNote(
            QStringLiteral("ATtiny10"), QString::fromUtf8(c.chipInterfaces),
            QString::fromUtf8(c.programmer), QString::fromUtf8(c.programmerInterfaces));
        EXPECT_EQ(!note.isEmpty(), c.note) << note.toStdString();
        if (c.note) {
            EXPECT_TRUE(note.contains(QStringLiteral("ATtiny10")) &&
                        note.contains(QString::fromUtf8(c.programmer)) &&
                        note.contains(QStringLiteral("TPI")) &&
                        note.contains(QStringLiteral("5 V")))
                << note.toStdString();
        }
    }
}

}  // namespace
}  // namespace avrpilot
