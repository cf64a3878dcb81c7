#include "run/run_record.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

RunRecordEntry Entry(int n, const QString& output) {
    return {QDateTime(QDate(2026, 12, 20), QTime(9, 30, 5)),
            QStringLiteral("\"/run/tools/avrdude\" -p m8 -P usb -c usbasp -v -e  # %1").arg(n),
            output, QStringLiteral("avrdude 失败（退出码 1）"),
            QStringLiteral("未找到 USB 编程器：请检查 USB 连接和编程器型号")};
}

TEST(RunRecord, OneRunReadsAsTimeCommandOutputOutcomeAndHint) {
    EXPECT_EQ(FormatRunRecord(Entry(1, QStringLiteral("avrdude: 没有\nlast line"))),
              QStringLiteral("==== 2026-12-20 09:30:05 ====\n"
                             "\"/run/tools/avrdude\" -p m8 -P usb -c usbasp -v -e  # 1\n"
                             "avrdude: 没有\nlast line\n"
                             "avrdude 失败（退出码 1）\n"
                             "未找到 USB 编程器：请检查 USB 连接和编程器型号\n\n"));
    EXPECT_EQ(RunRecordPath(QStringLiteral("/home/u/.local/share/avrpilot/program.ini")),
              QStringLiteral("/home/u/.local/share/avrpilot/avrdude.log"));
}

TEST(RunRecord, TheFileStaysUnderItsBoundAndKeepsTheNewestRecordsWhole) {
    const struct {
        const char* label;
        qint64 maxBytes;
        int runs;
        qsizetype outputChars;
    } cases[] = {
        {"small bound, short runs", 4000, 200, 40},
        {"the default bound, long runs", kRunRecordMaxBytes, 40, 100 * 1024},
    };
    for (const auto& c : cases) {
        test::RunFolder folder;
        const QString path = folder.file(QStringLiteral("avrdude.log"));
        for (int n = 1; n <= c.runs; ++n) {
            const QString output = QString(c.outputChars, u'x') + u'\n';
            ASSERT_TRUE(AppendRunRecord(path, FormatRunRecord(Entry(n, output)), c.maxBytes))
                << c.label;
            ASSERT_LE(QFileInfo(path).size(), c.maxBytes) << c.label << " after run " << n;
        }
        const QString text = QString::fromUtf8(folder.read(QStringLiteral("avrdude.log")));
        EXPECT_TRUE(text.startsWith(QStringLiteral("==== "))) << c.label;
        EXPECT_TRUE(
            text.endsWith(QStringLiteral("# %1\n").arg(c.runs) + QString(c.outputChars, u'x') +
                          QStringLiteral("\navrdude 失败（退出码 1）\n"
                                         "未找到 USB 编程器：请检查 USB 连接和编程器型号\n\n")))
            << c.label;
        const qsizetype records = text.count(QStringLiteral("==== 2026"));
        EXPECT_GT(records, 1) << c.label;
        EXPECT_EQ(text.count(QStringLiteral("avrdude 失败（退出码 1）")), records) << c.label;
        EXPECT_GE(QFileInfo(path).size(), c.maxBytes / 4) << c.label << ": dropped too much";
    }
}

TEST(RunTranscript, KeepsAShortRunWholeAndALongRunsBeginningAndEnd) {
    RunTranscript shortRun;
    shortRun.Append(QStringLiteral("avrdude: 一\n"));
    shortRun.Append(QStringLiteral("avrdude: 二\n"));
    EXPECT_EQ(shortRun.Text(), QStringLiteral("avrdude: 一\navrdude: 二\n"));

    RunTranscript longRun;
    const qsizetype total = 4000 * 1000;
    for (qsizetype at = 0; at < total; at += 1000)
        longRun.Append(QString(1000, at == 0 ? u'h' : at + 1000 >= total ? u't' : u'm'));
    const QString text = longRun.Text();
    EXPECT_LT(text.size(), RunTranscript::kHeadChars + RunTranscript::kTailChars + 100);
    EXPECT_TRUE(text.startsWith(QString(1000, u'h')));
    EXPECT_TRUE(text.endsWith(QString(1000, u't')));
    const qsizetype dropped = total - RunTranscript::kHeadChars - RunTranscript::kTailChars;
    EXPECT_TRUE(text.contains(QStringLiteral("……（此处省略了 %1 个字符）……").arg(dropped)));
}

}  // namespace
}  // namespace avrpilot
