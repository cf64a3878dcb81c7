#pragma once

#include <QString>
#include <QStringList>

#include "session/session.h"

namespace avrpilot {

// What the front half of every avrdude command is made of; read at composition time.
struct CommandValues {
    QString runFolder;
    QString chipCode;
    QString portName;
    QString programmerName;
    QString speedOption;  // "-B", "-b" or empty: the speed list takes no part
    QString speedText;
    QString baudText{};      // -b beside a speed list that sets the ISP clock; empty: none
    QString extraOptions{};  // the user's further avrdude options as typed; empty: none
    // 校验芯片ID码 unticked: avrdude goes on whatever signature the chip answers (-F).
    bool skipSignatureCheck = false;
};

// The values as the session holds them.
CommandValues CommandValuesOf(const Session& session);

// Some avrdude arguments together with the text 命令行 shows for them. The arguments are what
// avrdude receives; the text is derived for the user and never parsed back, so a path may
// hold any character, a double quote included.
struct CommandPart {
    QStringList arguments;
    QString text;

    bool isEmpty() const { return arguments.isEmpty() && text.isEmpty(); }
    CommandPart& operator+=(const CommandPart& other) {
        arguments += other.arguments;
        text += other.text;
        return *this;
    }
    friend CommandPart operator+(CommandPart a, const CommandPart& b) { return a += b; }
    friend bool operator==(const CommandPart&, const CommandPart&) = default;
};

// One avrdude run: the program, its argument list and the line 命令行 shows.
struct AvrdudeCommand {
    QString program;
    QStringList arguments;
    QString text;
    // -F came from 校验芯片ID码 being unticked, not from the operation itself.
    bool signatureCheckSkipped = false;
};

// The avrdude executable, as the user sees it in 命令行.
QString AvrdudeProgramPath(const QString& runFolder);

// The quoted program path, then " -p ", " -P ", " -c " with their values, the speed option and
// its value when both are there, " -b " and the baud rate when there is one, the user's further
// options, " -F" when the signature check is skipped, and " -v ": each value one argument of its
// own.
CommandPart CommandPrefix(const CommandValues& values);

// The whole command: CommandPrefix followed by the operation part exactly as it stands; an
// operation part that passes -F itself (the chip detection) gets it once.
AvrdudeCommand ComposeCommand(const CommandValues& values, const CommandPart& operationPart);

// Empty when every catalogue value can stand as the one argument it becomes; otherwise the
// message that names the field. A value that starts with "-" would be read by avrdude as an
// option, and a blank, quote or line break has no place in a chip code, programmer or speed.
QString CommandValuesProblem(const CommandValues& values);

// The user's further options as the arguments avrdude gets: split as QProcess::splitCommand
// splits (blanks separate, double quotes group), never by a shell.
QStringList ExtraOptionArguments(const QString& text);

// Empty when avrdude can take the further options as they are; otherwise the message that
// says what is wrong. The options the program sets itself (-p, -c, -P, -U, -C) are refused,
// as are -? (which only prints the usage), options avrdude 7.1 does not have, an option whose
// value is missing (it would take the program's next argument) and words that are no option.
QString ExtraOptionsProblem(const QString& text);
// The format letter of a -U item: how avrdude reads or writes the image file.
enum class ImageFormat : char {
    Detect = 'a',  // avrdude finds it out from the file (Intel HEX, S-record, ELF)
    IntelHex = 'i',
    Raw = 'r',       // the bytes themselves, from address 0
    HexBytes = 'h',  // "0x1e,0x95,0xf": the values the program reads from the chip
};

// What a file holds by its name: a .bin file (any letter case) is a raw binary image; every
// other name is left for avrdude to detect. A read writes Intel HEX into any name but .bin.
ImageFormat ImageFormatOfPath(const QString& path);
ImageFormat ReadFormatOfPath(const QString& path);

// The operation parts; each item's text begins with a space and the -U items end with one.
// Writes program the slot's working copy, reads and verifies use the path the user chose.
CommandPart WriteFlashPart(const QString& workingCopy, ImageFormat format = ImageFormat::Detect);
CommandPart ReadFlashPart(const QString& path, ImageFormat format = ImageFormat::IntelHex);
CommandPart VerifyFlashPart(const QString& path, ImageFormat format = ImageFormat::Detect);
CommandPart WriteEepromPart(const QString& workingCopy, ImageFormat format = ImageFormat::Detect);
CommandPart ReadEepromPart(const QString& path, ImageFormat format = ImageFormat::IntelHex);
CommandPart VerifyEepromPart(const QString& path, ImageFormat format = ImageFormat::Detect);
CommandPart ErasePart();
CommandPart AutoEraseItem();
// Turns off the erase avrdude does on its own before a FLASH write.
CommandPart NoAutoEraseItem();
// One fuse byte written from an immediate value: memory "efuse", "hfuse" or "lfuse" and the
// byte's hexadecimal text.
CommandPart FuseWriteItem(const QString& memory, const QString& hexText);
// One memory read into a file in avrdude's hexadecimal text form ("0x62", "0x1e,0x95,0xf"),
// the only form the program takes values read from the chip from.
CommandPart ReadMemoryItem(const QString& memory, const QString& path);
// The signature alone, with -F: avrdude stops at a signature that differs from the selected
// part, and that is the chip this read is there to find.
CommandPart SignatureReadPart(const QString& path);
// No memory item: avrdude enters and leaves programming mode, which resets the target.
CommandPart ResetPart();

}  // namespace avrpilot
