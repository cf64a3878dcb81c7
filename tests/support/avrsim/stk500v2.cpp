#include "stk500v2.h"

#include <algorithm>

namespace avrsim {
namespace {

// Message framing and constants of Atmel's STK500 communication protocol version 2 (AVR068),
// as avrdude's stk500v2_private.h names them.
constexpr uint8_t kMessageStart = 0x1B, kToken = 0x0E;
constexpr size_t kMaxBody = 275;

constexpr uint8_t kStatusOk = 0x00, kStatusFailed = 0xC0, kStatusChecksumError = 0xC1,
                  kStatusUnknown = 0xC9, kAnswerChecksumError = 0xB0;

enum Command : uint8_t {
    SignOn = 0x01,
    SetParameterCmd = 0x02,
    GetParameter = 0x03,
    SetDeviceParameters = 0x04,
    Osccal = 0x05,
    LoadAddress = 0x06,
    EnterProgmodeIsp = 0x10,
    LeaveProgmodeIsp = 0x11,
    ChipEraseIsp = 0x12,
    ProgramFlashIsp = 0x13,
    ReadFlashIsp = 0x14,
    ProgramEepromIsp = 0x15,
    ReadEepromIsp = 0x16,
    ProgramFuseIsp = 0x17,
    ReadFuseIsp = 0x18,
    ProgramLockIsp = 0x19,
    ReadLockIsp = 0x1A,
    ReadSignatureIsp = 0x1B,
    ReadOsccalIsp = 0x1C,
    SpiMultiCmd = 0x1D,
};

enum Parameter : uint8_t {
    HardwareVersion = 0x90,
    FirmwareMajor = 0x91,
    FirmwareMinor = 0x92,
    TargetVoltage = 0x94,
    AdjustableVoltage = 0x95,
    SckDuration = 0x98,
    TopcardDetect = 0x9A,
    ResetPolarity = 0x9E,
};

// The shortest body each command can have; a shorter one is refused, not read past its end.
size_t MinimumLength(uint8_t command) {
    switch (command) {
        case SetParameterCmd:
            return 3;
        case GetParameter:
            return 2;
        case LoadAddress:
            return 5;
        case EnterProgmodeIsp:
            return 12;
        case ChipEraseIsp:
            return 7;
        case ProgramFlashIsp:
        case ProgramEepromIsp:
            return 10;
        case ReadFlashIsp:
        case ReadEepromIsp:
        case SpiMultiCmd:
            return 4;
        case ProgramFuseIsp:
        case ProgramLockIsp:
            return 5;
        case ReadFuseIsp:
        case ReadLockIsp:
        case ReadSignatureIsp:
        case ReadOsccalIsp:
            return 6;
        default:
            return 1;
    }
}

// The four instruction bytes a command carries from position from on.
SpiInstruction InstructionAt(const std::vector<uint8_t>& command, size_t from) {
    return {command[from], command[from + 1], command[from + 2], command[from + 3]};
}

uint8_t High(uint32_t value) { return static_cast<uint8_t>(value >> 8); }
uint8_t Low(uint32_t value) { return static_cast<uint8_t>(value); }

}  // namespace

double Stk500v2IspClockHz(uint8_t sckDuration) {
    constexpr double kCrystalHz = 7372800.0;
    switch (sckDuration) {
        case 0:
            return kCrystalHz / 4;
        case 1:
            return kCrystalHz / 16;
        case 2:
            return kCrystalHz / 64;
        case 3:
            return kCrystalHz / 128;
        default:
            return kCrystalHz / (24.0 * sckDuration + 20);
    }
}

// Values of an STK500 with firmware 2.10 at 5 V, without a top card.
Stk500v2Board::Stk500v2Board(Target& target, uint8_t sckDuration) : target_(target) {
    parameters_[HardwareVersion] = 0x02;
    parameters_[FirmwareMajor] = 0x02;
    parameters_[FirmwareMinor] = 0x0A;
    parameters_[TargetVoltage] = 50;
    parameters_[AdjustableVoltage] = 50;
    parameters_[TopcardDetect] = 0xFF;
    parameters_[ResetPolarity] = 0x01;
    SetParameter(SckDuration, sckDuration);
}

std::vector<uint8_t> Stk500v2Board::Receive(uint8_t byte) {
    if (expect_ != Expect::Start) checksum_ ^= byte;
    switch (expect_) {
        case Expect::Start:
            if (byte == kMessageStart) {
                checksum_ = byte;
                expect_ = Expect::Sequence;
            }
            return {};
        case Expect::Sequence:
            sequence_ = byte;
            expect_ = Expect::SizeHigh;
            return {};
        case Expect::SizeHigh:
            size_ = size_t{byte} << 8;
            expect_ = Expect::SizeLow;
            return {};
        case Expect::SizeLow:
            size_ |= byte;
            // A length no message has: not a start after all, so wait for the next one.
            expect_ = size_ == 0 || size_ > kMaxBody ? Expect::Start : Expect::Token;
            return {};
        case Expect::Token:
            expect_ = byte == kToken ? Expect::Body : Expect::Start;
            body_.clear();
            return {};
        case Expect::Body:
            body_.push_back(byte);
            if (body_.size() == size_) expect_ = Expect::Checksum;
            return {};
        case Expect::Checksum:
            expect_ = Expect::Start;
            // The checksum byte makes the XOR of the whole frame zero.
            if (checksum_ != 0) return Frame({kAnswerChecksumError, kStatusChecksumError});
            return Frame(Execute(body_));
    }
    return {};
}

std::vector<uint8_t> Stk500v2Board::Frame(const std::vector<uint8_t>& body) const {
    const auto size = static_cast<uint32_t>(body.size());
    std::vector<uint8_t> frame;
    frame.reserve(body.size() + 6);
    for (uint8_t byte : {kMessageStart, sequence_, High(size), Low(size), kToken})
        frame.push_back(byte);
    for (uint8_t byte : body) frame.push_back(byte);
    uint8_t checksum = 0;
    for (uint8_t byte : frame) checksum ^= byte;
    frame.push_back(checksum);
    return frame;
}

std::vector<uint8_t> Stk500v2Board::Execute(const std::vector<uint8_t>& command) {
    const uint8_t id = command[0];
    if (command.size() < MinimumLength(id)) return {id, kStatusFailed};
    switch (id) {
        case SignOn:
            return {id, kStatusOk, 8, 'S', 'T', 'K', '5', '0', '0', '_', '2'};
        case SetParameterCmd:
            SetParameter(command[1], command[2]);
            return {id, kStatusOk};
        case GetParameter:
            return {id, kStatusOk, parameters_[command[1]]};
        case SetDeviceParameters:
        case Osccal:
            return {id, kStatusOk};
        case LoadAddress:
            // Bit 31 asks for the extended address instruction (parts above 128 KiB).
            loadExtended_ = (command[1] & 0x80) != 0;
            extendedSent_ = -1;
            address_ = ((uint32_t{command[1]} << 24) | (uint32_t{command[2]} << 16) |
                        (uint32_t{command[3]} << 8) | command[4]) &
                       0x7FFFFFFF;
            return {id, kStatusOk};
        case EnterProgmodeIsp:
            return EnterProgrammingMode(command);
        case LeaveProgmodeIsp:
            target_.ReleaseReset();
            return {id, kStatusOk};
        case ChipEraseIsp:
            target_.Spi(InstructionAt(command, 3));
            return {id, kStatusOk};
        case ProgramFlashIsp:
        case ProgramEepromIsp:
            return ProgramMemory(command, id == ProgramFlashIsp);
        case ReadFlashIsp:
        case ReadEepromIsp:
            return ReadMemory(command, id == ReadFlashIsp);
        case ProgramFuseIsp:
        case ProgramLockIsp:
            target_.Spi(InstructionAt(command, 1));
            return {id, kStatusOk, kStatusOk};
        case ReadFuseIsp:
        case ReadLockIsp:
        case ReadSignatureIsp:
        case ReadOsccalIsp:
            return ReadByte(command);
        case SpiMultiCmd:
            return SpiMulti(command);
        default:
            return {id, kStatusUnknown};
    }
}

void Stk500v2Board::SetParameter(uint8_t id, uint8_t value) {
    parameters_[id] = value;
    if (id == SckDuration) target_.setIspClock(Stk500v2IspClockHz(value), true);
}

// Reset held low, then the programming enable instruction up to synchLoops times until the
// byte at pollIndex (counted from 1; 0: not checked) echoes pollValue.
std::vector<uint8_t> Stk500v2Board::EnterProgrammingMode(const std::vector<uint8_t>& command) {
    const uint8_t synchLoops = std::max<uint8_t>(command[4], 1);
    const uint8_t pollValue = command[6];
    const uint8_t pollIndex = command[7];
    target_.HoldReset();
    for (int attempt = 0; attempt < synchLoops; ++attempt) {
        const SpiInstruction answer = target_.Spi(InstructionAt(command, 8));
        if (pollIndex == 0 || (pollIndex <= 4 && answer[pollIndex - 1] == pollValue))
            return {command[0], kStatusOk};
    }
    return {command[0], kStatusFailed};
}

// NumBytes (2, high first), mode, delay, three instructions, two poll values, the data. In
// page mode (mode bit 0) the data goes into the chip's page buffer and, with mode bit 7, the
// page is written; in word mode every byte is written by itself. The address moves on.
std::vector<uint8_t> Stk500v2Board::ProgramMemory(const std::vector<uint8_t>& command, bool flash) {
    const size_t count = (size_t{command[1]} << 8) | command[2];
    if (command.size() < 10 + count) return {command[0], kStatusFailed};
    const uint8_t mode = command[3];
    const uint8_t load = command[5];
    const uint8_t writePage = command[6];
    const bool paged = (mode & 0x01) != 0;
    const uint32_t start = address_;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t data = command[10 + i];
        if (flash) {
            // FLASH is addressed in words; bit 3 of the instruction picks the high byte.
            const uint32_t word = start + static_cast<uint32_t>(i / 2);
            LoadExtendedAddress(word);
            const uint8_t instruction = static_cast<uint8_t>(load | (i % 2 ? 0x08 : 0x00));
            target_.Spi({instruction, High(word), Low(word), data});
        } else {
            const uint32_t at = start + static_cast<uint32_t>(i);
            target_.Spi({load, High(at), Low(at), data});
        }
    }
    if (paged && (mode & 0x80)) target_.Spi({writePage, High(start), Low(start), 0x00});
    address_ = start + static_cast<uint32_t>(flash ? count / 2 : count);
    return {command[0], kStatusOk};
}

// NumBytes (2, high first) and the read instruction; the data follows the status.
std::vector<uint8_t> Stk500v2Board::ReadMemory(const std::vector<uint8_t>& command, bool flash) {
    const size_t count = (size_t{command[1]} << 8) | command[2];
    if (count > kMaxBody) return {command[0], kStatusFailed};
    const uint8_t read = command[3];
    std::vector<uint8_t> answer{command[0], kStatusOk};
    const uint32_t start = address_;
    for (size_t i = 0; i < count; ++i) {
        SpiInstruction instruction;
        if (flash) {
            const uint32_t word = start + static_cast<uint32_t>(i / 2);
            LoadExtendedAddress(word);
            instruction = {static_cast<uint8_t>(read | (i % 2 ? 0x08 : 0x00)), High(word),
                           Low(word), 0x00};
        } else {
            const uint32_t at = start + static_cast<uint32_t>(i);
            instruction = {read, High(at), Low(at), 0x00};
        }
        answer.push_back(target_.Spi(instruction)[3]);
    }
    answer.push_back(kStatusOk);
    address_ = start + static_cast<uint32_t>(flash ? count / 2 : count);
    return answer;
}

void Stk500v2Board::LoadExtendedAddress(uint32_t word) {
    const int extended = static_cast<int>((word >> 16) & 0xFF);
    if (!loadExtended_ || extended == extendedSent_) return;
    target_.Spi({0x4D, 0x00, static_cast<uint8_t>(extended), 0x00});
    extendedSent_ = extended;
}

// RetAddr (which of the four bytes shifted out is the value, from 1) and the instruction.
std::vector<uint8_t> Stk500v2Board::ReadByte(const std::vector<uint8_t>& command) {
    const uint8_t returned = std::clamp<uint8_t>(command[1], 1, 4);
    const SpiInstruction answer = target_.Spi(InstructionAt(command, 2));
    return {command[0], kStatusOk, answer[returned - 1], kStatusOk};
}

// NumTx, NumRx, RxStartAddr and the bytes to send: the bytes shifted out from RxStartAddr on.
// Past the bytes to send the board shifts zeros.
std::vector<uint8_t> Stk500v2Board::SpiMulti(const std::vector<uint8_t>& command) {
    const size_t sent = command[1], received = command[2], from = command[3];
    if (command.size() < 4 + sent) return {command[0], kStatusFailed};
    std::vector<uint8_t> out(std::max(sent, from + received), 0x00);
    std::copy(command.begin() + 4, command.begin() + 4 + static_cast<long>(sent), out.begin());
    out.resize((out.size() + 3) / 4 * 4, 0x00);
    std::vector<uint8_t> in;
    for (size_t at = 0; at < out.size(); at += 4) {
        const SpiInstruction answer = target_.Spi({out[at], out[at + 1], out[at + 2], out[at + 3]});
        in.insert(in.end(), answer.begin(), answer.end());
    }
    std::vector<uint8_t> answer{command[0], kStatusOk};
    answer.insert(answer.end(), in.begin() + static_cast<long>(from),
                  in.begin() + static_cast<long>(from + received));
    answer.push_back(kStatusOk);
    return answer;
}

}  // namespace avrsim
