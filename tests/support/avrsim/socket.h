#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chip.h"
#include "target.h"

namespace avrsim {

// What the socket control file says. Its first line is either
//   empty            no chip in the socket (a missing file says the same)
//   chip LABEL       the chip called LABEL is in the socket (letters, digits, - and _: "2")
// After "chip LABEL" may follow lines of the state file (chip.h) but "chip": they set up the
// chip when LABEL is first seen, starting from a factory-new chip of the board's model.
struct SocketFile {
    bool occupied = false;
    std::string label;
    std::string setup;
};
std::optional<SocketFile> ParseSocketFile(const std::string& text, std::string* error);

// The chips a test puts into the target socket and takes out again by rewriting a control
// file, read whenever the programmer pulls reset. A label not seen before is a fresh chip, a
// label seen before puts that chip back as it was left. The first label seen takes over the
// chip the board started with. A fresh chip whose setup names no calibration gets the model's
// bytes plus the number of chips seen before it, so that every chip has its own.
class SocketControl {
public:
    SocketControl(std::string path, Target& target);

    // Brings the socket in line with the file; false with the reason when the file is not a
    // socket file (the socket then stays as it was).
    bool Update(std::string* error);
    // The label of the chip in the socket; empty when the socket is empty.
    std::string label() const;

private:
    struct Seen {
        std::string label;
        ChipState state;
    };
    std::optional<ChipState> FreshChip(const SocketFile& file, std::string* error);

    std::string path_;
    Target& target_;
    std::optional<ChipState> first_;  // the chip the board started with, until a label claims it
    std::vector<Seen> chips_;
    int current_ = -1;
};

}  // namespace avrsim
