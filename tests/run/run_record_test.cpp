/*
 * Exercises the log of avrdude runs from the text of one record to the file on disk.
 * FormatRunRecord makes the text, and AppendRunRecord adds it and, when the bound would be passed,
 * drops the oldest records so that the file starts at a record again. The tests press on that trim
 * with many runs, a 4 GiB file, two writers at once and a full disk. RunTranscript is tested apart
 * from the file: it limits one run's output before it becomes a record.
 */
#include "run/run_record.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <latch>
#include <thread>
#include <vector>

#include "tests/support/run_folder.h"
#include "tests/support/small_file_system.h"

namespace avrpilot {
namespace {

// The number ends the command line as "# n", by which the tests find a record; the fixed date lets
// them count records by "==== 2026".
RunRecordEntry Entry(int n, const QString& output) {
    return {QDateTime(QDate(2026, 12, 20), QTime(9, 30, 5)),
            QStringLiteral("\"/run/tools/avrdude\" -p m8 -P usb -c usbasp -v -e  # %1").arg(n),
            output, QStringLiteral("avrdude 失败（退出码 1）"),
            QStringLiteral("未找到 USB 编程器：请检查 USB 连接和编程器型号")};
}

TEST(RunRecord, OneRunReadsAsTimeCommandOutputOutcomeAndHint) {
    // The output has no line end of its own, and one is added so that the outcome starts a new
    // line. An empty line closes the record.
    EXPECT_EQ(FormatRunRecord(Entry(1, QStringLiteral("avrdude: 没有\nlast line"))),
              QStringLiteral("==== 2026-12-20 09:30:05 ====\n"
                             "\"/run/tools/avrdude\" -p m8 -P usb -c usbasp -v -e  # 1\n"
                             "avrdude: 没有\nlast line\n"
                             "avrdude 失败（退出码 1）\n"
                             "未找到 USB 编程器：请检查 USB 连接和编程器型号\n\n"));
    RunRecordEntry noted = Entry(2, QStringLiteral("Writing | ###"));
    // Notes go between the output and the outcome.
    noted.notes = {QStringLiteral("avrdude 已有 20 秒没有进展")};
    EXPECT_TRUE(FormatRunRecord(noted).endsWith(
        QStringLiteral("Writing | ###\navrdude 已有 20 秒没有进展\navrdude 失败（退出码 1）\n"
                       "未找到 USB 编程器：请检查 USB 连接和编程器型号\n\n")));
    // The log lies in the folder of the settings file, whose own name is dropped.
    EXPECT_EQ(RunRecordPath(QStringLiteral("/home/u/.local/share/avrpilot/program.ini")),
              QStringLiteral("/home/u/.local/share/avrpilot/avrdude.log"));
}

TEST(RunRecord, TheFileStaysUnderItsBoundAndKeepsTheNewestRecordsWhole) {
    const struct {
        const char* label;
        qint64 maxBytes;
        int runs;
        qsizetype outputChars;
    } cases[] = {
        {"small bound, short runs", 4000, 200, 40},
        {"the default bound, long runs", kRunRecordMaxBytes, 40, 100 * 1024},
    };
    for (const auto& c : cases) {
        test::RunFolder folder;
        const QString path = folder.file(QStringLiteral("avrdude.log"));
        int trims = 0;
        for (int n = 1; n <= c.runs; ++n) {
            const QString output = QString(c.outputChars, u'x') + u'\n';
            const QString record = FormatRunRecord(Entry(n, output));
            // A file that does not exist yet has size 0, so the first run counts as a plain
            // append.
            const qint64 before = QFileInfo(path).size();
            ASSERT_TRUE(AppendRunRecord(path, record, c.maxBytes).ok()) << c.label;
            const qint64 after = QFileInfo(path).size();
            ASSERT_LE(after, c.maxBytes) << c.label << " after run " << n;
            // A trim leaves room for about as much again, so a full log is not rewritten on
            // every run.
            if (after < before + record.toUtf8().size()) {
                ++trims;
                ASSERT_LE(after, c.maxBytes / 2) << c.label << " after the trim of run " << n;
            }
        }
        // More than one trim, so a file that has already been trimmed is seen to fill and be
        // trimmed again.
        EXPECT_GT(trims, 1) << c.label;
        const QString text = QString::fromUtf8(folder.read(QStringLiteral("avrdude.log")));
        // A cut in the middle of a record would leave its tail at the start of the file.
        EXPECT_TRUE(text.startsWith(QStringLiteral("==== "))) << c.label;
        EXPECT_TRUE(
            text.endsWith(QStringLiteral("# %1\n").arg(c.runs) + QString(c.outputChars, u'x') +
                          QStringLiteral("\navrdude 失败（退出码 1）\n"
                                         "未找到 USB 编程器：请检查 USB 连接和编程器型号\n\n")))
            << c.label;
        const qsizetype records = text.count(QStringLiteral("==== 2026"));
        EXPECT_GT(records, 1) << c.label;
        // One outcome line for each header: no record kept has lost its end.
        EXPECT_EQ(text.count(QStringLiteral("avrdude 失败（退出码 1）")), records) << c.label;
        // The lower limit: a trim that kept just the newest record would pass the checks on size
        // above.
        EXPECT_GE(QFileInfo(path).size(), c.maxBytes / 4) << c.label << ": dropped too much";
    }
}

// Bytes this process has read from files and pipes so far (Linux); -1 where that is not known.
qint64 BytesReadSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    // rchar counts what read calls returned, even from the page cache, so a read of a sparse
    // file's holes shows up too. The name with its colon is six characters long.
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}

TEST(RunRecord, AFileOfFourGibibytesIsTrimmedFromItsEndWithoutBeingReadWhole) {
    test::RunFolder folder;
    const QString path = folder.file(QStringLiteral("avrdude.log"));
    const QByteArray last = FormatRunRecord(Entry(1, QStringLiteral("the last run\n"))).toUtf8();
    {
        // Sparse: the file takes no room on disk, but reads as 4 GiB of zeros before the line
        // end that closes the record before the last.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The cast keeps the shift in 64 bits; in a 32-bit int it would overflow. The file becomes
        // 4,294,979,641 bytes long.
        ASSERT_TRUE(file.resize((qint64(4) << 30) + 12345));
        // Resizing does not move the position, which is still 0 after opening; without the seek
        // the record would land at the front.
        ASSERT_TRUE(file.seek(file.size()));
        ASSERT_EQ(file.write('\n' + last), last.size() + 1);
    }
    const qint64 before = BytesReadSoFar();
    const QString next = FormatRunRecord(Entry(2, QStringLiteral("the next run\n")));
    ASSERT_TRUE(AppendRunRecord(path, next).ok());
    // Skipped where the count is not known. Finding the records to keep must take less reading
    // than one full log.
    if (before >= 0) {
        EXPECT_LT(BytesReadSoFar() - before, kRunRecordMaxBytes);
    }
    // The zeros are no whole record and go, though the bound would have had room for some of them.
    EXPECT_EQ(folder.read(QStringLiteral("avrdude.log")), last + next.toUtf8());
}

TEST(RunRecord, AnythingButARegularFileIsRefusedAndLeftAsItIs) {
    // Each row sets exactly one of the two names; the check after the append picks its path by
    // that.
    const struct {
        const char* label;
        const char* fifo;    // made a FIFO
        const char* folder;  // made a folder
    } cases[] = {
        {"the log is a FIFO", "avrdude.log", nullptr},
        {"the log is a folder", nullptr, "avrdude.log"},
        {"its lock is a FIFO", "avrdude.log.lock", nullptr},
    };
    for (const auto& c : cases) {
        test::RunFolder folder;
        if (c.fifo) {
            ASSERT_EQ(mkfifo(QFile::encodeName(folder.file(QString::fromUtf8(c.fifo))), 0600), 0);
        }
        if (c.folder) {
            ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromUtf8(c.folder)));
        }
        // Opening the FIFO would wait here for a writer that never comes.
        EXPECT_FALSE(AppendRunRecord(folder.file(QStringLiteral("avrdude.log")),
                                     FormatRunRecord(Entry(1, QStringLiteral("x\n"))))
                         .ok())
            << c.label;
        // The refusal must not clear the way by removing or replacing what is there.
        const QFileInfo left(folder.file(QString::fromUtf8(c.fifo ? c.fifo : c.folder)));
        EXPECT_TRUE(c.fifo ? !left.isFile() && left.exists() : left.isDir()) << c.label;
    }
}

// Two copies of the program appending at once, until one of them trims the file: every record
// they wrote after what the trim dropped is there, so that each copy's records in the file are
// its newest without a gap.
TEST(RunRecord, TwoCopiesAppendingAtOnceLoseNoRecord) {
    constexpr int kCopies = 2;
    constexpr int kRuns = 40;
    // Measured with a two-digit run number, as most runs have; runs 0 to 9 are two bytes shorter,
    // once in the command and once in the output.
    const qint64 recordBytes =
        FormatRunRecord(Entry(10, QStringLiteral("copy 0 run 10\n"))).toUtf8().size();
    // Trimmed once, two thirds of the way, while both still append.
    const qint64 bound = recordBytes * kCopies * kRuns * 3 / 4;
    for (int trial = 0; trial < 5; ++trial) {
        test::RunFolder folder;
        const QString path = folder.file(QStringLiteral("avrdude.log"));
        std::vector<std::thread> copies;
        // Sized before the threads start, and each thread counts in its own element, so no lock is
        // needed.
        std::vector<int> failures(kCopies, 0);
        // Holds both threads until each is running, so that neither is done before the other
        // begins.
        std::latch ready(kCopies);
        for (int copy = 0; copy < kCopies; ++copy) {
            // The copy number is captured by value because the loop changes it. The rest is
            // captured by reference and stays alive until the joins below.
            copies.emplace_back([&, copy] {
                ready.arrive_and_wait();
                for (int run = 0; run < kRuns; ++run) {
                    const QString output = QStringLiteral("copy %1 run %2\n").arg(copy).arg(run);
                    if (!AppendRunRecord(path, FormatRunRecord(Entry(run, output)), bound).ok())
                        ++failures[copy];
                }
            });
        }
        for (std::thread& copy : copies) copy.join();

        const QString text = QString::fromUtf8(folder.read(QStringLiteral("avrdude.log")));
        // With the multiline option ^ and $ match at each line, so whole output lines are found
        // anywhere in the log.
        static const QRegularExpression line(QStringLiteral("^copy (\\d+) run (\\d+)$"),
                                             QRegularExpression::MultilineOption);
        std::vector<std::vector<int>> kept(kCopies);
        for (auto match = line.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            kept[m.captured(1).toInt()].push_back(m.captured(2).toInt());
        }
        // All 80 records still there would mean that no trim happened, and the trial would prove
        // nothing about one.
        ASSERT_LT(kept[0].size() + kept[1].size(), size_t(kCopies * kRuns)) << "never trimmed";
        for (int copy = 0; copy < kCopies; ++copy) {
            EXPECT_EQ(failures[copy], 0) << "trial " << trial << ", copy " << copy;
            // What is left of a copy must be its last runs in order: with 5 records kept, places 0
            // to 4 hold runs 35 to 39. A lost, repeated or swapped record breaks the row.
            for (size_t i = 0; i < kept[copy].size(); ++i)
                ASSERT_EQ(kept[copy][i], kRuns - int(kept[copy].size() - i))
                    << "trial " << trial << ", copy " << copy << ": a record is missing";
        }
        // Each record has one header and one "# " in its command, so unequal counts show a record
        // torn by the other writer.
        EXPECT_EQ(text.count(QStringLiteral("==== 2026")), text.count(QStringLiteral("# ")));
    }
}

TEST(RunTranscript, KeepsAShortRunWholeAndALongRunsBeginningAndEnd) {
    RunTranscript shortRun;
    shortRun.Append(QStringLiteral("avrdude: 一\n"));
    shortRun.Append(QStringLiteral("avrdude: 二\n"));
    EXPECT_EQ(shortRun.Text(), QStringLiteral("avrdude: 一\navrdude: 二\n"));

    RunTranscript longRun;
    // Four million characters in 4000 pieces, marked h for the first, t for the last and m
    // between, so the ends can be recognised.
    const qsizetype total = 4000 * 1000;
    for (qsizetype at = 0; at < total; at += 1000)
        longRun.Append(QString(1000, at == 0 ? u'h' : at + 1000 >= total ? u't' : u'm'));
    const QString text = longRun.Text();
    // The 100 leaves room for the notice that stands where the middle was.
    EXPECT_LT(text.size(), RunTranscript::kHeadChars + RunTranscript::kTailChars + 100);
    EXPECT_TRUE(text.startsWith(QString(1000, u'h')));
    EXPECT_TRUE(text.endsWith(QString(1000, u't')));
    // The notice gives the exact number of characters left out, not counting itself.
    const qsizetype dropped = total - RunTranscript::kHeadChars - RunTranscript::kTailChars;
    EXPECT_TRUE(text.contains(QStringLiteral("……（此处省略了 %1 个字符）……").arg(dropped)));
}

// On a full disk neither an append nor the rewrite of a trim may cost the records already kept,
// and the outcome says the disk is full.
TEST(RunRecord, AFullDiskKeepsTheOldRecordsAndSaysSo) {
    test::SmallFileSystem disk(128 * 1024);
    ASSERT_TRUE(disk.mounted()) << disk.whyNot().toStdString();
    const QString path = disk.path() + QStringLiteral("/avrdude.log");
    // Written while there is still room, so there is an old record to lose.
    ASSERT_TRUE(AppendRunRecord(path, FormatRunRecord(Entry(1, QStringLiteral("kept\n")))).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    disk.Fill();
    const QString big(8 * 1024, u'x');
    // The first bound is far off, so the record is simply appended. The second is 16 bytes above
    // the present size, so a record of over 8 KiB forces the trim and its rewrite. Both need room
    // that the disk no longer has.
    for (qint64 bound : {qint64(1024 * 1024), qint64(before.size() + 16)}) {
        const WriteOutcome outcome =
            AppendRunRecord(path, FormatRunRecord(Entry(2, big + u'\n')), bound);
        EXPECT_EQ(outcome.failure, WriteFailure::DiskFull) << bound;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compared byte for byte, so a piece of the new record left at the end would be noticed as
        // well as a lost old one.
        EXPECT_EQ(file.readAll(), before) << bound;
        file.close();
    }
    EXPECT_TRUE(RunRecordProblemText(path, {WriteFailure::DiskFull, {}})
                    .contains(QStringLiteral("磁盘已满")));
    disk.Unfill();
}

}  // namespace
}  // namespace avrpilot
