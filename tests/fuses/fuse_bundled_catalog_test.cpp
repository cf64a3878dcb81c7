// The fuse window on the catalogue the program ships with: every chip gets its own bit labels.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <set>

#include "app/run_presenter.h"
#include "fuses/chip_fuse_bytes.h"
#include "fuses/fuse_field_editor.h"
#include "fuses/speed_advice.h"
#include "run/run_scheduler.h"
#include "tests/fuses/bundled_fuse_tables.h"
#include "tests/fuses/fuse_fixture.h"
#include "tests/support/controls.h"

namespace avrpilot {
namespace {

using test::control;

// Fixture for tests against the bundled catalogue instead of a made-up one. The catalogue and the
// fake avrdude are put into the run folder by the constructor, so both are in place before a test
// body asks for the main window, and a confirmed write runs the fake program, whose arguments can
// be read back.
class BundledFuseWindow : public test::FuseWindowFixture {
protected:
    BundledFuseWindow() {
        folder.installBundledCatalog();
        folder.installFakeAvrdude();
    }
    // Needs an open fuse window: shownFuseWindow() is null without one and is dereferenced
    // unchecked.
    QString caption(FuseByte byte, int bit) {
        return shownFuseWindow()->model().box(byte, bit).text();
    }
    // A confirmed fuse write puts its -U items into this box of the main window, so an empty text
    // shows that nothing was written.
    QString mainCommandLine() {
        return control<QLineEdit>(mainWindow(), QStringLiteral("命令行"))->text();
    }
};

// Auto program takes the fuse and lock bytes of a chip without opening its window: they must be
// the bytes the window would show, factory and saved alike, for chips of every table.
TEST_F(BundledFuseWindow, TheBytesWorkedOutWithoutAWindowAreTheOnesTheWindowShows) {
    CatalogDb catalog(mainWindow().session().runFolder(), services);
    ASSERT_TRUE(catalog.OpenCatalog());
    const std::optional<std::vector<CatalogChip>> chips = catalog.ReadCatalogChips();
    // Closed before the assertion, so that a failed read does not leave the catalogue open. The
    // chips are already in their own vector and outlive it.
    catalog.CloseCatalog();
    ASSERT_TRUE(chips);
    SettingsFile& settings = mainWindow().context().settings;
    // Copies the texts and enabled states out of the window, so they stay valid after it is
    // closed. Both arrays are indexed by the byte itself, which makes the order of the loop
    // irrelevant.
    const auto shown = [&] {
        std::array<QString, 4> texts;
        std::array<bool, 4> used{};
        for (FuseByte byte : kApplyOrder) {
            texts[size_t(byte)] = shownFuseWindow()->model().valueBox(byte).text();
            used[size_t(byte)] = shownFuseWindow()->model().valueBox(byte).isEnabled();
        }
        return std::pair(texts, used);
    };
    int checked = 0;
    // Takes every ninth chip, a sample that reaches across the catalogue without opening two
    // windows for each of its chips.
    for (size_t i = 0; i < chips->size(); i += 9) {
        const CatalogChip& chip = (*chips)[i];
        SCOPED_TRACE(chip.model.toStdString());
        pickChip(chip.kind, chip.manufacturer, chip.model);
        // The order of the two rounds matters. The first finds no saved bytes for this model and
        // must report factory values; at its end bytes are saved under the model's name, which
        // makes the second round report saved ones.
        for (FuseOrigin origin : {FuseOrigin::Factory, FuseOrigin::Saved}) {
            // Worked out before the window opens, so that nothing the window does can influence
            // the result it is compared with.
            const std::optional<ChipFuseBytes> reckoned =
                FuseBytesOfChip(catalog, settings, mainWindow().session().chip());
            ASSERT_TRUE(reckoned);
            EXPECT_EQ(reckoned->origin, origin);
            openFuseWindow();
            const auto [texts, used] = shown();
            // A byte counts as used exactly when the window enables its value box.
            EXPECT_EQ(reckoned->valueTexts, texts);
            for (FuseByte byte : kWriteOrder)
                EXPECT_EQ(reckoned->use.bytes[size_t(byte)], used[size_t(byte)]);
            // Closes the window so that the next round opens a new one, which reads the settings
            // written below.
            click("取消按钮");
            // Saved bytes for the model, with bits its table does not name set either way.
            settings.WriteSettings(QStringLiteral("熔丝位"), {{QStringLiteral("低熔丝位"), "3F"},
                                                              {QStringLiteral("高熔丝位"), "C1"},
                                                              {QStringLiteral("扩展熔丝位"), "F8"},
                                                              {QStringLiteral("保密位"), "EC"},
                                                              {QStringLiteral("MCU"), chip.model}});
        }
        // Without a model name the saved bytes belong to no chip, and the next chip starts from
        // its factory values again.
        settings.WriteSetting(QStringLiteral("熔丝位"), QStringLiteral("MCU"), QString());
        ++checked;
    }
    // Guards against a loop that hardly ran. More than 15 samples at a step of 9 need at least 136
    // chips, since the sixteenth has index 135.
    EXPECT_GT(checked, 15);
}

// Follows each chip from its captions and factory bytes to the arguments the programmer receives.
// The write carries only the bytes the chip has: the ATmega8 shows FF for its disabled extended
// byte, but no efuse item appears in its command.
TEST_F(BundledFuseWindow, EachChipShowsItsOwnBitsFactoryValuesAndWrite) {
    struct Case {
        const char* kind;
        const char* model;
        std::vector<std::tuple<FuseByte, int, const char*>> captions;
        const char* low;
        const char* high;
        const char* ext;
        bool extEnabled;
        // The exact text of the command line box. Each item brings a space on both sides, hence
        // the double spaces between items.
        const char* write;
    };
    const Case cases[] = {
        {"ATmega",
         "ATmega328P",
         {{FuseByte::Low, 7, "CKDIV8"},
          {FuseByte::High, 6, "DWEN"},
          {FuseByte::High, 7, "RSTDISBL"},
          {FuseByte::Ext, 0, "BODLEVEL0"},
          {FuseByte::Ext, 1, "BODLEVEL1"},
          {FuseByte::Ext, 2, "BODLEVEL2"},
          {FuseByte::Ext, 3, "NA"}},
         "62",
         "D9",
         "FF",
         true,
         " -U efuse:w:0xFF:m  -U hfuse:w:0xD9:m  -U lfuse:w:0x62:m "},
        {"ATtiny",
         "ATtiny85",
         {{FuseByte::Low, 7, "CKDIV8"},
          {FuseByte::High, 7, "RSTDISBL"},
          {FuseByte::High, 6, "DWEN"},
          {FuseByte::Ext, 0, "SELFPRGEN"}},
         "62",
         "DF",
         "FF",
         true,
         " -U efuse:w:0xFF:m  -U hfuse:w:0xDF:m  -U lfuse:w:0x62:m "},
        {"ATmega",
         "ATmega8",
         {{FuseByte::Low, 7, "BODLEVEL"},
          {FuseByte::High, 6, "WDTON"},
          {FuseByte::High, 7, "RSTDISBL"},
          {FuseByte::Ext, 0, "NA"}},
         "E1",
         "D9",
         "FF",
         false,
         " -U hfuse:w:0xD9:m  -U lfuse:w:0xE1:m "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        pickChip(QString::fromUtf8(c.kind), QStringLiteral("Atmel"), QString::fromUtf8(c.model));
        FuseWindow& w = openFuseWindow();
        for (const auto& [byte, bit, name] : c.captions) {
            EXPECT_EQ(caption(byte, bit), QString::fromUtf8(name))
                << Facts(byte).name.toStdString() << " bit " << bit;
        }
        EXPECT_EQ(value(FuseByte::Low), QString::fromUtf8(c.low));
        EXPECT_EQ(value(FuseByte::High), QString::fromUtf8(c.high));
        EXPECT_EQ(value(FuseByte::Ext), QString::fromUtf8(c.ext));
        EXPECT_EQ(w.model().valueBox(FuseByte::Ext).isEnabled(), c.extEnabled);

        // Connected before the click, so that a run that ends quickly is still counted. Each pass
        // makes a new spy and starts again from zero.
        QSignalSpy finished(&mainWindow().runner(), &RunScheduler::runFinished);
        // The confirmation is raised and answered while the click is being handled, so its answer
        // has to be queued first.
        services.answerNextBox(kAnswerOk);
        click("写入按钮");
        EXPECT_EQ(services.messages.back().style, kStyleWarningOkCancel);
        // Checked before the wait: the command line is filled by the click itself, not by the end
        // of the run.
        EXPECT_EQ(mainCommandLine(), QString::fromUtf8(c.write));
        // The write holds the main window's controls until its outcome is logged.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return finished.count() > 0 && mainWindow().runner().idle(); }, 10000));
        // Read only after the run has finished, when the fake program has recorded its arguments.
        // Were -v missing, indexOf would give -1 and the comparison below would cover the whole
        // list, which fails on the leading -p.
        const QStringList arguments = folder.fakeAvrdudeArguments();
        EXPECT_EQ(arguments.mid(0, 2), (QStringList{"-p", mainWindow().session().chip().code}));
        // The bundled usbasp passes its speed as well: the fuse items follow -v.
        EXPECT_EQ(arguments.mid(arguments.indexOf(QStringLiteral("-v")) + 1).join(u' '),
                  QString::fromUtf8(c.write).simplified());
        // The next chip has to open a window of its own, with its own captions.
        click("取消按钮");
    }
    EXPECT_EQ(services.messages.size(), std::size(cases)) << "one confirmation per write";
}

// CKSEL and SUT are described as one setting. E3 is 1110 0011: bits 3 to 0 give CKSEL 0011 and
// bits 5 and 4 give SUT 10. Clicking CKSEL1 a second time returns to E1 and to its description.
TEST_F(BundledFuseWindow, ClickingAnAtmega8ClockBitDescribesTheClockItSelects) {
    pickChip(QStringLiteral("ATmega"), QStringLiteral("Atmel"), QStringLiteral("ATmega8"));
    openFuseWindow();
    clickBit(FuseByte::Low, 1);  // CKSEL1 unprogrammed: E1 becomes E3
    EXPECT_EQ(value(FuseByte::Low), QStringLiteral("E3"));
    EXPECT_TRUE(message().startsWith(QStringLiteral("CKSEL=0011 SUT=10：内部 RC 振荡器 4 MHz")))
        << message().toStdString();
    clickBit(FuseByte::Low, 1);
    EXPECT_TRUE(message().startsWith(QStringLiteral("CKSEL=0001 SUT=10：内部 RC 振荡器 1 MHz")))
        << message().toStdString();
    // Both clocks are internal oscillators, so neither click may raise a warning box.
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BundledFuseWindow, AnLgt8fChipLabelsNoBitAndSaysItIsProgrammedThroughItsBootloader) {
    pickChip(QStringLiteral("LGT"), QStringLiteral("Logic Green"), QStringLiteral("LGT8F328P"));
    FuseWindow& window = openFuseWindow();
    for (FuseByte byte : kApplyOrder)
        for (int bit = 0; bit < kBitsPerByte; ++bit)
            EXPECT_FALSE(window.model().box(byte, bit).isEnabled()) << int(byte) << bit;
    // The explanation belongs in the window's message area, not in a box the user has to dismiss,
    // as the last check confirms.
    EXPECT_TRUE(message().contains(QStringLiteral("串口引导程序")) &&
                message().contains(QStringLiteral("arduino")))
        << message().toStdString();
    EXPECT_TRUE(services.messages.empty());
}

// The low byte goes from 62 to 63, which selects the 128 kHz oscillator while CKDIV8 is still
// programmed: 128 / 8 gives the 16 kHz of the warning. The speed the warning recommends must be
// one the user can really pick for the selected programmer.
TEST_F(BundledFuseWindow, ClickingTheAtmega328pTo128KhzWarnsOf16KhzAndNamesASpeedOfTheList) {
    pickChip(QStringLiteral("ATmega"), QStringLiteral("Atmel"), QStringLiteral("ATmega328P"));
    auto* programmer = control<QComboBox>(mainWindow(), QStringLiteral("编程器型号组合框"));
    ASSERT_EQ(programmer->currentText(), QStringLiteral("usbasp"));
    auto* speedBox = control<QComboBox>(mainWindow(), QStringLiteral("编程器速度组合框"));
    // The entries offered for usbasp, collected to compare with the speed named in the warning.
    QStringList speeds;
    for (int i = 0; i < speedBox->count(); ++i) speeds << speedBox->itemText(i);
    openFuseWindow();
    ASSERT_EQ(value(FuseByte::Low), QStringLiteral("62"));  // 8 MHz internal RC, CKDIV8 programmed

    services.answerNextBox(kAnswerOk);
    clickBit(FuseByte::Low, 0);  // CKSEL 0010 becomes 0011: the 128 kHz oscillator
    EXPECT_EQ(value(FuseByte::Low), QStringLiteral("63"));
    ASSERT_EQ(services.messages.size(), 1u);
    const QString warning = services.messages[0].text;
    EXPECT_EQ(services.messages[0].style, kStyleWarningOkCancel);
    EXPECT_TRUE(warning.contains(QStringLiteral("16 kHz")) &&
                warning.contains(QStringLiteral("CKDIV8")))
        << warning.toStdString();
    // Takes the first text between corner brackets, which is where the warning puts the speed to
    // choose.
    const auto named = QRegularExpression(QStringLiteral("「([^」]+)」")).match(warning);
    ASSERT_TRUE(named.hasMatch()) << warning.toStdString();
    EXPECT_TRUE(speeds.contains(named.captured(1)))
        << named.captured(1).toStdString() << " is not in " << speeds.join(u' ').toStdString();
    EXPECT_TRUE(message().contains(QStringLiteral("系统时钟 16 kHz"))) << message().toStdString();

    // Cancel keeps the chip on its 8 MHz oscillator.
    services.answerNextBox(kAnswerCancel);
    clickBit(FuseByte::Low, 7);  // CKDIV8 unprogrammed: 128 kHz, still too slow for the default
    // Cancelling takes back only this click. The value returns to 63, the setting accepted before,
    // and not to the factory 62.
    EXPECT_EQ(value(FuseByte::Low), QStringLiteral("63"));
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_TRUE(services.messages[1].text.contains(QStringLiteral("128 kHz")));

    // The write says what the slow clock will need to undo it; a slower speed is no lock-out.
    services.answerNextBox(kAnswerCancel);
    // The confirmation sets the new byte against the old one, 62, and repeats the speed captured
    // from the first warning, so both texts have to give the same advice.
    click("写入按钮");
    ASSERT_EQ(services.messages.size(), 3u);
    const QString confirmation = services.messages[2].text;
    EXPECT_TRUE(confirmation.contains(QStringLiteral("低熔丝位 0x62 → 0x63")))
        << confirmation.toStdString();
    EXPECT_TRUE(
        confirmation.contains(QStringLiteral("要改回，需要：更慢的 ISP 时钟——所选编程器 usbasp"
                                             " 的“速度”请选「") +
                              named.captured(1)))
        << confirmation.toStdString();
    // The second confirmation with a tick is kept for settings that shut ISP out, and this clock
    // can still be reached at a lower speed.
    EXPECT_TRUE(services.tickConfirmations.empty());
    EXPECT_FALSE(mainWindow().runner().runRequested());
}

// 5E ends in 1110 and 5F in 1111, both values of the same crystal clock. The warning has to come
// although the kind of clock stays the same, because the field takes another value that carries
// one.
TEST_F(BundledFuseWindow, AnAtmega32u4ClickThatKeepsItsCrystalWarnsOfTheCrystal) {
    pickChip(QStringLiteral("ATmega"), QStringLiteral("Atmel"), QStringLiteral("ATmega32U4"));
    openFuseWindow();
    ASSERT_EQ(value(FuseByte::Low), QStringLiteral("5E"));  // the crystal the DFU loader needs
    services.answerNextBox(kAnswerOk);
    clickBit(FuseByte::Low, 0);  // CKSEL 1110 becomes 1111: still the low-power crystal
    EXPECT_EQ(value(FuseByte::Low), QStringLiteral("5F"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].style, kStyleWarningOkCancel);
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("晶振")))
        << services.messages[0].text.toStdString();
    EXPECT_TRUE(message().contains(QStringLiteral("外部晶振"))) << message().toStdString();
}

TEST_F(BundledFuseWindow, AClockTheSelectedProgrammerCannotReachSaysSoWithUsbtiny) {
    pickChip(QStringLiteral("ATmega"), QStringLiteral("Atmel"), QStringLiteral("ATmega328P"));
    auto* programmer = control<QComboBox>(mainWindow(), QStringLiteral("编程器型号组合框"));
    const int usbtiny = programmer->findText(QStringLiteral("usbtiny"));
    ASSERT_GE(usbtiny, 0);
    programmer->setCurrentIndex(usbtiny);
    // setCurrentIndex does not emit activated, which Qt sends only for a choice made by the user,
    // so the test emits it.
    emit programmer->activated(usbtiny);
    FuseWindow& w = openFuseWindow();
    // CKSEL 0100 SUT 10 with CKDIV8: the 32.768 kHz crystal, set without clicks, then the click
    // on CKSEL0 that selects its 32K CK start-up: 4.096 kHz, an ISP clock below 1.024 kHz.
    for (int bit = 0; bit < kBitsPerByte; ++bit)
        FuseByteModel::SetBoxFromValueText(QStringLiteral("24"), w.model().box(FuseByte::Low, bit),
                                           bit);
    // The needed ISP clock is below a quarter of the chip's clock. With 25 that clock is 32.768 /
    // 8 = 4.096 kHz, and a quarter of it is 1.024 kHz, slower than usbtiny can go.
    services.answerNextBox(kAnswerOk);
    clickBit(FuseByte::Low, 0);
    EXPECT_EQ(value(FuseByte::Low), QStringLiteral("25"));
    ASSERT_EQ(services.messages.size(), 1u);
    const QString warning = services.messages[0].text;
    EXPECT_TRUE(warning.contains(QStringLiteral("4.096 kHz"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(kCannotGoSlowEnough)) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("usbtiny"))) << warning.toStdString();
    // No speed may be recommended when even the slowest one is too fast.
    EXPECT_FALSE(warning.contains(QStringLiteral("或更慢"))) << warning.toStdString();

    // Without CKDIV8 the crystal's 32.768 kHz needs less than 8.192 kHz: usbtiny's 8 kHz.
    services.answerNextBox(kAnswerOk);
    // Bit 7 turns 0010 0101 into 1010 0101, A5. The clock is no longer divided, so a quarter of it
    // is 32.768 / 4 = 8.192 kHz, and the 8 kHz entry is just slow enough.
    clickBit(FuseByte::Low, 7);
    EXPECT_EQ(value(FuseByte::Low), QStringLiteral("A5"));
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_TRUE(services.messages[1].text.contains(
        QStringLiteral("所选编程器 usbtiny 的“速度”请选「8kHz」或更慢")))
        << services.messages[1].text.toStdString();
}

// D9 is 1101 1001, so bits 6 and 7 both start unprogrammed and their boxes unchecked. Each
// cancelled click must restore that state, which is also what the second pass relies on.
TEST_F(BundledFuseWindow, TickingDwenOrRstdisblWarnsAndCancelTakesTheClickBack) {
    pickChip(QStringLiteral("ATmega"), QStringLiteral("Atmel"), QStringLiteral("ATmega328P"));
    FuseWindow& w = openFuseWindow();
    for (int bit : {6, 7}) {
        SCOPED_TRACE(caption(FuseByte::High, bit).toStdString());
        QCheckBox& box = w.model().box(FuseByte::High, bit);
        ASSERT_FALSE(box.isChecked());
        // Messages pile up over both passes, so the count is compared with the one before the
        // click.
        const size_t shown = services.messages.size();
        services.answerNextBox(kAnswerCancel);
        clickBit(FuseByte::High, bit);
        ASSERT_EQ(services.messages.size(), shown + 1);
        EXPECT_FALSE(services.messages.back().text.isEmpty());
        EXPECT_EQ(services.messages.back().style, kStyleWarningOkCancel);
        EXPECT_EQ(services.messages.back().title, QStringLiteral("提示信息！"));
        EXPECT_FALSE(box.isChecked());
        EXPECT_EQ(value(FuseByte::High), QStringLiteral("D9"));
        EXPECT_FALSE(message().isEmpty());  // the description of the setting stays
    }
}

// A lock-out setting needs a second, deliberate confirmation; declining either writes nothing.
TEST_F(BundledFuseWindow, ATypedByteThatDisablesTheResetPinWarnsAndItsWriteAsksTwice) {
    pickChip(QStringLiteral("ATmega"), QStringLiteral("Atmel"), QStringLiteral("ATmega328P"));
    FuseWindow& w = openFuseWindow();
    QLineEdit& high = w.model().valueBox(FuseByte::High);
    // Selects the old text so that the typed digits replace it instead of being added to it.
    high.selectAll();
    QTest::keyClicks(&high, QStringLiteral("59"));  // RSTDISBL programmed
    services.answerNextBox(kAnswerOk);
    // Return applies the typed byte to the boxes. From D9 to 59 only bit 7 changes, so a single
    // answer is queued and a single warning expected.
    QTest::keyClick(&high, Qt::Key_Return);
    ASSERT_EQ(services.messages.size(), 1u) << "one field changes: one warning";
    EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral("HVPP")))
        << services.messages[0].text.toStdString();
    EXPECT_EQ(value(FuseByte::High), QStringLiteral("59"));

    // The three cases share one open window, which keeps 59 after a refused write. The confirmed
    // case has to come last, because it starts a run and fills the command line that the others
    // expect to be empty.
    const struct {
        const char* label;
        int answer;
        std::optional<bool> tick;  // nothing: not asked
        bool runs;
    } cases[] = {
        {"first cancelled", kAnswerCancel, std::nullopt, false},
        {"tick declined", kAnswerOk, false, false},
        {"both confirmed", kAnswerOk, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared in each pass, so that the counts and index 0 below refer to this click alone.
        services.messages.clear();
        services.tickConfirmations.clear();
        services.answerNextBox(c.answer);
        // Queued only where the second question is expected; cancelling the first must end the
        // write without asking it.
        if (c.tick) services.answerNextTick(*c.tick);
        click("写入按钮");
        ASSERT_EQ(services.messages.size(), 1u);
        // A changed setting is shown with its old and new meaning, followed by the consequence and
        // by what is needed to undo it.
        EXPECT_TRUE(services.messages[0].text.contains(QStringLiteral(
            "  复位引脚（RSTDISBL）：复位引脚保持复位功能（ISP 需要它） → 复位引脚改作普通 I/O "
            "口（ISP 随之不能再用）\r\n    ISP "
            "将连不上芯片。要改回，需要：高压并行编程器（HVPP）")))
            << services.messages[0].text.toStdString();
        ASSERT_EQ(services.tickConfirmations.size(), c.tick ? 1u : 0u);
        if (c.tick) {
            EXPECT_TRUE(services.tickConfirmations[0].text.startsWith(QStringLiteral(
                "以下设置写入后，ISP 编程器将连不上芯片：\r\n· 复位引脚（RSTDISBL）")))
                << services.tickConfirmations[0].text.toStdString();
            EXPECT_EQ(services.tickConfirmations[0].tickText,
                      QStringLiteral("已备好改回所需的条件，仍要写入"));
        }
        // Only the pair of an accepted first box and a ticked second one may request a run.
        EXPECT_EQ(mainWindow().runner().runRequested(), c.runs);
        EXPECT_EQ(mainCommandLine(),
                  c.runs
                      ? QStringLiteral(" -U efuse:w:0xFF:m  -U hfuse:w:0x59:m  -U lfuse:w:0x62:m ")
                      : QString());
    }
}

// The field editor over every table the program ships with: each value of each field, chosen
// from the factory bytes, sets exactly its field, reaches the bit boxes and the value box, and
// raises its own warning once.
TEST_F(BundledFuseWindow, EveryFieldValueOfEveryTableSetsItsFieldThroughTheFieldEditor) {
    std::set<QString> tables;
    int chosen = 0;
    for (const test::BundledChip& chip : test::BundledChips()) {
        // Chips that share a table would repeat the same choices, so only the first chip of each
        // table is used.
        if (!tables.insert(chip.table).second) continue;
        SCOPED_TRACE(chip.model.toStdString());
        // Sets the chip in the session directly, without going through the main window's lists.
        mainWindow().session().EditChip([&](ChipChoice& c) {
            c.kind = chip.kind;
            c.model = chip.model;
            c.code = chip.code;
        });
        FuseWindow& w = openFuseWindow();
        // Makes sure the window took the table this pass is meant to cover.
        ASSERT_EQ(w.fuseTableName(), chip.table);
        // The field editor is opened by this button; fieldEditor() is asked for it only
        // afterwards.
        click("导航按钮");
        FuseFieldEditor* editor = w.fieldEditor();
        ASSERT_NE(editor, nullptr);
        for (const FuseField& field : w.fields().fields) {
            // The window enables no box in a byte without named bits, so its fields have nothing
            // to set.
            if (!w.fields().Names(field.byte)) continue;
            QComboBox* box = editor->fieldBox(field);
            ASSERT_NE(box, nullptr) << FuseFieldEditor::FieldBoxName(field).toStdString();
            // One entry for each listed value, in the same order, so that an index into the box is
            // also an index into field.values.
            ASSERT_EQ(box->count(), int(field.values.size()));
            for (int index = 0; index < box->count(); ++index) {
                const FuseFieldValue& entry = field.values[size_t(index)];
                // Only the first choice starts from the factory byte. Each later one starts from
                // what the choice before it left.
                const quint8 before = w.model().ComposedValue(field.byte);
                const quint8 expected = WithFieldValue(before, field, entry.value);
                // The expected warnings are worked out first, so that exactly as many answers are
                // queued as boxes will come up. A surplus answer would be left for a later choice.
                const QStringList warnings =
                    WarningsOfChange(w.fields(), field.byte, before, expected);
                for (qsizetype n = 0; n < warnings.size(); ++n) services.answerNextBox(kAnswerOk);
                const size_t shown = services.messages.size();
                box->setCurrentIndex(index);
                emit box->activated(index);
                const std::string at =
                    (FuseFieldEditor::FieldBoxName(field) + u' ' + ByteValueText(entry.value))
                        .toStdString();
                ASSERT_EQ(services.messages.size(), shown + size_t(warnings.size())) << at;
                // A single choice changes a single field, so more than one warning would mean that
                // other fields were touched.
                EXPECT_LE(warnings.size(), 1) << at;
                // Unnamed bits are forced to 1 in the expectation: with named bits 07, an expected
                // value of 02 is compared as FA.
                const quint8 after = w.model().ComposedValue(field.byte);
                // Bits without a box stay 1, as the boxes compose them.
                const quint8 unnamed = ~w.fields().namedBits[size_t(field.byte)];
                EXPECT_EQ(after, quint8(expected | unnamed)) << at;
                // The exclusive or leaves the bits that changed; none may lie outside the field's
                // mask.
                EXPECT_EQ((after ^ before) & ~field.mask, 0) << at;
                EXPECT_EQ(w.model().valueBox(field.byte).text(), ByteValueText(after)) << at;
                // A value the field does not list has no index, and the box then shows no
                // selection, which is -1 in Qt.
                EXPECT_EQ(box->currentIndex(), int(field.IndexIn(after).value_or(-1))) << at;
                ++chosen;
            }
            // Repaints and layout requests pile up without an event loop.
            QCoreApplication::processEvents();
        }
        click("取消按钮");
        // No event loop runs here to delete the closed window, so its deferred delete is delivered
        // by hand. Otherwise the windows of all tables would stay alive until later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Lower bounds that fail if the catalogue shrinks or the loops skip most of their work.
    EXPECT_GT(tables.size(), 50u);
    EXPECT_GT(chosen, 2000);
}

// The ATmega328P's clock from E1 to E4 in one choice: no setting is passed through on the way.
TEST_F(BundledFuseWindow, TheAtmega328pClockGoesFromE1ToE4ThroughTheFieldEditorWithOneWarning) {
    // Saved under the chip's own name before the window opens, so that it starts from E1 instead
    // of the factory 62.
    mainWindow().context().settings.WriteSettings(QStringLiteral("熔丝位"),
                                                  {{QStringLiteral("低熔丝位"), "E1"},
                                                   {QStringLiteral("高熔丝位"), "D9"},
                                                   {QStringLiteral("扩展熔丝位"), "FF"},
                                                   {QStringLiteral("保密位"), "FF"},
                                                   {QStringLiteral("MCU"), "ATmega328P"}});
    pickChip(QStringLiteral("ATmega"), QStringLiteral("Atmel"), QStringLiteral("ATmega328P"));
    FuseWindow& w = openFuseWindow();
    ASSERT_EQ(value(FuseByte::Low), QStringLiteral("E1"));
    click("导航按钮");
    // BF is the mask of the combined clock field, 1011 1111: CKDIV8 in bit 7, SUT in bits 5 and 4,
    // CKSEL in bits 3 to 0. Bit 6 is not part of it.
    QComboBox* clock = w.fieldEditor()->findChild<QComboBox*>(QStringLiteral("低熔丝位字段BF"));
    ASSERT_NE(clock, nullptr);
    const int e4 =
        clock->findText(QStringLiteral("CKSEL=0100 SUT=10 CKDIV8=1"), Qt::MatchStartsWith);
    ASSERT_GE(e4, 0);
    // One answer is enough. With single clicks bits 0 and 2 would change one after the other and
    // pass through E0 or E5, each with a warning of its own.
    services.answerNextBox(kAnswerOk);
    clock->setCurrentIndex(e4);
    emit clock->activated(e4);
    EXPECT_EQ(value(FuseByte::Low), QStringLiteral("E4"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.startsWith(QStringLiteral("选择低频晶振后")))
        << services.messages[0].text.toStdString();
    // Text about a clock that is neither the old nor the new one would show that the change went
    // through another setting.
    EXPECT_FALSE(services.messages[0].text.contains(QStringLiteral("外部 RC")));
    EXPECT_TRUE(message().startsWith(QStringLiteral("CKSEL=0100 SUT=10 CKDIV8=1")))
        << message().toStdString();
    // E4 is 1110 0100, so bits 0, 1, 3 and 4 must be checked and the other four clear.
    for (int bit = 0; bit < kBitsPerByte; ++bit)
        EXPECT_EQ(w.model().box(FuseByte::Low, bit).isChecked(), ((0xE4 >> bit) & 1) == 0) << bit;
}

}  // namespace
}  // namespace avrpilot
