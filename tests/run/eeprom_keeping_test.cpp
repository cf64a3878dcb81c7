/*
 * Plays avrdude's part in the EEPROM round trip: each case takes the path out of the read part,
 * puts bytes there, lets TakeRead judge them and then asks for the write-back part. That order
 * matters, because the write-back is cut from the bytes TakeRead took and asking for it marks the
 * erase as started. The sequence test walks the same path through the steps of a RunSequence,
 * calling each by hand. The last test pins the name of a backup file.
 */
#include "run/eeprom_keeping.h"

#include <gtest/gtest.h>

#include <QFile>

namespace avrpilot {
namespace {

// The file named by the last argument of a -U item ("eeprom:r:/tmp/x/eeprom.bin:r").
QString FileOf(const CommandPart& part) {
    // In "eeprom:r:/tmp/x/eeprom.bin:r" the second colon is at 8, so the path begins at 9 and ends
    // before the last colon. Searching from both ends keeps a path that holds a colon whole.
    const QString item = part.arguments.last();
    const qsizetype from = item.indexOf(u':', item.indexOf(u':') + 1) + 1;
    return item.mid(from, item.lastIndexOf(u':') - from);
}

TEST(EepromKeeping, WritesBackTheBytesReadUpToTheLastThatIsNotFF) {
    const QByteArray ff(1, '\xff');
    // Null and empty differ here: {} is a null QByteArray, while QByteArray("") is empty but not
    // null and so still makes a file, one of no bytes.
    const struct {
        const char* label;
        QByteArray read;         // null: avrdude wrote no file
        QString problem;         // the start of it; empty: taken
        QByteArray writtenBack;  // null: no write-back item
    } cases[] = {
        {"three bytes and the rest erased",
         QByteArray("\x11\x22\x33", 3) + ff.repeated(509),
         {},
         QByteArray("\x11\x22\x33", 3)},
        {"an 0xFF byte between others is kept",
         QByteArray("\xff\x01", 2) + ff.repeated(510),
         {},
         QByteArray("\xff\x01", 2)},
        {"the last byte", ff.repeated(511) + '\x00', {}, ff.repeated(511) + '\x00'},
        {"all erased", ff.repeated(512), {}, {}},
        {"trailing 0xFF left out by avrdude", QByteArray("\x42", 1), {}, QByteArray("\x42", 1)},
        {"nothing left after trimming", QByteArray(""), {}, {}},
        {"more than the chip holds",
         QByteArray(513, '\x01'),
         QStringLiteral("保留EEPROM失败：读到的 EEPROM 内容不是 512 字节"),
         {}},
        // avrdude 7.1 skips a memory the part lacks, exits 0 and writes no file.
        {"no file: the part has no EEPROM", QByteArray(), {}, {}},
    };
    for (const auto& c : cases) {
        // Chip size in bytes; the row with 513 bytes is one over it.
        EepromKeeping keeping(512);
        ASSERT_EQ(keeping.Problem(), QString()) << c.label;
        const CommandPart read = keeping.ReadPart();
        ASSERT_EQ(read.arguments.size(), 2) << c.label;
        EXPECT_TRUE(read.arguments[1].startsWith(QStringLiteral("eeprom:r:"))) << c.label;
        EXPECT_TRUE(read.arguments[1].endsWith(QStringLiteral(":r"))) << c.label;
        if (!c.read.isNull()) {
            // The file closes at the end of this block, so its bytes are on disk before TakeRead
            // looks.
            QFile file(FileOf(read));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.label;
            file.write(c.read);
        }
        const QString problem = keeping.TakeRead();
        if (!c.problem.isEmpty()) {
            EXPECT_TRUE(problem.startsWith(c.problem)) << c.label << ": " << problem.toStdString();
            // A refused read must not count as an erase under way, since the chip still holds its
            // EEPROM.
            EXPECT_FALSE(keeping.eraseStarted()) << c.label;
            continue;
        }
        EXPECT_EQ(problem, QString()) << c.label;
        // bytes() keeps the full read, all 512 bytes in the first row, though 3 are written back.
        // A null read compares equal to an empty one.
        EXPECT_EQ(keeping.bytes(), c.read) << c.label;
        EXPECT_FALSE(keeping.eraseStarted()) << c.label;
        // The flag turns over even when the part comes back empty, as for an erased EEPROM.
        const CommandPart back = keeping.WriteBackPart();
        EXPECT_TRUE(keeping.eraseStarted()) << c.label;
        if (c.writtenBack.isNull()) {
            EXPECT_TRUE(back.isEmpty()) << c.label;
            continue;
        }
        ASSERT_EQ(back.arguments.size(), 2) << c.label;
        EXPECT_TRUE(back.arguments[1].startsWith(QStringLiteral("eeprom:w:"))) << c.label;
        EXPECT_TRUE(back.arguments[1].endsWith(QStringLiteral(":r"))) << c.label;
        QFile written(FileOf(back));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.label;
        EXPECT_EQ(written.readAll(), c.writtenBack) << c.label;
    }
}

TEST(EepromKeeping, TheSequenceReadsLooksAndThenMakesTheWriteWithTheWriteBack) {
    auto keeping = std::make_shared<EepromKeeping>(4);
    CommandPart given;
    // Runs when makePart is called, not here, so the capture by reference needs `given` to outlive
    // the sequence.
    const RunSequence sequence = KeepingEepromSequence(keeping, [&](const CommandPart& back) {
        given = back;
        return WriteFlashPart(QStringLiteral("/r/Falsh.hex")) + back;
    });
    const auto& steps = sequence.steps();
    ASSERT_EQ(steps.size(), 3u);
    ASSERT_TRUE(steps[0].part);
    EXPECT_EQ(*steps[0].part, keeping->ReadPart());
    QFile file(FileOf(keeping->ReadPart()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This overload of write stops at a NUL; none of the four bytes is one, so the whole chip size
    // is written.
    file.write("\x07\xff\xff\xff");
    // Closed by hand because the next step reads the file within the same scope.
    file.close();
    ASSERT_TRUE(steps[1].work);
    EXPECT_EQ(steps[1].work(), QString());
    ASSERT_TRUE(steps[2].makePart);
    // Has to follow the work step: the write-back is made from the bytes that step took.
    const CommandPart write = steps[2].makePart();
    EXPECT_EQ(write.arguments.mid(0, 2), (QStringList{"-U", "flash:w:/r/Falsh.hex:a"}));
    EXPECT_EQ(write.arguments.mid(2), given.arguments);
    EXPECT_EQ(given.arguments.size(), 2);
}

TEST(EepromKeeping, TheBackupIsNamedAfterItsTimeBesideTheWorkingCopies) {
    const QDateTime time(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(EepromBackupPath(QStringLiteral("/data"), time),
              QStringLiteral("/data/EEPROM备份-20240305-140709.bin"));
}

}  // namespace
}  // namespace avrpilot
