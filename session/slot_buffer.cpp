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

}  // namespace

QString MemoryName(Memory memory) {
    // The main window's own spelling; shown, so translated like any caption.
    return memory == Memory::Flash ? QCoreApplication::translate("SlotBuffer", "FALSH")
                                   : QStringLiteral("EEPROM");
}

void FillBufferFromLoadedFile(Session& session, Memory memory, const QString& path) {
    MemoryImage image;
    QString problem;
    // A .bin file is its bytes from address 0.
    if (session.image(memory).rawBinary) {
        BinaryReadResult read = ReadBinaryFile(path, session.memorySize(memory));
        problem = read.error;
        image = std::move(read.image);
    } else {
        HexReadResult read = ReadIntelHexFile(path, session.memorySize(memory));
        if (!read.ok()) problem = read.message();
        image = std::move(read.image);
    }
    if (!problem.isEmpty()) {
        EmptyBufferAfterFailedLoad(
            session, memory,
            QCoreApplication::translate("SlotBuffer", "%1文件已载入，但缓冲区不能显示它：%2")
                .arg(MemoryName(memory), problem));
        return;
    }
    SetBufferProblem(session, memory, {});
    session.buffer(memory).setImage(std::move(image));
}

void EmptyBufferAfterFailedLoad(Session& session, Memory memory, const QString& problem) {
    SetBufferProblem(session, memory, problem);
    session.buffer(memory).setImage(MemoryImage(session.memorySize(memory)));
}

QString FillBufferFromChipRead(Session& session, Memory memory, const QString& path) {
    MemoryImage image;
    QString problem;
    // A read into a .bin file wrote the bytes themselves.
    if (IsRawBinaryPath(path)) {
        BinaryReadResult read = ReadBinaryFile(path, session.memorySize(memory));
        problem = read.error;
        image = std::move(read.image);
    } else {
        HexReadResult read = ReadIntelHexFile(path, session.memorySize(memory));
        if (!read.ok()) problem = read.message();
        image = std::move(read.image);
    }
    if (!problem.isEmpty()) {
        return QCoreApplication::translate("SlotBuffer", "读出的文件 %1 不能放入%2缓冲区：%3")
            .arg(QDir::toNativeSeparators(path), MemoryName(memory), problem);
    }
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
