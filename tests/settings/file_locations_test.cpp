#include "settings/file_locations.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using test::RunFolder;

TEST(FileLocations, ARunFolderThatCanBeWrittenKeepsEveryFileAndMakesNoUserFolder) {
    RunFolder run;
    RunFolder home;
    const QString user = home.file(QStringLiteral("share/avrpilot"));
    const FileLocations locations = DecideFileLocations(run.path(), user);
    EXPECT_EQ(locations.runFolder, run.path());
    EXPECT_EQ(locations.dataFolder, run.path());
    EXPECT_FALSE(QFileInfo::exists(user));
}

TEST(FileLocations, AReadOnlyRunFolderMovesTheFilesToTheUserFolderMadeOnFirstUse) {
    RunFolder run;
    run.setReadOnly(true);
    RunFolder home;
    const QString user = home.file(QStringLiteral("share/avrpilot"));
    ASSERT_FALSE(QFileInfo::exists(user));

    const FileLocations locations = DecideFileLocations(run.path(), user);
    EXPECT_EQ(locations.runFolder, run.path());
    EXPECT_EQ(locations.dataFolder, user);
    EXPECT_TRUE(QFileInfo(user).isDir());
    // A second start finds the folder already there.
    EXPECT_EQ(DecideFileLocations(run.path(), user).dataFolder, user);
}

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
    EXPECT_FALSE(FolderIsWritable(folder.file(QStringLiteral("file"))));
    folder.setReadOnly(true);
    EXPECT_FALSE(FolderIsWritable(folder.path()));
}

}  // namespace
}  // namespace avrpilot
