#pragma once

#include <QString>

#include "session/session.h"

namespace avrpilot {

// What a slot's buffer becomes when a file or a chip read gives it a new image. Each starts the
// buffer's views over and leaves the buffer unmodified.

// After a load whose check passed: the file read strictly, as raw bytes when the slot holds a
// .bin file. When the reading refuses it,
// the buffer is left empty and the slot's bufferProblem says why; the load itself stands.
void FillBufferFromLoadedFile(Session& session, Memory memory, const QString& path);

// After a load that failed: an empty buffer that may not be edited, and problem as the reason.
void EmptyBufferAfterFailedLoad(Session& session, Memory memory, const QString& problem);

// After a read from the chip into the file at path: its image in the buffer, the slot's
// statistics measured from it. Empty on success, otherwise what went wrong, and the buffer is
// as it was.
QString FillBufferFromChipRead(Session& session, Memory memory, const QString& path);

// Empty when the slot's buffer may be edited, otherwise the sentence that says why not.
QString BufferEditProblem(const Session& session, Memory memory);

// "FALSH" or "EEPROM", as the main window names the memories.
QString MemoryName(Memory memory);

}  // namespace avrpilot
