/*
 * Checks where the program keeps its files: in the run folder if a file can be made there,
 * otherwise in a folder of the user's. DecideFileLocations takes both paths and returns the run
 * folder unchanged beside the chosen data folder, making the user folder only when it is needed.
 * FolderIsWritable is also tested directly, down to a file system that looks writable and is not.
 */
#include "settings/file_locations.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "tests/support/run_folder.h"
#include "tests/support/small_file_system.h"

#include <cerrno>
#include <cstring>

namespace avrpilot {
namespace {

using test::RunFolder;

TEST(FileLocations, ARunFolderThatCanBeWrittenKeepsEveryFileAndMakesNoUserFolder) {
    RunFolder run;
    RunFolder home;
    // Two levels that do not exist yet, so the parent folder has to be made along with the last
    // one.
    const QString user = home.file(QStringLiteral("share/avrpilot"));
    const FileLocations locations = DecideFileLocations(run.path(), user);
    EXPECT_EQ(locations.runFolder, run.path());
    EXPECT_EQ(locations.dataFolder, run.path());
    // Deciding must leave no trace when the run folder is good enough.
    EXPECT_FALSE(QFileInfo::exists(user));
}

TEST(FileLocations, AReadOnlyRunFolderMovesTheFilesToTheUserFolderMadeOnFirstUse) {
    RunFolder run;
    run.setReadOnly(true);
    RunFolder home;
    const QString user = home.file(QStringLiteral("share/avrpilot"));
    ASSERT_FALSE(QFileInfo::exists(user));

    const FileLocations locations = DecideFileLocations(run.path(), user);
    // Only the data moves; the run folder is still reported as the place the program was started
    // from.
    EXPECT_EQ(locations.runFolder, run.path());
    EXPECT_EQ(locations.dataFolder, user);
    EXPECT_TRUE(QFileInfo(user).isDir());
    // A second start finds the folder already there.
    EXPECT_EQ(DecideFileLocations(run.path(), user).dataFolder, user);
}

// With no user folder offered, or one that cannot be made because a plain file stands in its path,
// the data folder is the run folder again, although it is read-only. Callers get a path in either
// case but cannot count on writing there.
TEST(FileLocations, WithoutAUsableUserFolderTheRunFolderStays) {
    RunFolder run;
    run.setReadOnly(true);
    RunFolder home;
    home.write(QStringLiteral("a-file"), "x");
    const struct {
        const char* label;
        QString userFolder;
    } cases[] = {
        {"none offered", QString()},
        {"below a plain file", home.file(QStringLiteral("a-file/avrpilot"))},
    };
    for (const auto& c : cases) {
        const FileLocations locations = DecideFileLocations(run.path(), c.userFolder);
        EXPECT_EQ(locations.dataFolder, run.path()) << c.label;
    }
}

TEST(FileLocations, OnlyAFolderThatExistsAndIsNotMarkedReadOnlyCountsAsWritable) {
    RunFolder folder;
    folder.write(QStringLiteral("file"), "x");
    EXPECT_TRUE(FolderIsWritable(folder.path()));
    EXPECT_FALSE(FolderIsWritable(folder.file(QStringLiteral("missing"))));
    // A plain file can be written itself, but it is no folder to put files in.
    EXPECT_FALSE(FolderIsWritable(folder.file(QStringLiteral("file"))));
    folder.setReadOnly(true);
    EXPECT_FALSE(FolderIsWritable(folder.path()));
}

// On a tmpfs with a single inode, which its root takes, the permission bits and access() call
// the folder writable, yet no file can be made there (ENOSPC).
TEST(FileLocations, ARunFolderWherePermissionsAllowWritingButNoFileCanBeMadeIsNotWritable) {
    const test::SmallFileSystem full(64 * 1024, 1);
    ASSERT_TRUE(full.mounted()) << full.whyNot().toStdString();
    const QString run = full.path();
    // What the test stands on: the bits and access() say writable, making a file fails.
    ASSERT_EQ(::access(run.toLocal8Bit().constData(), W_OK), 0);
    ASSERT_TRUE(QFileInfo(run).permissions() & QFileDevice::WriteOwner);
    const QByteArray probe = (run + QStringLiteral("/probe")).toLocal8Bit();
    const int fd = ::open(probe.constData(), O_CREAT | O_WRONLY, 0644);
    // errno is saved at once, because close and the assertions that follow may change it.
    const int openError = errno;
    // Closed before the assertions, since a failing ASSERT leaves the test and the descriptor
    // would stay open.
    if (fd >= 0) ::close(fd);
    ASSERT_EQ(fd, -1) << "a file could be made on the full tmpfs";
    ASSERT_EQ(openError, ENOSPC) << std::strerror(openError);

    EXPECT_FALSE(FolderIsWritable(run));
    RunFolder home;
    const QString user = home.file(QStringLiteral("share/avrpilot"));
    const FileLocations locations = DecideFileLocations(run, user);
    EXPECT_EQ(locations.runFolder, run);
    // A full file system leads to the user folder in the same way as missing permission does.
    EXPECT_EQ(locations.dataFolder, user);
    EXPECT_TRUE(QFileInfo(user).isDir());
}

}  // namespace
}  // namespace avrpilot
