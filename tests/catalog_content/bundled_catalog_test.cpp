/*
 * Starts a real MainWindow on a run folder holding the bundled catalogue and drives it through its
 * combo boxes. A pick goes in through pickText, and the outcome is read back from the combo boxes,
 * the chip fields and the window's session, or from the messages the fake services collected.
 * Tests that expect a message box queue its answer before the pick that raises it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "app/main_window.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using test::control;

// The program started on the generated catalogue, picked at as a user picks. The fake fails
// the test on any message box, so every read of the real tables has to succeed.
class BundledCatalogue : public ::testing::Test {
protected:
    BundledCatalogue() {
        // The catalogue has to be in the folder before the window is built, because the window is
        // given that folder's path and shows the catalogue's entries from the start.
        folder.installBundledCatalog();
        window = std::make_unique<MainWindow>(services, folder.path());
    }
    QComboBox& box(const char* name) {
        return *control<QComboBox>(*window, QString::fromUtf8(name));
    }
    // Gives the leading entries, four by default, and fewer when the box is shorter, so a long
    // model list is checked by its head and a one-entry list still compares whole.
    QStringList entries(const char* name, int first = 4) {
        QStringList texts;
        for (int i = 0; i < std::min(first, box(name).count()); ++i) texts << box(name).itemText(i);
        return texts;
    }
    // A missing text ends this helper but not the calling test, because an ASSERT returns from its
    // own function; the test then goes on with the old selection and is still reported as failed.
    void pickText(const char* name, const QString& text) {
        const int position = box(name).findText(text);
        ASSERT_GE(position, 0) << name << " lacks " << text.toStdString();
        box(name).setCurrentIndex(position);
        // Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is
        // sent by hand to reach whatever listens for a real pick.
        emit box(name).activated(position);
    }
    QStringList chipShown() {
        return {control<QLineEdit>(*window, "器件ID编辑框")->text(),
                control<QLineEdit>(*window, "FALSH共计空间")->text(),
                control<QLineEdit>(*window, "EEPROM共计空间")->text(),
                window->session().chip().code};
    }

    test::RunFolder folder;
    test::FakeRuntimeServices services;
    // Declared last, so the window is destroyed before the services and the folder it was built
    // with.
    std::unique_ptr<MainWindow> window;
};

TEST_F(BundledCatalogue, FirstStartShowsTheATmega8AndTheUsbasp) {
    EXPECT_EQ(entries("器件种类组合框"), (QStringList{"ATmega", "ATtiny", "AT90", "LGT"}));
    EXPECT_EQ(entries("器件厂家组合框"), QStringList{"Atmel"});
    EXPECT_EQ(entries("器件型号组合框"),
              (QStringList{"ATmega8", "ATmega8A", "ATmega8U2", "ATmega16"}));
    EXPECT_EQ(chipShown(), (QStringList{"0x1E9307", "8192", "512", "m8"}));
    EXPECT_EQ(entries("编程器型号组合框", 3), (QStringList{"usbasp", "usbtiny", "avrisp2"}));
    EXPECT_EQ(box("编程器端口组合框").currentText(), QStringLiteral("usb"));
    // 自动, which gives a factory-new chip at 1 MHz 187.5 kHz, given to avrdude as -B.
    EXPECT_EQ(box("编程器速度组合框").currentText(), kAutoSpeedEntry);
    EXPECT_EQ(window->session().programmer().speedOption, QStringLiteral("-B"));
    EXPECT_EQ(window->session().programmer().speed, kAutoSpeedEntry);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BundledCatalogue, PicksCascadeToTheChosenChipAndProgrammer) {
    struct Case {
        const char* kind;
        const char* model;
        QStringList shown;
    };
    // ATmega328P and LGT8F328P show the same ID and sizes, so the code in the last column, m328p
    // against lgt8f328p, is what tells whether the right row was taken.
    const Case cases[] = {
        {"ATmega", "ATmega328P", {"0x1E950F", "32768", "1024", "m328p"}},
        {"ATmega", "ATmega2560", {"0x1E9801", "262144", "4096", "m2560"}},
        {"ATtiny", "ATtiny13", {"0x1E9007", "1024", "64", "t13"}},
        {"ATtiny", "ATtiny85", {"0x1E930B", "8192", "512", "t85"}},
        {"ATtiny", "ATtiny10", {"0x1E9003", "1024", "0", "t10"}},
        {"LGT", "LGT8F328P", {"0x1E950F", "32768", "1024", "lgt8f328p"}},
    };
    // All cases run in one window, so each pick starts from the chip the case before left, and a
    // field that failed to update would show that chip's value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // The kind goes first: the model box has to offer that kind's models before pickText can
        // find the name in it.
        pickText("器件种类组合框", QString::fromUtf8(c.kind));
        pickText("器件型号组合框", QString::fromUtf8(c.model));
        EXPECT_EQ(chipShown(), c.shown);
    }

    pickText("编程器型号组合框", QStringLiteral("arduino"));
    EXPECT_EQ(entries("编程器端口组合框", 1), QStringList{"/dev/ttyUSB0"});
    EXPECT_EQ(box("编程器速度组合框").currentText(), QStringLiteral("115200"));
    EXPECT_EQ(window->session().programmer().name, QStringLiteral("arduino"));
    EXPECT_EQ(window->session().programmer().speedOption, QStringLiteral("-b"));
    pickText("编程器型号组合框", QStringLiteral("ponyser"));
    // This programmer has no speed option at all, so the -b left by arduino has to be cleared.
    EXPECT_EQ(window->session().programmer().speedOption, QString());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BundledCatalogue, ATpiChipPickedWithAProgrammerThatCannotDoTpiGetsTheNote) {
    // Only TPI programs the ATtiny10; avrdude 7.1 gives stk500v1 ISP alone.
    pickText("器件种类组合框", QStringLiteral("ATtiny"));
    pickText("器件型号组合框", QStringLiteral("ATtiny10"));
    EXPECT_TRUE(services.messages.empty());  // usbasp does TPI

    // The answer is queued ahead of the pick because the box comes up, and is answered, inside the
    // pickText call.
    services.answerNextBox(kAnswerOk);
    pickText("编程器型号组合框", QStringLiteral("stk500v1"));
    ASSERT_EQ(services.messages.size(), 1u);
    const QString note = services.messages[0].text;
    EXPECT_EQ(services.messages[0].style, kStyleInformationOk);
    EXPECT_TRUE(note.contains(QStringLiteral("ATtiny10")) && note.contains(QStringLiteral("TPI")) &&
                note.contains(QStringLiteral("stk500v1")) && note.contains(QStringLiteral("5 V")))
        << note.toStdString();
    EXPECT_EQ(window->session().programmer().name, QStringLiteral("stk500v1"));  // the pick stands

    // The other order, and the other programmers avrdude drives without TPI.
    for (const char* name : {"arduino", "avr910", "butterfly"}) {
        SCOPED_TRACE(name);
        // The count is taken afresh before the pick, so the check asks for exactly one more box,
        // whatever earlier picks have shown.
        const size_t shown = services.messages.size();
        services.answerNextBox(kAnswerOk);
        pickText("编程器型号组合框", QString::fromUtf8(name));
        ASSERT_EQ(services.messages.size(), shown + 1);
        EXPECT_TRUE(services.messages.back().text.contains(QString::fromUtf8(name)));
    }
    // The programmer is still butterfly, the last of the loop. No answer is queued for this pick;
    // the next one goes back to a TPI chip, and there the chip's pick raises the note.
    pickText("器件型号组合框", QStringLiteral("ATtiny13"));  // an ISP chip: nothing to say
    const size_t shown = services.messages.size();
    services.answerNextBox(kAnswerOk);
    pickText("器件型号组合框", QStringLiteral("ATtiny4"));
    EXPECT_EQ(services.messages.size(), shown + 1);
    // The programmers the note names do TPI: no note with them.
    for (const char* name : {"usbasp", "usbtiny", "avrisp2", "ponyser"}) {
        SCOPED_TRACE(name);
        const size_t before = services.messages.size();
        pickText("编程器型号组合框", QString::fromUtf8(name));
        EXPECT_EQ(services.messages.size(), before);
    }
}

}  // namespace
}  // namespace avrpilot
