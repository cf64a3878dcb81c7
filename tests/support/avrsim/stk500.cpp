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

// The SCK duration parameter: ISP clock periods of 8 cycles of the board's 7.3728 MHz crystal.
constexpr uint8_t kSckDuration = 0x01;
constexpr double kIspClockHz = 7372800.0 / 8 / kSckDuration;

std::vector<uint8_t> Framed(std::vector<uint8_t> payload = {}) {
    payload.insert(payload.begin(), kInSync);
    payload.push_back(kOk);
    return payload;
}

}  // namespace

Stk500Board::Stk500Board(Target& target) : target_(target) {
    target_.setIspClock(kIspClockHz, false);
}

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
            return EnterProgrammingMode();
        case LeaveProgmode:
            target_.ReleaseReset();
            return Framed();
        case ChipErase:
            target_.Spi({0xAC, 0x80, 0x00, 0x00});
            return Framed();
        case LoadAddress:
            address_ = command_[1] | (uint32_t{command_[2]} << 8);
            return Framed();
        case UniversalCmd:
            return Framed({target_.Spi({command_[1], command_[2], command_[3], command_[4]})[3]});
        case ProgPage:
            return ProgramPage();
        case ReadPageCmd:
            return ReadPage();
        case ReadSign: {
            std::vector<uint8_t> signature;
            for (uint8_t i = 0; i < 3; ++i) signature.push_back(target_.Spi({0x30, 0, i, 0})[3]);
            return Framed(std::move(signature));
        }
        default:  // sync, parameters and device settings: nothing to do
            return Framed();
    }
}

std::vector<uint8_t> Stk500Board::EnterProgrammingMode() {
    target_.HoldReset();
    if (target_.Spi({0xAC, 0x53, 0x00, 0x00})[2] != 0x53) return {kInSync, kNoDevice};
    return Framed();
}

// Written as the firmware writes it: each byte into the chip's page buffer, each page
// written when the next byte belongs to another page or the data ends. A page that reaches
// past the chip is refused before anything is written.
std::vector<uint8_t> Stk500Board::ProgramPage() {
    const size_t size = (size_t{command_[1]} << 8) | command_[2];
    const uint8_t memory = command_[3];
    const uint8_t* data = command_.data() + 4;
    const ChipModel& model = *target_.chip().model;
    if (memory == 'F') {
        const size_t start = size_t{address_} * 2;
        if (start + size > model.flashSize) return {kInSync, kFailed};
        const size_t pageWords = model.flashPageSize / 2;
        for (size_t i = 0; i < size; ++i) {
            const uint32_t word = static_cast<uint32_t>((start + i) / 2);
            const uint8_t load = (start + i) % 2 ? 0x48 : 0x40;
            target_.Spi(
                {load, static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word), data[i]});
            const bool pageEnds = (start + i + 1) % model.flashPageSize == 0 || i + 1 == size;
            if (pageEnds) {
                const uint32_t page = static_cast<uint32_t>(word / pageWords * pageWords);
                target_.Spi({0x4C, static_cast<uint8_t>(page >> 8), static_cast<uint8_t>(page), 0});
            }
        }
        return Framed();
    }
    if (memory == 'E') {
        const size_t start = address_;
        if (start + size > model.eepromSize) return {kInSync, kFailed};
        for (size_t i = 0; i < size; ++i) {
            const uint32_t at = static_cast<uint32_t>(start + i);
            target_.Spi({0xC0, static_cast<uint8_t>(at >> 8), static_cast<uint8_t>(at), data[i]});
        }
        return Framed();
    }
    return {kInSync, kFailed};
}

std::vector<uint8_t> Stk500Board::ReadPage() {
    const size_t size = (size_t{command_[1]} << 8) | command_[2];
    const uint8_t memory = command_[3];
    if (memory != 'F' && memory != 'E') return {kInSync, kFailed};
    std::vector<uint8_t> data;
    data.reserve(size);
    for (size_t i = 0; i < size; ++i) {
        SpiInstruction read;
        if (memory == 'F') {
            const uint32_t at = address_ * 2 + static_cast<uint32_t>(i);
            read = {static_cast<uint8_t>(at % 2 ? 0x28 : 0x20), static_cast<uint8_t>(at >> 9),
                    static_cast<uint8_t>(at >> 1), 0};
        } else {
            const uint32_t at = address_ + static_cast<uint32_t>(i);
            read = {0xA0, static_cast<uint8_t>(at >> 8), static_cast<uint8_t>(at), 0};
        }
        data.push_back(target_.Spi(read)[3]);
    }
    return Framed(std::move(data));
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
            return kSckDuration;
        case 0x98:
            return 0xAA;  // no top card
        default:
            return 0x00;
    }
}

}  // namespace avrsim
