/*
 * Checks that a file is either replaced whole or left as it was. WriteFileAtomically does it in
 * one call; AtomicFileWriter does it in steps of open, write and commit, with fail to give up in
 * between. Each failure is compared by its kind and by the text shown to the user, and the folder
 * is listed afterwards to find leftovers. The later tests cover the names of temporary files,
 * which of them may be cleaned up, and the English texts.
 */
#include "settings/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "shell/ui_language.h"
#include "tests/support/small_file_system.h"

namespace avrpilot {
namespace {

// A file that cannot be opened reads as empty, so the tests compare with content that is not
// empty.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT leaves only this helper, not the test that called it; the test goes on, marked
// as failed.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Everything in the folder, hidden files included.
QStringList Entries(const QString& folder) {
    // Hidden matters because temporary names begin with a dot, and System because it lists the
    // fifo and the dangling link. Sorting by name makes the list comparable with a fixed one.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot,
                                  QDir::Name);
}

TEST(AtomicFile, ReplacesTheFileWholeKeepingItsPermissionsAndFollowingALink) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("program.ini"));
    Write(file, "old");
    // 0640 differs from the mode a new file usually gets, so a replacement that did not copy the
    // old mode would show up.
    ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0640), 0);
    EXPECT_TRUE(WriteFileAtomically(file, "new bytes").ok());
    EXPECT_EQ(Read(file), "new bytes");
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(file).constData(), &after), 0);
    // The mask drops the file type bits, which st_mode holds as well.
    EXPECT_EQ(after.st_mode & 07777, 0640u);

    const QString link = dir.filePath(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_TRUE(WriteFileAtomically(link, "through the link").ok());
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link stays a link";
    // The bytes must arrive in the file the link points to, not take the place of the link.
    EXPECT_EQ(Read(file), "through the link");

    // Without an old file there is nothing to replace, and the write simply makes one.
    EXPECT_TRUE(WriteFileAtomically(dir.filePath(QStringLiteral("fresh.hex")), "made").ok());
    EXPECT_EQ(Read(dir.filePath(QStringLiteral("fresh.hex"))), "made");
    EXPECT_EQ(Entries(dir.path()),
              (QStringList{"fresh.hex", "link.ini", "program.ini"}))
        << "no temporary file stays behind";
}

// Each way a rewrite can fail: the old file keeps its bytes, no temporary file stays, and the
// outcome names the failure.
TEST(AtomicFile, AFailedRewriteLeavesTheOldFileAndSaysWhatFailed) {
    // The cases share this one small disk, so each of them has to leave it usable for the next.
    test::SmallFileSystem disk(64 * 1024);
    ASSERT_TRUE(disk.mounted()) << disk.whyNot().toStdString();
    struct Case {
        const char* label;
        // Brings about the failure once the old file exists; mend undoes it, so that the same
        // write can be shown to succeed.
        std::function<void(const QString& folder, const QString& file)> spoil;
        std::function<void()> mend;
        WriteFailure failure;
        const char* text;
    };
    const Case cases[] = {
        {"a full disk", [&](const QString&, const QString&) { disk.Fill(); },
         [&] { disk.Unfill(); }, WriteFailure::DiskFull, "磁盘已满，没有剩余空间"},
        {"a file marked read-only",
         [](const QString&, const QString& file) {
             // Renaming over a file needs write permission on its folder only, so a read-only file
             // is not protected by the rename itself and has to be refused on its own account.
             QFile::setPermissions(file, QFileDevice::ReadOwner);
         },
         [] {}, WriteFailure::NoPermission, "没有写入权限（文件或文件夹是只读的）"},
        {"a read-only file system",
         [&](const QString&, const QString&) { ASSERT_TRUE(disk.SetReadOnly(true)); },
         [&] { ASSERT_TRUE(disk.SetReadOnly(false)); }, WriteFailure::NoPermission,
         "没有写入权限（文件或文件夹是只读的）"},
    };
    const QByteArray old = "old bytes\r\n";
    // 16 KiB fit beside the old 11 bytes on the 64 KiB disk, so a full disk comes from Fill and
    // not from the size of the replacement.
    const QByteArray replacement(16 * 1024, 'n');
    for (const Case& c : cases) {
        // A folder for each case keeps the listing below free of other cases' files.
        const QString folder = disk.path() + QStringLiteral("/") + QString::fromLatin1(c.label);
        ASSERT_TRUE(QDir().mkpath(folder)) << c.label;
        const QString file = folder + QStringLiteral("/Falsh.hex");
        // The old file has to be there before spoil runs, since afterwards it might not be
        // possible to write it.
        Write(file, old);
        c.spoil(folder, file);

        const WriteOutcome outcome = WriteFileAtomically(file, replacement);
        EXPECT_EQ(outcome.failure, c.failure) << c.label << ": " << outcome.detail.toStdString();
        EXPECT_EQ(WriteFailureText(outcome), QString::fromUtf8(c.text)) << c.label;
        EXPECT_EQ(Read(file), old) << c.label;
        EXPECT_EQ(Entries(folder), QStringList{"Falsh.hex"}) << c.label;
        // The disk is mended before the permissions are set back, because they cannot be changed
        // while the file system is read-only.
        c.mend();
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_TRUE(WriteFileAtomically(file, replacement).ok()) << c.label << ", mended";
        // Frees the 16 KiB for the next case.
        QFile::remove(file);
    }
}

TEST(AtomicFile, AFailureOfTheWriterAtTheSpotItselfLeavesTheThingThereAlone) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Opening a fifo for writing waits until somebody reads from it, so the writer has to see what
    // kind of thing is there before it opens it, or this test would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString dangling = dir.filePath(QStringLiteral("dangling"));
    // A link to nothing is refused too; no file is made at its target.
    ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent/x"), dangling));
    for (const QString& path : {fifo, folder, dangling}) {
        const WriteOutcome outcome = WriteFileAtomically(path, "bytes");
        EXPECT_EQ(outcome.failure, WriteFailure::NotARegularFile) << path.toStdString();
    }
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());

    // A missing folder has no kind of its own: it is reported as Other, and its text carries a
    // detail in brackets.
    const WriteOutcome missing =
        WriteFileAtomically(dir.filePath(QStringLiteral("no/such/folder/f")), "bytes");
    EXPECT_EQ(missing.failure, WriteFailure::Other);
    EXPECT_TRUE(WriteFailureText(missing).startsWith(QStringLiteral("写入出错（")))
        << WriteFailureText(missing).toStdString();
    EXPECT_EQ(Entries(dir.path()), (QStringList{"dangling", "fifo", "folder"}));
}

// The caller may find that its own source is broken halfway through. After fail, commit replaces
// nothing and returns the caller's failure, and the half that was written is gone from the folder.
TEST(AtomicFile, ACallersOwnFailureReplacesNothing) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("EEPROM.hex"));
    Write(file, "old");
    AtomicFileWriter writer(file);
    ASSERT_TRUE(writer.open());
    ASSERT_TRUE(writer.write("half of it"));
    writer.fail({WriteFailure::ReadFailed, QStringLiteral("Input/output error")});
    const WriteOutcome outcome = writer.commit();
    EXPECT_EQ(outcome.failure, WriteFailure::ReadFailed);
    EXPECT_EQ(WriteFailureText(outcome), QStringLiteral("源文件读取出错（Input/output error）"));
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(Entries(dir.path()), QStringList{"EEPROM.hex"});
}

// A temporary name is the program's prefix, the full name of the target, a dot and exactly six
// letters or digits. Four characters, a hyphen or a further suffix make it somebody else's file,
// which must not be deleted.
TEST(TemporaryNames, AreTheProgramsOwnAndOnlyOldEnoughOnesAreRemoved) {
    const struct {
        const char* name;
        bool temporary;
    } names[] = {
        {".avrpilot-tmp-program.ini.KzQbTw", true},
        {".avrpilot-tmp-program.ini.abc123", true},
        {"program.ini.KzQbTw", false},  // QSaveFile's way, and any user's backup
        {"program.ini.backup", false},
        {"program.ini.BACKUP", false},
        {".avrpilot-tmp-program.ini.KzQbTw.1", false},
        {".avrpilot-tmp-program.ini.KzQb", false},
        {".avrpilot-tmp-Falsh.hex.KzQbTw", false},  // another file's
        {".avrpilot-tmp-program.ini.Kz-bTw", false},
    };
    for (const auto& n : names) {
        EXPECT_EQ(IsTemporaryNameOf(QString::fromLatin1(n.name), QStringLiteral("program.ini")),
                  n.temporary)
            << n.name;
    }

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("program.ini"));
    for (const auto& n : names) Write(dir.filePath(QString::fromLatin1(n.name)), "x");
    const QString recent = dir.filePath(QStringLiteral(".avrpilot-tmp-program.ini.recent"));
    const QString old = dir.filePath(QStringLiteral(".avrpilot-tmp-program.ini.KzQbTw"));
    {
        QFile file(old);
        // The time can be set only on an open file, and Append opens it without emptying it.
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    }
    // The link points to the file that is an hour old, so a check that followed it would take the
    // link for old too.
    ASSERT_TRUE(QFile::link(old, dir.filePath(QStringLiteral(".avrpilot-tmp-program.ini.linkXY"))));
    Write(recent, "in progress");
    // The age is in milliseconds: the limit is one minute, which the file of 3600 seconds exceeds
    // and the new ones do not.
    RemoveTemporaryFilesOf(target, 60 * 1000);
    EXPECT_FALSE(QFileInfo::exists(old)) << "an hour old";
    EXPECT_TRUE(QFileInfo::exists(recent)) << "another copy may be writing it";
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral(".avrpilot-tmp-program.ini.abc123"))))
        << "just made";
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral(".avrpilot-tmp-program.ini.linkXY")))
                    .isSymLink())
        << "a link is never followed nor removed";
    // With an age of 0 the files just made go as well, so now the name alone decides, and the
    // table's second column is the expected result.
    RemoveTemporaryFilesOf(target, 0);
    for (const auto& n : names) {
        EXPECT_EQ(QFileInfo::exists(dir.filePath(QString::fromLatin1(n.name))), !n.temporary)
            << n.name;
    }
}

}  // namespace
}  // namespace avrpilot

namespace avrpilot {
namespace {

// The same failures as above, with the translation in place. The detail EIO is passed through as
// it is; only the text around it is translated.
TEST(WriteFailureText, IsShownInEnglish) {
    const UiTranslation english(*QCoreApplication::instance(), UiLanguage::English);
    ASSERT_TRUE(english.complete());
    EXPECT_EQ(WriteFailureText({WriteFailure::DiskFull, {}}), QStringLiteral("the disk is full"));
    EXPECT_EQ(WriteFailureText({WriteFailure::Other, QStringLiteral("EIO")}),
              QStringLiteral("writing failed (EIO)"));
}

}  // namespace
}  // namespace avrpilot
