#pragma once

#include <cstdint>
#include <vector>

namespace avrsim {

// The programmer's side of a serial protocol, in front of a target socket.
class Board {
public:
    virtual ~Board() = default;
    // Bytes from avrdude go in one by one; the answer to each complete command comes back.
    virtual std::vector<uint8_t> Receive(uint8_t byte) = 0;
};

}  // namespace avrsim
