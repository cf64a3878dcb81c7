// 写FALSH and auto program keep the chip's EEPROM through the erase avrdude begins a FLASH
// write with, against the fake avrdude, whose chip holds kChipEeprom and is erased as avrdude
// erases it.
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QRegularExpression>

#include "tests/programmer/programmer_fixture.h"

namespace avrpilot {
namespace {

using test::control;

// The record sum makes the bytes add up to a multiple of 256: 04+00+00+00+01+02+03+04 is 0x0E, and
// 0x100 - 0x0E gives F2.
const QByteArray kGoodHex = ":0400000001020304F2\n:00000001FF\n";
// The selected ATmega328P's 1 KiB: three bytes, then 0xFF.
const QByteArray kChipEeprom = QByteArray("\x11\x22\x33", 3) + QByteArray(1021, '\xff');

// The private folder of each operation's reads, made anew every time, written as READ.
QStringList WithReadFolder(QStringList arguments) {
    // The first part stops at a colon, so in eeprom:r:/tmp/avrpilot-read-x/eeprom.bin:r the match
    // begins after "r:" and ends at the folder's slash, giving eeprom:r:READ/eeprom.bin:r.
    // Arguments without such a folder pass through unchanged.
    static const QRegularExpression folder(QStringLiteral("[^:]*avrpilot-read-[^/]*/"));
    for (QString& argument : arguments) argument.replace(folder, QStringLiteral("READ/"));
    return arguments;
}

// Holds the helpers that load a FLASH image, click one operation and collect what that click
// added. The expected argument lists are put together from prefix, flashWrite(), read and
// writeBack, so a test states the order of the parts and not the paths.
class EepromKeepingWindowTest : public test::ProgrammerWindowTest {
protected:
    EepromKeepingWindowTest() {
        folder.installCatalog(test::FixtureCatalogSql() + test::FixtureAtmega8FuseBitRowsSql());
        chipHolds("eeprom", kChipEeprom);
    }
    // The image has to be on disk and the dialog's answer queued before the load button is
    // clicked. Tests that loop call this again for each case.
    void startWithImage() {
        start();
        folder.write(QStringLiteral("f.hex"), kGoodHex);
        services.chooseFile(folder.file(QStringLiteral("f.hex")));
        button("载入FALSH按钮")->click();
    }
    QPushButton* button(const char* name) {
        return control<QPushButton>(*window, QString::fromUtf8(name));
    }
    // Runs the click to its end; the log it added and the arguments of each of its runs.
    std::pair<QString, std::vector<QStringList>> click(const char* name) {
        // Both counts are taken before the click, so the log tail and the runs returned belong to
        // this click alone, even when earlier cases used the same folder.
        const qsizetype logBefore = window->log().text().size();
        const size_t runsBefore = folder.fakeAvrdudeArgumentsOfEveryRun().size();
        button(name)->click();
        // The controls have to be locked as soon as the click returns, before the run is waited
        // for. This helper therefore suits only clicks that start a run; a refused one would fail
        // here.
        EXPECT_EQ(lockedControls(), allInterlocked()) << name;
        EXPECT_TRUE(runToTheEnd()) << name;
        std::vector<QStringList> runs;
        const auto all = folder.fakeAvrdudeArgumentsOfEveryRun();
        for (size_t i = runsBefore; i < all.size(); ++i) runs.push_back(WithReadFolder(all[i]));
        return {window->log().text().mid(logBefore), runs};
    }
    // Puts fuse bytes into the session as if a chip had been read. EESAVE is bit 3 of the high
    // byte and counts as programmed when 0: 0xD1 is 1101 0001, programmed, and 0xD9 is 1101 1001,
    // unprogrammed. Without a model the bytes belong to the selected chip, so the window must
    // already be started.
    void fusesReadFromChip(quint8 high, const QString& model = {}) {
        FuseBytes fuses;
        fuses.chipModel = model.isEmpty() ? window->session().chip().model : model;
        fuses.values = {quint8(0xE1), high, std::nullopt, quint8(0xFF)};
        fuses.origin = FuseOrigin::ReadFromChip;
        window->session().SetFuses(fuses);
    }
    QStringList backups() {
        return QDir(folder.path()).entryList({QStringLiteral("EEPROM备份-*.bin")}, QDir::Files);
    }

    const QStringList prefix{"-p", "m328p", "-P", "usb", "-c", "usbasp", "-v"};
    // The write programs the working copy Falsh.hex in the run folder, not the f.hex that was
    // loaded.
    QStringList flashWrite() { return {"-U", "flash:w:" + folder.file("Falsh.hex") + ":a"}; }
    // Format r stores raw bytes, so the size of the file is the number of EEPROM bytes read. The
    // write-back takes its bytes from a second file, eeprom-back.bin, in the same folder.
    const QStringList read{"-U", "eeprom:r:READ/eeprom.bin:r"};
    const QStringList writeBack{"-U", "eeprom:w:READ/eeprom-back.bin:r"};
};

TEST_F(EepromKeepingWindowTest, AFlashWriteReadsTheEepromFirstAndWritesItBackAfterTheFlash) {
    startWithImage();
    const auto [logged, runs] = click("写FALSH按钮");
    // Two avrdude runs share one log line: the ending is written once, after the second run.
    EXPECT_EQ(logged, QStringLiteral("写FALSH......保留EEPROM......完成！\r\n"));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], prefix + read);
    // The write-back travels in the same avrdude call as the FLASH write and comes after it,
    // because the erase that begins that call would wipe an EEPROM written earlier.
    EXPECT_EQ(runs[1], prefix + flashWrite() + writeBack);
    EXPECT_TRUE(services.messages.empty()) << services.messageTexts().join(" / ").toStdString();
    // A backup file is left only when the write does not succeed, so a good run leaves the folder
    // without one.
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_TRUE(shownOutput().endsWith(QStringLiteral("avrdude 已结束（退出码 0）\n")));
    // Erased by the write and written back in it.
    EXPECT_EQ(chipMemory("eeprom"), kChipEeprom);
}

// The EEPROM is kept unless the box is unticked, the catalogue gives the chip no EEPROM, or EESAVE
// was read as programmed from this same chip model. Reading and writing back are separate columns,
// since a read that finds nothing worth restoring is followed by a plain FLASH write.
TEST_F(EepromKeepingWindowTest, WhenTheEepromIsKeptAndWhenNot) {
    const QStringList writeOnly = QStringList{};
    const struct {
        const char* label;
        std::function<void()> set;
        QString logged;
        bool reads;
        bool writesBack;
        QByteArray eepromAfter;  // null: not checked (the fake knows no EESAVE)
    } cases[] = {
        {"nothing read from the chip", [] {}, "写FALSH......保留EEPROM......完成！\r\n", true,
         true, kChipEeprom},
        {"保留EEPROM unticked",
         [this] { control<QAbstractButton>(*window, QStringLiteral("保留EEPROM选择框"))->click(); },
         "写FALSH......完成！\r\n", false, false, QByteArray(1024, '\xff')},
        {"EESAVE read programmed", [this] { fusesReadFromChip(0xD1); }, "写FALSH......完成！\r\n",
         false, false, {}},
        {"EESAVE read unprogrammed", [this] { fusesReadFromChip(0xD9); },
         "写FALSH......保留EEPROM......完成！\r\n", true, true, kChipEeprom},
        {"EESAVE programmed in bytes read from another chip model",
         [this] { fusesReadFromChip(0xD1, QStringLiteral("ATtiny85")); },
         "写FALSH......保留EEPROM......完成！\r\n", true, true, kChipEeprom},
        {"an EEPROM of 0xFF alone is not written back",
         [this] { chipHolds("eeprom", QByteArray(1024, '\xff')); },
         "写FALSH......保留EEPROM......完成！\r\n", true, false, QByteArray(1024, '\xff')},
        // avrdude skips a memory its part lacks: it writes no file and succeeds.
        {"a part avrdude knows no EEPROM of",
         [this] { QFile::remove(folder.file(QStringLiteral("tools/fake-read-eeprom"))); },
         "写FALSH......保留EEPROM......完成！\r\n", true, false, {}},
        {"a chip without EEPROM in the catalogue",
         [this] { window->session().EditChip([](ChipChoice& c) { c.eepromSize = 0; }); },
         "写FALSH......完成！\r\n", false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // An earlier case may have left the chip erased or without an EEPROM file, so its contents
        // are put back first. The case's own change comes after the start, because some of them
        // act on the window or its session.
        chipHolds("eeprom", kChipEeprom);
        startWithImage();
        c.set();
        const auto [logged, runs] = click("写FALSH按钮");
        EXPECT_EQ(logged, c.logged);
        ASSERT_EQ(runs.size(), c.reads ? 2u : 1u);
        if (c.reads) {
            EXPECT_EQ(runs[0], prefix + read);
        }
        // The FLASH write is the last run whether or not a read came before it, so back() fits
        // both shapes.
        EXPECT_EQ(runs.back(), prefix + flashWrite() + (c.writesBack ? writeBack : writeOnly));
        if (!c.eepromAfter.isNull()) {
            EXPECT_EQ(chipMemory("eeprom"), c.eepromAfter);
        }
    }
}

TEST_F(EepromKeepingWindowTest, AFailedReadWritesNoFlashAndAFailedWriteKeepsWhatWasRead) {
    const struct {
        const char* label;
        // Run numbers count on through the whole folder, not per case. The first two cases make
        // one run each, so the third gets next = 3 as its read and steers run 4, the write, to
        // fail.
        std::function<void(int next)> steerRuns;  // next: the number of the next run
        size_t runs;
        QString logged;
        QString shownEnd;  // empty: not checked
        bool backup;
    } cases[] = {
        {"the read fails",
         [this](int next) { steer(("fake-exit-" + std::to_string(next)).c_str(), "1"); }, 1,
         "写FALSH......保留EEPROM......失败！\r\n", "avrdude 失败（退出码 1）\n", false},
        {"the read is not this chip's EEPROM",
         [this](int) { chipHolds("eeprom", QByteArray(1025, '\x01')); }, 1,
         "写FALSH......保留EEPROM......失败！\r\n",
         "保留EEPROM失败：读到的 EEPROM 内容不是 1024 字节，FALSH 未写入。\n", false},
        {"the write fails after the read",
         [this](int next) { steer(("fake-exit-" + std::to_string(next + 1)).c_str(), "1"); },
         2,
         "写FALSH......保留EEPROM......失败！\r\n",
         {},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one folder. A backup or an exit code left by an earlier case would be
        // counted or obeyed in the next one, so both kinds of file are removed.
        for (const QString& name : QDir(folder.path()).entryList({"EEPROM备份-*"}))
            QFile::remove(folder.file(name));
        for (const QString& name : QDir(folder.file("tools")).entryList({"fake-exit-*"}))
            QFile::remove(folder.file("tools/" + name));
        chipHolds("eeprom", kChipEeprom);
        startWithImage();
        const int runsBefore = folder.fakeAvrdudeRuns();
        c.steerRuns(runsBefore + 1);
        const auto [logged, runs] = click("写FALSH按钮");
        // The saved argument lists and the run counter have to agree, so a run that recorded no
        // arguments would show up here.
        EXPECT_EQ(int(runs.size()), folder.fakeAvrdudeRuns() - runsBefore);
        EXPECT_EQ(runs.size(), c.runs);
        EXPECT_EQ(logged, c.logged);
        if (!c.shownEnd.isEmpty()) {
            EXPECT_TRUE(shownOutput().endsWith(c.shownEnd)) << shownOutput().toStdString();
        }
        // Stops the test on a wrong count, because first() below needs an entry. The 1025 byte
        // case leaves no backup: the size check refuses it before the FLASH is touched, so the
        // chip still holds its data.
        ASSERT_EQ(backups().size(), c.backup ? 1 : 0);
        if (!c.backup) continue;
        const QString backup = QDir::toNativeSeparators(folder.file(backups().first()));
        EXPECT_EQ(folder.read(backups().first()), kChipEeprom);
        EXPECT_TRUE(shownOutput().endsWith(
            QStringLiteral("芯片的 EEPROM 可能已被擦除：写入前读出的 EEPROM 内容已保存到 %1，"
                           "可载入该文件后用“写EEPROM”写回。\n")
                .arg(backup)))
            << shownOutput().toStdString();
        EXPECT_TRUE(output().isVisible());
    }
}

TEST_F(EepromKeepingWindowTest, ACancelledWriteLogsItAndKeepsWhatWasRead) {
    startWithImage();
    steer("fake-output", "Writing | ###");
    steer("fake-hang-2", "");
    // Counts the pieces of output over both runs. The read gives the first piece; the second comes
    // from the write, which fake-hang-2 steers, and the cancel button is pressed at that moment.
    int pieces = 0;
    QObject::connect(&runner(), &RunScheduler::outputReceived, &output(), [&] {
        // The second run's output: the write.
        if (++pieces == 2) control<QPushButton>(output(), QStringLiteral("按钮2"))->click();
    });
    const auto [logged, runs] = click("写FALSH按钮");
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_EQ(logged, QStringLiteral("写FALSH......保留EEPROM......已取消！\r\n"));
    ASSERT_EQ(backups().size(), 1);
    // The write had begun when it was cancelled, so the EEPROM may already be gone from the chip;
    // the backup has to hold the bytes the first run read.
    EXPECT_EQ(folder.read(backups().first()), kChipEeprom);
}

// Keeping applies when FLASH is programmed, no EEPROM image is, and the box is ticked. An erase
// alone gets no read, and an erase with FLASH puts the read in a run of its own before -e.
TEST_F(EepromKeepingWindowTest, AutoProgramKeepsTheEepromOnlyWhenItErasesAndWritesNoEepromImage) {
    const QStringList erase{"-e"};
    const QStringList eepromWrite{"-U", "eeprom:w:" + folder.file("EEPROM.hex") + ":a"};
    struct Case {
        const char* label;
        OptionBoxes ticked;
        QString logged;
        std::vector<QStringList> runs;
    };
    const QString kept = QStringLiteral("自动编程模式......保留EEPROM......完成！\r\n");
    const QString plain = QStringLiteral("自动编程模式......完成！\r\n");
    const Case cases[] = {
        {"flash", {.programFlash = true}, kept, {prefix + read, prefix + flashWrite() + writeBack}},
        {"erase and flash",
         {.erase = true, .programFlash = true},
         kept,
         {prefix + read, prefix + erase + flashWrite() + writeBack}},
        {"flash and eeprom",
         {.programFlash = true, .programEeprom = true},
         plain,
         {prefix + flashWrite() + eepromWrite}},
        {"erase alone", {.erase = true}, plain, {prefix + erase}},
        {"flash, 保留EEPROM unticked",
         {.programFlash = true, .keepEeprom = false},
         plain,
         {prefix + flashWrite()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        chipHolds("eeprom", kChipEeprom);
        startWithImage();
        // An EEPROM image is loaded in every case, so it is the programEeprom tick that decides,
        // not the presence of an image.
        folder.write(QStringLiteral("e.eep"), kGoodHex);
        services.chooseFile(folder.file(QStringLiteral("e.eep")));
        button("载入EEPROM按钮")->click();
        // Replaces the whole set of options, so boxes a case does not name take the defaults of
        // OptionBoxes. keepEeprom is on by default, as the first two cases rely on.
        window->session().SetOptions(c.ticked);
        const auto [logged, runs] = click("自动编程按钮");
        EXPECT_EQ(logged, c.logged);
        EXPECT_EQ(runs, c.runs);
    }
}

}  // namespace
}  // namespace avrpilot
