#include "programmer/command_line.h"

#include <QDir>
#include <QProcess>

namespace avrpilot {

namespace {

const QChar kQuote = QLatin1Char('"');

QString Quoted(const QString& text) { return kQuote + text + kQuote; }

QString InRunFolder(const QString& runFolder, const QString& name) {
    return QDir::toNativeSeparators(runFolder + QLatin1Char('/') + name);
}

QString MemoryItem(const QString& memoryAndOperation, const QString& path, QChar format) {
    return QStringLiteral(" -U ") + memoryAndOperation + Quoted(path) + QLatin1Char(':') + format +
           QLatin1Char(' ');
}

}  // namespace

QString AvrdudeProgramPath(const QString& runFolder) {
#ifdef Q_OS_WIN
    return InRunFolder(runFolder, QStringLiteral("tools/avrdude.exe"));
#else
    return InRunFolder(runFolder, QStringLiteral("tools/avrdude"));
#endif
}

CommandValues CommandValuesOf(const AppState& state) {
    return {state.runFolder,      state.chipCode,    state.portName,
            state.programmerName, state.speedOption, state.speedText};
}

QString CommandPrefix(const CommandValues& values) {
    QString prefix = Quoted(AvrdudeProgramPath(values.runFolder)) + QStringLiteral(" -p ") +
                     values.chipCode + QStringLiteral(" -P ") + values.portName +
                     QStringLiteral(" -c ") + values.programmerName;
    // An option without its value would take the next argument, -v, as the speed; with no
    // speed shown avrdude keeps its own default instead.
    if (!values.speedOption.isEmpty() && !values.speedText.isEmpty())
        prefix += QLatin1Char(' ') + values.speedOption + QLatin1Char(' ') + values.speedText;
    return prefix + QStringLiteral(" -v ");
}

QString ComposeCommandLine(const CommandValues& values, const QString& operationPart) {
    return CommandPrefix(values) + operationPart;
}

QString WriteFlashPart(const QString& workingCopy) {
    return MemoryItem(QStringLiteral("flash:w:"), QDir::toNativeSeparators(workingCopy), u'a');
}

QString ReadFlashPart(const QString& path) {
    return MemoryItem(QStringLiteral("flash:r:"), path, u'i');
}

QString VerifyFlashPart(const QString& path) {
    return MemoryItem(QStringLiteral("flash:v:"), path, u'a');
}

QString WriteEepromPart(const QString& workingCopy) {
    return MemoryItem(QStringLiteral("eeprom:w:"), QDir::toNativeSeparators(workingCopy), u'a');
}

QString ReadEepromPart(const QString& path) {
    return MemoryItem(QStringLiteral("eeprom:r:"), path, u'i');
}

QString VerifyEepromPart(const QString& path) {
    return MemoryItem(QStringLiteral("eeprom:v:"), path, u'a');
}

QString ErasePart() { return QStringLiteral("   -e"); }

QString AutoEraseItem() { return QStringLiteral(" -e "); }

QString NoAutoEraseItem() { return QStringLiteral(" -D "); }

QString FuseWriteItem(const QString& memory, const QString& hexText) {
    return QStringLiteral(" -U ") + memory + QStringLiteral(":w:0x") + hexText +
           QStringLiteral(":m ");
}

QString ReadMemoryItem(const QString& memory, const QString& path) {
    return MemoryItem(memory + QStringLiteral(":r:"), QDir::toNativeSeparators(path), u'h');
}

QString SignatureReadPart(const QString& path) {
    return QStringLiteral(" -F") + ReadMemoryItem(QStringLiteral("signature"), path);
}

QString ResetPart() { return {}; }

bool PathChangesArguments(const QString& path) { return path.contains(kQuote); }

QString QuotedPathRefusalText(const QString& path) {
    return QStringLiteral("文件路径中含有双引号，操作终止！\r\n") + path;
}

ChildCommand SplitCommandLine(const QString& commandLine) {
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty()) return {};
    ChildCommand command;
    command.program = parts.takeFirst();
    command.arguments = std::move(parts);
    return command;
}

}  // namespace avrpilot
