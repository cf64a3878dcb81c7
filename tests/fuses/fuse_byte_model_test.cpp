/*
 * Drives the fuse window's bit boxes and checks that captions, labels, value boxes and the message
 * area stay in step. Most tests install a small made-up catalogue, open the window and then click
 * bits or hand over bytes as if read from a chip. A click recomposes its byte, looks up the
 * setting that results and, if that carries a warning, asks before keeping the change. Answers to
 * message boxes have to be queued before the action that raises them. The last two tests cover
 * missing tables and a missing catalogue file.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "tests/fuses/fuse_fixture.h"
#include "tests/support/controls.h"

namespace avrpilot {
namespace {

using test::control;
using test::FixtureChip;
using test::FixtureFuseRow;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class FuseByteModelTest : public test::FuseWindowFixture {};

// Asked without a colour group, the palette answers for the widget's current state. For a disabled
// label that is the disabled group, so this is the colour actually on screen.
QColor TextColour(const QLabel& label) { return label.palette().color(QPalette::WindowText); }

// The label shows the bit as it stands in the byte, 0 for programmed, and the colour repeats it.
// Grey takes precedence for a bit the table does not name.
TEST_F(FuseByteModelTest, BitLabelsShowProgrammedBitsRedUnprogrammedGreenAndUnnamedGrey) {
    installAtmega8Catalog();
    FuseWindow& w = openFuseWindow();
    const struct {
        FuseByte byte;
        int bit;
        const char* text;
        QColor colour;
    } cases[] = {
        {FuseByte::Low, 0, "1", QColor(0, 255, 0)},      // E1: bit 0 unprogrammed
        {FuseByte::Low, 1, "0", QColor(255, 0, 0)},      // bit 1 programmed
        {FuseByte::Ext, 0, "1", QColor(128, 128, 128)},  // not named on the ATmega8
        {FuseByte::Lock, 7, "1", QColor(128, 128, 128)},
    };
    for (const auto& c : cases) {
        const QLabel& label = w.model().label(c.byte, c.bit);
        const std::string name = label.objectName().toStdString();
        EXPECT_EQ(label.text(), QString::fromUtf8(c.text)) << name;
        EXPECT_EQ(TextColour(label), c.colour) << name;
        EXPECT_FALSE(label.isEnabled()) << name;
    }
    // Checked, and yet its label reads 1: the check of a disabled box does not program the bit.
    EXPECT_TRUE(w.model().box(FuseByte::Ext, 0).isChecked());
    EXPECT_FALSE(w.model().box(FuseByte::Ext, 0).isEnabled());
}

// The clicks build on each other, starting from the factory E1: bit 0 gives E0, bit 2 gives E4,
// bit 2 again E0, bit 0 back to E1, and bit 7 gives 61. A value without a row has to clear the
// text of the setting before it.
TEST_F(FuseByteModelTest, ClicksRecomposeTheByteAndDescribeTheResultingSetting) {
    installAtmega8Catalog();
    openFuseWindow();
    const struct {
        int bit;
        const char* value;
        const char* message;
    } clicks[] = {
        {0, "E0", ""},  // CKSEL 0000 has no row: the message box is cleared
        {2, "E4", "内部RC振荡器 8MHz"},
        {2, "E0", ""},
        {0, "E1", "内部RC振荡器 1MHz"},
        {7, "61", ""},  // BODLEVEL lies in no setting row's mask
    };
    for (const auto& c : clicks) {
        clickBit(FuseByte::Low, c.bit);
        EXPECT_EQ(value(FuseByte::Low), QString::fromUtf8(c.value)) << "bit " << c.bit;
        EXPECT_EQ(message(), QString::fromUtf8(c.message)) << "bit " << c.bit;
    }
    // None of the rows reached here carries a warning, so no box may appear.
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(FuseByteModelTest, ASettingWithAWarningAsksFirstAndCancelTakesTheClickBack) {
    installAtmega8Catalog();
    FuseWindow& w = openFuseWindow();
    QCheckBox& rstdisbl = w.model().box(FuseByte::High, 7);

    // Accepting keeps the click: D9, 1101 1001, becomes 59, 0101 1001, with bit 7 programmed.
    services.answerNextBox(kAnswerOk);
    clickBit(FuseByte::High, 7);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("复位引脚将被禁用，只有高压编程器才能恢复！"));
    EXPECT_EQ(services.messages[0].style, kStyleWarningOkCancel);
    EXPECT_EQ(services.messages[0].title, QStringLiteral("提示信息！"));
    EXPECT_TRUE(rstdisbl.isChecked());
    EXPECT_EQ(value(FuseByte::High), QStringLiteral("59"));
    EXPECT_EQ(message(), QStringLiteral("PC6作为I/O口"));

    // No answer is queued for this click, since the setting it returns to has no warning.
    clickBit(FuseByte::High, 7);  // back to a reset pin: no warning
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(message(), QStringLiteral("PC6作为复位引脚"));

    // The same click again, now refused. The box, the value text, the label and its colour must
    // all return to D9.
    services.answerNextBox(kAnswerCancel);
    clickBit(FuseByte::High, 7);
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_FALSE(rstdisbl.isChecked());
    EXPECT_EQ(value(FuseByte::High), QStringLiteral("D9"));
    EXPECT_EQ(w.model().label(FuseByte::High, 7).text(), QStringLiteral("1"));
    EXPECT_EQ(TextColour(w.model().label(FuseByte::High, 7)), QColor(0, 255, 0));
    EXPECT_EQ(message(), QStringLiteral("PC6作为I/O口"));  // the description stays
}

TEST_F(FuseByteModelTest, BitNameRowsDecideWhichBoxesAreNamedAndWhatTheBytesRead) {
    // Builds one bit-name row per bit, with a caption made of the byte name and the number, such
    // as LOW3, so that each box can be told apart.
    const auto named = [](const char* byte, std::initializer_list<int> bits) {
        std::vector<FixtureFuseRow> rows;
        for (int bit : bits) {
            rows.push_back({QStringLiteral("FUSE"),
                            QString::fromUtf8(byte),
                            QString::number(bit),
                            QStringLiteral("%1%2").arg(QString::fromUtf8(byte)).arg(bit),
                            {}});
        }
        return rows;
    };
    const std::initializer_list<int> all{0, 1, 2, 3, 4, 5, 6, 7};
    struct Case {
        const char* label;
        std::vector<FixtureFuseRow> rows;
        const char* lowDefault;
        const char* low;
        bool lowEnabled;
        const char* high;
        bool highEnabled;
    };
    // The factory text 00 asks for eight 0s, but only named bits can follow it. With bits 0 to 3
    // named the low byte therefore reads F0. A row for HIGH with bit 8 or 10 enables the byte's
    // value box without naming any of its bits, so it reads FF.
    const Case cases[] = {
        {"no bit-name rows", {}, "00", "FF", false, "FF", false},
        {"bits 0-3 named", named("LOW", {0, 1, 2, 3}), "00", "F0", true, "FF", false},
        {"all checked", named("LOW", all), "0", "0", true, "FF", false},
        {"only bit 7 checked", named("LOW", all), "7F", "7F", true, "FF", false},
        {"byte name in another case", named("low", all), "00", "FF", false, "FF", false},
        {"bit number outside the byte", named("HIGH", {8, 10}), "00", "FF", false, "FF", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case needs its own catalogue, so it gets its own folder, services and windows. They
        // are declared in order of dependence, and the fuse window is destroyed before the main
        // window whose context and runner it was given.
        test::RunFolder caseFolder;
        test::FakeRuntimeServices caseServices;
        FixtureChip chip = test::Atmega8();
        chip.low = QString::fromUtf8(c.lowDefault);
        chip.high = QStringLiteral("00");
        caseFolder.installCatalog(test::ChipCatalogSql({chip}, false) +
                                  test::FuseTableSql(DefaultFuseTable(), c.rows));
        MainWindow window(caseServices, caseFolder.path());
        test::SelectChip(window, chip.model);
        FuseWindow fuses(window.context(), window.runner(), {});
        FuseByteModel& m = fuses.model();

        EXPECT_EQ(m.valueBox(FuseByte::Low).text(), QString::fromUtf8(c.low));
        EXPECT_EQ(m.valueBox(FuseByte::High).text(), QString::fromUtf8(c.high));
        EXPECT_EQ(m.valueBox(FuseByte::Low).isEnabled(), c.lowEnabled);
        EXPECT_EQ(m.prefixBox(FuseByte::Low).isEnabled(), c.lowEnabled);
        EXPECT_EQ(m.valueBox(FuseByte::High).isEnabled(), c.highEnabled);
        EXPECT_EQ(m.prefixBox(FuseByte::High).isEnabled(), c.highEnabled);
        for (FuseByte byte : {FuseByte::Ext, FuseByte::Lock}) {
            EXPECT_EQ(m.valueBox(byte).text(), QStringLiteral("FF"));
            EXPECT_FALSE(m.valueBox(byte).isEnabled());
        }
        for (const FixtureFuseRow& row : c.rows) {
            const auto byte = FuseByteNamed(row.operationBits);
            const int bit = row.selectedValue.toInt();
            // Such rows name no box: an unknown byte name gives no byte, and a bit above 7 would
            // ask box() for one that does not exist.
            if (!byte || bit > 7) continue;
            EXPECT_EQ(m.box(*byte, bit).text(), row.displayText);
            EXPECT_TRUE(m.box(*byte, bit).isEnabled());
        }
        // Every box no row names keeps "NA", greyed and checked.
        for (FuseByte byte : kApplyOrder) {
            for (int bit = 0; bit < kBitsPerByte; ++bit) {
                QCheckBox& box = m.box(byte, bit);
                // Enabled boxes were compared with their rows above; the rest must have kept their
                // defaults.
                if (box.isEnabled()) continue;
                EXPECT_EQ(box.text(), QStringLiteral("NA")) << box.objectName().toStdString();
                EXPECT_TRUE(box.isChecked()) << box.objectName().toStdString();
                EXPECT_EQ(TextColour(m.label(byte, bit)), QColor(128, 128, 128));
            }
        }
        EXPECT_TRUE(caseServices.messages.empty());
    }
}

// A write after a read must send back what the chip holds, also in bits the window offers no
// box for (the ATmega8 table names no EXT bit and LOCK bits 0 to 5 only).
TEST_F(FuseByteModelTest, AChipByteKeepsTheBitsTheWindowCannotSetUntilFactoryValuesReplaceIt) {
    installAtmega8Catalog();
    FuseWindow& w = openFuseWindow();
    FuseByteModel& model = w.model();
    // The order matters for LOCK: FC follows 3C, so its result shows that a new read replaces the
    // kept 0s of bits 6 and 7 instead of adding to them.
    const struct {
        FuseByte byte;
        quint8 read;
        const char* shown;
    } cases[] = {
        {FuseByte::Low, 0x24, "24"},
        {FuseByte::Lock, 0x3C, "3C"},  // bits 6 and 7 programmed, though unnamed
        {FuseByte::Lock, 0xFC, "FC"},
        {FuseByte::Ext, 0x00, "0"},
    };
    for (const auto& c : cases) {
        // Applying the byte sets the boxes and the kept bits; composing then works out the value
        // text from them. Both steps are needed before the value box can be compared.
        model.ApplyChipByte(c.byte, c.read);
        model.ComposeFuseByte(c.byte);
        EXPECT_EQ(value(c.byte), QString::fromUtf8(c.shown)) << c.shown;
    }
    EXPECT_EQ(model.label(FuseByte::Lock, 7).text(), QStringLiteral("1"));
    // Reads 3C once more, to see the label of an unnamed bit follow the chip while its colour
    // stays grey.
    model.ApplyChipByte(FuseByte::Lock, 0x3C);
    model.ComposeFuseByte(FuseByte::Lock);
    EXPECT_EQ(model.label(FuseByte::Lock, 7).text(), QStringLiteral("0"));
    EXPECT_EQ(model.label(FuseByte::Lock, 7).palette().color(QPalette::WindowText),
              QColor(128, 128, 128));
    // 3C is 0011 1100. The click unprograms bit 0 and gives 0011 1101, while bits 6 and 7 remain
    // 0.
    clickBit(FuseByte::Lock, 0);
    EXPECT_EQ(value(FuseByte::Lock), QStringLiteral("3D")) << "a click keeps them too";

    // Factory values drop what was kept from the chip, so the unnamed bits read 1 again.
    click("工厂按钮");
    EXPECT_EQ(value(FuseByte::Lock), QStringLiteral("FF"));
    EXPECT_EQ(value(FuseByte::Ext), QStringLiteral("FF"));
    EXPECT_EQ(value(FuseByte::Low), QStringLiteral("E1"));
}

// Both rows name LOW bit 0, and the rows are taken in table order, so the caption written last
// remains.
TEST_F(FuseByteModelTest, ALaterBitNameRowReplacesTheCaptionOfAnEarlierOne) {
    install(test::ChipCatalogSql({test::Atmega8()}, false) +
            test::FuseTableSql(DefaultFuseTable(), {{QStringLiteral("FUSE"),
                                                     QStringLiteral("LOW"),
                                                     QStringLiteral("0"),
                                                     QStringLiteral("first"),
                                                     {}},
                                                    {QStringLiteral("FUSE"),
                                                     QStringLiteral("LOW"),
                                                     QStringLiteral("0"),
                                                     QStringLiteral("second"),
                                                     {}}}));
    FuseWindow& w = openFuseWindow();
    EXPECT_EQ(w.model().box(FuseByte::Low, 0).text(), QStringLiteral("second"));
}

TEST_F(FuseByteModelTest, MissingTablesAreReportedAndLeaveTheBoxesAsTheyAre) {
    // No fuse table at all, and a chip kind whose table does not exist.
    install(test::ChipCatalogSql({test::Atmega8()}, false));
    // Two boxes are expected, one for each missing table. Both answers are queued before the main
    // window is first asked for.
    services.answerNextBox(kAnswerOk);
    services.answerNextBox(kAnswerOk);
    mainWindow();
    test::SelectChip(mainWindow(), QStringLiteral("ATmega8"), QStringLiteral("PIC"));
    FuseWindow& w = openFuseWindow();
    ASSERT_EQ(services.messages.size(), 2u);
    for (const test::ShownMessage& shown : services.messages) {
        EXPECT_EQ(shown.text, QStringLiteral("芯片数据载入失败！"));
        EXPECT_EQ(shown.style, kStyleErrorOk);
        EXPECT_EQ(shown.title, QStringLiteral("错误"));
    }
    // Missing tables are reported but do not end the program, unlike a catalogue that cannot be
    // opened.
    EXPECT_EQ(services.endCount, 0);
    for (FuseByte byte : kApplyOrder) {
        EXPECT_EQ(w.model().valueBox(byte).text(), QStringLiteral("FF"));
        EXPECT_EQ(w.model().defaultBox(byte).text(), QString());
    }
}

TEST_F(FuseByteModelTest, ACatalogueThatCannotBeOpenedEndsTheProgramBeforeTheWindowShows) {
    installAtmega8Catalog();
    // The main window has to be up before the file goes, so that the failure meets the opening of
    // the fuse window.
    mainWindow();
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("data/catalog.db"))));
    services.answerNextBox(1);
    // Clicks the control itself, because openFuseWindow() returns a reference to a window and none
    // is going to appear here.
    control<QCheckBox>(mainWindow(), QStringLiteral("配置熔丝选择框"))->click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("数据库已损坏!程序不能继续运行"));
    EXPECT_EQ(services.messages[0].style, kStyleWarningYesNo);
    EXPECT_EQ(services.messages[0].title, QStringLiteral("提示信息！"));
    EXPECT_EQ(services.endCount, 1);
    EXPECT_EQ(shownFuseWindow(), nullptr);
    // Opening must fail without creating a new, empty database in place of the missing file.
    EXPECT_FALSE(folder.exists(QStringLiteral("data/catalog.db")));
}

}  // namespace
}  // namespace avrpilot
