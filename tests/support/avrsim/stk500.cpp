#include "stk500.h"

namespace avrsim {
namespace {

// Protocol constants from Atmel's STK500 communication protocol (AVR061).
constexpr uint8_t kOk = 0x10, kFailed = 0x11, kUnknown = 0x12, kNoDevice = 0x13, kInSync = 0x14,
                  kNoSync = 0x15;
constexpr uint8_t kEop = 0x20;

enum Command : uint8_t {
    GetSync = 0x30,
    GetSignOn = 0x31,
    SetParameter = 0x40,
    GetParameter = 0x41,
    SetDevice = 0x42,
    SetDeviceExt = 0x45,
    EnterProgmode = 0x50,
    LeaveProgmode = 0x51,
    ChipErase = 0x52,
    CheckAutoinc = 0x53,
    LoadAddress = 0x55,
    UniversalCmd = 0x56,
    ProgPage = 0x64,
    ReadPageCmd = 0x74,
    ReadSign = 0x75,
};

std::vector<uint8_t> Framed(std::vector<uint8_t> payload = {}) {
    payload.insert(payload.begin(), kInSync);
    payload.push_back(kOk);
    return payload;
}

}  // namespace

std::vector<uint8_t> Stk500Board::Receive(uint8_t byte) {
    command_.push_back(byte);
    const size_t expected = ExpectedLength();
    if (expected == 0) {
        // An unknown command: wait for its end and say so.
        if (byte != kEop) return {};
        command_.clear();
        return {kUnknown};
    }
    if (command_.size() < expected) return {};
    std::vector<uint8_t> answer =
        command_.back() == kEop ? Execute() : std::vector<uint8_t>{kNoSync};
    command_.clear();
    return answer;
}

// The length of the command begun in command_, its final Sync_CRC_EOP included; 0 = unknown.
size_t Stk500Board::ExpectedLength() const {
    switch (command_[0]) {
        case GetSync:
        case GetSignOn:
        case EnterProgmode:
        case LeaveProgmode:
        case ChipErase:
        case CheckAutoinc:
        case ReadSign:
            return 2;
        case GetParameter:
            return 3;
        case SetParameter:
        case LoadAddress:
            return 4;
        case ReadPageCmd:
            return 5;
        case UniversalCmd:
            return 6;
        case SetDevice:
            return 22;
        case SetDeviceExt:
            // The byte after the command counts itself and the parameters that follow.
            return command_.size() < 2 ? 2 : 2 + command_[1];
        case ProgPage:
            return command_.size() < 3 ? 3 : 5 + ((size_t{command_[1]} << 8) | command_[2]);
        default:
            return 0;
    }
}

std::vector<uint8_t> Stk500Board::Execute() {
    switch (command_[0]) {
        case GetSignOn:
            return Framed({'A', 'V', 'R', ' ', 'S', 'T', 'K'});
        case GetParameter:
            return Framed({Parameter(command_[1])});
        case EnterProgmode:
            if (targetSilent_) return {kInSync, kNoDevice};
            return Framed();
        case LeaveProgmode:
            if (sessionEnd_) sessionEnd_();
            return Framed();
        case ChipErase:
            chip_.Erase();
            return Framed();
        case LoadAddress:
            address_ = command_[1] | (uint32_t{command_[2]} << 8);
            return Framed();
        case UniversalCmd:
            return Framed(Universal(command_[1], command_[2], command_[3], command_[4]));
        case ProgPage:
            return ProgramPage();
        case ReadPageCmd:
            return ReadPage();
        case ReadSign:
            return Framed({SignatureByte(0), SignatureByte(1), SignatureByte(2)});
        default:  // sync, parameters and device settings, programming mode: nothing to do
            return Framed();
    }
}

// The SPI programming instructions of the part, answered as the chip answers them: the
// returned byte is what the chip shifts out with the instruction's fourth byte.
std::vector<uint8_t> Stk500Board::Universal(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    const ChipModel& model = *chip_.model;
    const uint32_t word = (uint32_t{b} << 8) | c;
    switch (a) {
        case 0x30:
            return {SignatureByte(c & 0x03)};
        case 0x38:
            return {model.calibration};
        case 0x50:
            return {b == 0x08 ? (model.hasEfuse ? chip_.efuse : uint8_t{0xFF}) : chip_.lfuse};
        case 0x58:
            return {b == 0x08 ? chip_.hfuse : chip_.lock};
        case 0x20:
        case 0x28: {
            const uint32_t at = 2 * word + (a == 0x28 ? 1 : 0);
            return {at < chip_.flash.size() ? LockedRead(chip_.flash[at]) : uint8_t{0xFF}};
        }
        case 0xA0:
            return {word < chip_.eeprom.size() ? LockedRead(chip_.eeprom[word]) : uint8_t{0xFF}};
        case 0xC0:
            if (word < chip_.eeprom.size() && !chip_.ProgrammingLocked()) chip_.eeprom[word] = d;
            return {0x00};
        case 0xAC:
            break;
        default:
            return {0x00};
    }
    if ((b & 0xE0) == 0x80) {
        chip_.Erase();
    } else if ((b & 0xE0) == 0xE0) {
        chip_.ProgramLockBits(d);
    } else if (chip_.ProgrammingLocked()) {
        // The fuses are locked with the memories.
    } else if (b == 0xA0) {
        chip_.lfuse = d;
    } else if (b == 0xA8) {
        chip_.hfuse = d;
    } else if (b == 0xA4 && model.hasEfuse) {
        chip_.efuse = d | model.efuseUnusedBits;
    }
    return {0x00};  // program enable (AC 53) answers 53 in the third byte, not here
}

std::vector<uint8_t> Stk500Board::ProgramPage() {
    const size_t size = (size_t{command_[1]} << 8) | command_[2];
    const uint8_t memory = command_[3];
    const uint8_t* data = command_.data() + 4;
    // A locked chip takes the page and keeps what it holds, as the part does.
    const bool locked = chip_.ProgrammingLocked();
    if (memory == 'F') {
        // FLASH cells only go from 1 to 0 when written; only an erase sets them again.
        const size_t start = size_t{address_} * 2;
        if (start + size > chip_.flash.size()) return {kInSync, kFailed};
        for (size_t i = 0; i < size && !locked; ++i) chip_.flash[start + i] &= data[i];
        return Framed();
    }
    if (memory == 'E') {
        const size_t start = address_;
        if (start + size > chip_.eeprom.size()) return {kInSync, kFailed};
        if (!locked) std::copy(data, data + size, chip_.eeprom.begin() + static_cast<long>(start));
        return Framed();
    }
    return {kInSync, kFailed};
}

std::vector<uint8_t> Stk500Board::ReadPage() {
    const size_t size = (size_t{command_[1]} << 8) | command_[2];
    const uint8_t memory = command_[3];
    const std::vector<uint8_t>* source = memory == 'F'   ? &chip_.flash
                                         : memory == 'E' ? &chip_.eeprom
                                                         : nullptr;
    if (!source) return {kInSync, kFailed};
    const size_t start = memory == 'F' ? size_t{address_} * 2 : address_;
    std::vector<uint8_t> data(size, 0xFF);
    for (size_t i = 0; i < size && start + i < source->size(); ++i)
        data[i] = LockedRead((*source)[start + i]);
    return Framed(std::move(data));
}

// With reading locked, the chip answers every FLASH and EEPROM read with 0xFF.
uint8_t Stk500Board::LockedRead(uint8_t held) const {
    return chip_.ReadingLocked() ? uint8_t{0xFF} : held;
}

uint8_t Stk500Board::SignatureByte(unsigned index) {
    // avrdude reads the three bytes in order; the last one ends a read.
    if (zeroSignatureReads_ > 0) {
        if (index == 2) --zeroSignatureReads_;
        return 0x00;
    }
    if (wrongSignature_ && index == 2) return static_cast<uint8_t>(~chip_.signature[2]);
    return chip_.signature[index];
}

// Values of an STK500 with firmware 1.18 at 5 V; parameters it does not know read as 0.
uint8_t Stk500Board::Parameter(uint8_t id) const {
    switch (id) {
        case 0x80:
            return 0x02;  // hardware version
        case 0x81:
            return 0x01;  // firmware major
        case 0x82:
            return 0x12;  // firmware minor
        case 0x84:
            return 50;  // target voltage, 0.1 V
        case 0x85:
            return 50;  // adjustable voltage
        case 0x89:
            return 0x01;  // SCK duration
        case 0x98:
            return 0xAA;  // no top card
        default:
            return 0x00;
    }
}

}  // namespace avrsim
