#include "chip.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace avrsim {
namespace {

// Sizes and signatures as /etc/avrdude.conf has them; factory fuse bytes from the data sheets.
// The calibration bytes are plausible values of single parts, not a rule.
const ChipModel kModels[] = {
    {"m8",
     {0x1E, 0x93, 0x07},
     8192,
     64,
     512,
     4,
     0xE1,
     0xD9,
     0xFF,
     0xFF,
     false,
     0xFF,
     0x3F,
     {0xA8, 0xA6, 0xA4, 0xA2},
     ClockFuses::Atmega8},
    {"m328p",
     {0x1E, 0x95, 0x0F},
     32768,
     128,
     1024,
     4,
     0x62,
     0xD9,
     0xFF,
     0xFF,
     true,
     0xF8,
     0x3F,
     {0x9C},
     ClockFuses::Atmega328P},
    // FLASH beyond 128 KiB: its word addresses need the extended address byte.
    {"m2560",
     {0x1E, 0x98, 0x01},
     262144,
     256,
     4096,
     8,
     0x62,
     0x99,
     0xFF,
     0xFF,
     true,
     0xF8,
     0x3F,
     {0x9A},
     ClockFuses::Atmega328P},
};

std::string HexByte(uint8_t value) {
    char text[3];
    std::snprintf(text, sizeof text, "%02x", value);
    return text;
}

std::optional<uint8_t> ParseByte(const std::string& text) {
    // Two hex digits and nothing else: no sign, no "0x".
    if (text.size() != 2 || !std::isxdigit(static_cast<unsigned char>(text[0])) ||
        !std::isxdigit(static_cast<unsigned char>(text[1])))
        return std::nullopt;
    return static_cast<uint8_t>(std::stoul(text, nullptr, 16));
}

}  // namespace

std::optional<std::vector<uint8_t>> BytesFromHex(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    for (size_t at = 0; at < text.size(); at += 2) {
        const auto value = ParseByte(text.substr(at, 2));
        if (!value) return std::nullopt;
        bytes.push_back(*value);
    }
    return bytes;
}

namespace {

void AppendMemory(std::ostringstream& out, const char* name, const std::vector<uint8_t>& memory) {
    constexpr size_t kLine = 32;
    for (size_t at = 0; at < memory.size(); at += kLine) {
        const size_t end = std::min(memory.size(), at + kLine);
        bool erased = true;
        for (size_t i = at; i < end; ++i) erased = erased && memory[i] == 0xFF;
        if (erased) continue;
        char address[24];
        std::snprintf(address, sizeof address, "%04zx", at);
        out << name << ' ' << address << ' ';
        for (size_t i = at; i < end; ++i) out << HexByte(memory[i]);
        out << '\n';
    }
}

bool StoreMemoryLine(std::istringstream& fields, std::vector<uint8_t>& memory) {
    std::string addressText, bytesText;
    fields >> addressText >> bytesText;
    size_t address = 0;
    try {
        size_t used = 0;
        address = std::stoul(addressText, &used, 16);
        if (used != addressText.size()) return false;
    } catch (...) {
        return false;
    }
    const auto bytes = BytesFromHex(bytesText);
    if (!bytes || address > memory.size() || bytes->size() > memory.size() - address) return false;
    std::copy(bytes->begin(), bytes->end(), memory.begin() + static_cast<long>(address));
    return true;
}

}  // namespace

const ChipModel* FindChipModel(const std::string& id) {
    for (const ChipModel& model : kModels) {
        if (model.id == id) return &model;
    }
    return nullptr;
}

ChipState ChipState::Factory(const ChipModel& model) {
    ChipState state;
    state.model = &model;
    state.signature = model.signature;
    state.flash.assign(model.flashSize, 0xFF);
    state.eeprom.assign(model.eepromSize, 0xFF);
    state.lfuse = model.lfuse;
    state.hfuse = model.hfuse;
    state.efuse = model.efuse;
    state.lock = model.lock;
    state.calibration = model.calibration;
    return state;
}

void ChipState::Erase() {
    std::fill(flash.begin(), flash.end(), 0xFF);
    // EESAVE (high fuse bit 3) programmed keeps the EEPROM through a chip erase.
    const bool eepromSaved = (hfuse & 0x08) == 0;
    if (!eepromSaved) std::fill(eeprom.begin(), eeprom.end(), 0xFF);
    lock = model->lock;
}

void ChipState::ProgramLockBits(uint8_t value) {
    lock &= static_cast<uint8_t>(value | ~model->lockUsedBits);
}

std::string StateToText(const ChipState& state) {
    std::ostringstream out;
    out << "chip " << state.model->id << '\n';
    out << "signature " << HexByte(state.signature[0]) << HexByte(state.signature[1])
        << HexByte(state.signature[2]) << '\n';
    out << "lfuse " << HexByte(state.lfuse) << '\n';
    out << "hfuse " << HexByte(state.hfuse) << '\n';
    if (state.model->hasEfuse) out << "efuse " << HexByte(state.efuse) << '\n';
    out << "lock " << HexByte(state.lock) << '\n';
    out << "calibration ";
    for (uint8_t byte : state.calibration) out << HexByte(byte);
    out << '\n';
    AppendMemory(out, "flash", state.flash);
    AppendMemory(out, "eeprom", state.eeprom);
    return out.str();
}

std::optional<ChipState> StateFromText(const std::string& text, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    std::optional<ChipState> state;
    int number = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream fields(line);
        std::string key, value;
        if (!(fields >> key) || key[0] == '#') continue;
        if (key == "chip") {
            fields >> value;
            const ChipModel* model = FindChipModel(value);
            if (!model) return fail("unknown chip " + value);
            state = ChipState::Factory(*model);
            continue;
        }
        if (!state) return fail("the first entry must name the chip");
        if (key == "flash" || key == "eeprom") {
            if (!StoreMemoryLine(fields, key == "flash" ? state->flash : state->eeprom))
                return fail("bad " + key + " line");
            continue;
        }
        fields >> value;
        if (key == "signature") {
            const auto bytes = BytesFromHex(value);
            if (!bytes || bytes->size() != 3) return fail("bad signature");
            std::copy(bytes->begin(), bytes->end(), state->signature.begin());
            continue;
        }
        if (key == "calibration") {
            const auto bytes = BytesFromHex(value);
            if (!bytes || bytes->size() != state->model->calibration.size())
                return fail("calibration needs " +
                            std::to_string(state->model->calibration.size()) + " bytes");
            state->calibration = *bytes;
            continue;
        }
        const auto byte = ParseByte(value);
        if (!byte) return fail("bad value for " + key);
        if (key == "lfuse")
            state->lfuse = *byte;
        else if (key == "hfuse")
            state->hfuse = *byte;
        else if (key == "efuse")
            state->efuse = *byte;
        else if (key == "lock")
            state->lock = *byte;
        else
            return fail("unknown key " + key);
    }
    if (!state) return fail("no chip named");
    return state;
}

bool SaveState(const ChipState& state, const std::string& path) {
    // Written beside the target and renamed, so a reader never sees half a state.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << StateToText(state);
        if (!out.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::optional<ChipState> LoadState(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return StateFromText(text, error);
}

}  // namespace avrsim
