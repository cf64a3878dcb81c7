#include "programmer/edited_image.h"

#include <QCoreApplication>

#include "run/avrdude_text.h"
#include "run/read_files.h"
#include "session/hex_writer.h"
#include "session/slot_buffer.h"

namespace avrpilot {

namespace {

QString FileErrorTitle() { return QCoreApplication::translate("EditedImage", "文件出错"); }

QString EditedImageName(Memory memory) {
    // ASCII, so that avrdude.exe opens it whatever the system's code page.
    return memory == Memory::Flash ? QStringLiteral("flash-buffer.hex")
                                   : QStringLiteral("eeprom-buffer.hex");
}

}  // namespace

std::optional<EditedImageFile> WriteEditedImage(AppContext& context, Memory memory) {
    const MemoryImage& image = context.session.buffer(memory).image();
    const qint64 memorySize = context.session.memorySize(memory);
    if (image.usedSize() > memorySize) {
        context.services.messageBox(
            QCoreApplication::translate(
                "EditedImage",
                "%1缓冲区中的映像（已用 %2 字节）大于所选芯片的存储空间（%3 字节），"
                "\r\n操作终止！")
                .arg(MemoryName(memory))
                .arg(image.usedSize())
                .arg(memorySize),
            kStyleErrorOk, FileErrorTitle());
        return std::nullopt;
    }
    EditedImageFile file{std::make_shared<ReadFolder>(), {}};
    if (const QString problem = file.folder->Problem(); !problem.isEmpty()) {
        context.services.messageBox(problem, kStyleErrorOk, FileErrorTitle());
        return std::nullopt;
    }
    file.path = file.folder->File(EditedImageName(memory));
    if (const QString problem = SaveIntelHexFile(file.path, image); !problem.isEmpty()) {
        context.services.messageBox(
            QCoreApplication::translate("EditedImage",
                                        "修改过的%1映像不能交给 avrdude，操作终止！\r\n")
                    .arg(MemoryName(memory)) +
                problem,
            kStyleErrorOk, FileErrorTitle());
        return std::nullopt;
    }
    return file;
}

void NoteVerifyOutcome(Session& session, const RunOutcome& outcome) {
    std::optional<VerifyMismatch> mismatch;
    if (!outcome.succeeded() && !ShowsBlankCheckFailure(outcome.output)) {
        if (const auto text = FirstVerifyMismatch(outcome.output)) {
            if (text->memory == QLatin1String("flash"))
                mismatch = VerifyMismatch{Memory::Flash, text->address};
            else if (text->memory == QLatin1String("eeprom"))
                mismatch = VerifyMismatch{Memory::Eeprom, text->address};
        }
    }
    session.SetVerifyMismatch(mismatch);
}

}  // namespace avrpilot
