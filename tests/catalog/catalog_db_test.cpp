/*
 * Checks how the catalogue is opened, read and closed, using SQLite files built from SQL text
 * inside the tests. A test installs its SQL through the fixture, opens the catalogue, then reads
 * lists into combo boxes or records into values. A step that fails returns false or an empty
 * optional, and its text is then fetched with TakeProblem; a box appears only once
 * ReportCatalogProblem is given that problem, which is why so many tests end by expecting no
 * messages. Qt's list of connection names is shared by the whole process, so several tests also
 * check that it is left empty.
 */
#include "catalog/catalog_db.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>

#include "catalog/catalog_report.h"
#include "shell/ui_language.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

// Relative to the run folder, so it has to go through RunFolder before it reaches calls that take
// a real path, such as mkfifo or QFileInfo.
const QString kCatalogFile = QStringLiteral("data/catalog.db");

// Reads by index, so the result keeps the box's order and its duplicates; an empty box gives an
// empty list.
QStringList Entries(const QComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
    return texts;
}

// Googletest builds a new fixture object for each test, so no folder, message or open catalogue
// carries over. The catalogue object is constructed before the test installs a database file, so
// OpenCatalog has to find a file that appeared after construction.
class CatalogDbTest : public ::testing::Test {
protected:
    // Opens the catalogue built from sql; the frame stays open for the test's reads.
    CatalogDb& open(const QString& sql) {
        folder.installCatalog(sql);
        // An ASSERT cannot stand here: it returns without a value, and this method returns a
        // reference. After a failed open the test therefore runs on, and its reads fail as well.
        EXPECT_TRUE(catalog.OpenCatalog());
        return catalog;
    }
    // Folds three outcomes into one vector that tests tell apart by size: four values for a record
    // that was found, none when no row matches, and the single text "read failed" when the read
    // itself fails. The order of the fields asked for is the order of the values, so index 2 is
    // the chip ID.
    std::vector<QVariant> chip(const QString& kind, const QString& model) {
        return catalog
            .ReadChipRecord(kind, model,
                            {QStringLiteral("FALSH空间"), QStringLiteral("EPPROM空间"),
                             QStringLiteral("芯片ID"), QStringLiteral("代号")})
            .value_or(std::vector<QVariant>{QStringLiteral("read failed")});
    }

    // Members are initialised in the order they are declared, and the initialiser of catalog uses
    // both folder and services, so it must stay last.
    test::RunFolder folder;
    test::FakeRuntimeServices services;
    CatalogDb catalog{folder.path(), services};
};

// Every case puts something different at the catalogue's path and expects the same course: the
// open fails without a box, one fatal problem can be taken, and reporting it shows one box and
// ends the program once.
TEST_F(CatalogDbTest, AFileThatCannotBeReadAsTheCatalogueEndsTheProgramAfterTheFatalBox) {
    QByteArray real;
    {
        test::RunFolder source;
        source.installCatalog(test::FixtureCatalogSql());
        real = source.read(kCatalogFile);
    }
    // Makes sure both cuts below are real ones: above 8192 bytes, the first-page case loses more
    // than half of the file, and the half cut still keeps at least 4096 bytes.
    ASSERT_GT(real.size(), 8192);
    // The returned function holds its own copy of the bytes. It runs in the loop further down,
    // long after this parameter is gone, so capturing by reference would dangle.
    const auto content = [](QByteArray bytes) {
        return [bytes](const test::RunFolder& run) { run.write(kCatalogFile, bytes); };
    };
    const struct {
        const char* label;
        std::function<void(const test::RunFolder& run)> make;  // empty: no file at all
    } cases[] = {
        {"missing", {}},
        {"not a database",
         content(QByteArray("this is a text file, not a catalogue\n").repeated(200))},
        {"cut to its first page", content(real.left(4096))},
        {"cut in the middle", content(real.left(real.size() / 2))},
        {"cut inside the header", content(real.left(50))},
        {"empty", content(QByteArray())},
        // Opening these would block for ever, or read something that is no file.
        {"a FIFO",
         [](const test::RunFolder& run) {
             // A failed ASSERT leaves only this lambda, not the test; the checks in the loop still
             // run for the case.
             ASSERT_EQ(mkfifo(QFile::encodeName(run.file(kCatalogFile)).constData(), 0600), 0);
         }},
        {"a folder", [](const test::RunFolder& run) { QDir().mkpath(run.file(kCatalogFile)); }},
        {"a link to /dev/zero",
         [](const test::RunFolder& run) {
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), run.file(kCatalogFile)));
         }},
    };
    for (const auto& c : cases) {
        test::RunFolder run;
        if (c.make) c.make(run);
        // A new fake for each case, so that the counts of one message and one end below belong to
        // this case alone.
        test::FakeRuntimeServices fake;
        fake.tolerateBox(QStringLiteral("提示信息！"),
                         QStringLiteral("数据库已损坏!程序不能继续运行"));
        CatalogDb db(run.path(), fake);

        EXPECT_FALSE(db.OpenCatalog()) << c.label;
        // The catalogue says what went wrong; showing it is the caller's step.
        EXPECT_TRUE(fake.messages.empty()) << c.label;
        // Taking the problem also clears it, which the second TakeProblem below relies on when it
        // expects nothing.
        const std::optional<CatalogProblem> problem = db.TakeProblem();
        ASSERT_TRUE(problem) << c.label;
        EXPECT_TRUE(problem->fatal) << c.label;
        ReportCatalogProblem(fake, *problem);
        ASSERT_EQ(fake.messages.size(), 1u) << c.label;
        EXPECT_EQ(fake.messages[0].text, QStringLiteral("数据库已损坏!程序不能继续运行"));
        EXPECT_EQ(fake.messages[0].style, kStyleWarningYesNo);
        EXPECT_EQ(fake.messages[0].title, QStringLiteral("提示信息！"));
        EXPECT_EQ(fake.endCount, 1) << c.label;
        // Nothing opens again after the end, and there is nothing more to tell.
        EXPECT_FALSE(db.OpenCatalog()) << c.label;
        EXPECT_FALSE(db.TakeProblem()) << c.label;
        // SQLite by default creates a database file that is missing, so the "missing" case, whose
        // make is empty, must still find no file here. The other cases must find theirs still in
        // place; exists() follows links, so for the link it asks about /dev/zero.
        EXPECT_EQ(QFileInfo(run.file(kCatalogFile)).exists(), bool(c.make)) << c.label;
        EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty()) << c.label;
    }
}

// Another process writing the catalogue (a database tool, say) holds it locked: the open waits
// a short while, then says the catalogue is busy, not damaged, and the program ends as it does
// for a catalogue it cannot open.
TEST_F(CatalogDbTest, ACatalogueLockedByAnotherConnectionIsSaidToBeBusy) {
    folder.installCatalog(test::FixtureCatalogSql());
    // The expected text names the 2 seconds of waiting and the file's path in native separators,
    // so a change to the wait or to the wording has to be repeated here.
    const QString busy = QStringLiteral(
                             "器件数据库正被另一个程序锁定，等待2秒后仍不能读取，程序不能继续运行。\r\n") +
                         QDir::toNativeSeparators(folder.file(kCatalogFile)) +
                         QStringLiteral("\r\n请关闭正在修改它的程序，然后重新启动本程序。");
    // Declared outside the block so that it is checked after the lock and its connection are gone.
    // An ASSERT on it that returned earlier would leave "locker" registered for the tests that
    // follow.
    std::optional<CatalogProblem> problem;
    {
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "locker");
        locker.setDatabaseName(folder.file(kCatalogFile));
        ASSERT_TRUE(locker.open());
        QSqlQuery hold(locker);
        // An exclusive transaction keeps out readers too in SQLite's rollback journal mode, while
        // a plain begin takes no lock until the first statement that reads or writes.
        ASSERT_TRUE(hold.exec(QStringLiteral("begin exclusive")));
        EXPECT_FALSE(catalog.OpenCatalog());
        problem = catalog.TakeProblem();
        ASSERT_TRUE(hold.exec(QStringLiteral("rollback")));
        locker.close();
    }
    // Qt wants every QSqlDatabase and QSqlQuery of a connection destroyed before its name is
    // removed, hence the block above that ends the life of locker and hold.
    QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->text, busy);
    EXPECT_TRUE(problem->fatal);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

TEST_F(CatalogDbTest, NoConnectionOutlivesItsStepAndTheFileIsNeverWritten) {
    folder.installCatalog(test::FixtureCatalogSql());
    const QByteArray before = folder.read(kCatalogFile);
    // Three rounds show that one catalogue object can be opened again after a close, and that no
    // round leaves a connection behind.
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(catalog.OpenCatalog());
        QComboBox box;
        EXPECT_TRUE(catalog.FillListFromQuery(ListRead::ChipKinds, {}, box, 0));
        catalog.CloseCatalog();
        EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    }
    // Comparing the bytes finds a change to the content even where the file's size stayed the
    // same.
    EXPECT_EQ(folder.read(kCatalogFile), before);
    EXPECT_TRUE(services.messages.empty());
}

// The rows are inserted out of sorted order, so a sort added to a query would show. Table names
// are built from the arguments: kind B takes its makers from "B厂商" and its models from "B", and
// port type serial takes its ports from "serial端口". For the models, maker M1 matches X, Y (stored
// as m1) and Z, which come back as Z, Y, X.
TEST_F(CatalogDbTest, ListsKeepCatalogueOrderWhileChipModelsComeReversed) {
    open(QStringLiteral(R"sql(
CREATE TABLE "芯片种类" ("芯片种类" TEXT);
INSERT INTO "芯片种类" VALUES ('B'), ('C'), ('A');
CREATE TABLE "B厂商" ("生产厂商" TEXT);
INSERT INTO "B厂商" VALUES ('M2'), ('M1');
CREATE TABLE "B" ("生产厂家" TEXT, "芯片型号" TEXT);
INSERT INTO "B" VALUES ('M1', 'X'), ('M2', 'other maker'), ('m1', 'Y'), ('M1', 'Z');
CREATE TABLE "编程器型号" ("编程器型号" TEXT, "端口选择" TEXT);
INSERT INTO "编程器型号" VALUES ('usbtiny', 'usb'), ('arduino', 'serial');
CREATE TABLE "serial端口" ("端口" TEXT);
INSERT INTO "serial端口" VALUES ('COM3'), ('COM1'), ('COM2');
)sql"));
    // One box serves all cases, so each fill must replace what the last one left: the programmers
    // case expects two entries after the models case put in three.
    QComboBox box;
    const struct {
        const char* label;
        ListRead read;
        QStringList args;
        QStringList entries;
    } cases[] = {
        {"kinds", ListRead::ChipKinds, {}, {"B", "C", "A"}},
        {"manufacturers", ListRead::Manufacturers, {"B"}, {"M2", "M1"}},
        // LIKE ignores ASCII letter case, as SQLite compares.
        {"models", ListRead::ChipModels, {"B", "M1"}, {"Z", "Y", "X"}},
        {"programmers", ListRead::Programmers, {}, {"usbtiny", "arduino"}},
        {"ports", ListRead::Ports, {"serial"}, {"COM3", "COM1", "COM2"}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(catalog.FillListFromQuery(c.read, c.args, box, 0)) << c.label;
        EXPECT_EQ(Entries(box), c.entries) << c.label;
        EXPECT_EQ(box.currentIndex(), 0) << c.label;
    }
    EXPECT_TRUE(services.messages.empty());
}

// Rows count from 0. Row 3 exists among five speeds and is selected; among three speeds the last
// row is 2, so asking for 3 selects nothing and the index is -1. An empty table is a successful
// read with no entries.
TEST_F(CatalogDbTest, TheRequestedEntryIsSelectedOnlyWhenTheListReachesIt) {
    open(QStringLiteral(R"sql(
CREATE TABLE "五端口速度" ("端口速度" TEXT);
INSERT INTO "五端口速度" VALUES ('1'), ('2'), ('3'), ('4'), ('5');
CREATE TABLE "三端口速度" ("端口速度" TEXT);
INSERT INTO "三端口速度" VALUES ('1'), ('2'), ('3');
CREATE TABLE "空端口速度" ("端口速度" TEXT);
)sql"));
    const struct {
        const char* portType;
        int select;
        int count;
        int selected;
    } cases[] = {
        {"五", 3, 5, 3}, {"五", 0, 5, 0}, {"三", 3, 3, -1}, {"空", 0, 0, -1}, {"空", 3, 0, -1},
    };
    for (const auto& c : cases) {
        QComboBox box;
        // Old entries show that the box is emptied even when the query returns no rows, as the
        // cases with a count of 0 expect.
        box.addItems({QStringLiteral("old"), QStringLiteral("entries")});
        EXPECT_TRUE(catalog.FillListFromQuery(ListRead::Speeds, {QString::fromUtf8(c.portType)},
                                              box, c.select));
        EXPECT_EQ(box.count(), c.count) << c.portType << " select " << c.select;
        EXPECT_EQ(box.currentIndex(), c.selected) << c.portType << " select " << c.select;
    }
    // The chip model box is editable: without a selected entry it shows no text either.
    QComboBox models;
    models.setEditable(true);
    models.setEditText(QStringLiteral("typed"));
    // The speed list is used here only because its table is empty; what counts is that the box is
    // editable and holds typed text.
    catalog.FillListFromQuery(ListRead::Speeds, {QStringLiteral("空")}, models, 0);
    EXPECT_EQ(models.currentText(), QString());
    EXPECT_TRUE(services.messages.empty());
}

// Covers tables that do not exist and, with "无字段厂商", a table that exists but lacks the field.
// These problems are not fatal, so the program goes on with the list it had.
TEST_F(CatalogDbTest, AFailedListQueryShowsItsMessageAndLeavesTheListAsItWas) {
    open(QStringLiteral(R"sql(
CREATE TABLE "无字段厂商" ("别的" TEXT);
INSERT INTO "无字段厂商" VALUES ('x');
)sql"));
    const struct {
        ListRead read;
        QStringList args;
        const char* message;
    } cases[] = {
        {ListRead::ChipKinds, {}, "芯片种类数据载入失败！"},
        {ListRead::Manufacturers, {"缺"}, "生产厂家数据载入失败！"},
        {ListRead::Manufacturers, {"无字段"}, "生产厂家数据载入失败！"},
        {ListRead::ChipModels, {"缺", "ATMEL"}, "芯片型号数据载入失败！"},
        {ListRead::Programmers, {}, "编程器型号数据载入失败！"},
        {ListRead::Ports, {""}, "编程器端口数据载入失败！"},
        {ListRead::Speeds, {""}, "编程器端口数据载入失败！"},
    };
    for (const auto& c : cases) {
        QComboBox box;
        box.addItems({QStringLiteral("a"), QStringLiteral("b")});
        // The second entry is selected while the call asks for row 0, so a selection changed by
        // the failed read would be noticed.
        box.setCurrentIndex(1);
        EXPECT_FALSE(catalog.FillListFromQuery(c.read, c.args, box, 0))
            << c.message << " " << c.args.join(',').toStdString();
        // Taken in each round, so that the next case is judged by its own problem. Ports and
        // speeds share one message.
        const std::optional<CatalogProblem> problem = catalog.TakeProblem();
        ASSERT_TRUE(problem) << c.message;
        EXPECT_EQ(problem->text, QString::fromUtf8(c.message));
        EXPECT_FALSE(problem->fatal) << c.message;
        EXPECT_EQ(Entries(box), (QStringList{"a", "b"})) << c.message;
        EXPECT_EQ(box.currentIndex(), 1) << c.message;
    }
    EXPECT_EQ(services.endCount, 0);
}

TEST_F(CatalogDbTest, SizesDropTheirFractionAndASizeThatIsNoNumberFailsTheRead) {
    // The column types matter. The NUMERIC column turns '16384' into a number by itself, but the
    // untyped "EPPROM空间" keeps ' 512 ' as text, so the read has to cope with the spaces. The TEXT
    // column stores the number 0x1E as "30". 8589934592 is 2 to the power 33, whose low 32 bits
    // are all zero, so plain narrowing would pass it off as size 0.
    open(QStringLiteral(R"sql(
CREATE TABLE "K" ("生产厂家" TEXT, "芯片型号" TEXT, "FALSH空间" NUMERIC, "EPPROM空间",
  "芯片ID" TEXT, "代号" TEXT);
INSERT INTO "K" VALUES
  ('M', 'fraction', 8192.9, 512.99, '0x1E9307', 'm8'),
  ('M', 'whole', 32768, 1024, 0x1E, 'm328p'),
  ('M', 'number text', '16384', ' 512 ', '', NULL),
  ('M', 'word', 'viele', 512, '', ''),
  ('M', 'empty text', '', 512, '', ''),
  ('M', 'nothing', NULL, 512, '', ''),
  ('M', 'beyond 32 bits', 8589934592, 512, '', ''),
  ('M', 'eeprom word', 1024, 'n/a', '', '')
)sql"));
    const struct {
        const char* model;
        std::vector<QVariant> values;  // {"read failed"} when the read fails
    } cases[] = {
        {"fraction", {8192, 512, QString("0x1E9307"), QString("m8")}},
        {"whole", {32768, 1024, QString("30"), QString("m328p")}},
        {"number text", {16384, 512, QString(), QString()}},
        {"word", {QString("read failed")}},
        {"empty text", {QString("read failed")}},
        {"nothing", {QString("read failed")}},
        {"beyond 32 bits", {QString("read failed")}},
        {"eeprom word", {QString("read failed")}},
    };
    for (const auto& c : cases) {
        const std::vector<QVariant> values = chip(QStringLiteral("K"), QString::fromUtf8(c.model));
        ASSERT_EQ(values.size(), c.values.size()) << c.model;
        for (size_t i = 0; i < values.size(); ++i) {
            // Compared as text, so the integer type of a size does not matter, but a fraction that
            // was kept would show as 8192.9 instead of 8192.
            EXPECT_EQ(values[i].toString(), c.values[i].toString()) << c.model << " field " << i;
        }
        // A lone expected value is the "read failed" text from chip(). A read that succeeds must
        // leave no problem behind, so the expected text is then empty.
        const bool failed = c.values.size() == 1;
        const std::optional<CatalogProblem> problem = catalog.TakeProblem();
        EXPECT_EQ(problem ? problem->text : QString(),
                  failed ? QStringLiteral("芯片数据载入失败！") : QString())
            << c.model;
    }
}

TEST_F(CatalogDbTest, QuotesAndPercentSignsInCatalogueAndTypedTextAreOnlyData) {
    // SQL writes a quote inside a quoted name or text twice: "Q""K" is the table Q"K, and
    // 'O''Brien' is the maker O'Brien. The kind used below is the plain name with its single quote
    // mark.
    open(QStringLiteral(R"sql(
CREATE TABLE "芯片种类" ("芯片种类" TEXT);
INSERT INTO "芯片种类" VALUES ('Q"K');
CREATE TABLE "Q""K厂商" ("生产厂商" TEXT);
INSERT INTO "Q""K厂商" VALUES ('O''Brien');
CREATE TABLE "Q""K" ("生产厂家" TEXT, "芯片型号" TEXT, "FALSH空间" INTEGER,
  "EPPROM空间" INTEGER, "芯片ID" TEXT, "代号" TEXT);
INSERT INTO "Q""K" VALUES
  ('O''Brien', 'ATmega8', 8192, 512, 'id8', 'm8'),
  ('O''Brien', 'AT''mega', 1, 2, 'single', 's'),
  ('O''Brien', 'AT"mega', 3, 4, 'double', 'd'),
  ('O''Brien', '50%', 5, 6, 'percent', 'p')
)sql"));
    const QString kind = QStringLiteral("Q\"K");
    QComboBox box;
    EXPECT_TRUE(catalog.FillListFromQuery(ListRead::Manufacturers, {kind}, box, 0));
    EXPECT_EQ(Entries(box), QStringList{QStringLiteral("O'Brien")});
    EXPECT_TRUE(catalog.FillListFromQuery(ListRead::ChipModels, {kind, "O'Brien"}, box, 0));
    EXPECT_EQ(box.count(), 4);

    // The typed model acts as a LIKE pattern. "%" matches all four rows and gives the first one
    // inserted, id8; "50%" matches only the row of that name, as no other begins with 50. Text
    // that looks like SQL matches no row and is no failure either.
    const struct {
        const char* typed;
        const char* chipId;  // nullptr: no record found
    } cases[] = {
        {"AT'mega", "single"},
        {"AT\"mega", "double"},
        {"50%", "percent"},
        {"atmega8", "id8"},  // LIKE ignores ASCII letter case
        {"%", "id8"},        // and takes % as any text, as SQLite's LIKE does
        {"x' or '1'='1", nullptr},
        {"x\" or \"1\"=\"1", nullptr},
        {"'; drop table \"Q\"\"K\" --", nullptr},
    };
    for (const auto& c : cases) {
        const std::vector<QVariant> values = chip(kind, QString::fromUtf8(c.typed));
        if (c.chipId) {
            ASSERT_EQ(values.size(), 4u) << c.typed;
            EXPECT_EQ(values[2].toString(), QString::fromUtf8(c.chipId)) << c.typed;
        } else {
            EXPECT_TRUE(values.empty()) << c.typed;
        }
    }
    EXPECT_TRUE(services.messages.empty());
    // Read once more after the loop, to show that the typed drop table statement left the table
    // and its row in place.
    EXPECT_EQ(chip(kind, QStringLiteral("ATmega8")).size(), 4u);
}

// SQLite can take a double-quoted name that matches no column as a string literal, so a query on a
// missing field may succeed and return the field's own name as data. The reads must fail instead.
// The model "%" makes this strict for "无型号": as a pattern it would match such a literal, and a row
// would come back.
TEST_F(CatalogDbTest, ARecordReadOnATableWithoutTheFieldFails) {
    open(QStringLiteral(R"sql(
CREATE TABLE "无代号" ("生产厂家" TEXT, "芯片型号" TEXT, "FALSH空间" INTEGER,
  "EPPROM空间" INTEGER, "芯片ID" TEXT);
INSERT INTO "无代号" VALUES ('M', 'chip', 1, 2, 'id');
CREATE TABLE "无型号" ("生产厂家" TEXT, "FALSH空间" INTEGER, "EPPROM空间" INTEGER,
  "芯片ID" TEXT, "代号" TEXT);
INSERT INTO "无型号" VALUES ('M', 1, 2, 'id', 'c');
CREATE TABLE "编程器型号" ("编程器型号" TEXT, "端口" TEXT);
INSERT INTO "编程器型号" VALUES ('usbasp', 'usb');
CREATE TABLE "无信息" ("熔丝保密位" TEXT, "操作位" TEXT, "选中值" TEXT, "显示文本" TEXT);
INSERT INTO "无信息" VALUES ('FUSE', 'LOW', '0', 'CKSEL0');
CREATE TABLE "无类别" ("操作位" TEXT, "选中值" TEXT, "显示文本" TEXT, "信息" TEXT);
INSERT INTO "无类别" VALUES ('LOW', '0', 'CKSEL0', '');
)sql"));
    const QString chipFailed = QStringLiteral("芯片数据载入失败！");
    QStringList problems;
    // Collects the problem after each read, so that the five texts are checked in order at the
    // end. A read that left no problem would make the list too short.
    const auto take = [&] {
        if (const auto problem = catalog.TakeProblem()) problems << problem->text;
    };
    // A size of 1 is the "read failed" value of chip(), not a record.
    EXPECT_EQ(chip(QStringLiteral("无代号"), QStringLiteral("chip")).size(), 1u);
    take();
    EXPECT_EQ(chip(QStringLiteral("无型号"), QStringLiteral("%")).size(), 1u);
    take();
    EXPECT_FALSE(catalog.ReadProgrammerRecord(QStringLiteral("usbasp")));
    take();
    EXPECT_FALSE(catalog.ReadFuseDefinitions(QStringLiteral("无信息"), QStringLiteral("FUSE")));
    take();
    EXPECT_FALSE(catalog.ReadFuseDefinitions(QStringLiteral("无类别"), QStringLiteral("FUSE")));
    take();
    EXPECT_EQ(problems,
              (QStringList{chipFailed, chipFailed, QStringLiteral("编程器端口数据载入失败！"),
                           chipFailed, chipFailed}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(CatalogDbTest, AProgrammerRecordGivesItsPortTypeAndSpeedOptionOrNothing) {
    // Turns a record into its port type and speed option, and a missing one into the single entry
    // "nothing", so both outcomes compare as lists.
    const auto read = [this](const char* programmer) {
        const std::optional<ProgrammerRecord> record =
            catalog.ReadProgrammerRecord(QString::fromUtf8(programmer));
        return record ? QStringList{record->portType, record->speedOption}
                      : QStringList{QStringLiteral("nothing")};
    };
    open(test::FixtureCatalogSql());
    // Without the speed field every option is empty.
    EXPECT_EQ(read("stk500v2"), (QStringList{"serial", ""}));
    // The name is found whatever the case of its ASCII letters. A name that is not there, as in
    // the next check, gives no record and no message.
    EXPECT_EQ(read("USBASP"), (QStringList{"usb", ""}));
    EXPECT_EQ(read("none"), QStringList{"nothing"});
    // The next open() installs another catalogue in the same folder, so the first has to be closed
    // before its file is replaced.
    catalog.CloseCatalog();

    open(QStringLiteral(R"sql(
CREATE TABLE "编程器型号" ("编程器型号" TEXT, "端口选择" TEXT, "速度参数" TEXT);
INSERT INTO "编程器型号" VALUES ('usbasp', 'usb', '-B'), ('arduino', 'serial', '-b'),
  ('ponyser', 'serial', ''), ('old', 'serial', NULL);
)sql"));
    EXPECT_EQ(read("usbasp"), (QStringList{"usb", "-B"}));
    EXPECT_EQ(read("arduino"), (QStringList{"serial", "-b"}));
    EXPECT_EQ(read("ponyser"), (QStringList{"serial", ""}));
    // A NULL speed option reads the same as an empty one.
    EXPECT_EQ(read("old"), (QStringList{"serial", ""}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(CatalogDbTest, AProgrammerRecordGivesItsInterfacesWithOrWithoutTheSpeedField) {
    const auto interfaces = [this](const char* programmer) {
        const auto record = catalog.ReadProgrammerRecord(QString::fromUtf8(programmer));
        return record ? QStringList{record->portType, record->speedOption, record->interfaces}
                      : QStringList{QStringLiteral("nothing")};
    };
    open(QStringLiteral(R"sql(
CREATE TABLE "编程器型号" ("编程器型号" TEXT, "端口选择" TEXT, "速度参数" TEXT, "编程接口" TEXT);
INSERT INTO "编程器型号" VALUES ('usbasp', 'usb', '-B', 'ISP TPI'), ('stk500v1', 'serial', '-b', 'ISP');
)sql"));
    EXPECT_EQ(interfaces("usbasp"), (QStringList{"usb", "-B", "ISP TPI"}));
    EXPECT_EQ(interfaces("stk500v1"), (QStringList{"serial", "-b", "ISP"}));
    catalog.CloseCatalog();

    open(QStringLiteral(R"sql(
CREATE TABLE "编程器型号" ("编程器型号" TEXT, "端口选择" TEXT, "编程接口" TEXT);
INSERT INTO "编程器型号" VALUES ('usbasp', 'usb', 'ISP TPI');
)sql"));
    // With the speed field absent, its value is empty and the interfaces still arrive in their own
    // place, not moved up by one.
    EXPECT_EQ(interfaces("usbasp"), (QStringList{"usb", "", "ISP TPI"}));
    EXPECT_TRUE(services.messages.empty());
}

// The class is compared with "熔丝保密位" without regard to ASCII case, so FUSE picks the first, third
// and fourth rows, the last stored as fuse, and leaves out the LOW row between them.
TEST_F(CatalogDbTest, FuseDefinitionsComeByRecordClassInCatalogueOrder) {
    open(QStringLiteral(R"sql(
CREATE TABLE "ATMEGA8熔丝位" ("熔丝保密位" TEXT, "操作位" TEXT, "选中值" TEXT, "显示文本" TEXT,
  "信息" TEXT);
INSERT INTO "ATMEGA8熔丝位" VALUES
  ('FUSE', 'HIGH', '7', 'RSTDISBL', NULL),
  ('LOW', '0F', '01', '外部时钟', '需要外部时钟'),
  ('FUSE', 'LOW', '0', 'CKSEL0', ''),
  ('fuse', 'LOCK', '1', 'LB2', '')
)sql"));
    const std::optional<std::vector<FuseDefinitionRow>> fuse =
        catalog.ReadFuseDefinitions(QStringLiteral("ATMEGA8熔丝位"), QStringLiteral("FUSE"));
    ASSERT_TRUE(fuse);
    ASSERT_EQ(fuse->size(), 3u);
    EXPECT_EQ((*fuse)[0].displayText, QStringLiteral("RSTDISBL"));
    // The NULL in the catalogue arrives as an empty text.
    EXPECT_EQ((*fuse)[0].information, QString());
    EXPECT_EQ((*fuse)[1].operationBits, QStringLiteral("LOW"));
    EXPECT_EQ((*fuse)[1].selectedValue, QStringLiteral("0"));
    EXPECT_EQ((*fuse)[2].displayText, QStringLiteral("LB2"));

    // LOW is looked up as a record class, not as operation bits: the CKSEL0 row has LOW in "操作位"
    // but belongs to FUSE, so just one row comes back.
    const auto low = catalog.ReadFuseDefinitions(QStringLiteral("ATMEGA8熔丝位"), "LOW");
    ASSERT_TRUE(low);
    ASSERT_EQ(low->size(), 1u);
    EXPECT_EQ((*low)[0].information, QStringLiteral("需要外部时钟"));
    EXPECT_TRUE(services.messages.empty());

    EXPECT_FALSE(catalog.ReadFuseDefinitions(QStringLiteral("没有的表"), "FUSE"));
    const std::optional<CatalogProblem> problem = catalog.TakeProblem();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->text, QStringLiteral("芯片数据载入失败！"));
}

// These lookups answer a question, so a table that does not exist gives false and no message box,
// unlike the reads above, where it is a failure.
TEST_F(CatalogDbTest, OptionalFieldsAndTablesAreFoundByName) {
    open(test::FixtureCatalogSql() + QStringLiteral(R"sql(
CREATE TABLE "带表" ("芯片型号" TEXT, "熔丝位表" TEXT);
)sql"));
    EXPECT_TRUE(catalog.ChipTableHasField(QStringLiteral("带表"), QStringLiteral("熔丝位表")));
    EXPECT_FALSE(catalog.ChipTableHasField(QStringLiteral("ATmega"), QStringLiteral("熔丝位表")));
    EXPECT_FALSE(catalog.ChipTableHasField(QStringLiteral("没有"), QStringLiteral("芯片型号")));
    EXPECT_TRUE(catalog.HasTable(QStringLiteral("ATMEGA8熔丝位")));
    EXPECT_TRUE(catalog.HasTable(QStringLiteral("atmega8熔丝位")));
    // The name is compared as a whole; were it pasted into the query as SQL, the "or 1=1" could
    // make any name seem to exist.
    EXPECT_FALSE(catalog.HasTable(QStringLiteral("ATMEGA8熔丝位\" or 1=1 --")));
    EXPECT_TRUE(services.messages.empty());
}

// Doubling keeps a quote inside a name from ending it: a"b becomes "a""b". An empty name still
// gets its pair of quotes, so the SQL around it stays well formed.
TEST(QuoteIdentifier, WrapsInDoubleQuotesAndDoublesInnerOnes) {
    EXPECT_EQ(QuoteIdentifier(QStringLiteral("芯片种类")), QStringLiteral("\"芯片种类\""));
    EXPECT_EQ(QuoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    EXPECT_EQ(QuoteIdentifier(QString()), QStringLiteral("\"\""));
}

}  // namespace
}  // namespace avrpilot

namespace avrpilot {
namespace {

TEST(CatalogDbInEnglish, ADamagedCatalogueIsReportedInEnglish) {
    // Stays in place until the end of the test, so the problem is both raised and reported while
    // English is in use.
    const UiTranslation english(*QCoreApplication::instance(), UiLanguage::English);
    ASSERT_TRUE(english.complete());
    test::RunFolder run;
    // These 14 bytes are fewer than the 100 of an SQLite header, so the file cannot pass as a
    // database.
    run.write(kCatalogFile, "no SQLite file");
    test::FakeRuntimeServices fake;
    const QString damaged = QStringLiteral("The catalogue is damaged! The program cannot go on");
    fake.tolerateBox(QStringLiteral("Note"), damaged);
    CatalogDb db(run.path(), fake);
    ASSERT_FALSE(db.OpenCatalog());
    const std::optional<CatalogProblem> problem = db.TakeProblem();
    ASSERT_TRUE(problem);
    ReportCatalogProblem(fake, *problem);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, damaged);
    EXPECT_EQ(fake.messages[0].title, QStringLiteral("Note"));
}

}  // namespace
}  // namespace avrpilot
