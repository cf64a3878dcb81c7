#include "shell/message_log.h"

#include "shell/text_use.h"

#include <utility>

namespace avrpilot {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QString Text(TextUse use, const char* source) { return TextFor(use, "MessageLog", source); }
}  // namespace

QString MessageText(int n, TextUse use) {
    switch (n) {
        case 1:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "完成！")) + kCrLf;
        case 2:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "失败！")) + kCrLf;
        case 3:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "编程软件启动"));
        case 4:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "复位外部MUC")) + kCrLf;
        case 5:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "擦除芯片......"));
        case 6:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "打开FALSH文件......"));
        case 7:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "写FALSH......"));
        case 8:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "读FALSH文件......"));
        case 9:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "校验FALSH文件......"));
        case 10:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "重载FALSH文件......"));
        case 11:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "打开EEPROM文件......"));
        case 12:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "写EEPROM文件......"));
        case 13:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "读EEPROM文件......"));
        case 14:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "校验EEPROM文件......"));
        case 15:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "重载EEPROM文件......"));
        case 16:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "检查片空......"));
        case 17:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "器件不空！"));
        case 18:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "读取熔丝设置......"));
        case 19:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "写熔丝设置......"));
        case 20:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "进入编程模式失败！")) + kCrLf +
                   Text(use, QT_TRANSLATE_NOOP("MessageLog", "请检查熔丝设置、电源、")) + kCrLf +
                   Text(use, QT_TRANSLATE_NOOP("MessageLog", "时钟和ISP电缆连接")) + kCrLf;
        case 21:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "自动编程模式......"));
        case 22:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "检测芯片......"));
        case 23:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "保留EEPROM......"));
        case 24:
            return Text(use, QT_TRANSLATE_NOOP("MessageLog", "已取消！")) + kCrLf;
        default: return {};
    }
}

void MessageLog::LogMessage(int n) {
    const QString piece = MessageText(n);
    if (piece.isEmpty()) return;
    text_ += piece;
    if (text_.endsWith(kCrLf)) {
        for (const QString& line : std::exchange(held_, {})) text_ += line + kCrLf;
    }
    Show();
}

void MessageLog::LogLine(const QString& line) {
    // A start message such as "写FALSH......" leaves its line open for the outcome: the line
    // follows the outcome, so "写FALSH......完成！" stays one line.
    if (!text_.isEmpty() && !text_.endsWith(kCrLf)) {
        held_ << line;
        return;
    }
    text_ += line + kCrLf;
    Show();
}

void MessageLog::Show() {
    QString plain = text_;
    plain.replace(kCrLf, QStringLiteral("\n"));
    emit shown(plain);
}

void MessageLog::Clear() {
    text_.clear();
    held_.clear();
    emit shown({});
}

}  // namespace avrpilot
