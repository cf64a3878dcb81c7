#pragma once

#include <QString>
#include <QStringList>

#include "shell/app_state.h"

namespace avrpilot {

// What the front half of every avrdude command line is made of; read at composition time.
struct CommandValues {
    QString runFolder;
    QString chipCode;
    QString portName;
    QString programmerName;
    QString speedOption;  // "-B", "-b" or empty: the speed list takes no part
    QString speedText;
};

// The values as the selection has left them in the application state.
CommandValues CommandValuesOf(const AppState& state);

// The avrdude executable, as the user sees it in 命令行.
QString AvrdudeProgramPath(const QString& runFolder);

// The quoted program path, then " -p ", " -P ", " -c " with their values, the speed option and
// its value when both are there, and " -v ".
QString CommandPrefix(const CommandValues& values);

// The whole line: CommandPrefix followed by the operation part exactly as it stands.
QString ComposeCommandLine(const CommandValues& values, const QString& operationPart);

// The operation parts; each item begins with a space and the -U items end with one. Writes
// program the slot's working copy, reads and verifies use the path the user chose.
QString WriteFlashPart(const QString& workingCopy);
QString ReadFlashPart(const QString& path);
QString VerifyFlashPart(const QString& path);
QString WriteEepromPart(const QString& workingCopy);
QString ReadEepromPart(const QString& path);
QString VerifyEepromPart(const QString& path);
QString ErasePart();
QString AutoEraseItem();
// Turns off the erase avrdude does on its own before a FLASH write.
QString NoAutoEraseItem();
// One fuse byte written from an immediate value: memory "efuse", "hfuse" or "lfuse" and the
// byte's hexadecimal text.
QString FuseWriteItem(const QString& memory, const QString& hexText);
// One memory read into a file in avrdude's hexadecimal text form ("0x62", "0x1e,0x95,0xf"),
// the only form the program takes values read from the chip from.
QString ReadMemoryItem(const QString& memory, const QString& path);
// The signature alone, with -F: avrdude stops at a signature that differs from the selected
// part, and that is the chip this read is there to find.
QString SignatureReadPart(const QString& path);
// No memory item: avrdude enters and leaves programming mode, which resets the target.
QString ResetPart();

// A double quote inside a path would end its quoted argument early and let the rest of the
// path become further avrdude arguments, so such paths are refused before anything runs.
bool PathChangesArguments(const QString& path);
QString QuotedPathRefusalText(const QString& path);

// The line split into program and arguments the way the child receives them; no shell.
struct ChildCommand {
    QString program;
    QStringList arguments;
};
ChildCommand SplitCommandLine(const QString& commandLine);

}  // namespace avrpilot
