#include "session/slot_buffer.h"

#include <QCoreApplication>
#include <QDir>

#include "session/hex_reader.h"
#include "session/raw_binary.h"

namespace avrpilot {

namespace {

void SetBufferProblem(Session& session, Memory memory, const QString& problem) {
    session.EditImage(memory, [&](ImageSlotState& slot) { slot.bufferProblem = problem; });
}

struct ImageRead {
    MemoryImage image;
    QString problem;  // empty: read
};

// The file's bytes for a memory of memorySize bytes: a raw binary file from address 0, else
// Intel HEX.
ImageRead ReadImageFile(const QString& path, qint64 memorySize, bool rawBinary) {
    if (rawBinary) {
        BinaryReadResult read = ReadBinaryFile(path, memorySize);
        return {std::move(read.image), read.error};
    }
    HexReadResult read = ReadIntelHexFile(path, memorySize);
    return {std::move(read.image), read.ok() ? QString() : read.message()};
}

}  // namespace

QString MemoryName(Memory memory) {
    // The main window's own spelling; shown, so translated like any caption.
    return memory == Memory::Flash ? QCoreApplication::translate("SlotBuffer", "FALSH")
                                   : QStringLiteral("EEPROM");
}

void FillBufferFromLoadedFile(Session& session, Memory memory, const QString& path) {
    // A .bin file is its bytes from address 0.
    ImageRead read =
        ReadImageFile(path, session.memorySize(memory), session.image(memory).rawBinary);
    if (!read.problem.isEmpty()) {
        EmptyBufferAfterFailedLoad(
            session, memory,
            QCoreApplication::translate("SlotBuffer", "%1文件已载入，但缓冲区不能显示它：%2")
                .arg(MemoryName(memory), read.problem));
        return;
    }
    SetBufferProblem(session, memory, {});
    session.buffer(memory).setImage(std::move(read.image));
}

void EmptyBufferAfterFailedLoad(Session& session, Memory memory, const QString& problem) {
    SetBufferProblem(session, memory, problem);
    session.buffer(memory).setImage(MemoryImage(session.memorySize(memory)));
}

QString FillBufferFromChipRead(Session& session, Memory memory, const QString& path) {
    // A read into a .bin file wrote the bytes themselves.
    ImageRead read = ReadImageFile(path, session.memorySize(memory), IsRawBinaryPath(path));
    if (!read.problem.isEmpty()) {
        return QCoreApplication::translate("SlotBuffer", "读出的文件 %1 不能放入%2缓冲区：%3")
            .arg(QDir::toNativeSeparators(path), MemoryName(memory), read.problem);
    }
    MemoryImage image = std::move(read.image);
    const qint64 used = image.usedSize();
    const quint64 checksum = image.checksum();
    session.EditImage(memory, [&](ImageSlotState& slot) {
        slot.bufferProblem.clear();
        // The statistics of what was read, with nothing left of an earlier failed check.
        slot.stats = ImageStats{};
        slot.stats.used = qint32(used);
        slot.stats.checksum = checksum;
    });
    session.buffer(memory).setImage(std::move(image));
    return {};
}

QString BufferEditProblem(const Session& session, Memory memory) {
    const QString& problem = session.image(memory).bufferProblem;
    if (!problem.isEmpty()) return problem;
    if (session.buffer(memory).image().memorySize() == 0)
        return QCoreApplication::translate("SlotBuffer", "所选芯片没有%1存储空间，缓冲区是空的")
            .arg(MemoryName(memory));
    return {};
}

}  // namespace avrpilot
