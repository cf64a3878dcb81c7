#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "run/run_outcome.h"
#include "shell/log_number.h"
#include "shell/text_use.h"

namespace avrpilot {

// Everything the program reads from avrdude's console text: whether the chip entered
// programming mode, the message the log gets for a run, the program's own closing line with
// its hint, and the progress marks. Each is a pure function of the text, tested against
// transcripts of the real avrdude 7.1.

// True when the output shows that the chip did not enter programming mode: the target did not
// answer, initialisation failed, or the signature read was all zeros or all ones.
bool ShowsProgrammingModeFailure(const QString& output);

// The file name of the all-0xFF image a blank check verifies the FLASH against. No image of
// the user's is ever given it, so a failed verify against it means the chip is not blank.
QString BlankCheckImageName();

// True when the verify that failed the run was the one against the blank-check image: the
// chip holds data where a blank check expected none.
bool ShowsBlankCheckFailure(const QString& output);

// Where the verify that failed a run first found the chip differing from its file.
struct VerifyMismatchText {
    QString memory;  // as avrdude names it: "flash", "eeprom"
    qint64 address = 0;
    friend bool operator==(const VerifyMismatchText&, const VerifyMismatchText&) = default;
};

// The first mismatch avrdude counted as an error ("device 0x.. != input 0x.. at addr 0x....
// (error)", or "verification mismatch at flash page addr 0x...."), and the memory named by
// the last "verifying ... memory against" before it; nothing when the output holds none.
std::optional<VerifyMismatchText> FirstVerifyMismatch(const QString& output);

// The log's message number for a finished run: 1 "完成！" only for a run that started, ended
// by itself and exited with code 0, unless it settled on a signature of no chip (possible only
// with -F); 20 when the chip did not enter programming mode; 17
// "器件不空！" when the blank check found data; 24 "已取消！" for a run ended by 取消; 2 for every
// other failure (non-zero exit, crash, not started, refused).
int RunLogNumber(const RunOutcome& outcome);

// The line the output window shows under avrdude's last line: "avrdude 已结束（退出码 0）",
// "avrdude 失败（退出码 1）", "已取消", "avrdude 无法启动" and the like.
QString OutcomeLine(const RunOutcome& outcome, TextUse use = TextUse::Shown);

// The catalogue's chips that have a signature, and the chip kinds whose tables could not be
// read for it.
struct ChipLookup {
    QStringList models;
    QStringList unreadableKinds;
};

struct HintContext {
    // The catalogue's chips whose signature text (as "0x1E950F") is the one given.
    std::function<ChipLookup(const QString& signature)> chipsWithSignature;
    bool onLinux = true;  // name the udev rule and the dialout group
};

// One short hint on what to do after a failed run, for the failures a user meets
// most; empty for a good run or a failure without one. A run that settled on a signature of
// no chip (possible with -F) has failed, whatever avrdude's exit code.
QString RunHint(const RunOutcome& outcome, const HintContext& context,
                TextUse use = TextUse::Shown);

// The line said of a run that -F let go on whatever the chip's signature: that the check was
// skipped, and the chip that answered when it is not the one selected.
QString SignatureSkippedNote(const QString& output, const HintContext& context,
                             TextUse use = TextUse::Shown);

// The line that names the chip kinds whose tables could not be searched; empty for none.
QString UnreadableKindsNote(const QStringList& kinds, TextUse use = TextUse::Shown);

// A signature of all zeros or all ones that avrdude settled on: no chip answered.
bool ShowsNoChipSignature(const QString& output);

// The words avrdude 7.1 repeats while the programmer or the line does not answer ("programmer
// is not responding", "timeout", "not in sync"): such a line is no sign of progress.
bool IsNoAnswerLine(QStringView line);

// What the output window says of an avrdude that has printed nothing else for silentSeconds,
// and what the hint of such a run, cancelled or ended, says.
QString StallText(int silentSeconds, TextUse use = TextUse::Shown);
QString StallHint(TextUse use = TextUse::Shown);

// Follows avrdude's progress marks: "Reading | " or "Writing | " starts a phase at 0, every
// "#" after it adds 2 %. Text may arrive in any pieces; a mark split between two pieces
// counts once.
class ProgressMarks {
public:
    // Takes the next piece of output; returns true when the share of the phase changed.
    bool Feed(const QString& piece);
    int percent() const { return percent_; }
    // A phase has begun and not reached 100 %: avrdude closes the bar of a phase it could not
    // finish at its share so far and stays in that read or write.
    bool inPhase() const { return phaseBegun_ && percent_ < 100; }
    // Phase headers and marks seen so far: grows with every sign of progress.
    qint64 advances() const { return advances_; }

private:
    QString recent_;  // the end of the text so far, long enough to hold a phase header
    bool inMarks_ = false;
    bool phaseBegun_ = false;
    int marks_ = 0;
    int percent_ = 0;
    qint64 advances_ = 0;
};

}  // namespace avrpilot
