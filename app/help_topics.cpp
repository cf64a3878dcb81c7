/*
 * Maps a widget to the guide section that speaks of it. HelpTarget picks the widget to ask about,
 * and HelpAnchorFor climbs from it to its window, looking up each named step in the HelpTopics
 * table. The result is an anchor, empty when nothing matches.
 */
#include "app/help_topics.h"

#include <QWidget>

namespace avrpilot {

const std::vector<HelpTopic>& HelpTopics() {
    // Both names must equal the widgets' objectName exactly, so a renamed control needs its row
    // changed too. The same control name may stand under several windows, as 读取按钮 does, since the
    // pair is the key.
    static const std::vector<HelpTopic> topics = {
        {"MainWindow", "", "main-window"},
        {"MainWindow", "分组框1", "programmer"},
        {"MainWindow", "编程器速度组合框", "programmer-speed"},
        {"MainWindow", "编程器波特率组合框", "programmer-speed"},
        {"MainWindow", "分组框2", "chip"},
        {"MainWindow", "分组框6", "chip"},
        {"MainWindow", "读取按钮", "chip-detect"},
        {"MainWindow", "FALSH分组框", "image-files"},
        {"MainWindow", "分组框5", "image-files"},
        {"MainWindow", "写FALSH按钮", "write-read-verify"},
        {"MainWindow", "读FALSH按钮", "write-read-verify"},
        {"MainWindow", "校验FALSH按钮", "write-read-verify"},
        {"MainWindow", "写EEPROM按钮", "write-read-verify"},
        {"MainWindow", "读EEPROM按钮", "write-read-verify"},
        {"MainWindow", "校验EEPROM按钮", "write-read-verify"},
        {"MainWindow", "擦除按钮", "other-buttons"},
        {"MainWindow", "校验按钮", "other-buttons"},
        {"MainWindow", "复位MCU按钮", "other-buttons"},
        {"MainWindow", "编辑按钮", "buffer-window"},
        {"MainWindow", "退出按钮", "other-buttons"},
        {"MainWindow", "分组框3", "auto-options"},
        {"MainWindow", "配置熔丝选择框", "fuse-window"},
        {"MainWindow", "加密选择框", "lock-bits"},
        {"MainWindow", "保留EEPROM选择框", "keep-eeprom"},
        {"MainWindow", "校验芯片ID码选择框", "signature-check"},
        {"MainWindow", "内部RC校准选择框", "rc-calibration"},
        {"MainWindow", "设置序列号选择框", "serial-number"},
        {"MainWindow", "轮询选择框", "polling"},
        {"MainWindow", "轮询计数标签", "polling"},
        {"MainWindow", "自动编程按钮", "auto-sequence"},
        {"MainWindow", "消息编辑框", "log-and-command"},
        {"MainWindow", "进度条1", "log-and-command"},
        {"MainWindow", "命令行", "log-and-command"},
        {"FuseWindow", "", "fuse-window"},
        {"FuseWindow", "读取按钮", "fuse-read-write"},
        {"FuseWindow", "写入按钮", "fuse-read-write"},
        {"FuseWindow", "擦除按钮", "recover"},
        {"FuseWindow", "时钟", "fuse-clock"},
        {"FuseWindow", "保密", "lock-bits"},
        {"设置导航窗口", "", "fuse-window"},
        {"OutputWindow", "", "output-window"},
        {"OutputWindow", "慢速重试按钮", "auto-speed"},
        {"BufferWindow", "", "buffer-window"},
        {"帮助窗口", "", "help"},
        {"关于软件窗口", "", "about"},
    };
    return topics;
}

QString HelpAnchorFor(const QWidget* widget) {
    if (!widget) return {};
    const QString window = widget->window()->objectName();
    // The climb ends at the widget's own window, so a dialog never takes a topic from the window
    // that is its parent.
    for (const QWidget* at = widget; at; at = at->isWindow() ? nullptr : at->parentWidget()) {
        const QString control = at->isWindow() ? QString() : at->objectName();
        // An unnamed widget must be skipped: its empty name would match the window's own row
        // before a named group box around it had been tried. For example, an unnamed label inside
        // 时钟 of FuseWindow gives fuse-clock, not fuse-window.
        if (!at->isWindow() && control.isEmpty()) continue;
        for (const HelpTopic& topic : HelpTopics()) {
            if (window == QString::fromUtf8(topic.window) &&
                control == QString::fromUtf8(topic.control))
                return QString::fromUtf8(topic.anchor);
        }
    }
    return {};
}

QWidget* HelpTarget(QWidget* underPointer, QWidget* focus, QWidget* activeWindow) {
    // A widget under the pointer in some other window is passed over. With no active window the
    // focus decides, and the result may be null, for which HelpAnchorFor gives an empty anchor.
    if (underPointer && activeWindow && underPointer->window() == activeWindow) return underPointer;
    if (focus) return focus;
    return activeWindow;
}

}  // namespace avrpilot
