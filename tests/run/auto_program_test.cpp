#include "run/auto_program.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "image/hex_check.h"

namespace avrpilot {
namespace {

const AutoProgramInputs kInputs{
    QStringLiteral("/r/Falsh.hex"), QStringLiteral("/r/EEPROM.hex"), QStringLiteral("/t/blank.hex"),
    FuseWriteItem(QStringLiteral("hfuse"), QStringLiteral("D9")) +
        FuseWriteItem(QStringLiteral("lfuse"), QStringLiteral("E1")),
    QStringLiteral("FC")};

TEST(AutoProgram, EachBoxAddsItsItemInTheOrderOfTheSequence) {
    const QString e = QStringLiteral(" -e ");
    const QString blank = QStringLiteral(" -U flash:v:\"/t/blank.hex\":a ");
    const QString wf = QStringLiteral(" -U flash:w:\"/r/Falsh.hex\":a ");
    const QString vf = QStringLiteral(" -U flash:v:\"/r/Falsh.hex\":a ");
    const QString we = QStringLiteral(" -U eeprom:w:\"/r/EEPROM.hex\":a ");
    const QString ve = QStringLiteral(" -U eeprom:v:\"/r/EEPROM.hex\":a ");
    const QString fuses = QStringLiteral(" -U hfuse:w:0xD9:m  -U lfuse:w:0xE1:m ");
    const QString lock = QStringLiteral(" -U lock:w:0xFC:m ");
    const struct {
        const char* label;
        AutoProgramSteps steps;
        QString expected;
    } cases[] = {
        {"erase alone", {.erase = true}, e},
        {"blank check alone", {.blankCheck = true}, blank},
        {"write flash alone", {.writeFlash = true}, wf},
        {"verify flash without write", {.verifyFlash = true}, vf},
        {"write eeprom alone", {.writeEeprom = true}, we},
        {"verify eeprom without write", {.verifyEeprom = true}, ve},
        {"fuses alone", {.fuses = true}, fuses},
        {"lock without anything else", {.lock = true}, lock},
        {"the full sequence",
         {true, true, true, true, true, true, true, true},
         e + blank + wf + vf + we + ve + fuses + lock},
        // Without -D avrdude would erase before the blank check and the check would always pass.
        {"blank check before a write without erase",
         {.blankCheck = true, .writeFlash = true},
         QStringLiteral(" -D ") + blank + wf},
        {"erase, blank check and write",
         {.erase = true, .blankCheck = true, .writeFlash = true},
         e + blank + wf},
        {"nothing", {}, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AutoProgramPart(c.steps, kInputs).text, c.expected) << c.label;
        EXPECT_EQ(AnyStepChosen(c.steps), !c.expected.isEmpty()) << c.label;
    }
}

TEST(AutoProgram, TheBlankCheckComesFirstOnlyWhenNothingErasesBefore) {
    EXPECT_TRUE(BlankCheckComesFirst({.blankCheck = true, .writeFlash = true}));
    EXPECT_FALSE(BlankCheckComesFirst({.erase = true, .blankCheck = true}));
    EXPECT_FALSE(BlankCheckComesFirst({.writeFlash = true}));
}

TEST(AutoProgram, VerifyBoxesNeedTheirImageAsTheWriteBoxesDo) {
    EXPECT_TRUE(NeedsFlashImage({.verifyFlash = true}));
    EXPECT_TRUE(NeedsEepromImage({.verifyEeprom = true}));
    EXPECT_FALSE(NeedsFlashImage({.erase = true, .blankCheck = true, .writeEeprom = true}));
    EXPECT_FALSE(NeedsEepromImage({.writeFlash = true, .verifyFlash = true, .lock = true}));
}

TEST(AutoProgram, TheLockByteProgramsLb1AndLb2UnlessTheSavedByteAlreadyLocks) {
    const struct {
        QString saved, expected;
    } cases[] = {
        {"FF", "FC"},                // factory byte: lock both memories
        {"3F", "3C"},                // unused bits kept as saved
        {"EF", "EC"},                // a boot lock bit chosen by the user is kept
        {"FE", "FE"},                // LB1 already programmed: no more writing, as the user chose
        {"FC", "FC"}, {"fd", "FC"},  // LB2 alone is no lock mode
        {"00", "00"}, {"", ""},     {"1FF", ""}, {"G1", ""}, {"-1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LockByteToWrite(c.saved), c.expected) << c.saved.toStdString();
}

TEST(AutoProgram, TheLockBoxSaysWhatTheWrittenByteRefuses) {
    const QString both = LockConfirmationText(QStringLiteral("FC"));
    EXPECT_TRUE(both.contains(QStringLiteral("0xFC"))) << both.toStdString();
    EXPECT_TRUE(both.contains(QStringLiteral("不能再读出或写入"))) << both.toStdString();
    EXPECT_TRUE(both.contains(QStringLiteral("熔丝位也不能再更改"))) << both.toStdString();
    EXPECT_TRUE(both.contains(QStringLiteral("整片擦除"))) << both.toStdString();
    const QString writeOnly = LockConfirmationText(QStringLiteral("FE"));
    EXPECT_TRUE(writeOnly.contains(QStringLiteral("不能再写入（仍可读出）")))
        << writeOnly.toStdString();
}

TEST(AutoProgram, TheBlankImagePassesTheHexCheckWithTheWholeMemoryUsedAndAllOnes) {
    QTemporaryDir dir;
    for (quint32 size : {512u, 8192u, 262144u, 100u}) {
        const QString path = dir.filePath(QStringLiteral("blank%1.hex").arg(size));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(BlankImageHex(size));
        file.close();
        ImageStats stats;
        EXPECT_EQ(CheckHexFile(path, qint32(size), stats), HexCheckResult::Acceptable) << size;
        EXPECT_EQ(stats.used, qint32(size)) << size;
        EXPECT_EQ(stats.checksum, quint64(size) * 0xFF) << size;
    }
}

}  // namespace
}  // namespace avrpilot
