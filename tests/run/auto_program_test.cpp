/*
 * Checks how the ticked boxes become avrdude arguments: which items appear and in what order, when
 * the chip gets erased, which images are needed and which lock byte is written. The second half
 * covers the all-ones image used for the blank check. That image is read back through the
 * program's own hex check and through a separate reader, and its size limit is compared with the
 * sizes in the installed avrdude.conf, so the tests depend on that file being present.
 */
#include "run/auto_program.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "image/hex_check.h"
#include "tests/support/independent_hex.h"

namespace avrpilot {
namespace {

const AutoProgramInputs kInputs{
    QStringLiteral("/r/Falsh.hex"), QStringLiteral("/r/EEPROM.hex"), QStringLiteral("/t/blank.hex"),
    FuseWriteItem(QStringLiteral("hfuse"), QStringLiteral("D9")) +
        FuseWriteItem(QStringLiteral("lfuse"), QStringLiteral("E1")),
    QStringLiteral("FC")};

TEST(AutoProgram, EachBoxAddsItsItemInTheOrderOfTheSequence) {
    // Each item brings a space on both sides, so two joined items have two spaces between them;
    // the comparison is on the exact text.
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

TEST(AutoProgram, TheEepromKeptIsWrittenBackWhereAnImageWouldBeAndRawImagesAreSaidSo) {
    AutoProgramInputs inputs = kInputs;
    // The write-back is a ready-made part that no step flag selects. It is placed between the
    // FLASH verify and the EEPROM verify, and left out when writeEeprom is set.
    inputs.eepromWriteBack = WriteEepromPart(QStringLiteral("/k/back.bin"), ImageFormat::Raw);
    const QString back = QStringLiteral(" -U eeprom:w:\"/k/back.bin\":r ");
    const AutoProgramSteps flashAndLock{
        .erase = true, .writeFlash = true, .verifyFlash = true, .verifyEeprom = true, .lock = true};
    // Before the EEPROM verify and the lock, after which nothing can be written.
    EXPECT_EQ(AutoProgramPart(flashAndLock, inputs).text,
              QStringLiteral(" -e  -U flash:w:\"/r/Falsh.hex\":a  -U flash:v:\"/r/Falsh.hex\":a ") +
                  back + QStringLiteral(" -U eeprom:v:\"/r/EEPROM.hex\":a  -U lock:w:0xFC:m "));
    // An EEPROM image written is the EEPROM wanted: nothing is written back over it.
    EXPECT_EQ(AutoProgramPart({.writeFlash = true, .writeEeprom = true}, inputs).text,
              QStringLiteral(" -U flash:w:\"/r/Falsh.hex\":a  -U eeprom:w:\"/r/EEPROM.hex\":a "));
    inputs.flashFormat = ImageFormat::Raw;
    inputs.eepromFormat = ImageFormat::Raw;
    // The argument list is compared here instead of the text: it keeps option and value as
    // separate entries and has no quotes round the path. The closing r comes from the raw format
    // set above.
    EXPECT_EQ(
        AutoProgramPart({.writeFlash = true, .verifyFlash = true, .writeEeprom = true}, inputs)
            .arguments,
        (QStringList{"-U", "flash:w:/r/Falsh.hex:r", "-U", "flash:v:/r/Falsh.hex:r", "-U",
                     "eeprom:w:/r/EEPROM.hex:r"}));
}

// A FLASH write erases even without the erase step, because avrdude does so by itself before
// writing FLASH. With a blank check and no erase step the command carries -D, which turns that
// off, so the chip is not erased.
TEST(AutoProgram, TheChipIsErasedWhenAskedOrBeforeAFlashWriteTheBlankCheckDoesNotOpen) {
    EXPECT_TRUE(ErasesChip({.erase = true}));
    EXPECT_TRUE(ErasesChip({.writeFlash = true}));
    EXPECT_TRUE(ErasesChip({.erase = true, .blankCheck = true, .writeFlash = true}));
    EXPECT_FALSE(ErasesChip({.blankCheck = true, .writeFlash = true}));
    EXPECT_FALSE(ErasesChip({.verifyFlash = true, .writeEeprom = true, .fuses = true}));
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

// A saved byte with any of bits 0 to 5 cleared already locks something and is returned as it is,
// in capitals. Otherwise bits 0 and 1 are cleared: 0x3F is 0011 1111, its six low bits are all
// set, and the result is 0011 1100, 0x3C. Empty text, a value over one byte, a non-hex digit or a
// sign gives an empty string.
TEST(AutoProgram, TheLockByteIsTheSavedOneWhenItLocksAnythingElseTheFullReadOutLock) {
    const struct {
        QString saved, expected;
    } cases[] = {
        {"FF", "FC"},  // factory byte: lock both memories
        {"3F", "3C"},  // bits 6 and 7 are no lock bits: kept as saved, and lock nothing
        {"CF", "CF"},  // the usual bootloader lock: the memories stay readable
        {"EF", "EF"},  // one boot lock bit
        {"F3", "F3"},  // application section locked
        {"FE", "FE"},  // LB1: no more writing, as the user chose
        {"FC", "FC"}, {"fd", "FD"},  // LB2 alone: the user's byte; the confirmation says it is no
                                     // listed mode
        {"00", "00"}, {"", ""},     {"1FF", ""}, {"G1", ""}, {"-1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LockByteToWrite(c.saved), c.expected) << c.saved.toStdString();
}

TEST(AutoProgram, TheBlankImagePassesTheHexCheckWithTheWholeMemoryUsedAndAllOnes) {
    QTemporaryDir dir;
    // 100 is not a multiple of 16, which covers a size that does not fill whole 16-byte lines; an
    // image rounded up would make used too large.
    for (quint32 size : {512u, 8192u, 262144u, 100u}) {
        const QString path = dir.filePath(QStringLiteral("blank%1.hex").arg(size));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(BlankImageHex(size));
        file.close();
        ImageStats stats;
        EXPECT_EQ(CheckHexFile(path, qint32(size), stats), HexCheckResult::Acceptable) << size;
        EXPECT_EQ(stats.used, qint32(size)) << size;
        // Each byte adds 0xFF, so 512 bytes must give 512 * 255 = 130560; a single byte with
        // another value lowers the sum.
        EXPECT_EQ(stats.checksum, quint64(size) * 0xFF) << size;
    }
}

// The FLASH sizes of /etc/avrdude.conf's parts, as their memory "flash" blocks give them.
std::vector<qint64> AvrdudeFlashSizes(const QString& conf) {
    QFile file(conf);
    // An unreadable file gives an empty list, which the calling test turns into a failure with a
    // message.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    // Anchored at the line start so that page_size and the like do not match. The value may be hex
    // or decimal, and base 0 in toLongLong below tells the two apart by the 0x.
    static const QRegularExpression size(QStringLiteral(R"(^\s*size\s*=\s*(0x[0-9a-fA-F]+|\d+)\s*;)"));
    std::vector<qint64> sizes;
    // A size counts only between the line that names the flash memory and the next line holding
    // just a semicolon, which closes the block; the sizes of other memories are passed over.
    bool inFlash = false;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine());
        if (line.contains(QLatin1String("memory \"flash\""))) inFlash = true;
        else if (line.trimmed() == QLatin1String(";")) inFlash = false;
        else if (const QRegularExpressionMatch m = size.match(line); inFlash && m.hasMatch())
            sizes.push_back(m.captured(1).toLongLong(nullptr, 0));
    }
    return sizes;
}

TEST(AutoProgram, TheBlankImageIsMadeUpToTheLargestFlashAvrdudeKnowsAndRefusedBeyond) {
    const std::vector<qint64> sizes = AvrdudeFlashSizes(QStringLiteral("/etc/avrdude.conf"));
    ASSERT_FALSE(sizes.empty()) << "/etc/avrdude.conf, which the avrdude package installs, holds no FLASH size";
    // Equality, not a lower bound: an installed avrdude that knows a larger part fails here, and
    // then the constant and the 524288 in the message text expected below have to follow.
    EXPECT_EQ(*std::max_element(sizes.begin(), sizes.end()), kLargestKnownFlash);

    EXPECT_EQ(BlankImageProblem(0), QStringLiteral("所选芯片的FLASH大小未知，无法检查片空，\r\n操作终止！"));
    EXPECT_EQ(BlankImageProblem(-5), BlankImageProblem(0));
    EXPECT_EQ(BlankImageProblem(8192), QString());
    EXPECT_EQ(BlankImageProblem(kLargestKnownFlash), QString());
    for (qint64 size : {kLargestKnownFlash + 1, qint64(0x7FFFFFFF)}) {
        EXPECT_EQ(BlankImageProblem(size),
                  QStringLiteral("所选芯片的FLASH大小为%1字节，超过了avrdude所知的最大FLASH"
                                 "（524288字节），请检查器件库中的FALSH空间。\r\n"
                                 "无法检查片空，操作终止！")
                      .arg(size))
            << size;
    }
    // The largest one still makes a whole image the check takes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.hex"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BlankImageHex(quint32(kLargestKnownFlash)));
    file.close();
    ImageStats stats;
    EXPECT_EQ(CheckHexFile(path, qint32(kLargestKnownFlash), stats), HexCheckResult::Acceptable);
    EXPECT_EQ(stats.used, qint32(kLargestKnownFlash));
}

// Read by python3-intelhex and avr-objcopy: one run of data from address 0 to the size, every
// byte 0xFF, also across the 64 KiB boundaries that need extended address records.
TEST(AutoProgram, OtherReadersReadTheBlankImageAsAllOnesFromAddressZeroToItsSize) {
    // 65536 ends exactly on a 64 KiB boundary and 65568 goes 32 bytes past it, so the second needs
    // a new extended address where the first does not.
    for (quint32 size : {100u, 512u, 8192u, 65536u, 65568u, 262144u, quint32(kLargestKnownFlash)}) {
        const test::IndependentHexRead read = test::ReadHexTextIndependently(BlankImageHex(size));
        ASSERT_TRUE(read.error.isEmpty()) << size << ": " << read.error.toStdString();
        // A wrong or missing extended address would split the data or lay it over earlier bytes,
        // so one segment from 0 to size shows that the addresses run on without a gap.
        EXPECT_EQ(read.segments, (std::vector<std::pair<qint64, qint64>>{{0, size}})) << size;
        EXPECT_TRUE(read.binary == QByteArray(qsizetype(size), char(0xFF)))
            << size << ": " << read.binary.size() << " bytes";
    }
}

}  // namespace
}  // namespace avrpilot
