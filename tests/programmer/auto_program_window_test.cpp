// Auto program as the user drives it: the boxes of 分组框3, the fake avrdude, the fuse window's
// bytes and the boxes that come before a run.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "fuses/fuse_window.h"
#include "run/auto_program.h"
#include "run/avrdude_text.h"
#include "run/command_line.h"
#include "tests/programmer/programmer_fixture.h"
#include "tests/support/independent_hex.h"

namespace avrpilot {
namespace {

using test::control;

const QByteArray kGoodHex = ":0400000001020304F2\n:00000001FF\n";

// The ATmega8's bit names and the RSTDISBL setting with the warning that a write asks about.
QString FuseRows() {
    return test::FixtureAtmega8FuseBitRowsSql() +
           QStringLiteral(
               "INSERT INTO \"ATMEGA8熔丝位\" VALUES ('HIGH', '80', '00', 'PC6作为I/O口', "
               "'复位引脚将被禁用！');\n");
}

// The helpers are public so that the table cases' functions may use them.
class AutoProgramWindowTest : public test::ProgrammerWindowTest {
public:
    AutoProgramWindowTest() {
        folder.installCatalog(test::FixtureCatalogSql() + FuseRows());
        QDir(folder.path()).mkpath(QStringLiteral("images"));
    }

    MainWindow& startOnAtmega8() {
        start();
        pick("器件型号组合框", QStringLiteral("ATmega8"));
        return *window;
    }
    void load(const char* loadButton, const char* name, const QByteArray& content = kGoodHex) {
        const QString path = folder.file(QStringLiteral("images/") + QString::fromUtf8(name));
        folder.write(QStringLiteral("images/") + QString::fromUtf8(name), content);
        services.chooseFile(path);
        control<QPushButton>(*window, QString::fromUtf8(loadButton))->click();
    }
    QCheckBox* option(const char* name) {
        return control<QCheckBox>(*window, QString::fromUtf8(name));
    }
    // Ticks each box as the user does, by clicking it when it is not ticked yet.
    void tick(std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (!option(name)->isChecked()) option(name)->click();
    }
    // Every box of the sequence unticked; 校验芯片ID码 and 保留EEPROM as they start, ticked.
    void untickAll() { window->session().SetOptions(OptionBoxes{}); }
    void clickAutoProgram() {
        control<QPushButton>(*window, QStringLiteral("自动编程按钮"))->click();
    }
    QString logTail(qsizetype from) { return window->log().text().mid(from); }
    // The blank image the run verifies against, as the fake avrdude received it.
    QString blankImageArgument() {
        for (const QString& argument : folder.fakeAvrdudeArguments())
            if (argument.contains(BlankCheckImageName()))
                return argument.mid(QStringLiteral("flash:v:").size()).chopped(2);
        return {};
    }
    QStringList item(const QString& text) { return {QStringLiteral("-U"), text}; }
    QString flashCopy() { return folder.file(QStringLiteral("Falsh.hex")); }
    QString eepromCopy() { return folder.file(QStringLiteral("EEPROM.hex")); }
    FuseWindow* openFuseWindow() {
        option("配置熔丝选择框")->click();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* fuses = qobject_cast<FuseWindow*>(top); fuses && fuses->isVisible())
                return fuses;
        return nullptr;
    }

    const QStringList prefix{"-p", "m8", "-P", "usb", "-c", "usbasp", "-v"};
    const QString lockTitle = QStringLiteral("提示信息！");
};

// The write's confirmation, before anything reaches the chip: OK and Cancel, with these lines.
void ExpectWriteConfirmation(const test::ShownMessage& box, const QStringList& lines) {
    EXPECT_EQ(box.style, kStyleWarningOkCancel);
    EXPECT_EQ(box.title, QStringLiteral("提示信息！"));
    for (const QString& line : lines)
        EXPECT_TRUE(box.text.split(QStringLiteral("\r\n")).contains(line))
            << line.toStdString() << " is not a line of:\n"
            << box.text.toStdString();
}

TEST_F(AutoProgramWindowTest, TheWholeSequenceRunsInOrderWithTheFuseBytesAndTheLockByteLast) {
    startOnAtmega8();
    load("载入FALSH按钮", "f.hex");
    load("载入EEPROM按钮", "e.eep");
    // 配置熔丝 ticked, its window closed since: the bytes a fuse window would restore.
    tick({"擦除芯片选择框", "检查片空选择框", "编程Flash选择框", "校验Flash选择框",
          "编程EEProm选择框", "校验EEProm选择框", "配置熔丝选择框", "加密选择框"});
    services.answerNextBox(kAnswerOk);
    QByteArray blankSeen;
    QObject::connect(
        &runner(), &RunScheduler::runStarted, &runner(), [&](const QString& commandLine) {
            // The line shows each path in double quotes.
            const QRegularExpression item(QStringLiteral("flash:v:\"([^\"]*)\":a"));
            for (const auto& match : item.globalMatch(commandLine)) {
                QFile blank(match.captured(1));
                if (match.captured(1).contains(BlankCheckImageName()) &&
                    blank.open(QIODevice::ReadOnly))
                    blankSeen = blank.readAll();
            }
        });
    const qsizetype logBefore = window->log().text().size();

    clickAutoProgram();
    ASSERT_TRUE(runToTheEnd());

    const QString blank = blankImageArgument();
    EXPECT_EQ(folder.fakeAvrdudeArguments(),
              prefix + QStringList{"-e"} + item("flash:v:" + blank + ":a") +
                  item("flash:w:" + flashCopy() + ":a") + item("flash:v:" + flashCopy() + ":a") +
                  item("eeprom:w:" + eepromCopy() + ":a") +
                  item("eeprom:v:" + eepromCopy() + ":a") + item("hfuse:w:0xD9:m") +
                  item("lfuse:w:0xE1:m") + item("lock:w:0xFC:m"));
    // A folder of the program's own, gone with the run.
    EXPECT_FALSE(blank.startsWith(folder.path())) << blank.toStdString();
    // The ATmega8's 8192 bytes of FLASH, all erased, as another reader sees the image.
    const test::IndependentHexRead blankRead = test::ReadHexTextIndependently(blankSeen);
    ASSERT_TRUE(blankRead.error.isEmpty()) << blankRead.error.toStdString();
    EXPECT_EQ(blankRead.segments, (std::vector<std::pair<qint64, qint64>>{{0, 8192}}));
    EXPECT_TRUE(blankRead.binary == QByteArray(8192, char(0xFF)));
    EXPECT_FALSE(QFileInfo::exists(blank));
    // One confirmation for the fuse bytes and the lock byte together.
    ASSERT_EQ(services.messages.size(), 1u);
    ExpectWriteConfirmation(services.messages[0],
                            {"高熔丝位 0xD9（与原值相同）", "低熔丝位 0xE1（与原值相同）",
                             "保密位 0xFF → 0xFC", "确定要写入吗？"});
    EXPECT_EQ(logTail(logBefore), QStringLiteral("自动编程模式......完成！\r\n"));
}

// A catalogue FLASH size no chip has (2^31 - 1 bytes) would make a blank image of gigabytes;
// the blank check is refused with its message instead, as it is for an unknown size.
TEST_F(AutoProgramWindowTest, ABlankCheckOfAFlashNoChipHasIsRefusedBeforeAnythingRuns) {
    startOnAtmega8();
    tick({"检查片空选择框"});
    for (qint32 size : {0x7FFFFFFF, 0}) {
        window->session().EditChip([&](ChipChoice& c) { c.flashSize = size; });
        services.messages.clear();
        services.tolerateBox(QStringLiteral("提示"), BlankImageProblem(size));
        const qsizetype logBefore = window->log().text().size();
        clickAutoProgram();
        EXPECT_EQ(services.messageTexts(), QStringList{BlankImageProblem(size)}) << size;
        EXPECT_FALSE(window->runner().runRequested()) << size;
        EXPECT_EQ(folder.fakeAvrdudeRuns(), 0) << size;
        EXPECT_EQ(logTail(logBefore), QString()) << size;
    }
}

TEST_F(AutoProgramWindowTest, EachNewBoxAloneRunsItsOwnItem) {
    const struct {
        const char* label;
        const char* box;
        QStringList (*items)(AutoProgramWindowTest&);
        bool asksToWrite;
    } cases[] = {
        {"verify flash without the write", "校验Flash选择框",
         [](AutoProgramWindowTest& t) { return t.item("flash:v:" + t.flashCopy() + ":a"); }, false},
        {"verify eeprom without the write", "校验EEProm选择框",
         [](AutoProgramWindowTest& t) { return t.item("eeprom:v:" + t.eepromCopy() + ":a"); },
         false},
        {"fuses alone", "配置熔丝选择框",
         [](AutoProgramWindowTest& t) {
             return t.item("hfuse:w:0xD9:m") + t.item("lfuse:w:0xE1:m");
         },
         true},
        {"lock without anything else", "加密选择框",
         [](AutoProgramWindowTest& t) { return t.item("lock:w:0xFC:m"); }, true},
        {"blank check alone", "检查片空选择框",
         [](AutoProgramWindowTest& t) {
             return t.item("flash:v:" + t.blankImageArgument() + ":a");
         },
         false},
    };
    startOnAtmega8();
    load("载入FALSH按钮", "f.hex");
    load("载入EEPROM按钮", "e.eep");
    for (const auto& c : cases) {
        untickAll();
        tick({c.box});
        if (c.asksToWrite) services.answerNextBox(kAnswerOk);
        services.messages.clear();
        clickAutoProgram();
        ASSERT_TRUE(runToTheEnd()) << c.label;
        EXPECT_EQ(folder.fakeAvrdudeArguments(), prefix + c.items(*this)) << c.label;
        EXPECT_EQ(services.messages.size(), c.asksToWrite ? 1u : 0u) << c.label;
    }
}

TEST_F(AutoProgramWindowTest, ARefusalRunsNothingAndSaysWhy) {
    const QString hint = QStringLiteral("提示");
    const QString fileError = QStringLiteral("文件出错");
    const QString flashMissing = QStringLiteral("FALSH文件不存在!");
    const QString eepromMissing = QStringLiteral("EEPROM文件不存在!");
    const QString flashEmpty = QStringLiteral("请确认你已载入了FALSH文件\r\n操作终止！");
    const QString noOption = QStringLiteral("你还未选择编程选项，\r\n操作终止！");
    // The fixture's table, like the original catalogue's, has no lock rows: what the lock
    // protects is said all the same.
    const QString fullLock = QStringLiteral(
        "保密位 0xFF → 0xFC\r\n"
        "  存储器加密：不加锁，编程器可以读写 FLASH、EEPROM 和熔丝位 → FLASH 和 EEPROM "
        "将不能再读出或写入，熔丝位也不能再更改\r\n"
        "    要改回，需要：整片擦除芯片（FLASH 会被清空）\r\n");
    const QString lockWrite =
        QStringLiteral("将写入以下保密位，未读取芯片，芯片中的值未知，原值为此型号的出厂值：\r\n") +
        fullLock + QStringLiteral("确定要写入吗？");
    const QString riskyHigh =
        QStringLiteral(
            "将写入以下熔丝位和保密位，未读取芯片，芯片中的值未知，原值为保存的设置：\r\n"
            "高熔丝位 0x59（与原值相同）\r\n"
            "  复位引脚（RSTDISBL）：PC6作为I/O口（与原值相同）\r\n"
            "    ISP 将连不上芯片。要改回，需要：高压并行编程器（HVPP）\r\n"
            "低熔丝位 0xE1（与原值相同）\r\n") +
        fullLock + QStringLiteral("确定要写入吗？");
    const QByteArray noData = ":00000001FF\n";
    const struct {
        const char* label;
        std::vector<const char*> boxes;
        QByteArray flashImage, eepromImage;  // empty: not loaded
        QString savedHigh;                   // saved for the chip when not empty
        std::vector<int> answers;            // of the boxes that ask
        QString title, message;              // the last box shown
    } cases[] = {
        {"verify flash, no image", {"校验Flash选择框"}, {}, {}, {}, {}, fileError, flashMissing},
        {"verify flash, image without data",
         {"校验Flash选择框"},
         noData,
         {},
         {},
         {},
         hint,
         flashEmpty},
        {"verify eeprom, no image",
         {"校验Flash选择框", "校验EEProm选择框"},
         kGoodHex,
         {},
         {},
         {},
         fileError,
         eepromMissing},
        {"lock cancelled",
         {"擦除芯片选择框", "加密选择框"},
         {},
         {},
         {},
         {kAnswerCancel},
         lockTitle,
         lockWrite},
        {"a fuse byte that disables reset, cancelled",
         {"配置熔丝选择框", "加密选择框"},
         {},
         {},
         QStringLiteral("59"),
         {kAnswerCancel},
         lockTitle,
         riskyHigh},
        {"only boxes that take no part",
         {"校验芯片ID码选择框", "重载文件选择框"},
         {},
         {},
         {},
         {},
         hint,
         noOption},
    };
    for (const QString& text : {flashEmpty, noOption}) services.tolerateBox(hint, text);
    for (const QString& text : {flashMissing, eepromMissing}) services.tolerateBox(fileError, text);
    for (const auto& c : cases) {
        QFile::remove(folder.file(QStringLiteral("program.ini")));
        if (!c.savedHigh.isEmpty())
            folder.writeSettings(
                QStringLiteral("[熔丝位]\r\n低熔丝位=E1\r\n高熔丝位=") + c.savedHigh +
                QStringLiteral("\r\n扩展熔丝位=FF\r\n保密位=FF\r\nMCU=ATmega8\r\n"));
        startOnAtmega8();
        if (!c.flashImage.isEmpty()) load("载入FALSH按钮", "f.hex", c.flashImage);
        if (!c.eepromImage.isEmpty()) load("载入EEPROM按钮", "e.eep", c.eepromImage);
        untickAll();
        for (const char* box : c.boxes) tick({box});
        for (int answer : c.answers) services.answerNextBox(answer);
        services.messages.clear();

        clickAutoProgram();

        ASSERT_FALSE(services.messages.empty()) << c.label;
        EXPECT_EQ(services.messages.back().text, c.message)
            << c.label << ": " << services.messages.back().text.toStdString();
        EXPECT_EQ(services.messages.back().title, c.title) << c.label;
        EXPECT_EQ(services.messages.size(), c.answers.empty() ? 1u : c.answers.size()) << c.label;
        EXPECT_FALSE(window->runner().runRequested()) << c.label;
        EXPECT_TRUE(commandLineText().isEmpty()) << c.label;
        EXPECT_TRUE(lockedControls().isEmpty()) << c.label;
        EXPECT_EQ(folder.fakeAvrdudeRuns(), 0) << c.label;
    }
}

// The fake avrdude's chip erases before a FLASH write unless -D says not to, as avrdude does,
// and compares the blank image with what it holds.
TEST_F(AutoProgramWindowTest, ABlankCheckWithoutEraseOpensTheLogAndADirtyChipEndsIt) {
    QByteArray holdingData(8192, char(0xFF));
    holdingData.replace(0x100, 4, "\x12\xC0\x19\xC0");
    const QByteArray blank(8192, char(0xFF));
    QByteArray programmed = blank;
    programmed.replace(0, 4, "\x01\x02\x03\x04");  // kGoodHex
    const struct {
        const char* label;
        bool erase;
        QByteArray chip;
        QString logged;
        QByteArray chipAfter;
    } cases[] = {
        {"blank chip", false, blank, QStringLiteral("自动编程模式......检查片空......完成！\r\n"),
         programmed},
        {"chip holding data", false, holdingData,
         QStringLiteral("自动编程模式......检查片空......器件不空！"), holdingData},
        // The erase takes the EEPROM too, so it is read first; this chip has none to keep.
        {"chip holding data, erased first", true, holdingData,
         QStringLiteral("自动编程模式......保留EEPROM......完成！\r\n"), programmed},
    };
    startOnAtmega8();
    load("载入FALSH按钮", "f.hex");
    for (const auto& c : cases) {
        chipHolds("flash", c.chip);
        untickAll();
        tick({"检查片空选择框", "编程Flash选择框"});
        if (c.erase) tick({"擦除芯片选择框"});
        const qsizetype logBefore = window->log().text().size();
        clickAutoProgram();
        ASSERT_TRUE(runToTheEnd()) << c.label;
        // avrdude would erase before any item when it writes FLASH, so the check would pass.
        EXPECT_EQ(folder.fakeAvrdudeArguments(),
                  prefix + QStringList{c.erase ? "-e" : "-D"} +
                      item("flash:v:" + blankImageArgument() + ":a") +
                      item("flash:w:" + flashCopy() + ":a"))
            << c.label;
        EXPECT_EQ(logTail(logBefore), c.logged) << c.label;
        EXPECT_TRUE(chipMemory("flash") == c.chipAfter) << c.label;
    }
}

TEST_F(AutoProgramWindowTest, ABlankCheckOnAChipWhoseFlashSizeIsUnknownStopsAndRunsNothing) {
    folder.installCatalog(test::FixtureCatalogSql() + QStringLiteral(R"sql(
INSERT INTO "ATmega" VALUES ('ATMEL', 'NoFlash', 0, 512, '0x1E9999', 'noflash', '', '', '', '');
)sql"));
    const struct {
        const char* label;
        const char* kind;
        const char* manufacturer;
        const char* model;  // nothing: the manufacturer has no chips, so none is selected
    } cases[] = {
        {"a FLASH size of 0 in the catalogue", "ATmega", "ATMEL", "NoFlash"},
        {"no chip selected", "AT90", "Nobody", nullptr},
    };
    const QString unknownSize =
        QStringLiteral("所选芯片的FLASH大小未知，无法检查片空，\r\n操作终止！");
    services.tolerateBox(QStringLiteral("提示"), unknownSize);
    for (const auto& c : cases) {
        QFile::remove(folder.file(QStringLiteral("program.ini")));
        start();
        pick("器件种类组合框", QString::fromUtf8(c.kind));
        pick("器件厂家组合框", QString::fromUtf8(c.manufacturer));
        if (c.model) pick("器件型号组合框", QString::fromUtf8(c.model));
        ASSERT_EQ(window->session().chip().flashSize, 0) << c.label;
        tick({"擦除芯片选择框", "检查片空选择框"});
        services.messages.clear();
        const qsizetype logBefore = window->log().text().size();

        clickAutoProgram();

        EXPECT_EQ(services.messageTexts(), QStringList{unknownSize}) << c.label;
        EXPECT_EQ(services.messages.at(0).style, kStyleErrorOk) << c.label;
        EXPECT_EQ(services.messages.at(0).title, QStringLiteral("提示")) << c.label;
        EXPECT_EQ(logTail(logBefore), QString()) << c.label;
        EXPECT_FALSE(window->runner().runRequested()) << c.label;
        EXPECT_TRUE(commandLineText().isEmpty()) << c.label;
        EXPECT_TRUE(lockedControls().isEmpty()) << c.label;
        EXPECT_EQ(folder.fakeAvrdudeRuns(), 0) << c.label;
    }
}

TEST_F(AutoProgramWindowTest, FuseAndLockBytesComeFromTheChipsOpenWindowElseFromThoseSavedForIt) {
    // Saved for the chip: a boot lock bit (BLB11) the user chose, written as it is.
    folder.writeSettings(QStringLiteral(
        "[熔丝位]\r\n低熔丝位=E4\r\n高熔丝位=D1\r\n扩展熔丝位=FF\r\n保密位=EF\r\nMCU=ATmega8\r\n"));
    startOnAtmega8();
    tick({"配置熔丝选择框", "加密选择框"});
    services.answerNextBox(kAnswerOk);
    clickAutoProgram();
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(folder.fakeAvrdudeArguments(),
              prefix + item("hfuse:w:0xD1:m") + item("lfuse:w:0xE4:m") + item("lock:w:0xEF:m"));

    // The open window's bytes as they stand, unsaved changes included.
    window->session().EditOptions([](OptionBoxes& options) { options.fuses = false; });
    FuseWindow* fuses = openFuseWindow();
    ASSERT_NE(fuses, nullptr);
    fuses->model().box(FuseByte::Low, 6).click();   // BODEN
    fuses->model().box(FuseByte::Lock, 0).click();  // LB1: no more writing, reading allowed
    const QString low = fuses->model().valueBox(FuseByte::Low).text();
    const QString lock = fuses->model().valueBox(FuseByte::Lock).text();
    ASSERT_EQ(lock, QStringLiteral("EE"));
    services.answerNextBox(kAnswerOk);
    clickAutoProgram();
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(
        folder.fakeAvrdudeArguments(),
        prefix + item("hfuse:w:0xD1:m") + item("lfuse:w:0x" + low + ":m") + item("lock:w:0xEE:m"));
    ExpectWriteConfirmation(
        services.messages.back(),
        {"高熔丝位 0xD1（与原值相同）", "低熔丝位 0xE4 → 0x" + low, "保密位 0xEF → 0xEE"});
    // The window knows the chip holds what it shows now.
    EXPECT_EQ(window->session().fuses().origin, FuseOrigin::WrittenToChip);

    // Another chip picked while the window stays open: its bytes belong to the ATmega8, so the
    // ATmega16's own factory bytes are written.
    auto* model = control<QComboBox>(*window, QStringLiteral("器件型号组合框"));
    model->setCurrentIndex(model->findText(QStringLiteral("ATmega16")));
    emit model->activated(model->currentIndex());
    services.answerNextBox(kAnswerOk);
    clickAutoProgram();
    ASSERT_TRUE(runToTheEnd());
    QStringList m16 = prefix;
    m16[1] = QStringLiteral("m16");
    EXPECT_EQ(folder.fakeAvrdudeArguments(),
              m16 + item("hfuse:w:0x99:m") + item("lfuse:w:0xE1:m") + item("lock:w:0xFC:m"));
    fuses->close();
}

}  // namespace
}  // namespace avrpilot
