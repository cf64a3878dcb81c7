// The about box's facts, read without a window: avrdude's version from the real avrdude, the
// catalogue's own facts, the last run record, and the report that carries them all.
#include "about/about_facts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "about/avrdude_version_query.h"
#include "run/avrdude_programmers.h"
#include "run/run_record.h"
#include "shell/ui_language.h"
#include "tests/support/run_folder.h"
#include "tests/support/system_tools.h"

namespace avrpilot {
namespace {

// Uses EXPECT because gtest's ASSERT cannot be used in a function that returns a value. A file
// that does not open is reported and then read as empty text, so callers check the content
// themselves.
QString ReadText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

TEST(AvrdudeVersion, IsTheVersionTheRealUsageTextNamesOnItsLastLine) {
    // Recorded from avrdude 7.1: "avrdude -?" begins "Usage: avrdude [options]" and names its
    // version only in its last line.
    const QString usage = ReadText(QStringLiteral(AVRPILOT_AVRDUDE_USAGE));
    // Makes sure the recording is the expected text before the version is looked for in it.
    ASSERT_TRUE(usage.startsWith(QStringLiteral("Usage: avrdude [options]")));
    EXPECT_EQ(AvrdudeVersionInUsage(usage), QStringLiteral("7.1"));
}

TEST(AvrdudeVersion, ARunThatNeverStartedOrNamesNoVersionLeavesItUnknown) {
    RunOutcome notStarted;
    notStarted.end = RunEnd::NotStarted;
    EXPECT_EQ(AvrdudeVersionOf(notStarted).state, AvrdudeVersion::State::Unknown);
    // Exits with code 0 but is given no output: a successful run alone must not count as a known
    // version.
    RunOutcome silent;
    silent.end = RunEnd::Exited;
    silent.exitCode = 0;
    EXPECT_EQ(AvrdudeVersionOf(silent).state, AvrdudeVersion::State::Unknown);
    // The version is avrdude's own words, whatever code it exits with.
    RunOutcome failed = silent;
    // The copy keeps the normal end and changes only the exit code and the output. From "avrdude
    // version 6.3, URL: <x>" the result must be "6.3", without the comma.
    failed.exitCode = 1;
    failed.output = QStringLiteral("avrdude version 6.3, URL: <x>\n");
    const AvrdudeVersion version = AvrdudeVersionOf(failed);
    EXPECT_EQ(version.state, AvrdudeVersion::State::Known);
    EXPECT_EQ(version.version, QStringLiteral("6.3"));
}

// The expected version comes from running the installed avrdude directly, so the test holds for
// whichever version the machine has. The link puts that same program into the run folder the query
// is given.
TEST(AvrdudeVersionQuery, AsksTheRealAvrdudeOnceAndMatchesItsOwnUsageText) {
    ASSERT_TRUE(test::IsExecutable(test::SystemAvrdude()));
    test::RunFolder folder;
    ASSERT_TRUE(QFile::link(test::SystemAvrdude(), folder.file(QStringLiteral("tools/avrdude"))));
    // avrdude asked directly, apart from the program's run.
    QProcess direct;
    // readAll returns standard output only, so standard error is merged in to catch the usage text
    // on either stream.
    direct.setProcessChannelMode(QProcess::MergedChannels);
    direct.start(test::SystemAvrdude(), {QStringLiteral("-?")});
    ASSERT_TRUE(direct.waitForFinished(10000));
    // Trimmed before splitting, otherwise the final line end would leave an empty last line.
    const QStringList lines = QString::fromLocal8Bit(direct.readAll()).trimmed().split(u'\n');
    ASSERT_TRUE(lines.constLast().startsWith(QStringLiteral("avrdude version ")));
    // Split at spaces, field 2 of "avrdude version 7.1, URL" is "7.1,", and chopping one character
    // leaves "7.1".
    const QString expected = lines.constLast().section(u' ', 2, 2).chopped(1);  // "7.1,"

    AvrdudeVersionQuery query(folder.path());
    // The spy must be connected before Ask, or an answer given at once would go uncounted.
    QSignalSpy answered(&query, &AvrdudeVersionQuery::answered);
    query.Ask();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.count() == 1; }, 10000));
    EXPECT_EQ(query.version().state, AvrdudeVersion::State::Known);
    EXPECT_EQ(query.version().version, expected);
    query.Ask();
    // One turn of the event loop lets an answer that is already waiting be delivered before the
    // count is checked.
    QTest::qWait(0);
    EXPECT_EQ(answered.count(), 1) << "asked a second time";
}

TEST(AvrdudeVersionQuery, AnAvrdudeThatSaysNothingOrIsMissingLeavesTheVersionUnknown) {
    test::RunFolder folder;
    {
        // Nothing has been put into the folder yet, so there is no avrdude to start. The query
        // must still answer exactly once, or whoever waits for the signal would wait forever. The
        // block ends this query before the fake avrdude is installed.
        AvrdudeVersionQuery missing(folder.path());
        QSignalSpy answered(&missing, &AvrdudeVersionQuery::answered);
        missing.Ask();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered.count() == 1; }, 10000));
        EXPECT_EQ(missing.version().state, AvrdudeVersion::State::Unknown);
    }
    folder.installFakeAvrdude();
    folder.write(QStringLiteral("tools/fake-exit"), "1");
    AvrdudeVersionQuery silent(folder.path());
    QSignalSpy answered(&silent, &AvrdudeVersionQuery::answered);
    // The state is Asking even before Ask is called, so it covers both a question not yet put and
    // one still open.
    EXPECT_EQ(silent.version().state, AvrdudeVersion::State::Asking);
    silent.Ask();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.count() == 1; }, 10000));
    EXPECT_EQ(silent.version().state, AvrdudeVersion::State::Unknown);
    // Comparing the whole list means that one extra argument fails the test.
    EXPECT_EQ(folder.fakeAvrdudeArguments(), QStringList{QStringLiteral("-?")})
        << "the question opens no programmer, port or file";
}

TEST(AvrdudeVersionQuery, EndsAQuestionStillRunningWhenItGoes) {
    test::RunFolder folder;
    folder.installFakeAvrdude();
    folder.write(QStringLiteral("tools/fake-hang"), {});
    // Held by pointer so that the test decides the moment of destruction.
    auto query = std::make_unique<AvrdudeVersionQuery>(folder.path());
    query->Ask();
    // Waits for the fake's pid file, so that the query is destroyed while its child is running and
    // not before it has started.
    ASSERT_TRUE(QTest::qWaitFor([&] { return folder.exists(QStringLiteral("tools/fake-pid.txt")); },
                                10000));
    query.reset();  // must neither hang nor report to the object gone
    SUCCEED();
}

// The day only has to be a valid ISO date, so regenerating the catalogue keeps the test passing.
// The avrdude version is pinned to 7.1 and has to be changed here when the catalogue is built from
// another one.
TEST(CatalogueFacts, TheBundledCatalogueNamesItsDayAndItsAvrdudeConf) {
    test::RunFolder folder;
    folder.installBundledCatalog();
    const CatalogueFacts facts = ReadCatalogueFacts(folder.file(QStringLiteral("data/catalog.db")));
    EXPECT_TRUE(QDate::fromString(facts.generated, Qt::ISODate).isValid())
        << facts.generated.toStdString();
    EXPECT_TRUE(facts.confVersion.startsWith(QStringLiteral("avrdude 7.1")))
        << facts.confVersion.toStdString();
}

// Three states of the same path, in this order: no file, a database without the facts, and a file
// that is no database. Each must give empty facts.
TEST(CatalogueFacts, ACatalogueWithoutThemOrNoCatalogueAtAllKnowsNone) {
    test::RunFolder folder;
    const QString path = folder.file(QStringLiteral("data/catalog.db"));
    const CatalogueFacts missing = ReadCatalogueFacts(path);
    EXPECT_TRUE(missing.generated.isEmpty() && missing.confVersion.isEmpty());
    // Opening a database can create a missing file, so the test checks that reading left nothing
    // behind.
    EXPECT_FALSE(QFile::exists(path)) << "reading made the file";

    folder.installCatalog(QStringLiteral("CREATE TABLE \"芯片种类\" (\"芯片种类\" TEXT);"));
    const CatalogueFacts older = ReadCatalogueFacts(path);
    EXPECT_TRUE(older.generated.isEmpty() && older.confVersion.isEmpty());

    // Replaces the database from the step before. The bytes are compared afterwards to show that
    // reading leaves a foreign file as it was.
    folder.write(QStringLiteral("data/catalog.db"), "this is no database, only some text\n");
    const CatalogueFacts broken = ReadCatalogueFacts(path);
    EXPECT_TRUE(broken.generated.isEmpty() && broken.confVersion.isEmpty());
    EXPECT_EQ(folder.read(QStringLiteral("data/catalog.db")),
              QByteArray("this is no database, only some text\n"));
}

// Each case pairs the text of a log with the record expected from it. A head counts only as a line
// of its own, the last one wins, and the blank lines at the end are dropped: "==== b
// ====\nsecond\n\n" gives "==== b ====\nsecond". Text without a head gives an empty record.
TEST(LastRunRecord, IsTheTextFromTheLastRecordsHeadToTheEnd) {
    const struct {
        const char* label;
        const char* text;
        const char* record;
    } cases[] = {
        {"empty", "", ""},
        {"no record", "some text\nwithout a head\n", ""},
        {"one", "==== 2026-01-02 03:04:05 ====\ncmd\nout\navrdude 已结束（退出码 0）\n\n",
         "==== 2026-01-02 03:04:05 ====\ncmd\nout\navrdude 已结束（退出码 0）"},
        {"two", "==== a ====\nfirst\n\n==== b ====\nsecond\n\n", "==== b ====\nsecond"},
        {"a head inside a line is output", "==== a ====\nsaid ==== b ==== here\n\n",
         "==== a ====\nsaid ==== b ==== here"},
        {"cut before the first head", "tail of an older record\n==== c ====\nthird\n",
         "==== c ====\nthird"},
    };
    for (const auto& c : cases) {
        // The label names the failing case, and EXPECT lets the remaining ones run.
        EXPECT_EQ(LastRunRecordIn(QByteArray(c.text)), QString::fromUtf8(c.record)) << c.label;
    }
}

// Ties the reader to the writer: the log is made with the program's own format and append
// functions, so a change to the head on one side alone fails here.
TEST(LastRunRecord, IsReadFromTheRunRecordFileAsTheProgramWritesIt) {
    test::RunFolder folder;
    const QString path = folder.file(QStringLiteral("avrdude.log"));
    // The log does not exist yet, which must read as no record.
    EXPECT_TRUE(ReadLastRunRecord(path).isEmpty());
    RunRecordEntry first{QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)),
                         QStringLiteral("avrdude -v"),
                         QStringLiteral("first output\n"),
                         QStringLiteral("avrdude 已结束（退出码 0）"),
                         {}};
    // The copy keeps the first record's time, so only the position in the file can tell which one
    // is last.
    RunRecordEntry second = first;
    second.output = QStringLiteral("second output\n");
    second.outcomeLine = QStringLiteral("avrdude 失败（退出码 1）");
    second.hint = QStringLiteral("芯片无应答：请检查接线、电源和时钟，或选择较慢的速度");
    ASSERT_TRUE(AppendRunRecord(path, FormatRunRecord(first)).ok());
    ASSERT_TRUE(AppendRunRecord(path, FormatRunRecord(second)).ok());
    // The formatted record is trimmed because the reader drops the line ends after it.
    EXPECT_EQ(ReadLastRunRecord(path), FormatRunRecord(second).trimmed());
    EXPECT_TRUE(ReadLastRunRecord(folder.path()).isEmpty()) << "a folder is no record";
}

// The facts are made up, so the report does not depend on the machine. The expected texts are the
// Chinese source words, which requires that no English translation is installed while this runs.
TEST(AboutReport, CarriesEveryVersionFolderLicenceAndTheLastRun) {
    AboutFacts facts;
    facts.programVersion = QStringLiteral("1.0.0");
    facts.qtVersion = QStringLiteral("6.4.2");
    facts.avrdude = {AvrdudeVersion::State::Known, QStringLiteral("7.1")};
    facts.catalogue = {QStringLiteral("2026-12-20"), QStringLiteral("avrdude 7.1+dfsg-3")};
    facts.runFolder = QStringLiteral("/usr/lib/avrpilot");
    facts.dataFolder = QStringLiteral("/home/u/.local/share/avrpilot");
    facts.catalogPath = QStringLiteral("/usr/lib/avrpilot/data/catalog.db");
    facts.system = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    const QString report = AboutReport(facts, QStringLiteral("==== last ====\nrun"));
    // Only the presence of each part is checked, not the order. The licence names are not among
    // the facts set above, so the report has to supply them itself.
    for (const char* part :
         {"程序版本：1.0.0", "Qt 版本：6.4.2", "avrdude 版本：7.1",
          "器件目录：2026-12-20 生成，来自 avrdude 7.1+dfsg-3 的 avrdude.conf",
          "程序文件夹：/usr/lib/avrpilot", "数据文件夹：/home/u/.local/share/avrpilot",
          "目录文件：/usr/lib/avrpilot/data/catalog.db", "GPL-3.0-or-later", "GPL-2.0-or-later",
          "LGPL-3.0", "Debian GNU/Linux 12", "==== last ====\nrun"}) {
        EXPECT_TRUE(report.contains(QString::fromUtf8(part))) << part << "\n"
                                                              << report.toStdString();
    }
}

TEST(AboutReport, SaysWhatIsNotKnown) {
    // The facts not set here stay empty, and the report must say so in words instead of leaving a
    // gap.
    AboutFacts facts;
    facts.avrdude.state = AvrdudeVersion::State::Unknown;
    const QString report = AboutReport(facts, {});
    EXPECT_TRUE(report.contains(QStringLiteral("器件目录：未知")));
    EXPECT_TRUE(report.contains(QStringLiteral("avrdude 版本：未知")));
    EXPECT_TRUE(report.contains(QStringLiteral("（没有记录）")));
    // The day and the avrdude.conf version are independent: with only the day known, the word for
    // unknown stands in for the version alone.
    facts.catalogue.generated = QStringLiteral("2026-12-20");
    EXPECT_TRUE(AboutReport(facts, {}).contains(
        QStringLiteral("器件目录：2026-12-20 生成，来自 未知 的 avrdude.conf")));
}

}  // namespace
}  // namespace avrpilot

namespace avrpilot {
namespace {

TEST(AboutReport, IsInEnglishWithTheEnglishTranslation) {
    // Must be a named object: a temporary would be destroyed at once and take its translators with
    // it. Its end at the close of the test brings the Chinese texts back for the tests that
    // follow.
    const UiTranslation english(*QCoreApplication::instance(), UiLanguage::English);
    // Stops here when a bundled translation is missing, since untranslated texts would stay
    // Chinese and fail the checks below with a less clear message.
    ASSERT_TRUE(english.complete());
    AboutFacts facts;
    facts.programVersion = QStringLiteral("1.0.0");
    facts.avrdude.state = AvrdudeVersion::State::Unknown;
    const QString report = AboutReport(facts, {});
    for (const char* part :
         {"Program version: 1.0.0", "avrdude version: unknown (avrdude gave no version)",
          "Catalogue: unknown", "(no record)"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(part))) << part << "\n"
                                                              << report.toStdString();
}

}  // namespace
}  // namespace avrpilot
