/*
 * Covers how values get from avrdude's output files into the program, and the folders those files
 * live in. The parser takes a strict hexadecimal form and gives no value for anything else, so a
 * damaged file cannot pass for a fuse or signature. A ReadFolder owns a private folder for as long
 * as the object lives. Folders left behind by a copy that ended early are found by the process id
 * in their name and removed at start-up.
 */
#include "run/read_files.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using Bytes = std::vector<quint8>;

// Files the real avrdude 7.1 wrote against the simulated board (read_files/record.sh).
QString Recorded(const char* relative) {
    // The source folder is joined in at compile time, so the files are found from any working
    // directory.
    return QStringLiteral(AVRPILOT_SOURCE_DIR "/tests/programmer/read_files/") +
           QString::fromUtf8(relative);
}

TEST(ReadFiles, TheFilesAvrdudeWroteGiveTheBytesTheSimulatedChipHeld) {
    const struct {
        const char* file;
        int count;
        Bytes bytes;
    } cases[] = {
        {"fuses_m328p/lfuse", 1, {0xE2}},
        {"fuses_m328p/hfuse", 1, {0xDA}},
        {"fuses_m328p/efuse", 1, {0xFD}},
        {"fuses_m328p/lock", 1, {0xFC}},
        {"fuses_m8/lfuse", 1, {0x00}},  // "0x0"
        {"fuses_m8/hfuse", 1, {0x09}},  // "0x9"
        {"fuses_m8/lock", 1, {0xCC}},
        {"signature_m328p_as_m8/signature", 3, {0x1E, 0x95, 0x0F}},  // "0x1e,0x95,0xf"
        {"signature_unknown/signature", 3, {0x1E, 0x99, 0x99}},
        {"signature_zeros/signature", 3, {0x00, 0x00, 0x00}},
        {"signature_ones/signature", 3, {0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        const auto bytes = ReadHexBytesFile(Recorded(c.file), c.count);
        // Must hold before the value is taken out of the optional below.
        ASSERT_TRUE(bytes) << c.file;
        EXPECT_EQ(*bytes, c.bytes) << c.file;
    }
}

TEST(ReadFiles, AnythingButAvrdudesHexadecimalFormIsNoValue) {
    // The form accepted is 0x with one or two digits, joined by commas without spaces, with one
    // line end or none. "0x162" would not fit a byte, and "98" is refused although it is 0x62 in
    // decimal.
    const struct {
        const char* label;
        QByteArray text;
        std::optional<Bytes> bytes;
    } cases[] = {
        {"windows line end", "0x62\r\n", Bytes{0x62}}, {"no line end", "0x62", Bytes{0x62}},
        {"upper case digits", "0xE2\n", Bytes{0xE2}},  {"empty", "", std::nullopt},
        {"line end only", "\n", std::nullopt},         {"no prefix", "62\n", std::nullopt},
        {"prefix only", "0x\n", std::nullopt},         {"three digits", "0x162\n", std::nullopt},
        {"not hexadecimal", "0xg1\n", std::nullopt},   {"a sign", "0x-1\n", std::nullopt},
        {"trailing comma", "0x62,\n", std::nullopt},   {"space", "0x1e, 0x95\n", std::nullopt},
        {"two lines", "0x62\n0x63\n", std::nullopt},   {"decimal form", "98\n", std::nullopt},
    };
    // Comparing optionals checks both sides at once: no value equals no value alone, never a
    // vector of bytes.
    for (const auto& c : cases) EXPECT_EQ(ParseHexBytesText(c.text), c.bytes) << c.label;
}

TEST(ReadFiles, AMissingFileOrOneOfAnotherSizeGivesNoValue) {
    test::RunFolder folder;
    folder.write(QStringLiteral("two"), "0x1e,0x95\n");
    folder.write(QStringLiteral("long"), QByteArray(100, '0'));
    // avrdude skips a memory the part lacks, succeeds, and writes no file.
    EXPECT_FALSE(ReadHexBytesFile(Recorded("efuse_of_m8/efuse"), 1));
    // The count is exact: a file of two bytes is refused when three are wanted and also when one
    // is, rather than cut short.
    EXPECT_FALSE(ReadHexBytesFile(folder.file(QStringLiteral("two")), 3));
    EXPECT_FALSE(ReadHexBytesFile(folder.file(QStringLiteral("two")), 1));
    EXPECT_FALSE(ReadHexBytesFile(folder.file(QStringLiteral("long")), 1));
}

TEST(ReadFolder, IsTheUsersAloneAndGoesWithEverythingInIt) {
    QString path;
    {
        ReadFolder folder;
        ASSERT_TRUE(folder.Problem().isEmpty()) << folder.Problem().toStdString();
        const QString file = folder.File(QStringLiteral("lfuse"));
        // Kept outside the block so the path can still be looked up after the folder object is
        // gone.
        path = QFileInfo(file).absolutePath();
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("0x62\n");
        out.close();
        // Takes away the owner's and the current user's bits; what is left would be rights of the
        // group or of others, and there must be none.
        EXPECT_EQ(QFileInfo(path).permissions() &
                      ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                        QFile::WriteUser | QFile::ExeUser),
                  QFile::Permissions())
            << "others may enter the read folder";
        // The second folder is made while the first still exists, so the two names have to differ.
        EXPECT_NE(ReadFolder().File(QStringLiteral("lfuse")), file) << "a folder per read";
    }
    // The folder held a file, so removing it takes more than a plain rmdir.
    EXPECT_FALSE(QFileInfo::exists(path));
}

// The id of a process that has ended and been collected.
qint64 EndedProcessId() {
    QProcess child;
    child.start(QStringLiteral("true"), {});
    if (!child.waitForStarted()) return 0;
    // Taken before the wait, since QProcess gives 0 once the process has finished. The wait also
    // collects the child; until then its id would still be in use.
    const qint64 pid = child.processId();
    child.waitForFinished();
    return pid;
}

TEST(ReadFolder, StartUpRemovesOnlyTheFoldersOfCopiesThatAreGone) {
    const qint64 ended = EndedProcessId();
    ASSERT_GT(ended, 0);
    const QString parent = QString::number(QCoreApplication::applicationPid());
    QProcess live;
    // Has to outlast the clean-up below; it is killed at the end, so the test does not wait out
    // the 30 seconds.
    live.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(live.waitForStarted());
    const QString alive = QString::number(live.processId());
    const QString gone = QString::number(ended);
    // A folder goes only if its name is the prefix, a process id and six characters, and that
    // process is gone. Each row kept breaks one of these: a live id, no id, a longer ending or
    // another prefix.
    const struct {
        const char* label;
        QString name;
        bool removed;
    } cases[] = {
        {"a copy that is gone", "avrpilot-read-" + gone + "-aZ09xY", true},
        {"a copy that runs", "avrpilot-read-" + alive + "-aZ09xY", false},
        {"this copy", "avrpilot-read-" + parent + "-aZ09xY", false},
        {"an earlier naming without the id", QStringLiteral("avrpilot-read-aZ09xY"), false},
        {"a name that only begins like one", "avrpilot-read-" + gone + "-aZ09xY-mine", false},
        {"another program's folder", QStringLiteral("other-read-") + gone + "-aZ09xY", false},
    };
    test::RunFolder temporary;
    for (const auto& c : cases) {
        // A folder inside each one makes sure that removal goes down the tree.
        ASSERT_TRUE(QDir(temporary.path()).mkpath(c.name + QStringLiteral("/inner"))) << c.label;
        temporary.write(c.name + QStringLiteral("/inner/lfuse"), "0x62\n");
    }
    // A link named like a gone copy's folder leads elsewhere: neither it nor its target goes.
    test::RunFolder elsewhere;
    elsewhere.write(QStringLiteral("keep"), "mine");
    // "linkAB" has six characters like a real ending and the id is that of the ended process, so
    // the name alone would let it be removed.
    const QString link = temporary.file("avrpilot-read-" + gone + "-linkAB");
    ASSERT_TRUE(QFile::link(elsewhere.path(), link));

    RemoveAbandonedReadFolders(temporary.path());
    for (const auto& c : cases) EXPECT_EQ(!temporary.exists(c.name), c.removed) << c.label;
    // Looks at the link itself, while the next check looks at what it leads to.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(elsewhere.exists(QStringLiteral("keep")));
    live.kill();
    live.waitForFinished();
}

}  // namespace
}  // namespace avrpilot
