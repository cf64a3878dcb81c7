#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "run/command_line.h"
#include "run/read_files.h"
#include "run/run_sequence.h"

namespace avrpilot {

// Keeps the chip's EEPROM through a FLASH write, which avrdude begins with a chip erase that
// clears the EEPROM too (unless EESAVE is programmed): the EEPROM is read into a folder of its
// own first and written back after the FLASH, in the same avrdude run.
class EepromKeeping {
public:
    explicit EepromKeeping(qint32 eepromSize);

    // Empty when the private folder can be used; otherwise why not.
    QString Problem() const { return folder_.Problem(); }

    // The EEPROM read, raw, into the private folder.
    CommandPart ReadPart() const;
    // After the read: takes what avrdude wrote (it may leave trailing 0xFF bytes out, and
    // writes no file for a part without EEPROM) and puts the bytes up to the last one that is
    // not 0xFF into the write-back file; the erase leaves the rest 0xFF. Empty when that
    // worked; otherwise what was wrong, and nothing may erase.
    QString TakeRead();
    // The write-back item, raw; empty when the EEPROM held nothing but 0xFF. Marks the chip as
    // about to be erased.
    CommandPart WriteBackPart();

    // The write that erases the chip has been started with what was read.
    bool eraseStarted() const { return eraseStarted_; }
    const QByteArray& bytes() const { return bytes_; }

private:
    ReadFolder folder_;
    qint32 size_;
    QByteArray bytes_;
    qsizetype writeBackBytes_ = 0;
    bool eraseStarted_ = false;
};

// The sequence that keeps the EEPROM: the read, the program's look at it, then the run that
// makeWrite makes with the write-back item (possibly empty) placed where it belongs.
RunSequence KeepingEepromSequence(
    std::shared_ptr<EepromKeeping> keeping,
    std::function<CommandPart(const CommandPart& writeBack)> makeWrite);

// Where the EEPROM read before a write that did not end well is kept, so that nothing read
// from the chip is lost: a raw binary beside the working copies, named after the time.
QString EepromBackupPath(const QString& dataFolder, const QDateTime& time);

}  // namespace avrpilot
