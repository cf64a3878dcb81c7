#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

#include "fuses/fuse_bits.h"
#include "run/command_line.h"

namespace avrpilot {

class ReadFolder;

// The avrdude memory a byte is read from: "lfuse", "hfuse", "efuse" or "lock".
QString ReadMemoryName(FuseByte byte);

// One read item per byte, in the order given, each into the file named after its memory in the
// read folder.
CommandPart FuseReadPart(const std::vector<FuseByte>& bytes, const ReadFolder& folder);

// What the files of a fuse read held.
struct FuseReadResult {
    struct Value {
        FuseByte byte;
        quint8 value;
    };
    std::vector<Value> read;        // in the order asked for
    std::vector<FuseByte> missing;  // no file, or not one byte in avrdude's form
};
FuseReadResult ReadFuseFiles(const std::vector<FuseByte>& bytes, const ReadFolder& folder);

}  // namespace avrpilot
