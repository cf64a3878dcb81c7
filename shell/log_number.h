#pragma once

namespace avrpilot {

// The numbered messages of the main window's log; MessageText gives each one's text.
enum LogNumber : int {
    kLogNothing = 0,
    kLogDone = 1,                    // "完成！"
    kLogFailed = 2,                  // "失败！"
    kLogProgramStarted = 3,          // "编程软件启动"
    kLogTargetReset = 4,             // "复位外部MUC"
    kLogErasing = 5,                 // "擦除芯片......"
    kLogOpeningFlash = 6,            // "打开FALSH文件......"
    kLogWritingFlash = 7,            // "写FALSH......"
    kLogReadingFlash = 8,            // "读FALSH文件......"
    kLogVerifyingFlash = 9,          // "校验FALSH文件......"
    kLogReloadingFlash = 10,         // "重载FALSH文件......"
    kLogOpeningEeprom = 11,          // "打开EEPROM文件......"
    kLogWritingEeprom = 12,          // "写EEPROM文件......"
    kLogReadingEeprom = 13,          // "读EEPROM文件......"
    kLogVerifyingEeprom = 14,        // "校验EEPROM文件......"
    kLogReloadingEeprom = 15,        // "重载EEPROM文件......"
    kLogBlankCheck = 16,             // "检查片空......"
    kLogNotBlank = 17,               // "器件不空！"
    kLogReadingFuses = 18,           // "读取熔丝设置......"
    kLogWritingFuses = 19,           // "写熔丝设置......"
    kLogProgrammingModeFailed = 20,  // "进入编程模式失败！" and what to check
    kLogAutoProgram = 21,            // "自动编程模式......"
    kLogDetectingChip = 22,          // "检测芯片......"
    kLogKeepingEeprom = 23,          // "保留EEPROM......"
    kLogCancelled = 24,              // "已取消！"
};

}  // namespace avrpilot
