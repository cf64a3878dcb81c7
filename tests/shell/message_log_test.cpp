/*
 * Checks the numbered messages at two levels: MessageText, which turns a number into words, and
 * MessageLog, which appends those words to a running text and sends it out through its shown
 * signal. Messages such as 6 end without a line break and ones such as 1 bring their own, so a
 * result lands on the line its step opened. The last test puts English in place and checks that
 * displayed words follow the language while kept words stay Chinese.
 */
#include "shell/message_log.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>

#include "shell/ui_language.h"

namespace avrpilot {
namespace {

// The last three rows, 0, 25 and -1, lie outside the known range 1 to 24 and must give an empty
// text. Spellings such as FALSH belong to the expected words and are compared letter for letter.
TEST(MessageText, EveryNumberHasItsTextAndLineEnd) {
    const QString crlf = QStringLiteral("\r\n");
    const struct {
        int n;
        QString text;
    } cases[] = {
        {1, QStringLiteral("完成！") + crlf},
        {2, QStringLiteral("失败！") + crlf},
        {3, QStringLiteral("编程软件启动")},
        {4, QStringLiteral("复位外部MUC") + crlf},
        {5, QStringLiteral("擦除芯片......")},
        {6, QStringLiteral("打开FALSH文件......")},
        {7, QStringLiteral("写FALSH......")},
        {8, QStringLiteral("读FALSH文件......")},
        {9, QStringLiteral("校验FALSH文件......")},
        {10, QStringLiteral("重载FALSH文件......")},
        {11, QStringLiteral("打开EEPROM文件......")},
        {12, QStringLiteral("写EEPROM文件......")},
        {13, QStringLiteral("读EEPROM文件......")},
        {14, QStringLiteral("校验EEPROM文件......")},
        {15, QStringLiteral("重载EEPROM文件......")},
        {16, QStringLiteral("检查片空......")},
        {17, QStringLiteral("器件不空！")},
        {18, QStringLiteral("读取熔丝设置......")},
        {19, QStringLiteral("写熔丝设置......")},
        {20, QStringLiteral("进入编程模式失败！") + crlf +
                 QStringLiteral("请检查熔丝设置、电源、") + crlf +
                 QStringLiteral("时钟和ISP电缆连接") + crlf},
        {21, QStringLiteral("自动编程模式......")},
        {22, QStringLiteral("检测芯片......")},
        {23, QStringLiteral("保留EEPROM......")},
        {24, QStringLiteral("已取消！") + crlf},
        {0, QString()},
        {25, QString()},
        {-1, QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageText(c.n), c.text) << "message " << c.n;
}

TEST(MessageLog, AppendsWithoutBreakingTheOpenLineAndShowsPlainLineBreaks) {
    MessageLog log;
    QStringList shown;
    // The signal carries the whole text so far, not just the piece added, so its last value can be
    // compared with the full log.
    QObject::connect(&log, &MessageLog::shown, [&](const QString& text) { shown << text; });
    log.LogMessage(6);
    // Neither 0 nor 25 has a text, so both must leave the line opened by 6 as it is and send no
    // signal.
    log.LogMessage(0);
    log.LogMessage(25);
    log.LogMessage(1);
    log.LogMessage(20);
    EXPECT_EQ(log.text(), QStringLiteral("打开FALSH文件......完成！\r\n进入编程模式失败！\r\n"
                                         "请检查熔丝设置、电源、\r\n时钟和ISP电缆连接\r\n"));
    // Five calls but three signals: from 6, 1 and 20.
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.last(), QStringLiteral("打开FALSH文件......完成！\n进入编程模式失败！\n"
                                           "请检查熔丝设置、电源、\n时钟和ISP电缆连接\n"));
    log.Clear();
    EXPECT_EQ(log.text(), QString());
    EXPECT_EQ(shown.last(), QString());
}

}  // namespace
}  // namespace avrpilot

namespace avrpilot {
namespace {

// The log shows its messages in the user's language; a record that keeps a message's words (the
// production record's outcome) gets the source words in any language.
TEST(MessageText, IsShownInEnglishAndKeptInItsSourceWords) {
    // Stays in place for the whole test, so the kept words are asked for while English is active.
    const UiTranslation english(*QCoreApplication::instance(), UiLanguage::English);
    ASSERT_TRUE(english.complete());
    const struct {
        int n;
        const char* shown;
        const char* kept;
    } cases[] = {
        {kLogDone, "Done!\r\n", "完成！\r\n"},
        {kLogWritingFlash, "Writing FLASH...", "写FALSH......"},
        {kLogProgrammingModeFailed,
         "Could not enter programming mode!\r\nCheck the fuses, the power,\r\nthe clock and the "
         "ISP cable\r\n",
         "进入编程模式失败！\r\n请检查熔丝设置、电源、\r\n时钟和ISP电缆连接\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageText(c.n), QString::fromUtf8(c.shown)) << c.n;
        EXPECT_EQ(MessageText(c.n, TextUse::Kept), QString::fromUtf8(c.kept)) << c.n;
    }
}

}  // namespace
}  // namespace avrpilot
