/*
 * Exercises the reading and writing of program.ini, from the text-to-number helpers up to a whole
 * MainWindow started on a prepared folder. Most tests put bytes in a temporary folder, act through
 * a SettingsFile, then compare the raw file or read it with a second SettingsFile, which can't
 * answer from the first one's memory. Items of a failed write stay pending, and the tests follow
 * them to the next write, the retry or the destructor. The tests on locking and kills run a
 * separate helper program, since they need a second process that holds the lock or dies during its
 * work.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <functional>

#include "app/main_window.h"
#include "settings/ini_text.h"
#include "settings/settings_file.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/run_folder.h"
#include "tests/support/small_file_system.h"

namespace avrpilot {
namespace {

using test::RunFolder;

// Gives empty bytes when the file can't be opened, so a missing file and an empty one look the
// same to the caller.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Text without a leading number gives 0, the same as a stored "0". Digits are read up to the first
// character that doesn't fit, so "7abc" gives 7. "-1.5" gives -1 and not -2, and "99999999999" is
// held at 2147483647, the largest qint32, instead of wrapping round.
TEST(TextToIndex, ReadsTheLeadingNumberAndDropsTheFractionTowardZero) {
    const struct {
        const char* text;
        qint32 index;
    } cases[] = {
        {"0", 0},       {"3", 3},        {"2.7", 2},   {"2.9", 2},      {"-1.5", -1},
        {"-1", -1},     {"abc", 0},      {"", 0},      {"  4", 4},      {"7abc", 7},
        {"+5", 5},      {".9", 0},       {"99999999999", 2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextToIndex(QString::fromUtf8(c.text)), c.index) << "text \"" << c.text << '"';
    }
}

// TextToIndex turns "2.7" into 2, which looks like a valid position. TextToNumber keeps 2.7, so a
// caller can still see that the stored text was no whole number.
TEST(TextToNumber, KeepsTheFractionSoAStored2Point7IsNoPosition) {
    EXPECT_DOUBLE_EQ(TextToNumber(QStringLiteral("2.7")), 2.7);
    EXPECT_DOUBLE_EQ(TextToNumber(QStringLiteral("2")), 2.0);
    EXPECT_DOUBLE_EQ(TextToNumber(QStringLiteral("x")), 0.0);
}

TEST(SettingsFile, AbsentFileSectionOrKeyReadsTheDefault) {
    RunFolder folder;
    SettingsFile settings(folder.path());
    // At this point there is no program.ini at all. Without a third argument the default is empty
    // text.
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("文件"), QStringLiteral("FALSH文件路径0")), QString());
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("编程器接口"), QStringLiteral("速度"), QStringLiteral("3")),
              QStringLiteral("3"));
    folder.writeSettings(QStringLiteral("[窗口]\n窗口风格=2\n"));
    // Now the file exists but lacks this section, and the index form falls back to 0. The next
    // line shows that the file itself was readable.
    EXPECT_EQ(settings.ReadSettingIndex(QStringLiteral("芯片选择"), QStringLiteral("型号")), 0);
    EXPECT_EQ(settings.ReadSettingIndex(QStringLiteral("窗口"), QStringLiteral("窗口风格")), 2);
    EXPECT_FALSE(folder.exists(QStringLiteral("nothing-created")));
}

TEST(SettingsFile, WriteCreatesTheFileInGbkWithCrLfAndReadsBackExactly) {
    RunFolder folder;
    SettingsFile settings(folder.path());
    const QString path = QStringLiteral("D:\\固件 测试\\主程序.hex");
    settings.WriteSetting(QStringLiteral("文件"), QStringLiteral("FALSH文件路径0"), path);
    // -1 is stored as plain text and has to keep its sign on the way back. Its section doesn't
    // exist yet, so it is added after the one written just before.
    settings.WriteSettingIndex(QStringLiteral("芯片选择"), QStringLiteral("型号"), -1);

    // The bytes as the GBK code page gives them, CR LF line ends.
    const QByteArray expected =
        "\x5B\xCE\xC4\xBC\xFE\x5D\r\n"                // [文件]
        "FALSH\xCE\xC4\xBC\xFE\xC2\xB7\xBE\xB6\x30="  // FALSH文件路径0=
        "D:\\\xB9\xCC\xBC\xFE \xB2\xE2\xCA\xD4\\\xD6\xF7\xB3\xCC\xD0\xF2.hex\r\n"  // the path
        "[\xD0\xBE\xC6\xAC\xD1\xA1\xD4\xF1]\r\n"                                   // [芯片选择]
        "\xD0\xCD\xBA\xC5=-1\r\n";                                                 // 型号=-1
    // The digit 0 of the key is spelled \x30 in the expected bytes because a plain 0 straight
    // after \xB6 would be read as part of that hex escape.
    EXPECT_EQ(folder.read(QStringLiteral("program.ini")), expected);
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("文件"), QStringLiteral("FALSH文件路径0")), path);
    EXPECT_EQ(settings.ReadSettingIndex(QStringLiteral("芯片选择"), QStringLiteral("型号")), -1);
}

// The starting file mixes what a hand-edited file may hold: a comment, blank lines, blanks around
// '=', a bare LF line end and trailing blanks. Comparing the whole file byte for byte shows that a
// write tidies up nothing outside its own item.
TEST(SettingsFile, WriteChangesOnlyItsOwnItemAndKeepsEveryOtherLine) {
    RunFolder folder;
    const QByteArray before =
        test::GbkBytes(QStringLiteral("; written by hand\r\n"
                                      "[芯片选择]\r\n"
                                      "器件类型 = 1\r\n"
                                      "\r\n"
                                      "生产厂家=0\r\n"
                                      "\r\n"
                                      "[编程器接口]\r\n"
                                      "编程器=2\n"
                                      "[其它]\r\n"
                                      "note=keep me  \r\n"));
    folder.write(QStringLiteral("program.ini"), before);
    SettingsFile settings(folder.path());

    // The item's line is replaced as a whole, so "器件类型 = 1" becomes "器件类型=4" without the blanks
    // around '='.
    settings.WriteSettingIndex(QStringLiteral("芯片选择"), QStringLiteral("器件类型"), 4);
    // A key missing from an existing section goes in at the end of that section, before [其它]. The
    // new line ends in CR LF although the line above it keeps its bare LF.
    settings.WriteSettingIndex(QStringLiteral("编程器接口"), QStringLiteral("速度"), 3);
    // A section that is not there yet is added at the end of the file, with its header first.
    settings.WriteSetting(QStringLiteral("熔丝位"), QStringLiteral("MCU"), QStringLiteral("ATmega8"));

    const QByteArray expected =
        test::GbkBytes(QStringLiteral("; written by hand\r\n"
                                      "[芯片选择]\r\n"
                                      "器件类型=4\r\n"
                                      "\r\n"
                                      "生产厂家=0\r\n"
                                      "\r\n"
                                      "[编程器接口]\r\n"
                                      "编程器=2\n"
                                      "速度=3\r\n"
                                      "[其它]\r\n"
                                      "note=keep me  \r\n"
                                      "[熔丝位]\r\n"
                                      "MCU=ATmega8\r\n"));
    EXPECT_EQ(folder.read(QStringLiteral("program.ini")), expected);
}

TEST(SettingsFile, SectionAndKeyNamesMatchWithoutLetterCaseAndValuesAreTrimmed) {
    RunFolder folder;
    folder.writeSettings(QStringLiteral("[Window]\nStyle =  5  \n"));
    SettingsFile settings(folder.path());
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("WINDOW"), QStringLiteral("style")), QStringLiteral("5"));
    // This has to find the existing line in spite of the different case. If it added a second item
    // instead, the file would hold two keys that a read can't tell apart.
    settings.WriteSetting(QStringLiteral("window"), QStringLiteral("STYLE"), QStringLiteral("6"));
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("Window"), QStringLiteral("Style")), QStringLiteral("6"));
    EXPECT_EQ(folder.read(QStringLiteral("program.ini")).count("=6"), 1);
}

TEST(SettingsFile, DamagedFileStillReadsWhatItCan) {
    RunFolder folder;
    // The length is passed because the data starts with a zero byte, where a constructor that
    // looks for the terminator would stop and give an empty array. The 8 bytes are 00, FF, FE,
    // '[', 81, 30, CR and LF.
    QByteArray junk("\x00\xff\xfe[\x81\x30\r\n", 8);
    junk += QByteArray(100000, 'x') + "\r\n";          // an overlong line
    junk += "\xc3\x28 not gbk\r\n";                        // invalid GBK bytes
    junk += test::GbkBytes(QStringLiteral("[芯片选择]\r\n型号=2\r\n"));
    // Seven bytes that have the form of a key and a value but consist of control characters,
    // placed inside the good section after its real item.
    junk += QByteArray("\x01\x02\x03=\x04\r\n", 7);
    folder.write(QStringLiteral("program.ini"), junk);
    SettingsFile settings(folder.path());
    // The section header is found although an unfinished '[', a line of 100000 characters and
    // invalid GBK come before it.
    EXPECT_EQ(settings.ReadSettingIndex(QStringLiteral("芯片选择"), QStringLiteral("型号")), 2);
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("芯片选择"), QStringLiteral("器件类型")), QString());

    // A write keeps the junk as it was.
    settings.WriteSettingIndex(QStringLiteral("芯片选择"), QStringLiteral("型号"), 3);
    const QByteArray after = folder.read(QStringLiteral("program.ini"));
    // Only the part in front of [芯片选择] is compared, since the write changes a line after that
    // point. Had the file been decoded and encoded again as a whole, the invalid bytes would have
    // come back as something else.
    EXPECT_TRUE(
        after.startsWith(junk.left(junk.indexOf(test::GbkBytes(QStringLiteral("[芯片选择]"))))));
    EXPECT_EQ(settings.ReadSettingIndex(QStringLiteral("芯片选择"), QStringLiteral("型号")), 3);
}

// Builds the full message expected for a failed write: the reason, then the path, then the promise
// of a later try. The path is inserted as given, so callers pass it with native separators already
// in place.
QString WriteFailedText(const QString& path, const char* reason) {
    return QStringLiteral("设置不能写入 program.ini：") + QString::fromUtf8(reason) +
           QStringLiteral("。\r\n") + path +
           QStringLiteral("\r\n文件保持原样，以后写入设置时会再试。");
}

// Each way a write can fail: program.ini keeps its bytes, the reporter is told once what
// failed, the items read back for the rest of the session, and the first write after the cause
// is gone writes them all.
TEST(SettingsFile, AFailedWriteKeepsTheFileSaysWhatFailedOnceAndWritesTheItemsLater) {
    // The disk is a small one of its own, so that it can be filled or made read-only without
    // touching the file system the other tests use.
    test::SmallFileSystem disk(256 * 1024);
    ASSERT_TRUE(disk.mounted()) << disk.whyNot().toStdString();
    struct Case {
        const char* label;
        // spoil brings the failure about and mend has to undo it fully, because the file's bytes
        // and the folder's contents are checked right after. An ASSERT inside these functions
        // leaves only the function itself, and the test goes on.
        std::function<void(const QString& folder)> spoil;
        std::function<void(const QString& folder)> mend;
        const char* reason;
    };
    const auto ini = [](const QString& folder) { return folder + QStringLiteral("/program.ini"); };
    const Case cases[] = {
        {"a full disk", [&](const QString&) { disk.Fill(); }, [&](const QString&) { disk.Unfill(); },
         "磁盘已满，没有剩余空间"},
        {"a program.ini marked read-only",
         [&](const QString& folder) { QFile::setPermissions(ini(folder), QFileDevice::ReadOwner); },
         [&](const QString& folder) {
             QFile::setPermissions(ini(folder), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
         },
         "没有写入权限（文件或文件夹是只读的）"},
        {"a read-only file system", [&](const QString&) { ASSERT_TRUE(disk.SetReadOnly(true)); },
         [&](const QString&) { ASSERT_TRUE(disk.SetReadOnly(false)); },
         "没有写入权限（文件或文件夹是只读的）"},
        {"a FIFO in its place",
         [&](const QString& folder) {
             // The real file is moved aside and not deleted, so that mend can bring back the very
             // same bytes.
             QFile::rename(ini(folder), ini(folder) + QStringLiteral(".kept"));
             ASSERT_EQ(mkfifo(ini(folder).toLocal8Bit().constData(), 0600), 0);
         },
         [&](const QString& folder) {
             // The FIFO has to go first, because QFile::rename refuses to replace something that
             // already exists.
             QFile::remove(ini(folder));
             QFile::rename(ini(folder) + QStringLiteral(".kept"), ini(folder));
         },
         "该路径上不是普通文件"},
        {"a missing folder",
         [&](const QString& folder) {
             // With the folder moved away, the write fails with the system's own error text, which
             // the expected reason quotes in brackets.
             QFile::rename(folder, folder + QStringLiteral(".gone"));
         },
         [&](const QString& folder) { QFile::rename(folder + QStringLiteral(".gone"), folder); },
         "写入出错（No such file or directory）"},
    };
    for (const Case& c : cases) {
        // Each case gets a folder named after its label, so what one case leaves behind can't
        // affect the next.
        const QString folder = disk.path() + QStringLiteral("/") + QString::fromLatin1(c.label);
        ASSERT_TRUE(QDir().mkpath(folder));
        {
            // The inner block closes the file, and so flushes it, before a SettingsFile looks at
            // it or the disk is filled.
            QFile file(ini(folder));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(test::GbkBytes(QStringLiteral("[文件]\r\nFALSH文件路径0=a.hex\r\n")));
        }
        const QByteArray before = test::GbkBytes(QStringLiteral("[文件]\r\nFALSH文件路径0=a.hex\r\n"));
        QStringList told;
        {
            SettingsFile settings(folder);
            // told is declared outside this block and so outlives settings, whose reporter holds a
            // reference to it.
            settings.SetProblemReporter([&](const QString& text) { told << text; });
            c.spoil(folder);
            settings.WriteSetting(QStringLiteral("文件"), QStringLiteral("FALSH文件路径0"),
                                  QStringLiteral("b.hex"));
            // A second write fails for the same cause. The list compared below still has one
            // message, so the second failure stayed silent.
            settings.WriteSettingIndex(QStringLiteral("芯片选择"), QStringLiteral("型号"), 4);
            EXPECT_EQ(told, QStringList{WriteFailedText(QDir::toNativeSeparators(ini(folder)),
                                                        c.reason)})
                << c.label;
            EXPECT_TRUE(settings.HasPendingWrites()) << c.label;
            // The file still holds a.hex at this point, so b.hex can only come from the pending
            // items in memory.
            EXPECT_EQ(settings.ReadSetting(QStringLiteral("文件"), QStringLiteral("FALSH文件路径0")),
                      QStringLiteral("b.hex"))
                << c.label << ": the session keeps what it wrote";
            EXPECT_EQ(settings.ReadSettingIndex(QStringLiteral("芯片选择"), QStringLiteral("型号")), 4)
                << c.label;
            // mend comes before the checks on the file because some causes hide it: the folder is
            // gone in one case, and in another a FIFO stands at the path.
            c.mend(folder);
            EXPECT_EQ(Read(ini(folder)), before) << c.label << ": the file kept its bytes";
            // Temporary files of a rewrite have names that start with a dot, so they would not be
            // listed without QDir::Hidden.
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                      QStringList{"program.ini"})
                << c.label << ": no temporary file stays";

            // This item is neither of the two that failed. Writing it has to carry the pending
            // ones along, after which nothing is pending.
            settings.WriteSetting(QStringLiteral("窗口"), QStringLiteral("窗口风格"),
                                  QStringLiteral("1"));
            EXPECT_FALSE(settings.HasPendingWrites()) << c.label;
            EXPECT_EQ(told.size(), 1) << c.label;
        }
        // The first SettingsFile is gone by now, and this one starts with no pending items, so the
        // three values below come from the file.
        SettingsFile reread(folder);
        EXPECT_EQ(reread.ReadSetting(QStringLiteral("文件"), QStringLiteral("FALSH文件路径0")),
                  QStringLiteral("b.hex"))
            << c.label;
        EXPECT_EQ(reread.ReadSettingIndex(QStringLiteral("芯片选择"), QStringLiteral("型号")), 4)
            << c.label;
        EXPECT_EQ(reread.ReadSettingIndex(QStringLiteral("窗口"), QStringLiteral("窗口风格")), 1)
            << c.label;
    }
}

TEST(SettingsFile, ItemsAFailedWriteKeptAreWrittenAtTheEnd) {
    RunFolder folder;
    folder.writeSettings(QStringLiteral("[文件]\nFALSH文件路径0=a.hex\n"));
    const QString path = folder.file(QStringLiteral("program.ini"));
    {
        SettingsFile settings(folder.path());
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        settings.WriteSetting(QStringLiteral("文件"), QStringLiteral("FALSH文件路径0"),
                              QStringLiteral("b.hex"));
        // Without a pending item the rest would prove nothing, since b.hex would already be in the
        // file.
        ASSERT_TRUE(settings.HasPendingWrites());
        // The file is made writable before the block ends, because it is the destructor of
        // settings that writes the pending item, with no further call from here.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    EXPECT_EQ(SettingsFile(folder.path())
                  .ReadSetting(QStringLiteral("文件"), QStringLiteral("FALSH文件路径0")),
              QStringLiteral("b.hex"));
}

// The batch covers both kinds of change: 路径1 already exists and is replaced, while 路径0 and 文件类型
// are added. Comparing the two files as bytes also checks that the new lines stand in the same
// order.
TEST(SettingsFile, ABatchWritesTheSameFileAsSingleWritesAndSkipsAnUnchangedFile) {
    RunFolder one, batch;
    one.writeSettings(QStringLiteral("[文件]\nFALSH文件路径1=old.hex\n[窗口]\n窗口风格=1\n"));
    batch.writeSettings(QStringLiteral("[文件]\nFALSH文件路径1=old.hex\n[窗口]\n窗口风格=1\n"));
    const std::vector<std::pair<QString, QString>> items = {
        {QStringLiteral("FALSH文件路径0"), QStringLiteral("a.hex")},
        {QStringLiteral("FALSH文件路径1"), QStringLiteral("b.hex")},
        {QStringLiteral("FALSH文件类型"), QStringLiteral("hex")},
    };
    SettingsFile single(one.path());
    for (const auto& [key, value] : items) single.WriteSetting(QStringLiteral("文件"), key, value);
    SettingsFile batched(batch.path());
    batched.WriteSettings(QStringLiteral("文件"), items);
    EXPECT_EQ(batch.read(QStringLiteral("program.ini")), one.read(QStringLiteral("program.ini")));

    // Writing the same values again leaves the file itself in place: no new file is renamed over it.
    struct stat before {};
    ASSERT_EQ(stat(batch.file(QStringLiteral("program.ini")).toLocal8Bit().constData(), &before), 0);
    batched.WriteSettings(QStringLiteral("文件"), items);
    // The word struct is needed because the function stat hides the type of the same name.
    struct stat after {};
    ASSERT_EQ(stat(batch.file(QStringLiteral("program.ini")).toLocal8Bit().constData(), &after), 0);
    // A rewrite renames a new file over the old one, which would give the path another inode
    // number. The same number means that no rewrite took place.
    EXPECT_EQ(before.st_ino, after.st_ino);
}

// A value is refused if a line of the file can't hold it exactly. A line break would split the
// item, a character outside GBK would turn into '?', and outer blanks would be trimmed when read.
// With "/img/a.hex\r\n" the line break is reported although the end would also count as blanks.
// The ideographic space can be written in GBK and is still refused at the end.
TEST(SettingsFile, NeverWritesAValueThatWouldNotReadBackAsItself) {
    struct Case {
        const char* label;
        QString value;
        ValueProblem problem;
    };
    const Case cases[] = {
        {"line feed", QStringLiteral("/img/a\nb.hex"), ValueProblem::LineBreak},
        {"carriage return", QStringLiteral("/img/a\rb.hex"), ValueProblem::LineBreak},
        {"CR LF at the end", QStringLiteral("/img/a.hex\r\n"), ValueProblem::LineBreak},
        {"emoji", QStringLiteral("/img/\U0001F600.hex"), ValueProblem::NotGbk},
        {"Hangul", QStringLiteral("/img/한글.hex"), ValueProblem::NotGbk},
        {"trailing space", QStringLiteral("/img/a.hex "), ValueProblem::OuterBlanks},
        {"leading space", QStringLiteral(" /img/a.hex"), ValueProblem::OuterBlanks},
        {"trailing tab", QStringLiteral("/img/a.hex\t"), ValueProblem::OuterBlanks},
        {"trailing ideographic space", QStringLiteral("/img/a.hex\u3000"),
         ValueProblem::OuterBlanks},
        {"Chinese, inner blanks, = ; [ ]", QStringLiteral("D:\\固件 测试\\a=b;[c]  d.hex"),
         ValueProblem::None},
        {"empty", QString(), ValueProblem::None},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that a value accepted in one row is not the starting
        // point of the next.
        RunFolder folder;
        folder.writeSettings(
            QStringLiteral("[文件]\nFALSH文件路径0=old.hex\n[芯片选择]\n型号=2\n"));
        const QByteArray before = folder.read(QStringLiteral("program.ini"));
        SettingsFile settings(folder.path());
        EXPECT_EQ(StoredValueProblem(c.value), c.problem) << c.label;
        settings.WriteSetting(QStringLiteral("文件"), QStringLiteral("FALSH文件路径0"), c.value);
        // An accepted value has to read back unchanged, even with '=', ';' and brackets inside it.
        // For a refused one the test compares the whole file, so neither the old value nor the
        // other section may have changed.
        if (c.problem == ValueProblem::None) {
            EXPECT_EQ(
                settings.ReadSetting(QStringLiteral("文件"), QStringLiteral("FALSH文件路径0")),
                c.value)
                << c.label;
        } else {
            EXPECT_EQ(folder.read(QStringLiteral("program.ini")), before) << c.label;
        }
    }
}

// Things at the path of program.ini that are not a settings file. The reads must not block or
// run out of memory, and the writes must leave the thing there as it was.
struct HostileSettingsPath {
    const char* label;
    // A plain function pointer, so the lambdas in the table can't capture anything and have to get
    // what they need from path.
    void (*make)(const QString& path);
};
// The order matters: the start-up test below picks the first two entries by their index.
const HostileSettingsPath kHostilePaths[] = {
    {"a FIFO",
     [](const QString& path) { ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0); }},
    {"a link to /dev/zero",
     [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); }},
    {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
    {"a dangling link",
     [](const QString& path) { ASSERT_TRUE(QFile::link("/nonexistent/x", path)); }},
    {"a file one byte over 16 MiB",
     [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         QByteArray content = "[文件]\r\nFALSH文件路径0=big.hex\r\n";
         // The file opens with a well-formed item and is filled up with ';' to one byte over the
         // limit. If the size were not checked, the read would find big.hex and not the default.
         content += QByteArray(SettingsFile::kMaxSettingsBytes + 1 - content.size(), ';');
         file.write(content);
     }},
};

// Sums up what stands at a path as link target, folder flag, file flag and size, so that two calls
// can be compared as text. A FIFO gives an empty target followed by "0 0 0". The size of a link is
// put as 0, since QFileInfo would report that of its target. The contents are not compared.
QString Describe(const QString& path) {
    const QFileInfo info(path);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(info.isSymLink() ? info.symLinkTarget() : QString())
        .arg(info.isDir())
        .arg(info.isFile())
        .arg(info.isSymLink() ? 0 : info.size());
}

TEST(SettingsFile, AProgramIniThatIsNoRegularFileOfSaneSizeReadsAsAbsentAndIsLeftAlone) {
    for (const HostileSettingsPath& hostile : kHostilePaths) {
        RunFolder folder;
        SettingsFile settings(folder.path());
        hostile.make(settings.SettingsPath());
        // Taken after make and before the first read, so a read that changed the thing would be
        // noticed as well as a write.
        const QString before = Describe(settings.SettingsPath());

        EXPECT_EQ(settings.ReadSetting(QStringLiteral("文件"), QStringLiteral("FALSH文件路径0"),
                                       QStringLiteral("default")),
                  QStringLiteral("default"))
            << hostile.label;
        settings.WriteSetting(QStringLiteral("文件"), QStringLiteral("FALSH文件路径0"),
                              QStringLiteral("new.hex"));
        EXPECT_EQ(Describe(settings.SettingsPath()), before) << hostile.label;
    }
}

// Sets up a folder with a catalog for tests that start the whole window. The window is not built
// in the constructor, so that a test can first put its own program.ini in the folder and then call
// start().
class SettingsStart : public ::testing::Test {
protected:
    SettingsStart() {
        folder.installCatalog(test::FixtureCatalogSql());
    }
    void start() { window = std::make_unique<MainWindow>(services, folder.path()); }
    QString settingsPath() const { return folder.file(QStringLiteral("program.ini")); }
    QStringList leftovers() const {
        return QDir(folder.path())
            .entryList({QStringLiteral("program.ini.*")}, QDir::Files | QDir::Hidden, QDir::Name);
    }

    RunFolder folder;
    test::FakeRuntimeServices services;
    // Declared last and so destroyed first, while the services and the folder it was built with
    // still exist.
    std::unique_ptr<MainWindow> window;
};

TEST_F(SettingsStart, AFifoOrADeviceLinkAsProgramIniStartsWithTheDefaultsAndSaysNothingIsKept) {
    for (const HostileSettingsPath& hostile : {kHostilePaths[0], kHostilePaths[1]}) {
        // The second round finds the FIFO of the first one here. It has to be removed, or creating
        // the link at the same path would fail.
        QFile::remove(settingsPath());
        hostile.make(settingsPath());
        const QString before = Describe(settingsPath());
        // Drops the messages recorded in the round before, since the check below expects exactly
        // one.
        services = {};
        const QString notKept =
            QStringLiteral("设置不能写入 program.ini：该路径上不是普通文件。\r\n") +
            QDir::toNativeSeparators(settingsPath()) +
            QStringLiteral("\r\n文件保持原样，以后写入设置时会再试。");
        // Has to come before start(), because the message box already appears during start-up.
        services.tolerateBox(QStringLiteral("文件出错"), notKept);
        start();
        // Start-up stores the programmer's port type, and is told that it cannot.
        EXPECT_EQ(services.messageTexts(), QStringList{notKept}) << hostile.label;
        EXPECT_EQ(services.styles, std::vector<int>{0}) << hostile.label;
        auto* history = test::control<QComboBox>(*window, QStringLiteral("FALSH文件路径组合框"));
        // The history keeps its ten entries even when nothing could be read, and the first of them
        // is empty.
        EXPECT_EQ(history->count(), 10) << hostile.label;
        EXPECT_EQ(history->itemText(0), QString()) << hostile.label;
        EXPECT_EQ(
            test::control<QComboBox>(*window, QStringLiteral("器件种类组合框"))->currentIndex(), 0)
            << hostile.label;
        // The failed write is told in the message box only; the log holds nothing but the usual
        // start-up line.
        EXPECT_EQ(window->log().text(), QStringLiteral("编程软件启动完成！\r\n")) << hostile.label;
        EXPECT_EQ(Describe(settingsPath()), before) << hostile.label;
        // The window is closed before the next round takes away its program.ini and resets the
        // services it uses.
        window.reset();
    }
}

// Starts the helper program and hands the process to parent, whose destructor deletes it, so a
// helper still running when a test stops early is killed. Its error output goes to that of the
// test, while its standard output stays readable for the caller. The check is an EXPECT because
// ASSERT can't be used in a function that returns a value.
QProcess* StartWriter(QObject* parent, const QStringList& arguments) {
    auto* process = new QProcess(parent);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(AVRPILOT_SETTINGS_WRITER), arguments);
    EXPECT_TRUE(process->waitForStarted());
    return process;
}

TEST(SettingsFile, TwoProcessesWritingAtOnceLoseNoWrite) {
    RunFolder folder;
    folder.writeSettings(QStringLiteral("[芯片选择]\n型号=2\n"));
    QObject owner;
    constexpr int kWrites = 300;
    QProcess* first =
        StartWriter(&owner, {folder.path(), QStringLiteral("A"), QString::number(kWrites)});
    // Started without waiting for the first, so that the two writers overlap. Each change rewrites
    // the file, and without the lock one process could put back a state that lacks the other's
    // latest item.
    QProcess* second =
        StartWriter(&owner, {folder.path(), QStringLiteral("B"), QString::number(kWrites)});
    for (QProcess* writer : {first, second}) {
        ASSERT_TRUE(writer->waitForFinished(120000));
        EXPECT_EQ(writer->exitCode(), 0);
    }

    SettingsFile settings(folder.path());
    int present = 0;
    for (const QString& prefix : {QStringLiteral("A"), QStringLiteral("B")}) {
        for (int i = 0; i < kWrites; ++i) {
            // The comparison adds 1 for each item found with its own number as value, such as
            // A7=7, so 600 is expected when nothing is lost.
            present += settings.ReadSetting(QStringLiteral("并发"), prefix + QString::number(i)) ==
                       QString::number(i);
        }
    }
    EXPECT_EQ(present, 2 * kWrites);
    EXPECT_EQ(settings.ReadSettingIndex(QStringLiteral("芯片选择"), QStringLiteral("型号")), 2);
    // Both writers have ended normally and the reads above are done, so no lock may be left
    // behind.
    EXPECT_FALSE(folder.exists(QStringLiteral("program.ini.lock")));
}

// A lock another process holds is said once; the items wait in memory, read back meanwhile,
// and are written by the retry once the holder is gone (killed: its lock is taken over).
TEST(SettingsFile, AHeldLockIsSaidOnceAndTheWritesFollowWhenItIsFree) {
    RunFolder folder;
    QObject owner;
    QProcess* holder = StartWriter(&owner, {QStringLiteral("--hold-lock"), folder.path()});
    ASSERT_TRUE(holder->waitForReadyRead(10000));
    // The helper reports only once it has the lock. Without waiting for this line, the write below
    // could get in first and succeed.
    ASSERT_EQ(holder->readLine(), QByteArray("locked\n"));

    SettingsFile settings(folder.path());
    QStringList told;
    settings.SetProblemReporter([&](const QString& text) { told << text; });
    settings.WriteSetting(QStringLiteral("文件"), QStringLiteral("k"), QStringLiteral("held"));
    for (int position = 0; position < 5; ++position)
        settings.WriteSettingIndex(QStringLiteral("芯片选择"), QStringLiteral("型号"), position);
    // The folder started out empty, so the mere existence of program.ini would show that the lock
    // was ignored.
    EXPECT_FALSE(folder.exists(QStringLiteral("program.ini"))) << "written past a live lock";
    EXPECT_EQ(told, QStringList{QStringLiteral("program.ini 正被另一个程序锁定，设置暂未保存，"
                                               "锁定解除后会自动写入。\r\n") +
                                QDir::toNativeSeparators(
                                    folder.file(QStringLiteral("program.ini.lock")))});
    EXPECT_EQ(settings.ReadSetting(QStringLiteral("文件"), QStringLiteral("k")),
              QStringLiteral("held"));
    // The loop wrote 0 to 4 under the same key, and the last value is the one that counts.
    EXPECT_EQ(settings.ReadSettingIndex(QStringLiteral("芯片选择"), QStringLiteral("型号")), 4);

    holder->kill();
    ASSERT_TRUE(holder->waitForFinished());
    // A killed process can't tidy up, so its lock file is still there. This makes sure that the
    // retry has to take over a lock whose owner is gone and doesn't simply find the way free.
    ASSERT_TRUE(folder.exists(QStringLiteral("program.ini.lock")));
    // qWaitFor runs the event loop while it waits, which gives the retry its chance to run. No
    // other write is made from here on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !settings.HasPendingWrites(); }, 10000))
        << "the retry wrote nothing";
    // settings is still alive here, so the values were written by the retry and not by its
    // destructor.
    SettingsFile reread(folder.path());
    EXPECT_EQ(reread.ReadSetting(QStringLiteral("文件"), QStringLiteral("k")),
              QStringLiteral("held"));
    EXPECT_EQ(reread.ReadSettingIndex(QStringLiteral("芯片选择"), QStringLiteral("型号")), 4);
    EXPECT_EQ(told.size(), 1) << "said once";
}

TEST(SettingsFile, TheStartUpCleanUpLeavesARewriteInProgressAloneWhileAnotherCopyHoldsTheLock) {
    RunFolder folder;
    folder.writeSettings(QStringLiteral("[芯片选择]\n型号=2\n"));
    QObject owner;
    QProcess* holder = StartWriter(&owner, {QStringLiteral("--hold-lock"), folder.path()});
    ASSERT_TRUE(holder->waitForReadyRead(10000));
    ASSERT_EQ(holder->readLine(), QByteArray("locked\n"));
    // The other copy's rewrite, named as the program names it, not yet renamed over program.ini.
    const QString rewrite = QStringLiteral(".avrpilot-tmp-program.ini.QwErTy");
    // Only the presence of this file is checked, so its contents don't matter to the test.
    folder.write(rewrite, "[芯片选择]\r\n型号=3\r\n");

    SettingsFile settings(folder.path());
    // While the lock is held, a temporary file may belong to a rewrite that is about to rename it
    // over program.ini. Removing it would make the other copy lose that write.
    settings.RemoveLeftoverTemporaryFiles();
    EXPECT_TRUE(folder.exists(rewrite)) << "removed while another copy held the lock";

    // The same file left by a copy that was killed is removed.
    holder->kill();
    ASSERT_TRUE(holder->waitForFinished());
    // The test leaves the lock file of the killed process alone, so the clean-up has to recognise
    // that its owner no longer runs.
    settings.RemoveLeftoverTemporaryFiles();
    EXPECT_FALSE(folder.exists(rewrite));
}

TEST_F(SettingsStart, RemovesOnlyTheTemporaryFilesOfRewritesKilledHalfWay) {
    // Real kills of a copy that writes on and on; a kill between the temporary file's naming
    // and its rename is rare, so one such leftover is also made by hand, named as the rewrite
    // names it. The user's own files, however alike, stay.
    QObject owner;
    for (int kill = 0; kill < 20; ++kill) {
        QProcess* writer =
            StartWriter(&owner, {folder.path(), QStringLiteral("K"), QStringLiteral("0")});
        // Only the first round really has to wait, because program.ini stays in the folder
        // afterwards.
        ASSERT_TRUE(QTest::qWaitFor([&] { return folder.exists(QStringLiteral("program.ini")); }));
        // The pause is between 1 and 29 ms, as the upper bound is excluded, so the kills hit the
        // writer at different points of its work.
        QThread::msleep(QRandomGenerator::global()->bounded(1, 30));
        writer->kill();
        ASSERT_TRUE(writer->waitForFinished());
        delete writer;
    }
    folder.write(QStringLiteral(".avrpilot-tmp-program.ini.KzQbTw"),
                 folder.read(QStringLiteral("program.ini")));
    // Each name differs from a real leftover in one respect, such as an extra ".1" at the end or
    // the missing prefix. The list is in the order QDir::Name gives, because it is compared as a
    // whole with a sorted listing.
    const QStringList kept{".avrpilot-tmp-program.ini.KzQbTw.1", "program.ini.BACKUP",
                           "program.ini.KzQbTw", "program.ini.backup", "program.ini.bak"};
    for (const QString& keep : kept) folder.write(keep, "keep");

    start();
    // program.ini itself doesn't match these patterns, but a program.ini.lock left by a killed
    // writer would, so the comparison also shows that start-up leaves none behind.
    const QStringList left = QDir(folder.path()).entryList(
        {QStringLiteral("program.ini.*"), QStringLiteral(".avrpilot-tmp-*")},
        QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(left, kept) << left.join(u' ').toStdString();
    for (const QString& keep : kept) EXPECT_EQ(folder.read(keep), "keep") << keep.toStdString();
    // K0 is readable after twenty kills, so program.ini still holds complete items from the
    // writers and was not left empty or cut off.
    EXPECT_NE(SettingsFile(folder.path())
                  .ReadSetting(QStringLiteral("并发"), QStringLiteral("K0"), QStringLiteral("absent")),
              QStringLiteral("absent"))
        << "every kill left program.ini whole";
}

// The encoder, the decoder and the tests' GbkBytes are held to the same constants. Tests that
// build their files with GbkBytes therefore don't depend on the encoder they are checking.
TEST(GbkText, EncodesAndDecodesTheBytesOfTheCodePage) {
    const struct {
        const char* text;
        QByteArray gbk;
    } cases[] = {
        {"[文件]", "\x5B\xCE\xC4\xBC\xFE\x5D"},
        {"编程器接口", "\xB1\xE0\xB3\xCC\xC6\xF7\xBD\xD3\xBF\xDA"},
        {"熔丝位 ABC 123", "\xC8\xDB\xCB\xBF\xCE\xBB ABC 123"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(EncodeGbk(text), c.gbk) << c.text;
        EXPECT_EQ(DecodeGbk(c.gbk), text) << c.text;
        // The tests' own encoder, which the other expected files are built with.
        EXPECT_EQ(test::GbkBytes(text), c.gbk) << c.text;
    }
}

}  // namespace
}  // namespace avrpilot
