/*
 * Checks what is read out of avrdude's output: the log message number of a run, the line on how it
 * ended, the hint on what to do, the progress in percent and the first address that failed a
 * verify. Transcript loads a recorded output, Exited and Ended wrap a text into a RunOutcome, and
 * the tables pair such outcomes with the expected result. Where no recording fits, the output is
 * put together by hand from avrdude's message formats. The hints also depend on a HintContext,
 * which carries a lookup from signature to chip and whether the system is Linux.
 */
#include "run/avrdude_text.h"

#include <gtest/gtest.h>

#include <QFile>

namespace avrpilot {
namespace {

// A transcript of the real avrdude 7.1, kept in tests/programmer/transcripts.
QString Transcript(const char* name) {
    // The name may climb out of the folder with "../", which is how the recordings of the chip
    // reads are reached. The macro has to be a string literal, as it is joined to the path at
    // compile time.
    QFile file(QStringLiteral(AVRPILOT_SOURCE_DIR "/tests/programmer/transcripts/") +
               QString::fromUtf8(name) + QStringLiteral(".txt"));
    // A missing file does not stop the test: the failure names the transcript, and the text
    // returned is empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// For runs that ended by themselves; without an output argument the run printed nothing.
RunOutcome Exited(int code, QString output = {}) {
    RunOutcome outcome;
    outcome.end = RunEnd::Exited;
    outcome.exitCode = code;
    outcome.output = std::move(output);
    return outcome;
}

// For the other ends, which have no exit code to report, so that field is left as constructed.
RunOutcome Ended(RunEnd end, QString output = {}) {
    RunOutcome outcome;
    outcome.end = end;
    outcome.output = std::move(output);
    return outcome;
}

TEST(RunLogNumber, OnlyAGoodRunIsDoneAndAChipOutOfProgrammingModeGetsItsOwnMessage) {
    // The rows settle which sign wins. A cancelled run gives 24 whatever its output shows. Output
    // of a silent chip gives 20 even if avrdude crashed afterwards. Exit code 0 gives 1, even
    // after a failed first try, unless the signature read was all zeros or all ones. Signs that
    // were overcome do not count: a blank check that passed, or a signature that came right on a
    // second read, leaves a later verify failure at 2.
    const struct {
        const char* label;
        RunOutcome outcome;
        int number;
    } cases[] = {
        {"exit 0", Exited(0, Transcript("auto_program_ok")), 1},
        {"exit 0 with nothing written", Exited(0), 1},
        {"exit 1", Exited(1, Transcript("verify_mismatch")), 2},
        {"exit 1, no USB programmer", Exited(1, Transcript("usbasp_no_device")), 2},
        {"exit 1, serial port missing", Exited(1, Transcript("serial_missing")), 2},
        {"exit 1, another chip", Exited(1, Transcript("other_chip")), 2},
        {"exit 1, a board that never answers", Exited(1, Transcript("board_silent")), 2},
        {"exit 1, chip silent", Exited(1, Transcript("silent_target")), 20},
        {"exit 0, stk500v2 erase and write", Exited(0, Transcript("stk500v2_auto_program_ok")), 1},
        {"exit 1, stk500v2 ISP clock too fast for the chip",
         Exited(1, Transcript("stk500v2_isp_clock_too_fast")), 20},
        {"exit 1, stk500v2 without a chip", Exited(1, Transcript("stk500v2_no_chip")), 20},
        {"exit 1 with -F, stk500v2 ISP clock too fast for the chip",
         Exited(1, Transcript("stk500v2_detect_isp_clock_too_fast")), 20},
        {"exit 1, blank check found data", Exited(1, Transcript("blank_check_not_blank")), 17},
        {"exit 1, blank check passed, a later verify failed",
         Exited(1, Transcript("blank_ok_verify_fails")), 2},
        {"cancelled during the blank check",
         Ended(RunEnd::Cancelled, Transcript("blank_check_not_blank")), 24},
        {"cancelled while the chip was silent",
         Ended(RunEnd::Cancelled, Transcript("silent_target")), 24},
        {"exit 1, usbasp target silent",
         Exited(1,
                "avrdude usbasp_spi_program_enable() error: program enable: target does not "
                "answer (0x01)\navrdude main() error: initialization failed, rc=-1\n"),
         20},
        // Recorded for the chip reads, beside this folder.
        {"exit 1, signature all ones", Exited(1, Transcript("../read_files/signature_ones/output")),
         20},
        {"exit 1, signature all zeros",
         Exited(1, Transcript("../read_files/signature_zeros/output")), 20},
        // Chip detection passes -F, and avrdude then exits 0 on a signature of no chip.
        {"exit 0 with -F, signature all zeros",
         Exited(0, Transcript("../read_files/signature_zeros/output")), 20},
        {"exit 0 with -F, signature all ones",
         Exited(0, Transcript("../read_files/signature_ones/output")), 20},
        {"exit 0 with -F, another chip's signature",
         Exited(0, Transcript("../read_files/signature_m328p_as_m8/output")), 1},
        {"exit 1, signature of no part",
         Exited(1, Transcript("../read_files/signature_unknown/output")), 2},
        {"exit 1, a verify after a signature read zero once and then right",
         Exited(1, Transcript("signature_retried_verify_fails")), 2},
        {"killed", Ended(RunEnd::Crashed, "half a line"), 2},
        {"crashed while the chip was silent", Ended(RunEnd::Crashed, Transcript("silent_target")),
         20},
        {"cancelled",
         Ended(RunEnd::Cancelled, "avrdude: ser_recv(): programmer is not responding\n"), 24},
        {"not started", Ended(RunEnd::NotStarted), 2},
        {"refused", Ended(RunEnd::Refused), 2},
        {"exit 0 after a failed first try", Exited(0, Transcript("silent_target")), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(RunLogNumber(c.outcome), c.number) << c.label;
}

// The mismatch belongs to the last "verifying" line before it, so an eeprom mismatch that follows
// a passed blank check is not taken for a chip with data in it.
TEST(ShowsBlankCheckFailure, TakesOnlyAMismatchOfTheBlankCheckImageItself) {
    const QString verifying = QStringLiteral("avrdude: verifying flash memory against ");
    // Starts with the line feed that ends the "verifying" line. The Windows case puts a CR in
    // front of it, and the file name has to be recognised without that CR.
    const QString mismatch = QStringLiteral("\navrdude do_op() error: verification mismatch\n");
    // The file name has to match as a whole after the last slash or backslash:
    // my-avrpilot-blank-check.hex ends with the same text but is a user's file.
    const struct {
        const char* label;
        QString output;
        bool blankCheck;
    } cases[] = {
        {"the blank image on Linux",
         verifying + "/tmp/avrpilot-read-x/avrpilot-blank-check.hex" + mismatch, true},
        {"the blank image on Windows, CR LF",
         verifying + "C:\\Temp\\a\\avrpilot-blank-check.hex\r" + mismatch, true},
        {"a user's image whose name only ends alike",
         verifying + "/home/u/my-avrpilot-blank-check.hex" + mismatch, false},
        {"the blank image verified, no mismatch",
         verifying + "/tmp/a/avrpilot-blank-check.hex\navrdude: 8192 bytes of flash verified\n",
         false},
        {"an eeprom mismatch after the blank check passed",
         verifying + "/tmp/a/avrpilot-blank-check.hex\n" +
             "avrdude: verifying eeprom memory against /tmp/e.hex" + mismatch,
         false},
        {"no file named", mismatch, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowsBlankCheckFailure(c.output), c.blankCheck) << c.label;
}

// The exit code is part of the line only for a run that exited by itself; the other ends have a
// fixed sentence.
TEST(OutcomeLine, SaysHowAvrdudeEnded) {
    const struct {
        RunOutcome outcome;
        const char* line;
    } cases[] = {
        {Exited(0), "avrdude 已结束（退出码 0）"},
        {Exited(1), "avrdude 失败（退出码 1）"},
        {Ended(RunEnd::Crashed), "avrdude 异常结束（被信号终止）"},
        {Ended(RunEnd::Cancelled), "已取消"},
        {Ended(RunEnd::NotStarted), "avrdude 无法启动"},
    };
    for (const auto& c : cases) EXPECT_EQ(OutcomeLine(c.outcome), QString::fromUtf8(c.line));
}

TEST(RunHint, NamesWhatToDoForTheFailuresOfTheRecordedTranscripts) {
    // Stands in for the chip catalogue and knows one signature. 0x1E950F is therefore named as
    // ATmega328P in the hint, while 0x1E93F8 finds nothing and gets the general advice to check
    // the chip type.
    const auto catalogue = [](const QString& signature) {
        return signature == QStringLiteral("0x1E950F")
                   ? ChipLookup{QStringList{QStringLiteral("ATmega328P")}, {}}
                   : ChipLookup();
    };
    const struct {
        const char* transcript;
        // Needed per row because the advice differs: usbasp_no_permission leads to a udev rule on
        // Linux and to running as administrator or installing the driver elsewhere.
        bool onLinux;
        const char* hint;
    } cases[] = {
        {"usbasp_no_device", true, "未找到 USB 编程器：请检查 USB 连接和编程器型号"},
        {"usbtiny_no_device", true, "未找到 USB 编程器：请检查 USB 连接和编程器型号"},
        {"avrisp2_no_device", true, "未找到 USB 编程器：请检查 USB 连接和编程器型号"},
        {"usbasp_no_permission", true,
         "没有打开 USB 编程器的权限：在 /etc/udev/rules.d/71-avrpilot-local.rules 加入规则 "
         "SUBSYSTEM==\"usb\", ATTR{idVendor}==\"16c0\", ATTR{idProduct}==\"05dc\", "
         "TAG+=\"uaccess\"，然后重新插上编程器"},
        {"usbasp_no_permission", false, "没有打开 USB 编程器的权限：请以管理员身份运行或安装驱动"},
        {"serial_missing", true, "串口 /dev/ttyUSB9 不存在：请检查编程器端口和连接"},
        {"serial_busy", true,
         "无法打开串口 /dev/ttyUSB0（Device or resource busy）：请检查编程器端口和连接，"
         "并关闭占用它的程序"},
        {"serial_missing_windows", false,
         "无法打开串口 COM9（File not found.）：请检查编程器端口和连接，并关闭占用它的程序"},
        {"serial_no_permission", true,
         "没有串口 /dev/ttyS0 的权限：把用户加入 dialout 组（sudo usermod -aG dialout $USER），"
         "然后重新登录"},
        {"silent_target", true, "芯片无应答：请检查接线、电源和时钟，或选择较慢的速度"},
        {"stk500v2_isp_clock_too_fast", true,
         "芯片无应答：请检查接线、电源和时钟，或选择较慢的速度"},
        {"stk500v2_no_chip", true, "芯片无应答：请检查接线、电源和时钟，或选择较慢的速度"},
        {"other_chip", true,
         "芯片签名 0x1E950F 与所选的 ATmega8 不符，这是 ATmega328P：请选择该芯片型号"},
        {"signature_retried_other_chip", true,
         "芯片签名 0x1E950F 与所选的 ATmega8 不符，这是 ATmega328P：请选择该芯片型号"},
        {"signature_retried_verify_fails", true, "校验不一致：第一个不同的地址是 0x0000"},
        {"wrong_signature", true, "芯片签名 0x1E93F8 与所选的 ATmega8 不符：请检查芯片型号"},
        {"verify_mismatch", true, "校验不一致：第一个不同的地址是 0x004f"},
        {"blank_check_not_blank", true,
         "芯片不空：FLASH 中已有数据，其后的各项均未执行；要覆盖旧内容请勾选“擦除芯片”"},
        {"blank_ok_verify_fails", true, "校验不一致：第一个不同的地址是 0x004f"},
        {"board_silent", true, "编程器无应答：请检查编程器端口和编程器型号"},
        // A signature of no chip is no other chip: the same hint as without -F, not a mismatch.
        {"stk500v2_detect_isp_clock_too_fast", true,
         "芯片无应答：请检查接线、电源和时钟，或选择较慢的速度"},
        {"verify_no_file", true, "没有给出文件：请先载入或选择文件"},
        {"verify_missing_file", true,
         "文件 gone.hex 不能读取（No such file or directory）：请检查文件路径"},
    };
    for (const auto& c : cases) {
        // Built anew for each row, as onLinux changes while the catalogue stays the same.
        const HintContext context{catalogue, c.onLinux};
        EXPECT_EQ(RunHint(Exited(1, Transcript(c.transcript)), context), QString::fromUtf8(c.hint))
            << c.transcript;
    }
    // Neither a good run nor one that did not start gets a hint.
    const HintContext context{catalogue, true};
    EXPECT_EQ(RunHint(Exited(0, Transcript("auto_program_ok")), context), QString());
    EXPECT_EQ(RunHint(Ended(RunEnd::NotStarted), context), QString());
    // With -F avrdude exits 0 after a signature of no chip: that is no good run.
    EXPECT_EQ(RunHint(Exited(0, Transcript("../read_files/signature_zeros/output")), context),
              QStringLiteral("芯片无应答：请检查接线、电源和时钟，或选择较慢的速度"));
    // Ended does not touch the stalled flag, so it is set by hand. With it set, a cancelled run
    // gets the text of StallHint.
    RunOutcome stalled = Ended(RunEnd::Cancelled, Transcript("stk500v2_dropped_line_mid_write"));
    stalled.stalled = true;
    EXPECT_EQ(RunHint(stalled, context), StallHint());
}

TEST(RunHint, ATableThatCouldNotBeSearchedIsNamedUnderTheMismatch) {
    const HintContext context{
        [](const QString&) {
            // The second list of a ChipLookup names the chip tables that could not be read. The
            // chip found elsewhere is still named, and the unreadable table follows on a line of
            // its own, since the search was not complete.
            return ChipLookup{{QStringLiteral("ATmega328P")}, {QStringLiteral("LGT")}};
        },
        true};
    EXPECT_EQ(
        RunHint(Exited(1, Transcript("other_chip")), context),
        QStringLiteral("芯片签名 0x1E950F 与所选的 ATmega8 不符，这是 ATmega328P：请选择该芯片"
                       "型号\n器件库中芯片种类“LGT”的芯片表不能读取，未在其中查找"));
}

TEST(SignatureSkippedNote, SaysTheCheckWasSkippedAndNamesTheChipThatAnswered) {
    const HintContext context{[](const QString& signature) {
                                  return signature == QStringLiteral("0x1E950F")
                                             ? ChipLookup{{QStringLiteral("ATmega328P")}, {}}
                                             : ChipLookup();
                              },
                              true};
    // The sentence that opens the note in each case. The part about another chip is joined to it
    // with a semicolon, and only when the output shows the signature of a real chip that differs
    // from the selected one.
    const QString skipped =
        QStringLiteral("未勾选“校验芯片ID码”：avrdude 带 -F 运行，没有核对芯片签名");
    EXPECT_EQ(SignatureSkippedNote(Transcript("auto_program_ok"), context), skipped);
    EXPECT_EQ(SignatureSkippedNote(Transcript("forced_other_chip"), context),
              skipped + QStringLiteral("；芯片签名 0x1E950F 与所选的 ATmega8 不符，这是 "
                                       "ATmega328P，操作已照常进行"));
    // No chip answered: that is the run's hint, not another chip.
    EXPECT_EQ(SignatureSkippedNote(Transcript("stk500v2_detect_isp_clock_too_fast"), context),
              skipped);
}

// The function judges one line at a time, and a warning counts as much as an error: "attempt 3 of
// 10" is already a sign of silence, although avrdude goes on trying.
TEST(IsNoAnswerLine, TakesAvrdudesComplaintsThatTheOtherSideIsSilent) {
    for (const char* line :
         {"avrdude stk500_recv() error: programmer is not responding",
          "avrdude stk500v2_recv() error: timeout",
          "avrdude stk500v2_getsync() error: timeout communicating with programmer",
          "avrdude stk500_getsync() warning: attempt 3 of 10: not in sync: resp=0x00"})
        EXPECT_TRUE(IsNoAnswerLine(QString::fromLatin1(line))) << line;
    // Ordinary progress lines must not be taken for silence.
    for (const char* line : {"avrdude: writing 16384 bytes flash ...", "avrdude: erasing chip",
                             "avrdude: 214 bytes of flash verified"})
        EXPECT_FALSE(IsNoAnswerLine(QString::fromLatin1(line))) << line;
}

// usbtiny and avrisp2 find the device and cannot open it: the line avrdude 7.1 prints then
// (its format from the strings of the installed avrdude) before the not-found line it ends with.
TEST(RunHint, AUsbtinyOrAvrisp2ThatCannotBeOpenedGetsTheRuleForItsOwnIds) {
    const struct {
        const char* transcript;
        const char* notFoundLine;
        const char* cannotOpenLine;
        const char* vendor;
        const char* product;
    } cases[] = {
        {"usbtiny_no_device", "avrdude usbtiny_open() error: cannot find USBtiny",
         "avrdude usbtiny_open() error: cannot open USB device: Permission denied\n", "1781",
         "0c9f"},
        {"avrisp2_no_device", "avrdude: usbdev_open(): did not find any",
         "avrdude usbdev_open() error: cannot open device: Permission denied\n", "03eb", "2104"},
    };
    for (const auto& c : cases) {
        QString output = Transcript(c.transcript);
        // The search text begins at the start of its line and the inserted text ends in a line
        // feed, so the new message becomes a whole line just before the not-found line.
        const qsizetype at = output.indexOf(QLatin1String(c.notFoundLine));
        // indexOf gives -1 when the recording lacks the line; the test ends here rather than
        // insert at that position.
        ASSERT_GE(at, 0) << c.transcript;
        output.insert(at, QLatin1String(c.cannotOpenLine));
        // The catalogue is left empty, as no chip signature takes part in this hint. Both ids go
        // into the rule as four lower-case hex digits.
        EXPECT_EQ(RunHint(Exited(1, output), {{}, true}),
                  QStringLiteral(
                      "没有打开 USB 编程器的权限：在 /etc/udev/rules.d/71-avrpilot-local.rules "
                      "加入规则 SUBSYSTEM==\"usb\", ATTR{idVendor}==\"%1\", "
                      "ATTR{idProduct}==\"%2\", TAG+=\"uaccess\"，然后重新插上编程器")
                      .arg(QLatin1String(c.vendor), QLatin1String(c.product)))
            << c.transcript;
    }
}

// A programmer whose lines name no USB ids (PICkit2's "set up correct usb port permissions",
// a cannot-open line alone; their formats from the strings of the installed avrdude 7.1): a rule
// without ids would open every USB device, so none is given.
TEST(RunHint, APermissionFailureWithoutUsbIdsProposesNoRule) {
    const QString withoutIds = QStringLiteral(
        "没有打开 USB 编程器的权限：用 lsusb 查出编程器的 USB ID（厂商:产品），"
        "在 /etc/udev/rules.d/71-avrpilot-local.rules 为这个 ID 加入带 TAG+=\"uaccess\" 的规则，"
        "然后重新插上编程器");
    for (const char* output :
         {"avrdude pickit2_open() error: cannot set configuration, error code -3, "
          "Access denied (insufficient permissions)\n"
          "you may need to run avrdude as root or set up correct usb port permissions\n",
          "avrdude usbOpenDevice() warning: cannot open USB device: Permission denied\n"
          "avrdude main() error: unable to open programmer usbasp on port usb\n"}) {
        const QString hint = RunHint(Exited(1, QString::fromLatin1(output)), {{}, true});
        EXPECT_EQ(hint, withoutIds) << output;
        // Stated apart from the full text, so that even a reworded hint may not carry a rule.
        EXPECT_FALSE(hint.contains(QLatin1String("SUBSYSTEM"))) << output;
    }
}

TEST(ProgressMarks, FollowsEachPhaseAndCountsAMarkSplitBetweenPiecesOnce) {
    const QString transcript = Transcript("auto_program_ok");
    // Whole, one character at a time and in pieces of seven: the same values in order.
    for (const int piece : {int(transcript.size()), 1, 7}) {
        // A new object for each piece size, because the phase and the marks counted carry over
        // from one Feed to the next.
        ProgressMarks marks;
        QList<int> seen;
        int phases = 0;
        for (qsizetype at = 0; at < transcript.size(); at += piece) {
            const int before = marks.percent();
            // Feed returns true when the percentage has changed. A drop can only mean that the
            // next phase has begun, which is how the phases are counted.
            if (marks.Feed(transcript.mid(at, piece))) {
                if (marks.percent() < before) ++phases;
                seen << marks.percent();
            }
        }
        // The end value must not depend on the piece size. The single steps show only when one
        // character is fed at a time, as a larger piece can take in several marks and report just
        // the last value.
        EXPECT_EQ(marks.percent(), 100) << piece;
        // The first phase starts from 0 and so reports no change at its header. The other three
        // each report a drop to 0, which makes 4 * 50 + 3 = 203 values and 3 drops.
        if (piece == 1) {
            // Four phases of 50 marks each: 2, 4, ... 100, then back to 0 and up again.
            EXPECT_EQ(seen.size(), 4 * 50 + 3) << piece;
            EXPECT_EQ(phases, 3) << piece;
            EXPECT_EQ(seen.mid(0, 3), (QList<int>{2, 4, 6})) << piece;
        }
    }
    // The header "Writing | " arrives in three pieces and counts once its last blank is there. The
    // three marks after that blank make 6 percent at 2 each, and two more make 10.
    ProgressMarks marks;
    EXPECT_FALSE(marks.Feed(QStringLiteral("Writ")));
    EXPECT_FALSE(marks.Feed(QStringLiteral("ing |")));
    EXPECT_TRUE(marks.Feed(QStringLiteral(" ###")));
    EXPECT_EQ(marks.percent(), 6);
    EXPECT_TRUE(marks.Feed(QStringLiteral("##")));
    EXPECT_EQ(marks.percent(), 10);
    // Marks outside a phase and a header without its space are not progress.
    EXPECT_FALSE(marks.Feed(QStringLiteral(" | 10% 0.01s\n# Reading |#")));
    EXPECT_EQ(marks.percent(), 10);
    // The header sets the count back to 0 and its first mark brings it to 2, both within one Feed.
    EXPECT_TRUE(marks.Feed(QStringLiteral("\nReading | #")));
    EXPECT_EQ(marks.percent(), 2);
}

TEST(FirstVerifyMismatch, NamesTheMemoryAndTheFirstAddressAvrdudeCountedAsAnError) {
    const struct {
        const char* transcript;
        // An optional keeps "no mismatch" apart from a mismatch at address 0, which
        // signature_retried_verify_fails has.
        std::optional<VerifyMismatchText> mismatch;
    } cases[] = {
        {"verify_mismatch", VerifyMismatchText{"flash", 0x4f}},
        {"blank_ok_verify_fails", VerifyMismatchText{"flash", 0x4f}},
        {"signature_retried_verify_fails", VerifyMismatchText{"flash", 0x0}},
        {"eeprom_verify_mismatch", VerifyMismatchText{"eeprom", 0x10}},
        {"verify_all_eeprom_mismatch", VerifyMismatchText{"eeprom", 0x10}},
        {"auto_program_ok", std::nullopt},
        {"silent_target", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstVerifyMismatch(Transcript(c.transcript)), c.mismatch) << c.transcript;
    }
}

// Address 0x0002 comes first but is marked read only, which avrdude reports as a warning, so the
// result is 0x1f00, the first location marked as an error.
TEST(FirstVerifyMismatch, SkipsReadOnlyLocationsAndReadsThePagedForm) {
    // The formats from the strings of the installed avrdude 7.1.
    const QString readOnlyFirst = QStringLiteral(
        "avrdude: verifying flash memory against a.hex\n"
        "avrdude avr_verify() warning: verification mismatch\n"
        "        device 0x00 != input 0xff at addr 0x0002 (read only location)\n"
        "        device 0x12 != input 0x13 at addr 0x1f00 (error)\n");
    EXPECT_EQ(FirstVerifyMismatch(readOnlyFirst), (VerifyMismatchText{"flash", 0x1f00}));
    // In this form the memory and the address stand in the message itself, with no list of
    // locations below it; the address is that of the page.
    const QString paged = QStringLiteral(
        "avrdude: verifying flash memory against a.hex\n"
        "avrdude error: verification mismatch at flash page addr 0x0180\n");
    EXPECT_EQ(FirstVerifyMismatch(paged), (VerifyMismatchText{"flash", 0x180}));
    // A mismatch that names neither memory nor address gives no result rather than a made-up
    // address.
    EXPECT_EQ(FirstVerifyMismatch(QStringLiteral("verification mismatch\n")), std::nullopt);
}

}  // namespace
}  // namespace avrpilot
