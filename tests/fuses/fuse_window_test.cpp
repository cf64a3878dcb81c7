/*
 * Drives the fuse window as a user would, by clicks and keystrokes, and checks what it shows,
 * saves to program.ini and passes to avrdude. A test installs a catalogue first and then opens the
 * window, since bit names, enabled boxes and factory values come from that catalogue. Read, write
 * and erase only request a run; the main window's runner starts it on a later tick, so tests that
 * need its result wait for the runner. Answers to message boxes are queued before the click that
 * raises the box.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "app/run_presenter.h"
#include "fuses/fuse_field_editor.h"
#include "run/run_scheduler.h"
#include "settings/settings_file.h"
#include "tests/fuses/fuse_fixture.h"
#include "tests/support/controls.h"

namespace avrpilot {
namespace {

using test::Atmega8;
using test::Atmega88;
using test::control;
using test::FixtureChip;
using test::ShownMessage;

class FuseWindowTest : public test::FuseWindowFixture {
protected:
    // Section 熔丝位 of program.ini: the four bytes and MCU.
    QStringList savedFuses() const {
        SettingsFile settings(folder.path());
        QStringList values;
        // This order, low, high, extended, lock, then model, is the order of the lists that tests
        // compare with the result. A key that is not in the file shows up as an empty string.
        for (const char* key : {"低熔丝位", "高熔丝位", "扩展熔丝位", "保密位", "MCU"}) {
            values << settings.ReadSetting(QStringLiteral("熔丝位"), QString::fromUtf8(key));
        }
        return values;
    }
};

// A control that was not found gives an empty rectangle, so the comparison fails with the
// control's name instead of crashing on a null pointer.
QRect Rect(const QWidget* widget) { return widget ? widget->geometry() : QRect(); }

TEST_F(FuseWindowTest, OpensAtItsPlaceWithTheLayoutOfItsControls) {
    installAtmega8Catalog();
    FuseWindow& w = openFuseWindow();
    EXPECT_EQ(w.objectName(), QStringLiteral("FuseWindow"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("熔丝位设置"));
    EXPECT_EQ(w.frameGeometry(), QRect(50, 50, 484, 680));
    EXPECT_EQ(w.parent(), nullptr);
    EXPECT_FALSE(w.isModal());

    // The rectangle is relative to the control's parent, as geometry() gives it. A null text means
    // the content is not checked in this test, which differs from "", where the box must be empty.
    struct Placed {
        const char* name;
        QRect rect;
        const char* text;
    };
    const Placed groups[] = {
        {"注意分组框", {8, 6, 456, 80}, "注意事项"},
        {"时钟", {8, 95, 460, 80}, "时钟及启动时间设置 —      "},
        {"BOOT", {8, 186, 460, 80}, "BOOT区设置 —      "},
        {"其它", {8, 273, 460, 80}, "其它设置 —      "},
        {"保密", {8, 361, 460, 80}, "保密位设置 —      "},
    };
    for (const Placed& p : groups) {
        auto* group = control<QGroupBox>(w, QString::fromUtf8(p.name));
        EXPECT_EQ(Rect(group), p.rect) << p.name;
        // EXPECT does not stop the test, so the pointer is checked before use; a missing group has
        // already failed on its rectangle, and the remaining ones are still compared.
        if (group) {
            EXPECT_EQ(group->title(), QString::fromUtf8(p.text)) << p.name;
        }
    }
    const Placed edits[] = {
        {"低熔丝位编辑框1", {190, 93, 16, 18}, "0x"},
        {"低熔丝位编辑框", {206, 93, 20, 18}, nullptr},
        {"高熔丝位编辑框1", {126, 184, 20, 18}, "0x"},
        {"高熔丝位编辑框", {146, 184, 20, 18}, nullptr},
        {"扩展熔丝位编辑框1", {112, 272, 20, 18}, "0x"},
        {"扩展熔丝位编辑框", {132, 272, 20, 18}, "FF"},
        {"保密位编辑框1", {124, 360, 20, 18}, "0x"},
        {"保密位编辑框", {144, 360, 20, 18}, nullptr},
        {"低熔丝位默认值", {415, 94, 40, 18}, "E1"},
        {"高熔丝位默认值", {415, 186, 40, 18}, "D9"},
        {"扩展熔丝位默认值", {415, 272, 40, 18}, "FF"},
        {"保密位默认值", {415, 361, 40, 18}, "FF"},
        {"命令行编辑框", {7, 618, 464, 26}, ""},
    };
    for (const Placed& p : edits) {
        auto* edit = control<QLineEdit>(w, QString::fromUtf8(p.name));
        EXPECT_EQ(Rect(edit), p.rect) << p.name;
        if (edit && p.text) {
            EXPECT_EQ(edit->text(), QString::fromUtf8(p.text)) << p.name;
        }
        if (edit) {
            // The factory-value boxes exist with their texts filled in but stay hidden, so
            // visibility is derived from the name's ending: a box must be visible exactly when its
            // name does not end in 默认值.
            EXPECT_EQ(edit->isVisible(), !QString::fromUtf8(p.name).endsWith(u"默认值")) << p.name;
        }
    }
    const Placed buttons[] = {
        {"读取按钮", {55, 537, 85, 30}, "读取"},      {"写入按钮", {186, 537, 85, 30}, "写入"},
        {"擦除按钮", {331, 537, 85, 30}, "擦除"},     {"工厂按钮", {21, 582, 85, 30}, "工厂设置"},
        {"导航按钮", {135, 582, 85, 30}, "设置导航"}, {"确定按钮", {253, 581, 85, 30}, "确定"},
        {"取消按钮", {367, 581, 85, 30}, "取消"},
    };
    for (const Placed& p : buttons) {
        auto* button = control<QPushButton>(w, QString::fromUtf8(p.name));
        EXPECT_EQ(Rect(button), p.rect) << p.name;
        if (button) {
            EXPECT_EQ(button->text(), QString::fromUtf8(p.text)) << p.name;
        }
    }
    // These captions belong to the hidden factory-value boxes: they are created and placed but
    // must not be visible.
    const Placed hidden[] = {
        {"标签1", {355, 1, 48, 16}, "出厂值"},
        {"标签3", {362, 187, 48, 16}, "出厂值"},
        {"标签4", {361, 274, 48, 16}, "出厂值"},
        {"标签2", {360, 362, 46, 16}, "出厂值"},
    };
    for (const Placed& p : hidden) {
        auto* label = control<QLabel>(w, QString::fromUtf8(p.name));
        EXPECT_EQ(Rect(label), p.rect) << p.name;
        if (label) {
            EXPECT_FALSE(label->isVisible()) << p.name;
        }
    }
    // The label's top of 1 makes sense only inside its group: the parent check shows that 355, 1
    // is counted from the low byte's group and not from the window.
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("标签1"))->parent()->objectName(),
              QStringLiteral("时钟"));
    EXPECT_EQ(Rect(control<QPlainTextEdit>(w, QStringLiteral("消息编辑框"))),
              QRect(8, 449, 460, 80));
    // The timer has to exist under this name, yet an opened window must leave it stopped.
    auto* timer = w.findChild<QTimer*>(QStringLiteral("时钟1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
}

// The expected geometry is computed from the bit number instead of being listed, so all four bytes
// are held to one grid. The offsets for the low byte are part of the layout and must survive a
// change to the others.
TEST_F(FuseWindowTest, BitBoxesAndLabelsSitInTwoRowsOfTheirGroupWithTheLowGroupOneUnitLower) {
    installAtmega8Catalog();
    FuseWindow& w = openFuseWindow();
    for (FuseByte byte : kApplyOrder) {
        const bool low = byte == FuseByte::Low;
        for (int bit = 0; bit < kBitsPerByte; ++bit) {
            // High bits stand on the left: bit 7 gives column 0 in the top row, bit 0 gives column
            // 3 in the bottom row. For bit 5, 5 % 4 is 1, so column 2, and its box starts at 15 +
            // 220 = 235, at height 19, or 20 in the low group.
            const int column = 3 - bit % 4;
            const bool top = bit >= 4;
            QCheckBox& box = w.model().box(byte, bit);
            QLabel& label = w.model().label(byte, bit);
            const std::string name = box.objectName().toStdString();
            EXPECT_EQ(box.parent()->objectName(), Facts(byte).group) << name;
            EXPECT_EQ(label.parent()->objectName(), Facts(byte).group) << name;
            EXPECT_EQ(box.geometry(),
                      QRect(15 + 110 * column, (top ? 19 : 49) + (low ? 1 : 0), 100, 25))
                << name;
            // The low byte's bit 0 label stands one unit further left than the grid gives: 11 +
            // 330 - 1 = 340. Its group's one-unit drop applies to labels in the top row only,
            // unlike the boxes, which move in both rows.
            const int labelLeft = 11 + 110 * column - (low && bit == 0 ? 1 : 0);
            const int labelTop = top ? 22 + (low ? 1 : 0) : 53;
            EXPECT_EQ(label.geometry(), QRect(labelLeft, labelTop, 20, 20)) << name;
            EXPECT_EQ(label.palette().color(QPalette::Window), QColor(Qt::black)) << name;
        }
    }
}

// A user's click on the window where a bit's label lies, through Qt's own mouse routing.
void ClickOnLabel(FuseWindow& window, QLabel& label, QPoint at) {
    // The point is given in the label's own coordinates and mapped to the window, because the
    // event is sent to the window handle and not to the label.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, label.mapTo(&window, at));
}

TEST_F(FuseWindowTest, AClickOnABitLabelIsAClickOnItsBoxWithTheSameWarnings) {
    installAtmega8Catalog();
    FuseWindow& w = openFuseWindow();
    // The clicks below go to the native window handle, so the window has to be on screen before
    // the first one is sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QLabel& eesave = w.model().label(FuseByte::High, 3);
    // Its corner lies beside the box, not over it.
    ClickOnLabel(w, eesave, {1, 1});
    EXPECT_TRUE(w.model().box(FuseByte::High, 3).isChecked());
    EXPECT_EQ(value(FuseByte::High), QStringLiteral("D1"));
    EXPECT_EQ(eesave.text(), QStringLiteral("0"));
    ClickOnLabel(w, eesave, eesave.rect().center());
    EXPECT_EQ(value(FuseByte::High), QStringLiteral("D9"));
    EXPECT_TRUE(services.messages.empty());

    // The answer has to be waiting before the click, because the box is raised and answered while
    // the click is being handled. After Cancel both the bit and the byte must be as before.
    services.answerNextBox(kAnswerCancel);
    ClickOnLabel(w, w.model().label(FuseByte::High, 7), {10, 10});
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("复位引脚将被禁用，只有高压编程器才能恢复！"));
    EXPECT_FALSE(w.model().box(FuseByte::High, 7).isChecked());
    EXPECT_EQ(value(FuseByte::High), QStringLiteral("D9"));

    // The ATmega8 names no extended bit: its boxes are disabled and take no click.
    const bool before = w.model().box(FuseByte::Ext, 2).isChecked();
    ClickOnLabel(w, w.model().label(FuseByte::Ext, 2), {10, 10});
    EXPECT_EQ(w.model().box(FuseByte::Ext, 2).isChecked(), before);
    EXPECT_EQ(services.messages.size(), 1u);
}

// Keys are sent one at a time so that the box's own input filter decides on each. 1FF loses its
// third digit, G is refused and the 1 after it is taken, and from "7 -U x" only the 7 remains, so
// no further avrdude option can be typed into a byte.
TEST_F(FuseWindowTest, ValueBoxesTakeAtMostTwoHexadecimalDigits) {
    installAtmega8Catalog();
    FuseWindow& w = openFuseWindow();
    QLineEdit& box = w.model().valueBox(FuseByte::High);
    ASSERT_TRUE(box.isEnabled());
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"c9", "c9"}, {"1FF", "1F"}, {"7 -U x", "7"}, {"G1", "1"}};
    for (const auto& c : cases) {
        box.clear();
        QTest::keyClicks(&box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box.text(), QString::fromUtf8(c.kept)) << c.typed;
    }
}

// With no saved section, the window falls back to the chip's factory values and says so in its
// message box. Opening alone must not save: all five settings are still empty at the end.
TEST_F(FuseWindowTest, FirstOpeningShowsTheFactoryValuesOfTheSelectedChip) {
    installAtmega8Catalog();
    FuseWindow& w = openFuseWindow();
    EXPECT_EQ(value(FuseByte::Low), QStringLiteral("E1"));
    EXPECT_EQ(value(FuseByte::High), QStringLiteral("D9"));
    EXPECT_EQ(value(FuseByte::Lock), QStringLiteral("FF"));
    EXPECT_EQ(message(), QStringLiteral("复位工厂设定值！！！"));
    EXPECT_EQ(w.fuseTableName(), QStringLiteral("ATMEGA8熔丝位"));
    // The ATmega8 has no extended byte: its boxes stay unnamed and grey.
    EXPECT_FALSE(w.model().valueBox(FuseByte::Ext).isEnabled());
    EXPECT_FALSE(w.model().prefixBox(FuseByte::Ext).isEnabled());
    for (int bit = 0; bit < kBitsPerByte; ++bit) {
        EXPECT_EQ(w.model().box(FuseByte::Ext, bit).text(), QStringLiteral("NA"));
        EXPECT_TRUE(w.model().box(FuseByte::Low, bit).isEnabled());
        EXPECT_TRUE(w.model().box(FuseByte::High, bit).isEnabled());
    }
    EXPECT_EQ(w.model().box(FuseByte::Low, 7).text(), QStringLiteral("BODLEVEL"));
    EXPECT_EQ(w.model().box(FuseByte::High, 7).text(), QStringLiteral("RSTDISBL"));
    EXPECT_EQ(w.model().box(FuseByte::Lock, 5).text(), QStringLiteral("BLB12"));
    // Lock bits 6 and 7 have no name in the ATmega8's table, so even a byte that is in use has
    // boxes marked NA.
    EXPECT_EQ(w.model().box(FuseByte::Lock, 6).text(), QStringLiteral("NA"));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(savedFuses(), QStringList(5, QString()));
}

// Both buttons save the bytes; the difference is the main window's option, which stays ticked
// after OK and is cleared by Cancel. A programmed bit is 0, so ticking a box lowers the value, as
// FF to FE for bit 0.
TEST_F(FuseWindowTest, OkAndCancelSaveTheBytesThatTheNextOpeningRestores) {
    installAtmega8Catalog();
    for (const char* closer : {"确定按钮", "取消按钮"}) {
        SCOPED_TRACE(closer);
        openFuseWindow();
        clickBit(FuseByte::High, 3);  // EESAVE programmed: D9 becomes D1
        clickBit(FuseByte::Lock, 0);  // LB1 programmed: FF becomes FE
        const bool cancel = QString::fromUtf8(closer) == QStringLiteral("取消按钮");
        click(closer);
        EXPECT_EQ(shownFuseWindow(), nullptr);
        EXPECT_EQ(control<QCheckBox>(mainWindow(), QStringLiteral("配置熔丝选择框"))->isChecked(),
                  !cancel);
        EXPECT_EQ(savedFuses(), (QStringList{"E1", "D1", "FF", "FE", "ATmega8"}));

        openFuseWindow();
        EXPECT_EQ(value(FuseByte::High), QStringLiteral("D1"));
        EXPECT_EQ(value(FuseByte::Lock), QStringLiteral("FE"));
        // An empty message tells a restored opening from one that fell back to factory values,
        // which announces itself.
        EXPECT_EQ(message(), QString());
        // Back to the factory values for the next round.
        click("工厂按钮");
        EXPECT_EQ(value(FuseByte::High), QStringLiteral("D9"));
        EXPECT_EQ(message(), QStringLiteral("复位工厂设定值！！！"));
        click("确定按钮");
    }
}

// Saved bytes are used only when the saved MCU equals the selected model exactly. ATMEGA8 against
// the saved ATmega8 is already another model and gets E1 and D9, not the saved 3F and C9.
TEST_F(FuseWindowTest, AnotherModelEvenInLetterCaseTakesItsFactoryValues) {
    installAtmega8Catalog({Atmega8(), Atmega88()});
    folder.writeSettings(QStringLiteral(
        "[熔丝位]\n低熔丝位=3F\n高熔丝位=C9\n扩展熔丝位=FF\n保密位=FC\nMCU=ATmega8\n"));
    struct Case {
        const char* model;
        const char* low;
        const char* high;
        const char* message;
    };
    const Case cases[] = {
        {"ATmega8", "3F", "C9", ""},
        {"ATMEGA8", "E1", "D9", "复位工厂设定值！！！"},
        {"ATmega88", "62", "DF", "复位工厂设定值！！！"},
    };
    for (const Case& c : cases) {
        selectChip(QString::fromUtf8(c.model));
        openFuseWindow();
        EXPECT_EQ(value(FuseByte::Low), QString::fromUtf8(c.low)) << c.model;
        EXPECT_EQ(value(FuseByte::High), QString::fromUtf8(c.high)) << c.model;
        EXPECT_EQ(message(), QString::fromUtf8(c.message)) << c.model;
        // Because nothing is saved here, the next case still compares its model with the ATmega8
        // section written above; closing with OK would replace that section.
        shownFuseWindow()->close();  // the title bar's close saves nothing
    }
    EXPECT_EQ(savedFuses(), (QStringList{"3F", "C9", "FF", "FC", "ATmega8"}));
}

// The window stays bound to the chip it was opened for. When the selection moves on, its three
// chip operations are refused with an error box that names both chips, while OK still saves under
// the window's own chip.
TEST_F(FuseWindowTest, AWindowOpenedForOneChipNeverWritesReadsOrSavesItsBytesForAnother) {
    installAtmega8Catalog({Atmega8(), Atmega88()});
    folder.installFakeAvrdude();
    pickChip(QStringLiteral("AVR"), QStringLiteral("ATMEL"), QStringLiteral("ATmega8"));
    openFuseWindow();
    clickBit(FuseByte::High, 3);  // EESAVE programmed: D9 becomes D1
    pickChip(QStringLiteral("AVR"), QStringLiteral("ATMEL"), QStringLiteral("ATmega88"));
    for (const char* button : {"写入按钮", "读取按钮", "擦除按钮"}) {
        services.answerNextBox(0);
        click(button);
        ASSERT_FALSE(services.messages.empty()) << button;
        EXPECT_EQ(services.messages.back().style, 16) << button;
        // The blank after ATmega8 matters: without it the search would also match inside ATmega88,
        // and a text naming just the new chip would pass.
        EXPECT_TRUE(services.messages.back().text.contains(QStringLiteral("ATmega8 ")) &&
                    services.messages.back().text.contains(QStringLiteral("ATmega88")))
            << button;
        EXPECT_FALSE(mainWindow().runner().runRequested()) << button;
    }
    EXPECT_EQ(services.messages.size(), 3u);
    // Three timer periods give a wrongly requested run time to start, so that the count of zero
    // means something.
    QTest::qWait(3 * RunScheduler::kRunTimerMs);
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 0);
    // The bytes shown are the ATmega8's and are saved as the ATmega8's.
    click("确定按钮");
    EXPECT_EQ(savedFuses(), (QStringList{"E1", "D1", "FF", "FF", "ATmega8"}));
    // Opened again for the chip now selected, the window is that chip's and writes.
    openFuseWindow();
    // The saved section now names ATmega8, so the ATmega88 gets its own factory value DF and not
    // the D1 just saved.
    EXPECT_EQ(value(FuseByte::High), QStringLiteral("DF"));
    services.answerNextBox(kAnswerOk);
    click("写入按钮");
    EXPECT_TRUE(mainWindow().runner().runRequested());
}

// The edited bit is the witness: clearing bit 7 turns E1 into 61, and that value must still be
// there after the option was unticked and ticked again. The address is compared too, so the window
// must be the same object.
TEST_F(FuseWindowTest, TickingTheOptionAgainRaisesTheOpenWindowAndUntickingLeavesItOpen) {
    installAtmega8Catalog();
    FuseWindow& first = openFuseWindow();
    clickBit(FuseByte::Low, 7);
    auto* option = control<QCheckBox>(mainWindow(), QStringLiteral("配置熔丝选择框"));
    option->click();  // unticked
    EXPECT_EQ(shownFuseWindow(), &first);
    option->click();  // ticked again
    EXPECT_EQ(shownFuseWindow(), &first);
    EXPECT_EQ(value(FuseByte::Low), QStringLiteral("61"));  // not created afresh
}

// The chip has not been read, so its content is unknown and both fuse bytes are sent even though
// they equal the factory values. The lock byte goes along because LB1 was programmed, and it comes
// last. The extended byte is left out, as the ATmega8's table names none of its bits.
TEST_F(FuseWindowTest, WriteAsksFirstThenSendsTheFuseBytesHighBeforeLowAndTheLockItProgramsLast) {
    installAtmega8Catalog();
    FuseWindow& w = openFuseWindow();
    clickBit(FuseByte::Lock, 0);  // LB1 programmed: FF becomes FE
    const QString part = QStringLiteral(" -U hfuse:w:0xD9:m  -U lfuse:w:0xE1:m  -U lock:w:0xFE:m ");
    const QString confirmation = QStringLiteral(
        "将写入以下熔丝位和保密位，未读取芯片，芯片中的值未知，原值为此型号的出厂值：\r\n"
        "高熔丝位 0xD9（与原值相同）\r\n"
        "低熔丝位 0xE1（与原值相同）\r\n"
        "保密位 0xFF → 0xFE\r\n"
        "  存储器加密：不加锁，编程器可以读写 FLASH、EEPROM 和熔丝位 → FLASH 和 EEPROM "
        "将不能再写入（仍可读出），熔丝位也不能再更改\r\n"
        "    要改回，需要：整片擦除芯片（FLASH 会被清空）\r\n"
        "确定要写入吗？");
    // Cancel is tried first, while both command lines are still empty, so the empty strings
    // expected for it prove that nothing was entered. In the other order the text from OK would
    // still be standing there.
    for (int answer : {kAnswerCancel, kAnswerOk}) {
        const bool ok = answer == kAnswerOk;
        services.messages.clear();
        services.answerNextBox(answer);
        click("写入按钮");
        ASSERT_EQ(services.messages.size(), 1u) << ok;
        EXPECT_EQ(services.messages[0].text, confirmation);
        EXPECT_EQ(services.messages[0].style, kStyleWarningOkCancel);
        EXPECT_EQ(services.messages[0].title, QStringLiteral("提示信息！"));
        EXPECT_EQ(mainWindow().runner().runRequested(), ok);
        EXPECT_EQ(control<QLineEdit>(mainWindow(), QStringLiteral("命令行"))->text(),
                  ok ? part : QString());
        EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("命令行编辑框"))->text(),
                  ok ? QStringLiteral("\"") + folder.path() +
                           QStringLiteral("/tools/avrdude\" -p m8 -P usb -c usbasp -v ") + part
                     : QString());
    }
    // The write is logged as the main window's operations are: "写熔丝设置......" and its outcome.
    EXPECT_EQ(mainWindow().runner().pendingLogNumber(), kLogWritingFuses);
}

// Follows one write from the click to the avrdude process and back. After a successful run the
// window takes the written bytes as the chip's own, so the same write a second time ends in an
// information box instead of a run.
TEST_F(FuseWindowTest, TheRunAfterTheWriteHandsTheBytesToAvrdudeAndASecondWriteHasNothingToDo) {
    installAtmega8Catalog();
    folder.installFakeAvrdude();
    FuseWindow& w = openFuseWindow();
    // The spy has to be connected before the click, or a run that ends early could go uncounted
    // and the wait below would time out.
    QSignalSpy finished(&mainWindow().runner(), &RunScheduler::runFinished);
    services.answerNextBox(kAnswerOk);
    click("写入按钮");
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 0);  // the run starts with the next tick
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 10000));
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 1);
    // There is no lock item here: the lock byte is still at its factory value FF, unlike in the
    // test above, where LB1 was programmed.
    EXPECT_EQ(folder.fakeAvrdudeArguments(),
              (QStringList{"-p", "m8", "-P", "usb", "-c", "usbasp", "-v", "-U", "hfuse:w:0xD9:m",
                           "-U", "lfuse:w:0xE1:m"}));
    EXPECT_NE(shownFuseWindow(), nullptr);  // the fuse window stays open
    // runFinished comes before the runner has handed the result on, so the test also waits for
    // idle() before it looks at the origin and the chip's bytes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow().runner().idle(); }, 10000));

    // avrdude verified what it wrote: the window knows the chip holds it.
    EXPECT_TRUE(origin().startsWith(QStringLiteral("熔丝位已写入芯片并校验（")))
        << origin().toStdString();
    EXPECT_EQ(mainWindow().session().fuses().origin, FuseOrigin::WrittenToChip);
    EXPECT_EQ(w.state().chipRead()[FuseByte::High], quint8(0xD9));
    services.answerNextBox(kAnswerOk);
    click("写入按钮");
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].style, kStyleInformationOk);
    EXPECT_TRUE(services.messages[1].text.endsWith(QStringLiteral("无需写入。")))
        << services.messages[1].text.toStdString();
    EXPECT_FALSE(mainWindow().runner().runRequested());
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("命令行编辑框"))->text(), QString());
}

// Typed text is only a draft until Enter. c9 is 1100 1001, so after Enter bit 4 is 0 and its box
// is ticked, and the value is shown in capitals. Session, labels and origin all change at that
// moment.
TEST_F(FuseWindowTest, ATypedByteSetsTheBitsOnEnterAndABitClickComposesFromThem) {
    installAtmega8Catalog();
    FuseWindow& w = openFuseWindow();
    QLineEdit& high = w.model().valueBox(FuseByte::High);
    high.selectAll();
    QTest::keyClicks(&high, QStringLiteral("c9"));
    EXPECT_FALSE(w.model().box(FuseByte::High, 4).isChecked()) << "taken before Enter";
    QTest::keyClick(&high, Qt::Key_Return);
    EXPECT_EQ(value(FuseByte::High), QStringLiteral("C9"));
    EXPECT_TRUE(w.model().box(FuseByte::High, 4).isChecked());  // CKOPT programmed
    EXPECT_EQ(w.model().label(FuseByte::High, 4).text(), QStringLiteral("0"));
    EXPECT_EQ(origin(), QStringLiteral("熔丝位已修改，尚未写入芯片"));
    EXPECT_EQ(mainWindow().session().fuses().values[size_t(FuseByte::High)], quint8(0xC9));

    // Clearing bit 3 takes C9 to C1. Had the click started from the old D9, the result would be
    // D1.
    clickBit(FuseByte::High, 3);  // EESAVE programmed: from C9, not from D9
    EXPECT_EQ(value(FuseByte::High), QStringLiteral("C1"));

    // A typed byte the window has not taken yet goes with the write as its bits.
    high.selectAll();
    QTest::keyClicks(&high, QStringLiteral("d1"));
    services.answerNextBox(kAnswerOk);
    click("写入按钮");
    EXPECT_EQ(value(FuseByte::High), QStringLiteral("D1"));
    EXPECT_EQ(control<QLineEdit>(mainWindow(), QStringLiteral("命令行"))->text(),
              QStringLiteral(" -U hfuse:w:0xD1:m  -U lfuse:w:0xE1:m "));
    // The original value named in the question is the factory D9, not C1, the value the window
    // held just before the typing: the comparison is with the last known reference and not with
    // the previous edit.
    EXPECT_TRUE(services.messages.back().text.contains(QStringLiteral("高熔丝位 0xD9 → 0xD1")))
        << services.messages.back().text.toStdString();
}

// An empty box is refused on two paths, on Enter and on the write button. Both raise an error box
// and put the last accepted value E1 back, and the origin stays Factory because no bit has
// changed.
TEST_F(FuseWindowTest, ATypedTextThatIsNoByteIsRefusedAndTheBoxGoesBack) {
    installAtmega8Catalog();
    FuseWindow& w = openFuseWindow();
    QLineEdit& low = w.model().valueBox(FuseByte::Low);
    low.clear();
    services.answerNextBox(kAnswerOk);
    QTest::keyClick(&low, Qt::Key_Return);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("熔丝位的值为空，请输入一到两位十六进制数（如 E4）。"));
    EXPECT_EQ(services.messages[0].style, kStyleErrorOk);
    EXPECT_EQ(value(FuseByte::Low), QStringLiteral("E1"));
    EXPECT_EQ(origin(), QStringLiteral("熔丝位为此型号的出厂值，不是从芯片读出的"));
    // Nothing is written while a box holds a text that is no byte.
    low.clear();
    services.answerNextBox(kAnswerOk);
    click("写入按钮");
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].style, kStyleErrorOk);
    // The refusal ends the write: the box goes back to E1, but that value is not sent in place of
    // the rejected text. The user has to click again.
    EXPECT_FALSE(mainWindow().runner().runRequested());
    EXPECT_EQ(value(FuseByte::Low), QStringLiteral("E1"));
}

// Bits without a box cannot be typed to 0: the window says what it took.
TEST_F(FuseWindowTest, ATypedByteKeepsTheBitsTheTableDoesNotNameUnprogrammed) {
    std::vector<test::FixtureFuseRow> rows = test::Atmega8Rows();
    // Names bits 0 to 2 of the extended byte and leaves bits 3 to 7 without a name.
    for (int bit = 0; bit < 3; ++bit) {
        rows.push_back({QStringLiteral("FUSE"),
                        QStringLiteral("EXT"),
                        QString::number(bit),
                        QStringLiteral("BODLEVEL%1").arg(bit),
                        {}});
    }
    install(test::ChipCatalogSql({Atmega8()}, false) +
            test::FuseTableSql(DefaultFuseTable(), rows));
    FuseWindow& w = openFuseWindow();
    QLineEdit& ext = w.model().valueBox(FuseByte::Ext);
    ext.selectAll();
    QTest::keyClicks(&ext, QStringLiteral("5"));
    QTest::keyClick(&ext, Qt::Key_Return);
    // 5 is 0000 0101, so its low three bits 101 are taken as typed. Bits 3 to 7 are unnamed and
    // stay 1, which gives 1111 1101, FD.
    EXPECT_EQ(value(FuseByte::Ext), QStringLiteral("FD"));
    EXPECT_EQ(message(),
              QStringLiteral("扩展熔丝位：键入的 5 中有表中未命名的位，这些位保持为 1，取值为 FD"));
}

// An empty table names no bit in any byte, so the write has no candidates at all and ends in the
// information box. This differs from a second write, where there are candidates but the chip
// already holds them.
TEST_F(FuseWindowTest, WithNoByteNamedTheWriteSaysThereIsNothingToWriteAndRunsNothing) {
    install(test::ChipCatalogSql({Atmega8()}, false) + test::FuseTableSql(DefaultFuseTable(), {}));
    FuseWindow& w = openFuseWindow();
    services.answerNextBox(kAnswerOk);
    click("写入按钮");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("无需写入。"));
    EXPECT_EQ(services.messages[0].style, kStyleInformationOk);
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("命令行编辑框"))->text(), QString());
    EXPECT_FALSE(mainWindow().runner().runRequested());
}

TEST_F(FuseWindowTest, NavigationOpensTheFieldEditorWhichSetsAWholeFieldInStepWithTheBits) {
    std::vector<test::FixtureFuseRow> rows = test::Atmega8Rows();
    FixtureChip chip = Atmega8();
    install(test::ChipCatalogSql({chip}, false) + test::FuseTableSql(DefaultFuseTable(), rows));
    FuseWindow& w = openFuseWindow();
    click("导航按钮");
    FuseFieldEditor* editor = w.fieldEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("设置导航"));
    EXPECT_FALSE(w.model().box(FuseByte::Ext, 0).isEnabled()) << "the ATmega8 names no EXT bit";
    for (int bit = 0; bit < kBitsPerByte; ++bit)
        EXPECT_TRUE(w.model().box(FuseByte::Low, bit).isEnabled()) << "nothing greyed out";

    // The object name is the byte's name followed by the field's mask in hex: 0F covers the four
    // low bits, and 80, further down, is bit 7 alone.
    auto* clock = editor->findChild<QComboBox*>(QStringLiteral("低熔丝位字段0F"));
    ASSERT_NE(clock, nullptr);
    ASSERT_EQ(clock->count(), 2);
    EXPECT_EQ(clock->currentText(), QStringLiteral("内部RC振荡器 1MHz"));  // E1
    clock->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test sends the signal itself. Without it the window would not hear of the new index.
    emit clock->activated(1);  // 04: four bits at once
    EXPECT_EQ(value(FuseByte::Low), QStringLiteral("E4"));
    // The field value 4 is 0100: bit 2 is 1 and stays unticked, while bits 0, 1 and 3 are 0 and
    // ticked.
    for (int bit = 0; bit < 4; ++bit)
        EXPECT_EQ(w.model().box(FuseByte::Low, bit).isChecked(), bit != 2) << bit;
    EXPECT_EQ(message(), QStringLiteral("内部RC振荡器 8MHz"));
    EXPECT_EQ(origin(), QStringLiteral("熔丝位已修改，尚未写入芯片"));

    // A bit click moves the drop-down along; a value no row lists shows none.
    clickBit(FuseByte::Low, 0);  // E5
    // E5 leaves 05 under the mask, which no row of the table has. Index -1 with a placeholder
    // shows the raw value and avoids naming a wrong setting.
    EXPECT_EQ(clock->currentIndex(), -1);
    EXPECT_EQ(clock->placeholderText(), QStringLiteral("表中未列出的设置（0x05）"));
    clickBit(FuseByte::Low, 0);
    EXPECT_EQ(clock->currentIndex(), 1);

    // Choosing a value whose warning is cancelled changes nothing.
    auto* reset = editor->findChild<QComboBox*>(QStringLiteral("高熔丝位字段80"));
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->currentText(), QStringLiteral("PC6作为复位引脚"));
    services.answerNextBox(kAnswerCancel);
    reset->setCurrentIndex(0);
    emit reset->activated(0);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("复位引脚将被禁用，只有高压编程器才能恢复！"));
    EXPECT_EQ(value(FuseByte::High), QStringLiteral("D9"));
    // The drop-down was already moved to entry 0, so after a cancelled warning it must be set
    // back, or it would show a setting the byte does not have.
    EXPECT_EQ(reset->currentText(), QStringLiteral("PC6作为复位引脚"));
    services.answerNextBox(kAnswerOk);
    // The drop-down stands on the old entry again, and only the signal carries index 0; the editor
    // has to go by that argument. Bit 7 then goes to 0 and D9 becomes 59.
    emit reset->activated(0);
    EXPECT_EQ(value(FuseByte::High), QStringLiteral("59"));
    EXPECT_TRUE(w.model().box(FuseByte::High, 7).isChecked());

    // A typed byte moves it too.
    QLineEdit& high = w.model().valueBox(FuseByte::High);
    high.selectAll();
    QTest::keyClicks(&high, QStringLiteral("D9"));
    QTest::keyClick(&high, Qt::Key_Return);
    EXPECT_EQ(reset->currentText(), QStringLiteral("PC6作为复位引脚"));
    // The count is still two: going back to D9 unprograms the reset bit, and that raises no
    // warning.
    EXPECT_EQ(services.messages.size(), 2u);
}

// Where the bytes shown come from, in the notes frame at the top of the window.
TEST_F(FuseWindowTest, TheOriginSaysFactoryEditedSavedOrReadAndTheSessionHasIt) {
    installAtmega8Catalog();
    folder.installFakeAvrdude();
    FuseWindow& w = openFuseWindow();
    auto* label = control<QLabel>(w, QStringLiteral("来源标签"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parent()->objectName(), QStringLiteral("注意分组框"));
    EXPECT_TRUE(QRect(0, 0, 456, 80).contains(label->geometry()));
    EXPECT_EQ(origin(), QStringLiteral("熔丝位为此型号的出厂值，不是从芯片读出的"));
    const FuseBytes& published = mainWindow().session().fuses();
    EXPECT_EQ(published.chipModel, QStringLiteral("ATmega8"));
    EXPECT_EQ(published.origin, FuseOrigin::Factory);
    EXPECT_EQ(published.values[size_t(FuseByte::Low)], quint8(0xE1));
    // A byte without named bits is published as no value at all, although its box in the window
    // shows FF.
    EXPECT_EQ(published.values[size_t(FuseByte::Ext)], std::nullopt) << "no EXT bit is named";

    clickBit(FuseByte::High, 3);
    EXPECT_EQ(origin(), QStringLiteral("熔丝位已修改，尚未写入芯片"));
    EXPECT_EQ(mainWindow().session().fuses().origin, FuseOrigin::Edited);
    // The origin comes from comparing the bytes and not from remembering that something was
    // clicked, so undoing the edit brings Factory back.
    clickBit(FuseByte::High, 3);  // back to what the factory values were
    EXPECT_EQ(origin(), QStringLiteral("熔丝位为此型号的出厂值，不是从芯片读出的"));
    clickBit(FuseByte::High, 3);
    click("确定按钮");

    FuseWindow& reopened = openFuseWindow();
    EXPECT_EQ(value(FuseByte::High), QStringLiteral("D1"));
    EXPECT_EQ(origin(),
              QStringLiteral("熔丝位为上次保存的设置，不是从芯片读出的，本次尚未写入芯片"));
    EXPECT_EQ(mainWindow().session().fuses().origin, FuseOrigin::Saved);
    click("工厂按钮");
    EXPECT_EQ(origin(), QStringLiteral("熔丝位为此型号的出厂值，不是从芯片读出的"));

    // These files are what the fake avrdude returns for the three memories of the ATmega8, and
    // they have to be in place before the read is clicked.
    folder.write(QStringLiteral("tools/fake-read-lfuse"), "0xe4\n");
    folder.write(QStringLiteral("tools/fake-read-hfuse"), "0xd9\n");
    folder.write(QStringLiteral("tools/fake-read-lock"), "0xff\n");
    QSignalSpy finished(&mainWindow().runner(), &RunScheduler::runFinished);
    // The clock is taken before the read, with one second of slack, as a lower bound for the time
    // the window records.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    click("读取按钮");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return finished.count() > 0 && mainWindow().runner().idle(); }, 10000));
    const FuseBytes read = mainWindow().session().fuses();
    EXPECT_EQ(read.origin, FuseOrigin::ReadFromChip);
    EXPECT_GE(read.readAt, before);
    EXPECT_EQ(read.values[size_t(FuseByte::Low)], quint8(0xE4));
    EXPECT_EQ(origin(), QStringLiteral("熔丝位读自芯片（%1）")
                            .arg(read.readAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    // An edit after a read also ends the claim that the bytes come from the chip: E4 with bit 7
    // changed is no longer what was read.
    clickBit(FuseByte::Low, 7);
    EXPECT_EQ(origin(), QStringLiteral("熔丝位已修改，尚未写入芯片"));
    reopened.close();
}

// The fuse window's 读取 and 擦除 against the fake avrdude, which writes the read files as
// avrdude 7.1 does.
class FuseWindowChipTest : public FuseWindowTest {
protected:
    // Just the fake avrdude is put in place here; each test installs its own catalogue before it
    // opens the window. This overrides SetUp, so one added to a base fixture would have to be
    // called from here.
    void SetUp() override { folder.installFakeAvrdude(); }

    // The ATmega8 rows, with the extended byte's three BODLEVEL bits named when asked.
    void installCatalog(bool extNamed) {
        std::vector<test::FixtureFuseRow> rows = test::Atmega8Rows();
        // The flag is part of the loop condition, so without it the rows stay as they are and the
        // extended byte has no named bit. That decides whether a read asks for efuse.
        for (int bit = 0; extNamed && bit < 3; ++bit)
            rows.push_back({QStringLiteral("FUSE"),
                            QStringLiteral("EXT"),
                            QString::number(bit),
                            QStringLiteral("BODLEVEL%1").arg(bit),
                            {}});
        install(test::ChipCatalogSql({Atmega8()}, false) +
                test::FuseTableSql(DefaultFuseTable(), rows));
    }
    void chipHolds(const char* memory, const QByteArray& file) {
        // The content is stored unchanged, so a test can supply a well-formed value or a text that
        // is not a single byte.
        folder.write(QStringLiteral("tools/fake-read-") + QString::fromUtf8(memory), file);
    }
    // Clicks the button and waits for the tick after the run, which logs it and hands it back.
    bool clickAndRun(const char* button) {
        // The spy is made anew for each call and counts this run alone. The end signal is not
        // enough, since the result is applied before the runner is idle again. False means that no
        // run finished within ten seconds, including the case that none was started.
        QSignalSpy finished(&mainWindow().runner(), &RunScheduler::runFinished);
        click(button);
        return QTest::qWaitFor(
            [&] { return finished.count() > 0 && mainWindow().runner().idle(); },
            10000);
    }
    QStringList values() {
        QStringList shown;
        // kApplyOrder gives low, high, extended, lock, so the lists compared with this one are
        // written in that order.
        for (FuseByte byte : kApplyOrder) shown << value(byte);
        return shown;
    }
    QString logText() { return mainWindow().log().text(); }
};

TEST_F(FuseWindowChipTest, ReadShowsTheChipsBytesAsARestoreSetsThemAndSavesNothing) {
    installCatalog(false);
    openFuseWindow();
    // The whole settings file is kept so that the comparison after the read also catches changes
    // outside the fuse section.
    const QByteArray saved = folder.read(QStringLiteral("program.ini"));
    chipHolds("lfuse", "0xe4\n");
    chipHolds("hfuse", "0x9\n");  // RSTDISBL programmed: a read asks nothing
    chipHolds("lock", "0xfc\n");
    chipHolds("efuse", "0x0\n");  // not asked for: the ATmega8 table names no EXT bit

    ASSERT_TRUE(clickAndRun("读取按钮"));

    const QStringList args = folder.fakeAvrdudeArguments();
    // Seven arguments for part, port, programmer and verbosity, then a -U and its item for each of
    // the three memories: 7 + 3 * 2 = 13.
    ASSERT_EQ(args.size(), 13) << args.join(' ').toStdString();
    EXPECT_EQ(args.mid(0, 7), (QStringList{"-p", "m8", "-P", "usb", "-c", "usbasp", "-v"}));
    // args[8] is the low fuse's item. The prefix lfuse:r: is eight characters long, so the text
    // from there to the last slash is the folder, whose name is not fixed in advance.
    const QString readFolder = args[8].mid(8, args[8].lastIndexOf('/') - 8);
    EXPECT_FALSE(readFolder.startsWith(folder.path()));
    EXPECT_EQ(args.mid(7), (QStringList{"-U", "lfuse:r:" + readFolder + "/lfuse:h", "-U",
                                        "hfuse:r:" + readFolder + "/hfuse:h", "-U",
                                        "lock:r:" + readFolder + "/lock:h"}));
    EXPECT_FALSE(QFileInfo::exists(readFolder)) << "the read folder outlived its run";
    // 9 is shown as read, without a leading zero. The extended byte keeps FF although a file with
    // 0x0 was ready, because it was not asked for.
    EXPECT_EQ(values(), (QStringList{"E4", "9", "FF", "FC"}));
    EXPECT_TRUE(shownFuseWindow()->model().box(FuseByte::High, 7).isChecked());
    EXPECT_EQ(message(), QStringLiteral("已从芯片读取熔丝位"));
    EXPECT_TRUE(logText().endsWith(QStringLiteral("读取熔丝设置......完成！\r\n")))
        << logText().toStdString();
    EXPECT_TRUE(services.messages.empty());
    // A read changes the window alone; the bytes reach program.ini with the OK click below.
    EXPECT_EQ(folder.read(QStringLiteral("program.ini")), saved);
    click("确定按钮");
    EXPECT_EQ(savedFuses(), (QStringList{"E4", "9", "FF", "FC", "ATmega8"}));
}

// Unimplemented bits read back as 1 and have no box; what was read is what a write sends.
// Unimplemented bits read back as 1 and have no box; what was read is what the window shows,
// and a write after the read sends only what changed from it.
TEST_F(FuseWindowChipTest, AWriteAfterAReadSendsOnlyTheBytesThatDifferFromTheChips) {
    installCatalog(true);
    openFuseWindow();
    chipHolds("lfuse", "0xe2\n");
    chipHolds("hfuse", "0xd1\n");
    chipHolds("efuse", "0xfd\n");
    chipHolds("lock", "0x3c\n");  // bits 6 and 7 programmed, though no box names them

    ASSERT_TRUE(clickAndRun("读取按钮"));
    ASSERT_EQ(folder.fakeAvrdudeArguments().filter(QStringLiteral("efuse:r:")).size(), 1);
    EXPECT_EQ(values(), (QStringList{"E2", "D1", "FD", "3C"}));
    services.answerNextBox(kAnswerOk);
    click("写入按钮");
    // All four bytes equal what was just read, so the write button has nothing to send and
    // requests no run.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].style, kStyleInformationOk);
    EXPECT_FALSE(mainWindow().runner().runRequested());

    clickBit(FuseByte::High, 3);  // EESAVE unprogrammed: D1 becomes D9
    clickBit(FuseByte::Lock, 4);  // BLB11 unprogrammed: the lock bits change, bits 6 and 7 stay
    // 3C is 0011 1100 and the click clears bit 4, giving 0010 1100. Bits 6 and 7 stay 0 as they
    // were read; building the byte from the named boxes alone, with the others at 1, would give
    // EC.
    EXPECT_EQ(value(FuseByte::Lock), QStringLiteral("2C"));
    services.answerNextBox(kAnswerOk);
    click("写入按钮");
    // Low E2 and extended FD still match the chip and are left out. After a read the comparison is
    // with the chip's bytes, so the question can also quote real original values instead of
    // factory ones.
    EXPECT_EQ(control<QLineEdit>(mainWindow(), QStringLiteral("命令行"))->text(),
              QStringLiteral(" -U hfuse:w:0xD9:m  -U lock:w:0x2C:m "));
    EXPECT_TRUE(services.messages.back().text.startsWith(
        QStringLiteral("将写入以下熔丝位和保密位，原值为 ")))
        << services.messages.back().text.toStdString();
}

TEST_F(FuseWindowChipTest, AFailedReadLeavesTheWindowsBytesAsTheyWere) {
    installCatalog(true);
    openFuseWindow();
    const QStringList before = values();
    chipHolds("lfuse", "0x00\n");
    chipHolds("hfuse", "0x00\n");
    chipHolds("efuse", "0x00\n");
    chipHolds("lock", "0x00\n");
    // The four files hold readable bytes, so it is the exit code alone that makes the read fail.
    // Had the values been applied in spite of it, every byte would show 0.
    folder.write(QStringLiteral("tools/fake-exit"), "1");

    ASSERT_TRUE(clickAndRun("读取按钮"));

    EXPECT_EQ(values(), before);
    // The message is still the one from opening the window, so a failed read does not report bytes
    // as read either.
    EXPECT_EQ(message(), QStringLiteral("复位工厂设定值！！！"));
    EXPECT_TRUE(logText().contains(QStringLiteral("读取熔丝设置......")));
}

TEST_F(FuseWindowChipTest, AByteAvrdudeSkippedKeepsItsValueAndIsNamed) {
    installCatalog(true);
    openFuseWindow();
    chipHolds("lfuse", "0xe2\n");
    chipHolds("hfuse", "0xd1\n");
    chipHolds("lock", "0xfc\n");
    chipHolds("efuse", "0xfd,0x01\n");  // not one byte: no value

    ASSERT_TRUE(clickAndRun("读取按钮"));

    // Two values in one file are not taken as a byte, not even the first of them: extended stays
    // at FF and not FD. The other three are applied, and the message names the one left out.
    EXPECT_EQ(values(), (QStringList{"E2", "D1", "FF", "FC"}));
    EXPECT_EQ(message(), QStringLiteral("已从芯片读取熔丝位\navrdude 未读出扩展熔丝位，保留原值"));
}

// The read's completion must not touch the window it was asked from once that is gone: the
// sanitizer build sees a use of the deleted window, the user sees what the test checks.
TEST_F(FuseWindowChipTest, AWindowClosedDuringTheReadIsLeftAlone) {
    installCatalog(false);
    openFuseWindow();
    chipHolds("lfuse", "0xe4\n");
    chipHolds("hfuse", "0x9\n");
    chipHolds("lock", "0xfc\n");
    // The delay keeps the run going long enough for the Cancel click below to close the window
    // before the result arrives.
    folder.write(QStringLiteral("tools/fake-delay-ms"), "200");
    folder.write(QStringLiteral("tools/fake-output"), "reading\n");
    QSignalSpy finished(&mainWindow().runner(), &RunScheduler::runFinished);
    click("读取按钮");
    click("取消按钮");
    // Cancel saves the factory bytes the window was showing. They are kept as the reference, so a
    // late save of the read values would be noticed.
    const QStringList savedByCancel = savedFuses();
    ASSERT_EQ(savedByCancel, (QStringList{"E1", "D9", "FF", "FF", "ATmega8"}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return finished.count() > 0 && mainWindow().runner().idle(); }, 10000));

    EXPECT_EQ(shownFuseWindow(), nullptr);
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 1);
    EXPECT_TRUE(mainWindow().log().text().endsWith(QStringLiteral("读取熔丝设置......完成！\r\n")))
        << mainWindow().log().text().toStdString();
    // Nothing read was applied or saved, and no box came up.
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(savedFuses(), savedByCancel);
    // Opening again takes the bytes from program.ini, so E4, 9 and FC from the finished read must
    // not appear here.
    openFuseWindow();
    EXPECT_EQ(values(), (QStringList{"E1", "D9", "FF", "FF"}));
}

TEST_F(FuseWindowChipTest, EraseSaysWhatItClearsAndRunsOnlyAfterOk) {
    installCatalog(false);
    const struct {
        const char* label;
        bool eesave;
        int answer;
        bool runs;
        const char* textHolds;
    } cases[] = {
        {"cancel", false, kAnswerCancel, false, "FLASH、EEPROM 和保密位"},
        {"ok", false, kAnswerOk, true, "FLASH、EEPROM 和保密位"},
        {"ok with EESAVE", true, kAnswerOk, true, "EEPROM 保留"},
    };
    FuseWindow& w = openFuseWindow();
    for (const auto& c : cases) {
        QCheckBox& eesave = w.model().box(FuseByte::High, 3);
        // The window stays open through all the cases, so the bit is clicked only when it differs
        // from what the case needs. With EESAVE programmed, the question has to say that the
        // EEPROM is kept.
        if (eesave.isChecked() != c.eesave) eesave.click();
        const int runs = folder.fakeAvrdudeRuns();
        services.answerNextBox(c.answer);
        click("擦除按钮");
        ASSERT_FALSE(services.messages.empty()) << c.label;
        const ShownMessage& box = services.messages.back();
        EXPECT_EQ(box.style, kStyleWarningOkCancel) << c.label;
        EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.textHolds)))
            << c.label << ": " << box.text.toStdString();
        EXPECT_EQ(mainWindow().runner().runRequested(), c.runs) << c.label;
        if (!c.runs) continue;
        // The fake's run count grows over the cases, so each pass waits for one more than it found
        // at its start.
        ASSERT_TRUE(QTest::qWaitFor([&] { return folder.fakeAvrdudeRuns() == runs + 1; }, 10000));
        // The first seven arguments are the shared part, port and programmer options; after them
        // comes the erase alone, with no fuse item.
        EXPECT_EQ(folder.fakeAvrdudeArguments().mid(7), QStringList{"-e"}) << c.label;
        // The next case clicks erase in the same window, so the run before it has to be over
        // first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !mainWindow().runner().running(); }, 10000));
    }
}

// Which table labels the bits: the chip's own 熔丝位表 when it names a table of the catalogue.
TEST_F(FuseWindowTest, TheChipsOwnFuseTableLabelsTheBitsWhenItNamesAnExistingTable) {
    // Just two bits of the high byte are named, so this table can be told from the default one by
    // the name of high bit 6 and by the disabled boxes of the low byte.
    const std::vector<test::FixtureFuseRow> tinyRows{
        {QStringLiteral("FUSE"),
         QStringLiteral("HIGH"),
         QStringLiteral("7"),
         QStringLiteral("RSTDISBL"),
         {}},
        {QStringLiteral("FUSE"),
         QStringLiteral("HIGH"),
         QStringLiteral("6"),
         QStringLiteral("DWEN"),
         {}},
    };
    // The chips differ only in model and table name. An empty string and std::nullopt are kept
    // apart, so that both an empty and a null database field are covered.
    const auto chip = [](const char* model, std::optional<QString> table) {
        FixtureChip c = Atmega8();
        c.model = QString::fromUtf8(model);
        c.fuseTable = std::move(table);
        return c;
    };
    const QString fuseTables = test::FuseTableSql(DefaultFuseTable(), test::Atmega8Rows()) +
                               test::FuseTableSql(QStringLiteral("ATTINY85熔丝位"), tinyRows);
    struct Case {
        const char* label;
        bool field;
        const char* model;
        const char* table;
    };
    // Only a name that is present and belongs to a table in the catalogue selects that table; the
    // other five cases fall back to the default. The chips in the catalogue are the same each
    // time, and the flag decides whether it has the field at all.
    const Case cases[] = {
        {"own table", true, "ATtiny85", "ATTINY85熔丝位"},
        {"missing table", true, "ATtiny45", "ATMEGA8熔丝位"},
        {"empty field", true, "ATtiny25", "ATMEGA8熔丝位"},
        {"null field", true, "ATmega8", "ATMEGA8熔丝位"},
        {"no such chip", true, "ATtiny13", "ATMEGA8熔丝位"},
        {"catalogue without the field", false, "ATtiny85", "ATMEGA8熔丝位"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case needs its own catalogue, so it gets its own folder, services and main window.
        // The order of the declarations matters: the fuse window is destroyed first, then the main
        // window whose context and runner it was given, then the services and the folder.
        test::RunFolder caseFolder;
        test::FakeRuntimeServices caseServices;
        caseFolder.installCatalog(
            test::ChipCatalogSql({chip("ATtiny85", QStringLiteral("ATTINY85熔丝位")),
                                  chip("ATtiny45", QStringLiteral("ATTINY45熔丝位")),
                                  chip("ATtiny25", QString()), chip("ATmega8", std::nullopt)},
                                 c.field) +
            fuseTables);
        MainWindow window(caseServices, caseFolder.path());
        test::SelectChip(window, QString::fromUtf8(c.model));
        FuseWindow fuses(window.context(), window.runner(), {});
        EXPECT_EQ(fuses.fuseTableName(), QString::fromUtf8(c.table));
        const bool own = fuses.fuseTableName() != DefaultFuseTable();
        EXPECT_EQ(fuses.model().box(FuseByte::High, 6).text(),
                  own ? QStringLiteral("DWEN") : QStringLiteral("WDTON"));
        // The ATtiny85 table names no low bit, so the box is disabled with it and enabled with the
        // default table.
        EXPECT_EQ(fuses.model().box(FuseByte::Low, 0).isEnabled(), !own);
        // Falling back to the default table is silent: a missing table, field or chip must not
        // raise a box.
        EXPECT_TRUE(caseServices.messages.empty());
    }
}

}  // namespace
}  // namespace avrpilot
