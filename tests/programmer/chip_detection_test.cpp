// 读取按钮 of the main window against the fake avrdude, which writes the signature file as
// avrdude 7.1 does in its format h.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "settings/settings_file.h"
#include "tests/programmer/programmer_fixture.h"

namespace avrpilot {
namespace {

using test::control;

// Chips that share a signature with the ATmega8 and the ATmega328P in another kind's table, as
// the bundled catalogue's LGT8F328P does.
const QString kTwins = QStringLiteral(R"sql(
INSERT INTO "AT90" VALUES ('ATMEL', 'Twin8', 8192, 512, '0x1E9307', 'twin8', '', '', '', '');
INSERT INTO "AT90" VALUES ('ATMEL', 'Twin328', 32768, 1024, '0x1E950F', 'twin', '', '', '', '');
)sql");

class ChipDetectionTest : public test::ProgrammerWindowTest {
protected:
    // Starts on the fixture catalogue, where ATmega / ATMEL / ATmega328P is shown first. The
    // fake avrdude knows the parts' signatures, so it stops a read of another chip's unless -F
    // overrides the check, as avrdude does.
    void startWith(const QString& extraSql = {}) {
        folder.installCatalog(test::FixtureCatalogSql() + extraSql);
        steer("fake-parts",
              "m8 ATmega8 1e9307\nm16 ATmega16 1e9403\nm4809 ATmega4809 1e9651\n"
              "m328p ATmega328P 1e950f\nm808 ATmega808 1e9326\nt13 ATtiny13 1e9007\n"
              "t85 ATtiny85 1e930b\n2313 AT90S2313 1e9101\ntwin8 Twin8 1e9307\n"
              "twin Twin328 1e950f\n");
        start();
    }
    // The chip answers with this signature file; the run goes to its end.
    void detect(const QByteArray& signatureFile) {
        steer("fake-read-signature", signatureFile);
        control<QPushButton>(*window, QStringLiteral("读取按钮"))->click();
        ASSERT_TRUE(runToTheEnd());
    }
    QString shown(const char* box) {
        return control<QComboBox>(*window, QString::fromUtf8(box))->currentText();
    }
    QStringList selection() { return {shown("器件种类组合框"), shown("器件型号组合框")}; }

    const QStringList prefix{"-p", "m328p", "-P", "usb", "-c", "usbasp", "-v"};
};

TEST_F(ChipDetectionTest, ReadsTheSignatureAloneWithForceIntoAFolderOfItsOwn) {
    startWith();
    services.answerNextBox(kAnswerOk);
    detect("0x1e,0x95,0xf\n");

    const QStringList args = folder.fakeAvrdudeArguments();
    ASSERT_EQ(args.size(), 10) << args.join(' ').toStdString();
    EXPECT_EQ(args.mid(0, 9), prefix + QStringList({"-F", "-U"}));
    ASSERT_TRUE(args[9].startsWith(QStringLiteral("signature:r:")) && args[9].endsWith(":h"));
    const QString file = args[9].mid(12, args[9].size() - 14);
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("signature"));
    EXPECT_FALSE(file.startsWith(folder.path()));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(file).path())) << "the read folder outlived its run";
}

TEST_F(ChipDetectionTest, OneChipWithTheSignatureIsPickedAsTheUserWouldAndTheNextRunUsesIt) {
    startWith();
    services.answerNextBox(kAnswerOk);
    detect("0x1e,0x93,0xb\n");

    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("检测到芯片：ATtiny85\r\n芯片ID：0x1E930B"));
    EXPECT_EQ(services.messages[0].style, kStyleInformationOk);
    EXPECT_EQ(selection(), (QStringList{"ATtiny", "ATtiny85"}));
    SettingsFile settings(folder.path());
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("芯片选择"), QStringLiteral("器件类型")),
              QStringLiteral("1"));
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("芯片选择"), QStringLiteral("型号")),
              QStringLiteral("0"));
    EXPECT_EQ(control<QLineEdit>(*window, QStringLiteral("器件ID编辑框"))->text(),
              QStringLiteral("0x1E930B"));
    EXPECT_TRUE(lockedControls().isEmpty());
    EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("检测芯片......完成！\r\n")));

    services.answerNextBox(kAnswerOk);
    control<QPushButton>(*window, QStringLiteral("擦除按钮"))->click();
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(folder.fakeAvrdudeArguments().mid(0, 2), (QStringList{"-p", "t85"}));
}

TEST_F(ChipDetectionTest, ASharedSignatureKeepsTheSelectedChipOrOffersTheChoice) {
    startWith(kTwins);
    ASSERT_EQ(selection(), (QStringList{"ATmega", "ATmega328P"}));
    const QByteArray settingsBefore = folder.read(QStringLiteral("program.ini"));

    // The selected ATmega328P is one of the two: it stays, and nothing is asked.
    services.answerNextBox(kAnswerOk);
    detect("0x1e,0x95,0xf\n");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("读出的芯片ID为 0x1E950F，属于 ATmega328P、Twin328。\r\n"
                             "当前选择的 ATmega328P 是其中之一，保持不变。"));
    EXPECT_TRUE(services.choices.empty());
    EXPECT_EQ(folder.read(QStringLiteral("program.ini")), settingsBefore);

    // Neither ATmega8 is selected: a cancelled choice changes nothing, a choice picks.
    services.chooseNextItem(-1);
    detect("0x1e,0x93,0x7\n");
    ASSERT_EQ(services.choices.size(), 1u);
    EXPECT_EQ(services.choices[0].items, (QStringList{"ATmega8", "Twin8"}));
    EXPECT_EQ(selection(), (QStringList{"ATmega", "ATmega328P"}));
    EXPECT_EQ(folder.read(QStringLiteral("program.ini")), settingsBefore);

    services.chooseNextItem(1);
    detect("0x1e,0x93,0x7\n");
    EXPECT_EQ(selection(), (QStringList{"AT90", "Twin8"}));
    EXPECT_EQ(window->session().chip().code, QStringLiteral("twin8"));
    EXPECT_EQ(services.messages.size(), 1u) << "the chosen chip needs no further box";
}

TEST_F(ChipDetectionTest, TheSecondOfTwoChipsWithTheSignatureStaysSelectedAsTheFirstDoes) {
    startWith(kTwins);
    pick("器件种类组合框", QStringLiteral("AT90"));
    pick("器件型号组合框", QStringLiteral("Twin328"));
    ASSERT_EQ(selection(), (QStringList{"AT90", "Twin328"}));
    const QByteArray settingsBefore = folder.read(QStringLiteral("program.ini"));

    services.answerNextBox(kAnswerOk);
    detect("0x1e,0x95,0xf\n");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              QStringLiteral("读出的芯片ID为 0x1E950F，属于 ATmega328P、Twin328。\r\n"
                             "当前选择的 Twin328 是其中之一，保持不变。"));
    EXPECT_TRUE(services.choices.empty());
    EXPECT_EQ(selection(), (QStringList{"AT90", "Twin328"}));
    EXPECT_EQ(window->session().chip().code, QStringLiteral("twin"));
    EXPECT_EQ(folder.read(QStringLiteral("program.ini")), settingsBefore);
}

TEST_F(ChipDetectionTest, AnUnknownSignatureOrNoAnswerIsToldOnceAndTheListsStay) {
    startWith();
    const QByteArray settingsBefore = folder.read(QStringLiteral("program.ini"));
    const QString noAnswerHint =
        QStringLiteral("芯片无应答：请检查接线、电源和时钟，或选择较慢的速度\n");
    const struct {
        const char* label;
        QByteArray file;
        QString box;     // empty: none
        QString logged;  // after "检测芯片......"
        QString shownEnd;
    } cases[] = {
        {"not in the catalogue", "0x1e,0x99,0x99\n",
         QStringLiteral("读出的芯片ID为 0x1E9999，器件库中没有这个芯片。\r\n器件选择保持不变。"),
         QStringLiteral("完成！\r\n"), QStringLiteral("avrdude 已结束（退出码 0）\n")},
        // avrdude goes on with -F and exits 0: the log and the output's hint say it, no box.
        {"all zeros", "0x0,0x0,0x0\n", {}, MessageText(20), noAnswerHint},
        {"all ones", "0xff,0xff,0xff\n", {}, MessageText(20), noAnswerHint},
    };
    for (const auto& c : cases) {
        services.messages.clear();
        if (!c.box.isEmpty()) services.answerNextBox(kAnswerOk);
        const qsizetype logBefore = window->log().text().size();
        detect(c.file);
        EXPECT_EQ(services.messageTexts(), c.box.isEmpty() ? QStringList() : QStringList{c.box})
            << c.label;
        if (!c.box.isEmpty()) {
            EXPECT_EQ(services.messages[0].style, kStyleErrorOk) << c.label;
        }
        EXPECT_EQ(window->log().text().mid(logBefore), QStringLiteral("检测芯片......") + c.logged)
            << c.label;
        EXPECT_TRUE(shownOutput().endsWith(c.shownEnd)) << c.label << shownOutput().toStdString();
        EXPECT_EQ(selection(), (QStringList{"ATmega", "ATmega328P"})) << c.label;
    }
    EXPECT_EQ(folder.read(QStringLiteral("program.ini")), settingsBefore);
}

TEST_F(ChipDetectionTest, AFailedRunChangesNothingAndAMissingFileIsSaid) {
    startWith();
    steer("fake-exit", "1");
    detect("0x1e,0x93,0xb\n");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(selection(), (QStringList{"ATmega", "ATmega328P"}));

    // With -F avrdude goes on after a chip that did not answer, reads a signature of zeros and
    // fails: the log and the output say so, once each, and no box repeats it.
    steer("fake-output", "avrdude main() error: initialization failed, rc=-1\n");
    detect("0x0,0x0,0x0\n");
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();
    EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("检测芯片......") + MessageText(20)));
    EXPECT_TRUE(shownOutput().endsWith(
        QStringLiteral("芯片无应答：请检查接线、电源和时钟，或选择较慢的速度\n")))
        << shownOutput().toStdString();
    EXPECT_EQ(selection(), (QStringList{"ATmega", "ATmega328P"}));
    steer("fake-output", "");

    steer("fake-exit", "0");
    steer("fake-read-signature", "");
    QFile::remove(folder.file(QStringLiteral("tools/fake-read-signature")));
    services.answerNextBox(kAnswerOk);
    control<QPushButton>(*window, QStringLiteral("读取按钮"))->click();
    ASSERT_TRUE(runToTheEnd());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("avrdude 没有给出芯片ID，无法识别芯片。"));
    EXPECT_EQ(selection(), (QStringList{"ATmega", "ATmega328P"}));
}

TEST_F(ChipDetectionTest, AChipKindWithoutATableHidesOnlyItsOwnChipsAndIsNamedInTheOutput) {
    // Both kinds are in 芯片种类, neither has a table: picking one of them reports it, and
    // detection searches the tables that are there.
    startWith(QStringLiteral("INSERT INTO \"芯片种类\" VALUES ('ATxmega'), ('LGT');\n"));
    services.answerNextBox(kAnswerOk);
    detect("0x1e,0x93,0xb\n");
    EXPECT_EQ(services.messageTexts(),
              QStringList{QStringLiteral("检测到芯片：ATtiny85\r\n芯片ID：0x1E930B")});
    EXPECT_EQ(selection(), (QStringList{"ATtiny", "ATtiny85"}));
    EXPECT_TRUE(window->log().text().endsWith(QStringLiteral("检测芯片......完成！\r\n")));
    EXPECT_EQ(shownOutput().count(QStringLiteral("ATxmega")), 1) << shownOutput().toStdString();
    EXPECT_TRUE(shownOutput().endsWith(
        QStringLiteral("器件库中芯片种类“ATxmega”、“LGT”的芯片表不能读取，未在其中查找\n")))
        << shownOutput().toStdString();
}

}  // namespace
}  // namespace avrpilot
