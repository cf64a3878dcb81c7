#include "socket.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

namespace avrsim {

std::optional<SocketFile> ParseSocketFile(const std::string& text, std::string* error) {
    std::istringstream lines(text);
    std::string first;
    std::getline(lines, first);
    std::istringstream fields(first);
    std::string word, label, extra;
    fields >> word >> label >> extra;
    SocketFile file;
    if (word == "empty" && label.empty()) return file;
    // The label names a file, so it is kept to characters every file system takes.
    const bool plain = std::all_of(label.begin(), label.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
    if (word != "chip" || label.empty() || !plain || !extra.empty()) {
        if (error)
            *error = "the first line must be \"empty\" or \"chip LABEL\" (letters, digits, - _)";
        return std::nullopt;
    }
    file.occupied = true;
    file.label = label;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream key(line);
        if (key >> word && word == "chip") {
            if (error) *error = "the chip's model is the board's; no \"chip\" line after the first";
            return std::nullopt;
        }
        file.setup += line + '\n';
    }
    return file;
}

SocketControl::SocketControl(std::string path, Target& target)
    : path_(std::move(path)), target_(target), first_(target.chip()) {}

bool SocketControl::Update(std::string* error) {
    std::ifstream in(path_, std::ios::binary);
    const std::string text =
        in ? std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}
           : std::string("empty");
    const auto file = ParseSocketFile(text, error);
    if (!file) return false;
    // The chip leaving the socket is kept as it was left, to be put back later.
    if (current_ >= 0) chips_[static_cast<size_t>(current_)].state = target_.chip();
    if (!file->occupied) {
        current_ = -1;
        target_.Remove();
        return true;
    }
    int found = -1;
    for (size_t i = 0; i < chips_.size(); ++i) {
        if (chips_[i].label == file->label) found = static_cast<int>(i);
    }
    if (found >= 0 && found == current_) return true;
    if (found < 0) {
        auto chip = FreshChip(*file, error);
        if (!chip) return false;
        chips_.push_back({file->label, std::move(*chip)});
        found = static_cast<int>(chips_.size()) - 1;
    }
    current_ = found;
    target_.Insert(chips_[static_cast<size_t>(found)].state);
    return true;
}

std::string SocketControl::label() const {
    return current_ < 0 ? std::string() : chips_[static_cast<size_t>(current_)].label;
}

std::optional<ChipState> SocketControl::FreshChip(const SocketFile& file, std::string* error) {
    if (first_) {
        ChipState chip = std::move(*first_);
        first_.reset();
        return chip;
    }
    const ChipModel& model = *target_.chip().model;
    auto chip = StateFromText("chip " + model.id + "\n" + file.setup, error);
    if (!chip) return std::nullopt;
    std::istringstream lines(file.setup);
    std::string line, key;
    bool calibrated = false;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        calibrated = calibrated || (fields >> key && key == "calibration");
    }
    if (!calibrated) {
        const auto before = static_cast<uint8_t>(chips_.size());
        for (uint8_t& byte : chip->calibration) byte = static_cast<uint8_t>(byte + before);
    }
    return chip;
}

}  // namespace avrsim
