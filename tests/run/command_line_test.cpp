/*
 * Checks how an avrdude command is put together from the chosen values and one or more operation
 * parts. A command has two forms that are built side by side: a text to be shown, whose exact
 * blanks and quotes are fixed here, and a program with an argument list, in which a path stays one
 * argument whatever it holds. ComposeCommand puts the prefix made from the values in front of the
 * parts, and parts can be joined with +. The last tests cover the checks that refuse values or
 * further options which avrdude would read as something else.
 */
#include "run/command_line.h"

#include <gtest/gtest.h>

namespace avrpilot {
namespace {

// The last two values are the speed option and the speed. The option is empty, so 187.5kHz does
// not appear in the commands built from these values unless a test sets the option. The blank in
// the folder shows that paths are quoted.
const CommandValues kValues{QStringLiteral("/home/u/A B"),
                            QStringLiteral("m8"),
                            QStringLiteral("usb"),
                            QStringLiteral("usbasp"),
                            QString(),
                            QStringLiteral("187.5kHz")};
// Ends in one blank, to which a part adds its own leading blanks: one before -U makes two in the
// line, and the three of ErasePart make four.
const QString kPrefix = QStringLiteral("\"/home/u/A B/tools/avrdude\" -p m8 -P usb -c usbasp -v ");

TEST(CommandLine, WriteFlashQuotesBothPathsWithTwoSpacesBeforeTheItemAndOneAtTheEnd) {
    EXPECT_EQ(ComposeCommand(kValues, WriteFlashPart(kValues.runFolder + "/Falsh.hex")).text,
              QStringLiteral("\"/home/u/A B/tools/avrdude\" -p m8 -P usb -c usbasp -v  -U "
                             "flash:w:\"/home/u/A B/Falsh.hex\":a "));
}

// The letter after the last colon depends on the operation: a for image files written or verified,
// i for image files read, m for a fuse value given in the command itself, and h for small memories
// read as hex. ResetPart adds nothing, so the prefix alone is run.
TEST(CommandLine, EveryOperationPartHasItsExactText) {
    const QString p = QStringLiteral("/媒体/图 像/a.hex");
    const struct {
        const char* label;
        CommandPart part;
        QString expected;
    } cases[] = {
        {"write flash", WriteFlashPart(kValues.runFolder + "/Falsh.hex"),
         QStringLiteral(" -U flash:w:\"/home/u/A B/Falsh.hex\":a ")},
        {"read flash", ReadFlashPart(p), QStringLiteral(" -U flash:r:\"/媒体/图 像/a.hex\":i ")},
        {"verify flash", VerifyFlashPart(p),
         QStringLiteral(" -U flash:v:\"/媒体/图 像/a.hex\":a ")},
        {"write eeprom", WriteEepromPart(kValues.runFolder + "/EEPROM.hex"),
         QStringLiteral(" -U eeprom:w:\"/home/u/A B/EEPROM.hex\":a ")},
        {"read eeprom", ReadEepromPart(p), QStringLiteral(" -U eeprom:r:\"/媒体/图 像/a.hex\":i ")},
        {"verify eeprom", VerifyEepromPart(p),
         QStringLiteral(" -U eeprom:v:\"/媒体/图 像/a.hex\":a ")},
        {"erase", ErasePart(), QStringLiteral("   -e")},
        {"auto erase", AutoEraseItem(), QStringLiteral(" -e ")},
        {"fuse", FuseWriteItem(QStringLiteral("hfuse"), QStringLiteral("D9")),
         QStringLiteral(" -U hfuse:w:0xD9:m ")},
        {"memory read", ReadMemoryItem(QStringLiteral("lock"), QStringLiteral("/tmp/读 出/lock")),
         QStringLiteral(" -U lock:r:\"/tmp/读 出/lock\":h ")},
        {"signature read", SignatureReadPart(QStringLiteral("/tmp/r/signature")),
         QStringLiteral(" -F -U signature:r:\"/tmp/r/signature\":h ")},
        {"reset", ResetPart(), QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(c.part.text, c.expected) << c.label;
}

// The last extension decides, in upper or lower case: b.bin.hex is not raw, and a file just called
// bin has no extension. A file to be written to the chip can have its format detected, whereas a
// read creates the file and has to settle on one.
TEST(CommandLine, ABinImageIsRawAndAReadIntoAnyOtherNameIsIntelHex) {
    const struct {
        const char* path;
        ImageFormat image, read;
    } cases[] = {
        {"/a/b.bin", ImageFormat::Raw, ImageFormat::Raw},
        {"/a/B.BIN", ImageFormat::Raw, ImageFormat::Raw},
        {"/a/b.hex", ImageFormat::Detect, ImageFormat::IntelHex},
        {"/a/b.eep", ImageFormat::Detect, ImageFormat::IntelHex},
        {"/a/bin", ImageFormat::Detect, ImageFormat::IntelHex},
        {"/a/b.bin.hex", ImageFormat::Detect, ImageFormat::IntelHex},
        {"", ImageFormat::Detect, ImageFormat::IntelHex},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ImageFormatOfPath(QString::fromUtf8(c.path)), c.image) << c.path;
        EXPECT_EQ(ReadFormatOfPath(QString::fromUtf8(c.path)), c.read) << c.path;
    }
    // The format shows as the last letter of the item, r for raw. The path is quoted in the text
    // but not in the argument.
    EXPECT_EQ(WriteFlashPart(QStringLiteral("/r/Falsh.hex"), ImageFormat::Raw).arguments,
              (QStringList{"-U", "flash:w:/r/Falsh.hex:r"}));
    EXPECT_EQ(ReadEepromPart(QStringLiteral("/u/e.bin"), ImageFormat::Raw).text,
              QStringLiteral(" -U eeprom:r:\"/u/e.bin\":r "));
}

// The -F belongs to the prefix, after the programmer and before -v, while a part such as the
// signature read can bring its own.
TEST(CommandLine, AnUntickedSignatureCheckAddsForceOnceBeforeVerbose) {
    CommandValues values = kValues;
    values.skipSignatureCheck = true;
    const AvrdudeCommand erase = ComposeCommand(values, ErasePart());
    EXPECT_EQ(erase.text,
              QStringLiteral("\"/home/u/A B/tools/avrdude\" -p m8 -P usb -c usbasp -F -v    -e"));
    EXPECT_EQ(erase.arguments,
              (QStringList{"-p", "m8", "-P", "usb", "-c", "usbasp", "-F", "-v", "-e"}));
    EXPECT_TRUE(erase.signatureCheckSkipped);
    // The detection passes -F itself: once, and not as the user's choice.
    const AvrdudeCommand detect = ComposeCommand(values, SignatureReadPart(QStringLiteral("/t/s")));
    // Both the values and the part ask for -F here, and it must still be passed once. The flag
    // stays false because the detection needs -F in either case, so no note on a skipped check is
    // due.
    EXPECT_EQ(detect.arguments.count(QStringLiteral("-F")), 1);
    EXPECT_FALSE(detect.signatureCheckSkipped);
    EXPECT_FALSE(ComposeCommand(kValues, ErasePart()).signatureCheckSkipped);
    EXPECT_FALSE(ComposeCommand(kValues, ErasePart()).arguments.contains(QStringLiteral("-F")));
}

TEST(CommandLine, EraseLeavesFourSpacesBetweenVerboseAndTheSwitchAndNamesTheProgramOnce) {
    const QString line = ComposeCommand(kValues, ErasePart()).text;
    EXPECT_EQ(line, kPrefix + QStringLiteral("   -e"));
    EXPECT_TRUE(line.contains(QStringLiteral("-v    -e")));
    EXPECT_EQ(line.count(QStringLiteral("tools/avrdude")), 1);
}

TEST(CommandLine, TheSpeedOptionFollowsTheProgrammerOnlyWithBothItsNameAndAValue) {
    const struct {
        const char* label;
        QString option;
        QString speed;
        const char* programmerAndSpeed;
    } cases[] = {
        {"bit clock", QStringLiteral("-B"), QStringLiteral("93.75kHz"),
         " -c usbasp -B 93.75kHz -v "},
        {"baud rate", QStringLiteral("-b"), QStringLiteral("115200"), " -c usbasp -b 115200 -v "},
        {"no option: the line of a catalogue without the field", QString(),
         QStringLiteral("93.75kHz"), " -c usbasp -v "},
        {"no speed shown: avrdude's default", QStringLiteral("-B"), QString(), " -c usbasp -v "},
    };
    for (const auto& c : cases) {
        // A copy for each row, so that one row's speed cannot leak into the next.
        CommandValues values = kValues;
        values.speedOption = c.option;
        values.speedText = c.speed;
        EXPECT_EQ(CommandPrefix(values).text,
                  QStringLiteral("\"/home/u/A B/tools/avrdude\" -p m8 -P usb") +
                      QString::fromUtf8(c.programmerAndSpeed))
            << c.label;
    }
}

// With nothing to insert, the blanks around each value remain, which leaves two after -p, -P and
// -c.
TEST(CommandLine, EmptyValuesAreInsertedAsTheyAre) {
    const CommandValues empty{
        QStringLiteral("/r"), QString(), QString(), QString(), QString(), QString()};
    EXPECT_EQ(ComposeCommand(empty, {}).text,
              QStringLiteral("\"/r/tools/avrdude\" -p  -P  -c  -v "));
}

TEST(CommandLine, EachValueAndPathIsOneArgumentWhateverItHolds) {
    const CommandValues values{
        QStringLiteral("/tmp/运行 \"目录\""), QStringLiteral("m328p"), QStringLiteral("usb"),
        QStringLiteral("usbasp"),              QStringLiteral("-B"),    QStringLiteral("93.75kHz")};
    // The second path is written to look like the end of one item and the start of another. In the
    // argument list it has to stay inside a single flash:v item.
    const AvrdudeCommand command = ComposeCommand(
        values, AutoEraseItem() + WriteFlashPart(values.runFolder + "/Falsh.hex") +
                    VerifyFlashPart(QStringLiteral("/tmp/a\" -U flash:w:/etc/x:a \".hex")));
    // The program path carries no added quotes, as it is handed over as it is and not through a
    // shell.
    EXPECT_EQ(command.program, QStringLiteral("/tmp/运行 \"目录\"/tools/avrdude"));
    EXPECT_EQ(command.arguments,
              (QStringList{"-p", "m328p", "-P", "usb", "-c", "usbasp", "-B", "93.75kHz", "-v", "-e",
                           "-U", QStringLiteral("flash:w:/tmp/运行 \"目录\"/Falsh.hex:a"), "-U",
                           QStringLiteral("flash:v:/tmp/a\" -U flash:w:/etc/x:a \".hex:a")}));
    // The line shown quotes each path as it always has; it is never read back.
    EXPECT_TRUE(command.text.startsWith(QStringLiteral("\"/tmp/运行 \"目录\"/tools/avrdude\" -p m328p")));
}

TEST(CommandLine, ACatalogueValueThatWouldActAsAnOptionOrSplitIsRefusedByName) {
    const struct {
        const char* label;
        CommandValues values;
        // The message has to begin with the name of the field at fault. A port may hold a blank,
        // as in "COM 3", but no line break and no leading dash; the chip code, the programmer and
        // the speed are held to stricter rules.
        const char* named;  // empty: accepted
    } cases[] = {
        {"the usual values", kValues, ""},
        {"a Windows port with a blank", {"/r", "m8", "COM 3", "usbasp", "-B", "1"}, ""},
        {"no chip code", {"/r", "", "usb", "usbasp", "", ""}, "芯片代号"},
        {"a chip code that is an option", {"/r", "-F", "usb", "usbasp", "", ""}, "芯片代号"},
        {"a quote in the chip code", {"/r", "m8\"", "usb", "usbasp", "", ""}, "芯片代号"},
        {"a blank in the programmer", {"/r", "m8", "usb", "usbasp -U x", "", ""}, "编程器型号"},
        {"a port that adds an option", {"/r", "m8", "-U", "usbasp", "", ""}, "端口"},
        {"a line break in the port", {"/r", "m8", "usb\n-C x", "usbasp", "", ""}, "端口"},
        {"a speed with a blank", {"/r", "m8", "usb", "usbasp", "-B", "1 -e"}, "编程器速度"},
    };
    for (const auto& c : cases) {
        const QString problem = CommandValuesProblem(c.values);
        if (*c.named == 0)
            EXPECT_TRUE(problem.isEmpty()) << c.label << problem.toStdString();
        else
            EXPECT_TRUE(problem.startsWith(QString::fromUtf8(c.named))) << c.label;
    }
}

TEST(CommandLine, TheBaudRateAndTheUsersOptionsFollowTheSpeedEachArgumentAsTyped) {
    CommandValues values = kValues;
    values.programmerName = QStringLiteral("stk500v2");
    values.portName = QStringLiteral("/dev/ttyUSB0");
    values.speedOption = QStringLiteral("-B");
    values.baudText = QStringLiteral("115200");
    // Split at blanks outside quotes, so the leading and the double blank vanish and "section
    // config" becomes one argument without its quotes. The text form puts the quotes back.
    values.extraOptions = QStringLiteral(" -V  -x \"section config\" -D");
    const AvrdudeCommand command = ComposeCommand(values, ErasePart());
    // The order matters: the user's options come after the speed and the baud rate, so a -B or -b
    // typed there is the later one.
    EXPECT_EQ(command.arguments,
              (QStringList{"-p", "m8", "-P", "/dev/ttyUSB0", "-c", "stk500v2", "-B", "187.5kHz",
                           "-b", "115200", "-V", "-x", "section config", "-D", "-v", "-e"}));
    EXPECT_EQ(command.text,
              QStringLiteral("\"/home/u/A B/tools/avrdude\" -p m8 -P /dev/ttyUSB0 -c "
                             "stk500v2 -B 187.5kHz -b 115200 -V -x \"section config\" "
                             "-D -v    -e"));
    // Nothing for either when there is none.
    EXPECT_EQ(CommandPrefix(kValues).arguments,
              (QStringList{"-p", "m8", "-P", "usb", "-c", "usbasp", "-v"}));
}

// Refused are the options the command sets itself, such as -p, -c, -P and -U, also when the value
// is attached (-pm8) or flags are grouped in front (-Vp). An option that takes a value uses up the
// next word, so "-x -U" passes and a lone -x is reported as lacking its value.
TEST(CommandLine, FurtherOptionsAreRefusedWhereTheProgramSetsThemOrAvrdudeWouldMisreadThem) {
    const struct {
        const char* options;
        const char* problemHolds;  // empty: accepted
    } cases[] = {
        {"", ""},
        {"-V", ""},
        {"-V -D -F -e", ""},
        {"-qq", ""},
        {"-x section_config", ""},
        {"-xsection_config", ""},
        {"-B 32 -b 19200", ""},  // the lists' own, later: avrdude takes the last
        {"-x -U", ""},           // -U here is -x's value
        {"-E reset,vcc", ""},
        {"-p m8", "-p"},
        {"-pm8", "-p"},
        {"-Vp m8", "-p"},  // flags grouped before it
        {"-c usbasp", "-c"},
        {"-P /dev/ttyUSB1", "-P"},
        {"-U flash:w:x.hex", "-U"},
        {"-C /etc/other.conf", "-C"},
        {"-?", "-?"},
        {"-x", "-x 缺少"},
        {"-V -b", "-b 缺少"},
        {"V", "“V”不是"},
        {"--help", "“--help”不是"},
        {"-", "“-”不是"},
        {"-Z", "-Z"},
    };
    for (const auto& c : cases) {
        const QString problem = ExtraOptionsProblem(QString::fromUtf8(c.options));
        if (*c.problemHolds == 0) {
            EXPECT_TRUE(problem.isEmpty()) << c.options << ": " << problem.toStdString();
        } else {
            EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problemHolds)))
                << c.options << ": " << problem.toStdString();
        }
        CommandValues values = kValues;
        values.extraOptions = QString::fromUtf8(c.options);
        // The check of all values has to hand on the same message, or an empty one, so that a bad
        // option also stops the command as a whole.
        EXPECT_EQ(CommandValuesProblem(values), problem) << c.options;
    }
    // The baud rate can be typed freely, so a blank followed by another option has to be refused
    // there too.
    CommandValues typedBaud = kValues;
    typedBaud.baudText = QStringLiteral("115200 -e");
    EXPECT_TRUE(CommandValuesProblem(typedBaud).startsWith(QStringLiteral("波特率")));
}

}  // namespace
}  // namespace avrpilot
