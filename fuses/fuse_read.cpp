/*
 * Plans one avrdude read per fuse or lock byte and, after the run, turns the files it left into
 * values. Both halves find a byte's file through ReadMemoryName, so they need the same folder, and
 * a byte without a usable file goes to missing without stopping the rest.
 */
#include "fuses/fuse_read.h"

#include "run/command_line.h"
#include "run/read_files.h"

namespace avrpilot {

QString ReadMemoryName(FuseByte byte) {
    // The lock byte has no write memory here, but avrdude reads it as "lock".
    return byte == FuseByte::Lock ? QStringLiteral("lock") : Facts(byte).memory;
}

CommandPart FuseReadPart(const std::vector<FuseByte>& bytes, const ReadFolder& folder) {
    CommandPart part;
    for (FuseByte byte : bytes) {
        const QString memory = ReadMemoryName(byte);
        part += ReadMemoryItem(memory, folder.File(memory));
    }
    return part;
}

FuseReadResult ReadFuseFiles(const std::vector<FuseByte>& bytes, const ReadFolder& folder) {
    FuseReadResult result;
    for (FuseByte byte : bytes) {
        const auto value = ReadHexBytesFile(folder.File(ReadMemoryName(byte)), 1);
        if (value)
            result.read.push_back({byte, value->front()});
        else
            result.missing.push_back(byte);
    }
    return result;
}

}  // namespace avrpilot
