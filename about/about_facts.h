#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "run/command_line.h"
#include "run/run_outcome.h"

namespace avrpilot {

// What the about box shows and a bug report carries: the versions of the program and of what it
// stands on, the licences, the folders in use and the last run. Each is read here, without a
// window; the box in app/ only shows them.

// avrdude's version as the program found it out.
struct AvrdudeVersion {
    enum class State { Asking, Known, Unknown };
    State state = State::Asking;
    QString version;  // Known: as avrdude names itself, "7.1"
};

// What the catalogue says about itself (its table 目录信息); an empty text is not known.
struct CatalogueFacts {
    QString generated;    // the day it was generated, "2026-12-20"
    QString confVersion;  // the avrdude.conf it came from, "avrdude 7.1+dfsg-3"
};

struct AboutFacts {
    QString programVersion;
    QString qtVersion;  // the Qt the program runs on, qVersion()
    AvrdudeVersion avrdude;
    CatalogueFacts catalogue;
    QString system;  // the operating system and processor, for a bug report
    QString runFolder;
    QString dataFolder;  // where program.ini, the working copies and avrdude.log are kept
    QString catalogPath;
};

// The command that asks avrdude its version: its usage text, for which it opens no programmer,
// port or file.
AvrdudeCommand AvrdudeVersionCommand(const QString& runFolder);

// What the run of AvrdudeVersionCommand tells: the version its text names, whatever its exit
// code; Unknown when it names none or avrdude could not be started.
AvrdudeVersion AvrdudeVersionOf(const RunOutcome& outcome);

// The catalogue's own facts, read from the file at path without changing it. Every fact the
// file does not hold (no table 目录信息, a file that is no catalogue, no file) stays empty.
CatalogueFacts ReadCatalogueFacts(const QString& catalogPath);

// The last record of a run record's text: from the last line that begins "==== " to the end.
// Empty when the text holds no record.
QString LastRunRecordIn(const QByteArray& text);

// The last record of the run record file at path (avrdude.log), read from the file's end; empty
// when there is none or the file cannot be read.
QString ReadLastRunRecord(const QString& path);

// The operating system and processor the program runs on, as the system names them.
QString SystemDescription();

// One line of the about box: what it is, and its value.
struct AboutLine {
    QString label;
    QString value;
};

// The versions and folders, one line each, in the order shown; a fact that is not known reads
// "未知".
std::vector<AboutLine> AboutVersionLines(const AboutFacts& facts);

// The licences of the program and of what it bundles and runs, one sentence each.
QStringList LicenceLines();

// A line of the about box as text: its label and its value.
QString AboutLineText(const AboutLine& line);

// Everything the about box shows, then the last run record, as one text for a bug report.
QString AboutReport(const AboutFacts& facts, const QString& lastRunRecord);

}  // namespace avrpilot
