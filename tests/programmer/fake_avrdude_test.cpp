// The compiled fake avrdude that the window tests run, held to what the real avrdude 7.1 did
// against the simulated board (read_files/record.sh, transcripts/), so that the options and
// format letters those tests see judged are judged as avrdude judges them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

// The path is joined at compile time to the source folder, so the working folder does not matter.
// A file that cannot be opened fails the test but does not stop it; the caller then gets empty
// bytes.
QByteArray Recorded(const QString& relative) {
    QFile file(QStringLiteral(AVRPILOT_SOURCE_DIR "/tests/programmer/") + relative);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    return file.readAll();
}

class FakeAvrdude : public ::testing::Test {
protected:
    FakeAvrdude() { folder.installFakeAvrdude(); }
    // The text is in avrdude's format h: hex bytes without leading zeros, parted by commas, with a
    // line end.
    void chipHolds(const char* memory, const QByteArray& hText) {
        folder.write(QStringLiteral("tools/fake-read-") + QString::fromUtf8(memory), hText);
    }
    // Runs the fake in the folder's work/, as avrdude ran in the case folder.
    int run(const QStringList& arguments) {
        QDir(folder.path()).mkpath(QStringLiteral("work"));
        QProcess fake;
        fake.setWorkingDirectory(folder.file(QStringLiteral("work")));
        // Joins the error stream to the normal output, so run() finds the messages in output
        // whichever stream they were written to.
        fake.setProcessChannelMode(QProcess::MergedChannels);
        fake.start(folder.file(QStringLiteral("tools/avrdude")), arguments);
        EXPECT_TRUE(fake.waitForFinished(30000));
        output = QString::fromUtf8(fake.readAll());
        return fake.exitCode();
    }

    test::RunFolder folder;
    QString output;
};

TEST_F(FakeAvrdude, WritesAReadInEveryFormatAsAvrdudeDid) {
    chipHolds("lfuse", "0xe4\n");
    chipHolds("hfuse", "0x0\n");
    chipHolds("signature", "0x1e,0x93,0x7\n");
    // Six bytes are given here and the loop adds 8186 times 0xff, which fills the 8192 bytes of an
    // ATmega8.
    QByteArray flash = "0xc,0x94,0x80,0x0,0x12,0xc0";
    for (int i = 6; i < 8192; ++i) flash += ",0xff";
    chipHolds("flash", flash + '\n');
    // The recorded command line is replayed as it was, one argument to a line, so the fake gets
    // the same reads and file names as avrdude did.
    QStringList arguments = QString::fromUtf8(Recorded(QStringLiteral("read_files/formats_m8/"
                                                                      "arguments.txt")))
                                .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(run(arguments), 0) << output.toStdString();
    for (const QString& argument : arguments) {
        // Only a memory read names an output file. In flash:r:name:i the fields count from 0, so
        // section 2 is the name.
        if (!argument.contains(QStringLiteral(":r:"))) continue;
        const QString file = argument.section(u':', 2, 2);
        EXPECT_EQ(folder.read(QStringLiteral("work/") + file),
                  Recorded(QStringLiteral("read_files/formats_m8/") + file))
            << file.toStdString();
    }
}

// Each expected line is looked for twice, in the fake's output and in the recorded transcript, so
// neither the fake nor this table can drift from the recording unnoticed.
TEST_F(FakeAvrdude, StopsAndSaysWhatAvrdudeSaysForTheFaultsOfACommandLine) {
    const struct {
        const char* label;
        QStringList arguments;
        const char* transcript;  // whose lines the fake's words are
        QStringList said;
    } cases[] = {
        {"another chip's signature without -F",
         {"-p", "m8", "-U", "signature:r:signature:h"},
         "transcripts/other_chip.txt",
         {"avrdude: device signature = 0x1e950f (probably m328p)",
          "avrdude main() error: expected signature for ATmega8 is 1E 93 07",
          "        double check chip or use -F to override this check"}},
        {"a blank check of a chip holding data",
         {"-p", "m328p", "-D", "-U", "flash:v:blank.hex:a"},
         "transcripts/blank_check_not_blank.txt",
         {"avrdude avr_verify() warning: verification mismatch",
          "        device 0x12 != input 0xff at addr 0x0000 (error)",
          "        device 0xc0 != input 0xff at addr 0x0001 (error)",
          "avrdude do_op() error: verification mismatch"}},
    };
    // The chip answers as an ATmega328P. That contradicts -p m8 in the first case and agrees with
    // -p m328p in the second, which therefore gets as far as the compare.
    chipHolds("signature", "0x1e,0x95,0xf\n");
    folder.write(QStringLiteral("tools/fake-parts"), "m8 ATmega8 1e9307\nm328p ATmega328P 1e950f\n");
    chipHolds("flash", "0x12,0xc0,0xff,0xff\n");
    // Four blank bytes against 12 c0 ff ff: addresses 0 and 1 differ and are reported, 2 and 3
    // match. The record sum is 00 because 04 and four times FF add up to 0x400.
    folder.write(QStringLiteral("work/blank.hex"), ":04000000FFFFFFFF00\n:00000001FF\n");
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.arguments), 1) << c.label << ": " << output.toStdString();
        const QString transcript = QString::fromUtf8(Recorded(QString::fromUtf8(c.transcript)));
        for (const QString& line : c.said) {
            EXPECT_TRUE(output.contains(line + u'\n')) << c.label << ": " << output.toStdString();
            EXPECT_TRUE(transcript.contains(line + u'\n')) << c.label << ": " << line.toStdString();
        }
    }
    // With -F it goes on past the other chip's signature, as avrdude does.
    EXPECT_EQ(run({"-p", "m8", "-F", "-U", "signature:r:signature:h"}), 0) << output.toStdString();
    // The file holds the signature the chip gave, not the one that belongs to the m8 of the
    // command line.
    EXPECT_EQ(folder.read(QStringLiteral("work/signature")), "0x1e,0x95,0xf\n");
}

}  // namespace
}  // namespace avrpilot
