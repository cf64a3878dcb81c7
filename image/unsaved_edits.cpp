#include "image/unsaved_edits.h"

#include <QCoreApplication>

#include "session/slot_buffer.h"

namespace avrpilot {

bool MayReplaceUnsavedEdits(AppContext& context, Memory memory, BufferReplacement replacement) {
    if (!context.session.buffer(memory).isModified()) return true;
    const QString what = replacement == BufferReplacement::Load
                             ? QCoreApplication::translate("UnsavedEdits", "载入文件")
                             : QCoreApplication::translate("UnsavedEdits", "从芯片读出的内容");
    const QString text =
        QCoreApplication::translate(
            "UnsavedEdits", "%1缓冲区中有未保存的修改，%2会替换它们，修改将丢失。\r\n继续吗？")
            .arg(MemoryName(memory), what);
    return context.services.messageBox(text, kStyleWarningOkCancel,
                                       QCoreApplication::translate("UnsavedEdits", "提示")) ==
           kAnswerOk;
}

bool MayEndWithUnsavedEdits(AppContext& context) {
    QStringList edited;
    for (Memory memory : {Memory::Flash, Memory::Eeprom})
        if (context.session.buffer(memory).isModified()) edited << MemoryName(memory);
    if (edited.isEmpty()) return true;
    const QString text =
        QCoreApplication::translate("UnsavedEdits",
                                    "%1缓冲区中有未保存的修改，退出后修改将丢失。\r\n仍要退出吗？")
            .arg(edited.join(QCoreApplication::translate("UnsavedEdits", "和")));
    return context.services.messageBox(text, kStyleWarningOkCancel,
                                       QCoreApplication::translate("UnsavedEdits", "提示")) ==
           kAnswerOk;
}

}  // namespace avrpilot
