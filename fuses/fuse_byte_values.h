#pragma once

#include <QtGlobal>
#include <array>
#include <optional>

#include "fuses/fuse_bits.h"

namespace avrpilot {

// The four bytes as values in FuseByte order, each present or not: read from a chip, saved,
// shown. The session's fuse bytes hold theirs in the same array.
struct FuseByteValues {
    std::array<std::optional<quint8>, 4> values{};

    FuseByteValues() = default;
    // Implicit, so that the session's values stand wherever these are asked for.
    FuseByteValues(const std::array<std::optional<quint8>, 4>& v) : values(v) {}

    std::optional<quint8> operator[](FuseByte byte) const {
        return values[static_cast<size_t>(byte)];
    }
    void Set(FuseByte byte, std::optional<quint8> value) {
        values[static_cast<size_t>(byte)] = value;
    }
};

}  // namespace avrpilot
