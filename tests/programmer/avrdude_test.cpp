// Runs the real avrdude, linked into the run folder as tools/avrdude, with no programmer
// attached.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include "run/command_line.h"
#include "tests/programmer/programmer_fixture.h"
#include "tests/support/system_tools.h"

namespace avrpilot {
namespace {

using test::control;

class RealAvrdudeTest : public test::ProgrammerWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::IsExecutable(test::SystemAvrdude()));
        const QString tool = folder.file(QStringLiteral("tools/avrdude"));
        // QFile::link does not overwrite an existing name, so whatever is there has to go first.
        // The result is ignored because the file may be absent; the link's own result is checked.
        QFile::remove(tool);
        ASSERT_TRUE(QFile::link(test::SystemAvrdude(), tool));
        // The composed lines below name these two files as inputs for writes and verifies.
        folder.write(QStringLiteral("Falsh.hex"), ":0400000001020304F2\n:00000001FF\n");
        folder.write(QStringLiteral("EEPROM.hex"), ":0400000001020304F2\n:00000001FF\n");
    }
};

// Goes through the real button, so loading, the EEPROM read and the failure report all run in
// their usual order.
TEST_F(RealAvrdudeTest, WriteFlashWithoutAProgrammerFailsWithTheUsbHintAndTheWindowStays) {
    folder.write(QStringLiteral("m.hex"), ":0400000001020304F2\n:00000001FF\n");
    start();
    // With a short interval, a window that wrongly started closing after a failure would show up
    // within this test.
    output().SetCloseInterval(50);
    // Nothing loaded since start: the write loads the file shown first.
    control<QComboBox>(*window, QStringLiteral("FALSH文件路径组合框"))
        ->setEditText(folder.file(QStringLiteral("m.hex")));
    control<QPushButton>(*window, QStringLiteral("写FALSH按钮"))->click();
    ASSERT_TRUE(runToTheEnd(30000));
    EXPECT_TRUE(shownOutput().contains(QStringLiteral("cannot find USB device")))
        << shownOutput().toStdString();
    EXPECT_TRUE(shownOutput().endsWith(QStringLiteral(
        "avrdude 失败（退出码 1）\n未找到 USB 编程器：请检查 USB 连接和编程器型号\n")))
        << shownOutput().toStdString();
    // The EEPROM read before the write already finds no programmer: the FLASH is not written.
    EXPECT_TRUE(window->log().text().endsWith(QStringLiteral(
        "启动完成！\r\n重载FALSH文件......完成！\r\n写FALSH......保留EEPROM......失败！\r\n")))
        << window->log().text().toStdString();
    // The last command line is still the EEPROM read, which shows that no write line followed it.
    EXPECT_TRUE(commandLineText().contains(QStringLiteral("eeprom:r:")))
        << commandLineText().toStdString();
    // A failed run has to give the controls back, or the user could not try again.
    EXPECT_TRUE(lockedControls().isEmpty());
    EXPECT_TRUE(output().isVisible());
    // Here -1 stands for no close being pending.
    EXPECT_EQ(output().closeTimeRemainingMs(), -1) << "the failed run's window would close";
}

// Hands the parts straight to the runner instead of clicking buttons. Twelve cases under two
// signature settings make 24 runs, and each must get past option parsing and stop only at the
// missing programmer.
TEST_F(RealAvrdudeTest, EveryComposedLineIsAcceptedByAvrdudesOptionParser) {
    // The space in both the folder and the file name, next to non-ASCII letters, would split the
    // argument if the path were not passed on whole.
    const QString path = folder.file(QStringLiteral("读出 的/结果 1.hex"));
    const QString copy = folder.file(QStringLiteral("Falsh.hex"));
    const QString eeprom = folder.file(QStringLiteral("EEPROM.hex"));
    const struct {
        const char* label;
        CommandPart part;
    } cases[] = {
        {"write flash", WriteFlashPart(copy)},
        {"read flash", ReadFlashPart(path)},
        {"verify flash", VerifyFlashPart(copy)},
        {"write eeprom", WriteEepromPart(eeprom)},
        {"read eeprom", ReadEepromPart(path)},
        {"verify eeprom", VerifyEepromPart(eeprom)},
        {"write flash, raw", WriteFlashPart(copy, ImageFormat::Raw)},
        {"read eeprom, raw", ReadEepromPart(path, ImageFormat::Raw)},
        {"verify flash, raw", VerifyFlashPart(copy, ImageFormat::Raw)},
        {"erase", ErasePart()},
        {"auto program", AutoEraseItem() + WriteFlashPart(copy) + WriteEepromPart(eeprom)},
        {"fuse write", FuseWriteItem(QStringLiteral("efuse"), QStringLiteral("FF")) +
                           FuseWriteItem(QStringLiteral("hfuse"), QStringLiteral("D9")) +
                           FuseWriteItem(QStringLiteral("lfuse"), QStringLiteral("E1"))},
    };
    start();
    for (bool checkSignature : {true, false}) {
        // 校验芯片ID码 unticked adds -F to every line.
        window->session().EditOptions([&](OptionBoxes& o) { o.checkSignature = checkSignature; });
        for (const auto& c : cases) {
            runner().RequestRun(c.part);
            ASSERT_TRUE(runToTheEnd(30000)) << c.label;
            // The spaces around the options make this match -F as an argument of its own, directly
            // before -v, and not as part of a path.
            EXPECT_EQ(commandLineText().contains(QStringLiteral(" -F -v ")), !checkSignature)
                << c.label << ": " << commandLineText().toStdString();
            const QString shown = shownOutput();
            // Usage text would mean that the parser rejected the line. The USB message checked
            // next shows that avrdude got as far as looking for the programmer.
            EXPECT_FALSE(shown.contains(QStringLiteral("Usage:")))
                << c.label << shown.toStdString();
            EXPECT_TRUE(shown.contains(QStringLiteral("cannot find USB device")))
                << c.label << ": " << shown.toStdString();
        }
    }
}

}  // namespace
}  // namespace avrpilot
