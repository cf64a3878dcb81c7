/*
 * Turns the session's settings and one operation into an avrdude run, carrying two forms side by
 * side: the argument list avrdude receives and the line shown to the user. CommandValuesOf copies
 * the settings out of the session, and ComposeCommand puts the common prefix before the operation
 * part, joining arguments with arguments and text with text. ComposeCommand does no checking of
 * its own, so CommandValuesProblem has to be asked first and its message, if there is one, shown
 * instead of running. The operation parts are plain values without shared state and can be added
 * together in the order avrdude should see them.
 */
#include "run/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <algorithm>

#include "session/raw_binary.h"

namespace avrpilot {

namespace {

const QChar kQuote = QLatin1Char('"');
const QString kForce = QStringLiteral("-F");

// Quotes inside the text are not escaped, which is enough because the result is only shown.
QString Quoted(const QString& text) { return kQuote + text + kQuote; }

QString InRunFolder(const QString& runFolder, const QString& name) {
    return QDir::toNativeSeparators(runFolder + QLatin1Char('/') + name);
}

// " -U memory:op:"path":f " in 命令行; "-U", "memory:op:path:f" for avrdude.
CommandPart MemoryItem(const QString& memoryAndOperation, const QString& path, ImageFormat format) {
    // The enumerator's value is the format letter itself, so Raw gives ":r".
    const QString suffix = QStringLiteral(":") + QLatin1Char(char(format));
    // The argument carries the path without quotes, since no shell would strip them. "flash:w:",
    // "a b.hex" and Detect give the argument flash:w:a b.hex:a, and the shown text flash:w:"a
    // b.hex":a.
    return {{QStringLiteral("-U"), memoryAndOperation + path + suffix},
            QStringLiteral(" -U ") + memoryAndOperation + Quoted(path) + suffix +
                QLatin1Char(' ')};
}

// " -x value" in 命令行, "-x", "value" for avrdude.
CommandPart Option(const QString& option, const QString& value) {
    return {{option, value}, QLatin1Char(' ') + option + QLatin1Char(' ') + value};
}

// Returns an empty string for a usable value. Emptiness is settled first, so the later tests see
// at least one character: "m328p" passes, while "-F" and "m 328" are refused.
QString FieldProblem(const QString& field, const QString& value, bool mayBeEmpty) {
    if (value.isEmpty()) {
        if (mayBeEmpty) return {};
        return QCoreApplication::translate("CommandLine", "%1为空，操作终止！").arg(field);
    }
    static const QString kNoPlace = QStringLiteral(" \t\r\n\"'");
    const bool misplaced =
        std::any_of(value.begin(), value.end(), [](QChar c) { return kNoPlace.contains(c); });
    if (!value.startsWith(u'-') && !misplaced) return {};
    return QCoreApplication::translate(
               "CommandLine",
               "%1“%2”不能用作 avrdude 的参数，操作终止！\r\n请检查器件库中的这一项。")
        .arg(field, value);
}

// How 命令行 shows one of the user's arguments: as typed, or quoted when it holds a blank.
QString ShownArgument(const QString& argument) {
    // An empty argument is shown as a pair of quotes; otherwise it would vanish from the line
    // although avrdude still receives it.
    const bool blank = argument.isEmpty() || std::any_of(argument.begin(), argument.end(),
                                                         [](QChar c) { return c.isSpace(); });
    return blank ? Quoted(argument) : argument;
}

CommandPart ExtraOptionsPart(const QString& text) {
    CommandPart part;
    // Uses the same split as ExtraOptionsProblem, so what was checked is what is passed. Each text
    // piece brings its own leading blank: "-V -B 5" gives three arguments and the text " -V -B 5".
    for (const QString& argument : ExtraOptionArguments(text)) {
        part.arguments << argument;
        part.text += QLatin1Char(' ') + ShownArgument(argument);
    }
    return part;
}

// Only ASCII digits count, unlike QChar::isDigit, which accepts digits of other scripts. Empty
// text yields true.
bool AllDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

QString AvrdudeProgramPath(const QString& runFolder) {
#ifdef Q_OS_WIN
    return InRunFolder(runFolder, QStringLiteral("tools/avrdude.exe"));
#else
    return InRunFolder(runFolder, QStringLiteral("tools/avrdude"));
#endif
}

CommandValues CommandValuesOf(const Session& session) {
    const ProgrammerChoice& programmer = session.programmer();
    // The initializers follow the field order of CommandValues. Most are strings, so two swapped
    // ones would still compile. The last is inverted: checking the signature means not skipping
    // the check.
    return {session.runFolder(),
            session.chip().code,
            programmer.port,
            programmer.name,
            programmer.speedOption,
            programmer.speed,
            programmer.baud,
            programmer.extraOptions,
            !session.options().checkSignature};
}

CommandPart CommandPrefix(const CommandValues& values) {
    // The program path enters the text only; its argument list stays empty because ComposeCommand
    // hands the program over separately.
    CommandPart prefix{{}, Quoted(AvrdudeProgramPath(values.runFolder))};
    prefix += Option(QStringLiteral("-p"), values.chipCode);
    prefix += Option(QStringLiteral("-P"), values.portName);
    prefix += Option(QStringLiteral("-c"), values.programmerName);
    // An option without its value would take the next argument as the speed; with no speed
    // shown avrdude keeps its own default instead.
    if (!values.speedOption.isEmpty() && !values.speedText.isEmpty())
        prefix += Option(values.speedOption, values.speedText);
    if (!values.baudText.isEmpty()) prefix += Option(QStringLiteral("-b"), values.baudText);
    prefix += ExtraOptionsPart(values.extraOptions);
    // One flag of its own, placed after the user's options, so an option there that lacked its
    // value would swallow it.
    if (values.skipSignatureCheck) prefix += CommandPart{{kForce}, QLatin1Char(' ') + kForce};
    return prefix + CommandPart{{QStringLiteral("-v")}, QStringLiteral(" -v ")};
}

AvrdudeCommand ComposeCommand(const CommandValues& values, const CommandPart& operationPart) {
    CommandValues used = values;
    // Clearing the flag in the copy does two things: the prefix leaves out its own -F, and
    // signatureCheckSkipped becomes false, so it reports the user's setting and not an operation
    // that forces by itself.
    if (operationPart.arguments.contains(kForce)) used.skipSignatureCheck = false;
    const CommandPart whole = CommandPrefix(used) + operationPart;
    return {AvrdudeProgramPath(values.runFolder), whole.arguments, whole.text,
            used.skipSignatureCheck};
}

// The first problem found wins: each later test runs only while the message is still empty.
QString CommandValuesProblem(const CommandValues& values) {
    // The port may hold blanks (a Windows port name, a path); it only may not pass for an
    // option or break the line.
    QString problem = FieldProblem(QCoreApplication::translate("CommandLine", "芯片代号"),
                                   values.chipCode, false);
    if (problem.isEmpty())
        problem = FieldProblem(QCoreApplication::translate("CommandLine", "编程器型号"),
                               values.programmerName, false);
    // Without a speed option the text is never passed, so it is not checked. Empty text is allowed
    // because CommandPrefix then drops the option as well.
    if (problem.isEmpty() && !values.speedOption.isEmpty())
        problem = FieldProblem(QCoreApplication::translate("CommandLine", "编程器速度"),
                               values.speedText, true);
    if (problem.isEmpty() &&
        (values.portName.startsWith(u'-') || values.portName.contains(u'\n') ||
         values.portName.contains(u'\r')))
        problem = QCoreApplication::translate("CommandLine",
                                              "端口“%1”不能用作 avrdude 的参数，操作终止！")
                      .arg(values.portName);
    if (problem.isEmpty() && !values.baudText.isEmpty() && !AllDigits(values.baudText))
        problem = QCoreApplication::translate("CommandLine", "波特率“%1”不是整数，操作终止！")
                      .arg(values.baudText);
    if (problem.isEmpty()) problem = ExtraOptionsProblem(values.extraOptions);
    return problem;
}

QStringList ExtraOptionArguments(const QString& text) { return QProcess::splitCommand(text); }

// Walks the arguments the way getopt does, so that a value is never mistaken for an option or an
// option for a value.
QString ExtraOptionsProblem(const QString& text) {
    // avrdude 7.1's getopt string: a letter followed by ':' takes a value, either the rest of
    // its argument ("-B5") or the next argument ("-B 5"); letters without one may be grouped.
    static const QString kWithValue = QStringLiteral("bBcCEilpPUxY");
    // Case matters: y is a flag here, while Y is among the letters that take a value.
    static const QString kFlags = QStringLiteral("ADeFnOqstuvVy");
    // These letters also take a value, so they must be tested before kWithValue, which would let
    // them through.
    static const QString kSetByProgram = QStringLiteral("pcPUC");
    const QStringList arguments = ExtraOptionArguments(text);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Refuses an empty argument, a lone "-", a bare word and long options.
        if (argument.size() < 2 || !argument.startsWith(u'-') ||
            argument.startsWith(QLatin1String("--"))) {
            return QCoreApplication::translate(
                       "CommandLine",
                       "附加参数“%1”不是 avrdude 的选项（选项是 - 加一个字母，如 -V），"
                       "操作终止！")
                .arg(argument);
        }
        // Checks every letter of a group, so "-qU" is refused for its U although q is fine.
        for (qsizetype at = 1; at < argument.size(); ++at) {
            const QChar letter = argument.at(at);
            if (kSetByProgram.contains(letter)) {
                return QCoreApplication::translate(
                           "CommandLine",
                           "附加参数不能含 -%1：芯片（-p）、编程器（-c）、端口（-P）、操作（-U）"
                           "和配置文件（-C）由本程序设置，请在列表中选。操作终止！")
                    .arg(letter);
            }
            if (letter == u'?') {
                return QCoreApplication::translate(
                    "CommandLine",
                    "附加参数里的 -? 只让 avrdude 显示用法，不操作芯片，"
                    "操作终止！");
            }
            if (kWithValue.contains(letter)) {
                // The letter ends its argument, so the value is the next one: with "-B" and "5"
                // the index moves past "5". In "-B5" the rest is the value and nothing is skipped.
                if (at + 1 == argument.size()) {
                    // As the last extra argument it would take the -F or -v that CommandPrefix
                    // adds behind it.
                    if (i + 1 == arguments.size()) {
                        return QCoreApplication::translate(
                                   "CommandLine", "附加参数里的 -%1 缺少它的值，操作终止！")
                            .arg(letter);
                    }
                    ++i;  // its value, whatever it looks like
                }
                // What follows the letter is its value, so its characters must not be tested as
                // options.
                break;
            }
            if (!kFlags.contains(letter)) {
                return QCoreApplication::translate(
                           "CommandLine", "avrdude 没有选项 -%1（附加参数“%2”），操作终止！")
                    .arg(letter)
                    .arg(argument);
            }
        }
    }
    return {};
}

ImageFormat ImageFormatOfPath(const QString& path) {
    return IsRawBinaryPath(path) ? ImageFormat::Raw : ImageFormat::Detect;
}

// Detection needs an existing file, so a read has to name a real format: "a.hex" gives Detect for
// a write but IntelHex here.
ImageFormat ReadFormatOfPath(const QString& path) {
    return ImageFormatOfPath(path) == ImageFormat::Raw ? ImageFormat::Raw : ImageFormat::IntelHex;
}

CommandPart WriteFlashPart(const QString& workingCopy, ImageFormat format) {
    return MemoryItem(QStringLiteral("flash:w:"), QDir::toNativeSeparators(workingCopy), format);
}

CommandPart ReadFlashPart(const QString& path, ImageFormat format) {
    return MemoryItem(QStringLiteral("flash:r:"), path, format);
}

CommandPart VerifyFlashPart(const QString& path, ImageFormat format) {
    return MemoryItem(QStringLiteral("flash:v:"), path, format);
}

CommandPart WriteEepromPart(const QString& workingCopy, ImageFormat format) {
    return MemoryItem(QStringLiteral("eeprom:w:"), QDir::toNativeSeparators(workingCopy), format);
}

CommandPart ReadEepromPart(const QString& path, ImageFormat format) {
    return MemoryItem(QStringLiteral("eeprom:r:"), path, format);
}

CommandPart VerifyEepromPart(const QString& path, ImageFormat format) {
    return MemoryItem(QStringLiteral("eeprom:v:"), path, format);
}

// The extra blanks are in the shown text only. AutoEraseItem passes the same argument, yet the two
// parts compare unequal because their texts differ.
CommandPart ErasePart() { return {{QStringLiteral("-e")}, QStringLiteral("   -e")}; }

CommandPart AutoEraseItem() { return {{QStringLiteral("-e")}, QStringLiteral(" -e ")}; }

CommandPart NoAutoEraseItem() { return {{QStringLiteral("-D")}, QStringLiteral(" -D ")}; }

// hexText comes without a prefix: "hfuse" and "D9" give hfuse:w:0xD9:m. The m marks an immediate
// value, so there is no path to quote and MemoryItem is not used.
CommandPart FuseWriteItem(const QString& memory, const QString& hexText) {
    const QString item = memory + QStringLiteral(":w:0x") + hexText + QStringLiteral(":m");
    return {{QStringLiteral("-U"), item}, QStringLiteral(" -U ") + item + QLatin1Char(' ')};
}

CommandPart ReadMemoryItem(const QString& memory, const QString& path) {
    return MemoryItem(memory + QStringLiteral(":r:"), QDir::toNativeSeparators(path),
                      ImageFormat::HexBytes);
}

CommandPart SignatureReadPart(const QString& path) {
    // This -F is the one ComposeCommand looks for to avoid adding a second.
    return CommandPart{{kForce}, QLatin1Char(' ') + kForce} +
           ReadMemoryItem(QStringLiteral("signature"), path);
}

// An empty part leaves the command as the prefix alone.
CommandPart ResetPart() { return {}; }

}  // namespace avrpilot
