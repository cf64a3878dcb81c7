#include "shell/message_log.h"

namespace avrpilot {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString MessageText(int n) {
    switch (n) {
        case 1: return QStringLiteral("完成！") + kCrLf;
        case 2: return QStringLiteral("失败！") + kCrLf;
        case 3: return QStringLiteral("编程软件启动");
        case 4: return QStringLiteral("复位外部MUC") + kCrLf;
        case 5: return QStringLiteral("擦除芯片......");
        case 6: return QStringLiteral("打开FALSH文件......");
        case 7:
            return QStringLiteral("写FALSH......");
        case 8: return QStringLiteral("读FALSH文件......");
        case 9: return QStringLiteral("校验FALSH文件......");
        case 10: return QStringLiteral("重载FALSH文件......");
        case 11: return QStringLiteral("打开EEPROM文件......");
        case 12: return QStringLiteral("写EEPROM文件......");
        case 13: return QStringLiteral("读EEPROM文件......");
        case 14: return QStringLiteral("校验EEPROM文件......");
        case 15: return QStringLiteral("重载EEPROM文件......");
        case 16: return QStringLiteral("检查片空......");
        case 17: return QStringLiteral("器件不空！");
        case 18: return QStringLiteral("读取熔丝设置......");
        case 19: return QStringLiteral("写熔丝设置......");
        case 20:
            return QStringLiteral("进入编程模式失败！") + kCrLf + QStringLiteral("请检查熔丝设置、电源、") +
                   kCrLf + QStringLiteral("时钟和ISP电缆连接") + kCrLf;
        case 21: return QStringLiteral("自动编程模式......");
        case 22:
            return QStringLiteral("检测芯片......");
        case 23:
            return QStringLiteral("保留EEPROM......");
        case 24:
            return QStringLiteral("已取消！") + kCrLf;
        default: return {};
    }
}

void MessageLog::LogMessage(int n) {
    const QString piece = MessageText(n);
    if (piece.isEmpty()) return;
    text_ += piece;
    QString plain = text_;
    plain.replace(kCrLf, QStringLiteral("\n"));
    emit shown(plain);
}

void MessageLog::Clear() {
    text_.clear();
    emit shown({});
}

}  // namespace avrpilot
