// Stands in for avrdude in tests. It is copied into a test's run folder as tools/avrdude and
// is steered by files beside it in tools/:
//   fake-args.txt   written: the arguments of this run, one per line
//   fake-all-args.txt  appended: the arguments of every run, one per line, each run ended by
//                   a line "--"
//   fake-runs.txt   appended: one line per run
//   fake-output     printed on standard output (fake-stderr on standard error)
//   fake-chunk      print the output in chunks of this many bytes, flushing after each
//   fake-delay-ms   pause between chunks
//   fake-taken      when present: after each chunk of fake-output, wait until this file holds at
//                   least the number of chunks printed so far (the test counts the pieces it
//                   received), so that each chunk reaches the program on its own however
//                   loaded the machine is
//   fake-exit       exit code, unless the chip below fails the run
//   fake-exit-N     the same for the Nth run (counted from 1 in fake-runs.txt) alone
//   fake-hang       when present: after the output, never end
//   fake-hang-N     the same for the Nth run alone
//   fake-ignore-term  when present: ignore SIGTERM, so only a kill ends it
//   fake-killed     when present: after the output, die of SIGKILL as if killed from outside
//   fake-pid.txt    written: the process id of this run
//   fake-printed.txt  written: once all of fake-output and fake-stderr is printed
//   fake-given-MEM-OP  written: for every "-U MEM:OP:FILE:FORMAT" with OP w or v, a copy of
//                   FILE as it stood during the run (a file of the program's own may be gone
//                   once the run has ended)
//
// The chip. fake-read-MEM holds what the chip has in memory MEM ("flash", "lfuse",
// "signature", ...) as avrdude 7.1 writes a read of it in format h ("0x1e,0x93,0x7"); only the
// memories with such a file are modelled, and they keep what a run leaves in them:
//   -U MEM:r:FILE:F   writes the memory to FILE in format F (h, d, o, b, r or i, as avrdude
//                     does, FLASH without its trailing 0xFF); a content that is no number list
//                     is copied as it stands
//   -U MEM:w:SRC:F    programs the data of SRC (a file in format a, i, r, h, d, o or b, or the
//                     value itself with m) and verifies it, FLASH cells only going from 1 to 0
//   -U MEM:v:SRC:F    compares the memory with the data of SRC
//   -e                erases the chip first: FLASH, EEPROM and lock back to 0xFF; a FLASH write
//                     does so too unless -D is given
//   fake-parts        lines "ID NAME SIGNATURE" ("m8 ATmega8 1e9307"): with fake-read-signature
//                     the chip's signature is checked against that of the -p part as avrdude
//                     does; another chip's, or one of all zeros or ones, stops the run unless
//                     -F is given
// An unknown format letter, an input file that cannot be read, a verification mismatch or a
// signature check that fails prints avrdude's own words (-v form) after fake-output and exits
// with 1, as avrdude 7.1 does.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Data = std::map<uint32_t, uint8_t>;  // address -> byte, as an input file gives them

std::filesystem::path ToolsFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

long ReadNumber(const std::filesystem::path& path, long fallback) {
    const std::string text = ReadFile(path);
    if (text.empty()) return fallback;
    return std::stol(text);
}

// Waits until the test says it has taken count chunks; gives up after a minute, so that a test
// that stopped counting fails on what it saw instead of hanging.
void WaitUntilTaken(const std::filesystem::path& taken, long count) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (ReadNumber(taken, 0) < count && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// taken: the fake-taken file to wait on after each chunk, or empty.
void Print(FILE* stream, const std::string& text, long chunk, long delayMs,
           const std::filesystem::path& taken = {}) {
    if (chunk <= 0) chunk = static_cast<long>(text.size());
    long printed = 0;
    for (size_t at = 0; at < text.size(); at += static_cast<size_t>(chunk)) {
        const size_t n = std::min(text.size() - at, static_cast<size_t>(chunk));
        fwrite(text.data() + at, 1, n, stream);
        fflush(stream);
        if (!taken.empty()) WaitUntilTaken(taken, ++printed);
        if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    }
}

std::string Hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*x", digits, value);
    return text;
}

// Numbers as avrdude reads the immediate form and the formats h, d, o and b: C notation
// (0x, 0 for octal, 0b), separated by commas or blanks.
std::optional<Bytes> ParseNumbers(const std::string& text) {
    Bytes bytes;
    std::string token;
    std::istringstream in(text);
    const auto take = [&](const std::string& t) {
        if (t.empty()) return true;
        char* end = nullptr;
        const bool binary = t.size() > 2 && (t.compare(0, 2, "0b") == 0 || t.compare(0, 2, "0B") == 0);
        const unsigned long value = std::strtoul(t.c_str() + (binary ? 2 : 0), &end, binary ? 2 : 0);
        if (*end != '\0' || value > 0xFF) return false;
        bytes.push_back(static_cast<uint8_t>(value));
        return true;
    };
    for (char c; in.get(c);) {
        if (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!take(token)) return std::nullopt;
            token.clear();
        } else {
            token += c;
        }
    }
    if (!take(token)) return std::nullopt;
    return bytes;
}

std::string FormatNumbers(const Bytes& bytes, char format) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) text += ',';
        const unsigned value = bytes[i];
        if (format == 'h') {
            text += "0x" + Hex(value, 1);
        } else if (format == 'd') {
            text += std::to_string(value);
        } else if (format == 'o') {
            char octal[8];
            // A single octal digit goes without the leading 0.
            std::snprintf(octal, sizeof octal, value < 8 ? "%o" : "0%o", value);
            text += octal;
        } else {
            std::string digits;
            for (unsigned v = value; v > 0; v >>= 1) digits.insert(digits.begin(), char('0' + (v & 1)));
            text += "0b" + (digits.empty() ? std::string("0") : digits);
        }
    }
    return text + '\n';
}

std::optional<Data> ParseIntelHex(const std::string& text) {
    Data data;
    uint32_t base = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty()) continue;
        if (line[0] != ':' || line.size() < 11 || line.size() % 2 == 0) return std::nullopt;
        Bytes record;
        for (size_t at = 1; at < line.size(); at += 2) {
            char* end = nullptr;
            const std::string pair = line.substr(at, 2);
            record.push_back(static_cast<uint8_t>(std::strtoul(pair.c_str(), &end, 16)));
            if (*end != '\0') return std::nullopt;
        }
        uint8_t sum = 0;
        for (uint8_t b : record) sum += b;
        if (sum != 0 || record.size() != size_t{record[0]} + 5) return std::nullopt;
        const uint32_t address = (uint32_t{record[1]} << 8) | record[2];
        const uint8_t type = record[3];
        if (type == 0) {
            for (size_t i = 0; i < record[0]; ++i) data[base + address + i] = record[4 + i];
        } else if (type == 1) {
            return data;
        } else if (type == 2) {
            base = ((uint32_t{record[4]} << 8) | record[5]) << 4;
        } else if (type == 4) {
            base = ((uint32_t{record[4]} << 8) | record[5]) << 16;
        }
    }
    return std::nullopt;  // no end record
}

std::string IntelHexRecord(uint16_t address, uint8_t type, const Bytes& data) {
    Bytes record{static_cast<uint8_t>(data.size()), static_cast<uint8_t>(address >> 8),
                 static_cast<uint8_t>(address & 0xFF), type};
    record.insert(record.end(), data.begin(), data.end());
    uint8_t sum = 0;
    for (uint8_t b : record) sum += b;
    record.push_back(static_cast<uint8_t>(-sum));
    std::string line = ":";
    for (uint8_t b : record) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", b);
        line += pair;
    }
    return line + '\n';
}

std::string WriteIntelHex(const Bytes& bytes) {
    std::string text;
    for (size_t at = 0; at < bytes.size(); at += 32) {
        if (at % 0x10000 == 0 && at > 0)
            text += IntelHexRecord(0, 4, {static_cast<uint8_t>(at >> 24),
                                          static_cast<uint8_t>((at >> 16) & 0xFF)});
        const size_t n = std::min<size_t>(32, bytes.size() - at);
        text += IntelHexRecord(static_cast<uint16_t>(at & 0xFFFF), 0,
                               Bytes(bytes.begin() + long(at), bytes.begin() + long(at + n)));
    }
    return text + IntelHexRecord(0, 1, {});
}

// avrdude writes a FLASH read up to its last byte that is not 0xFF, rounded up to a whole
// word; its search stops before byte 0, so a FLASH whose only data is byte 0 reads as empty.
size_t FlashEnd(const Bytes& flash) {
    for (size_t i = flash.size(); i-- > 1;)
        if (flash[i] != 0xFF) return (i + 1) % 2 == 0 ? i + 1 : i + 2;
    return 0;
}

struct Item {
    std::string text;  // as given to -U
    std::string memory;
    char op = 0;
    std::string file;
    char format = 'a';
};

std::optional<Item> ParseItem(const std::string& text) {
    Item item;
    item.text = text;
    const size_t memoryEnd = text.find(':');
    if (memoryEnd == std::string::npos || memoryEnd + 2 >= text.size() ||
        text[memoryEnd + 2] != ':')
        return std::nullopt;
    item.memory = text.substr(0, memoryEnd);
    item.op = text[memoryEnd + 1];
    item.file = text.substr(memoryEnd + 3);
    const size_t formatStart = item.file.rfind(':');
    if (formatStart != std::string::npos && formatStart + 2 == item.file.size()) {
        item.format = item.file.back();
        item.file.resize(formatStart);
    }
    return item;
}

class Chip {
public:
    explicit Chip(std::filesystem::path tools) : tools_(std::move(tools)) {}

    // The modelled memory, or nothing when the test gave no fake-read file for it.
    Bytes* memory(const std::string& name) {
        auto found = memories_.find(name);
        if (found != memories_.end()) return found->second ? &*found->second : nullptr;
        std::optional<Bytes>& slot = memories_[name];
        const std::filesystem::path path = tools_ / ("fake-read-" + name);
        if (std::filesystem::exists(path)) {
            raw_[name] = ReadFile(path);
            slot = ParseNumbers(raw_[name]);
        }
        return slot ? &*slot : nullptr;
    }
    // The fake-read file as the test wrote it, for a content that is no number list.
    std::optional<std::string> raw(const std::string& name) {
        memory(name);
        const auto found = raw_.find(name);
        if (found == raw_.end()) return std::nullopt;
        return found->second;
    }
    void changed(const std::string& name) { changed_[name] = true; }
    void Erase() {
        for (const char* name : {"flash", "eeprom", "lock"}) {
            if (Bytes* bytes = memory(name)) {
                std::fill(bytes->begin(), bytes->end(), uint8_t{0xFF});
                changed(name);
            }
        }
    }
    void Save() {
        for (const auto& [name, isChanged] : changed_) {
            if (!isChanged || !memories_[name]) continue;
            std::ofstream(tools_ / ("fake-read-" + name), std::ios::binary | std::ios::trunc)
                << FormatNumbers(*memories_[name], 'h');
        }
    }

private:
    std::filesystem::path tools_;
    std::map<std::string, std::optional<Bytes>> memories_;
    std::map<std::string, std::string> raw_;
    std::map<std::string, bool> changed_;
};

struct Part {
    std::string name;
    Bytes signature;
};

std::map<std::string, Part> ReadParts(const std::filesystem::path& path) {
    std::map<std::string, Part> parts;
    std::istringstream in(ReadFile(path));
    for (std::string id, name, signature; in >> id >> name >> signature;) {
        Bytes bytes;
        for (size_t at = 0; at + 1 < signature.size(); at += 2)
            bytes.push_back(static_cast<uint8_t>(std::stoul(signature.substr(at, 2), nullptr, 16)));
        parts[id] = {name, bytes};
    }
    return parts;
}

// One run of avrdude's work on the modelled chip. Appends what avrdude prints to out; false
// when avrdude would fail the run.
class Session {
public:
    Session(const std::filesystem::path& tools, int argc, char** argv)
        : tools_(tools), chip_(tools) {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "-e") erase_ = true;
            if (arg == "-D") noAutoErase_ = true;
            if (arg == "-F") force_ = true;
            if (arg == "-V") noVerify_ = true;
            if (arg == "-p" && i + 1 < argc) part_ = argv[i + 1];
            if (arg == "-U" && i + 1 < argc) items_.push_back(argv[i + 1]);
        }
    }

    bool Run(std::string& out) {
        std::vector<Item> items;
        for (const std::string& text : items_) {
            const std::optional<Item> item = ParseItem(text);
            if (!item || std::string("aiIsremdhob").find(item->format) == std::string::npos) {
                const char format = item ? item->format : '?';
                out += std::string("avrdude parse_op() error: invalid file format '") + format +
                       "' in update specifier\navrdude main() error: unable to parse update "
                       "operation '" + text + "'\n";
                return false;
            }
            items.push_back(*item);
        }
        for (const Item& item : items) {
            if (item.op == 'r' && item.format == 'm') {
                out += "avrdude update_dryrun() error: invalid file format 'immediate' for "
                       "output\n" + Done();
                return false;
            }
            const bool input = item.op == 'w' || item.op == 'v' || item.format == 'a';
            if (input && item.format != 'm' && access(item.file.c_str(), R_OK) != 0) {
                out += "avrdude ioerror() OS error: file " + item.file +
                       " is not readable: No such file or directory\n" + Done();
                return false;
            }
        }
        if (!CheckSignature(out)) return false;
        bool flashWrite = false;
        for (const Item& item : items) flashWrite = flashWrite || (item.op == 'w' && item.memory == "flash");
        if (erase_ || (flashWrite && !noAutoErase_)) chip_.Erase();
        for (const Item& item : items) {
            if (!Do(item, out)) {
                chip_.Save();
                out += Done();
                return false;
            }
        }
        chip_.Save();
        return true;
    }

private:
    static std::string Done() { return "\navrdude done.  Thank you.\n\n"; }

    bool CheckSignature(std::string& out) {
        const Bytes* chip = chip_.memory("signature");
        const std::map<std::string, Part> parts = ReadParts(tools_ / "fake-parts");
        const auto part = parts.find(part_);
        if (!chip || chip->size() != 3 || part == parts.end() || part->second.signature.size() != 3)
            return true;
        std::string shown;
        for (uint8_t b : *chip) shown += Hex(b, 2);
        const bool noChip = shown == "000000" || shown == "ffffff";
        if (noChip) out += "avrdude: device signature = 0x" + shown + " (retrying)\n" +
                           "avrdude: device signature = 0x" + shown + " (retrying)\n";
        std::string probably;
        for (const auto& [id, known] : parts)
            if (known.signature == *chip) probably = " (probably " + id + ")";
        out += "avrdude: device signature = 0x" + shown + probably + "\n";
        if (*chip == part->second.signature) return true;
        std::string expected;
        for (uint8_t b : part->second.signature) {
            char pair[4];
            std::snprintf(pair, sizeof pair, "%02X ", b);
            expected += pair;
        }
        expected.pop_back();
        const std::string what = "expected signature for " + part->second.name + " is " + expected;
        if (noChip) out += "avrdude main() error: Yikes!  Invalid device signature.\n";
        if (force_) {
            out += "avrdude main() warning: " + what + "\n";
            return true;
        }
        out += "avrdude main() error: " + what + "\n";
        out += noChip ? "        Double check connections and try again, or use -F to override\n"
                        "        this check.\n\n"
                      : "        double check chip or use -F to override this check\n";
        out += Done();
        return false;
    }

    // The data an input names: the value itself, or the file in its format.
    std::optional<Data> InputData(const Item& item, std::string& out) {
        const std::string text = item.format == 'm' ? item.file : ReadFile(item.file);
        Data data;
        if (item.format == 'i' || (item.format == 'a' && text.rfind(':', 0) == 0)) {
            std::optional<Data> hex = ParseIntelHex(text);
            if (hex) return hex;
        } else if (item.format == 'r' || item.format == 'a') {
            for (size_t i = 0; i < text.size(); ++i) data[uint32_t(i)] = uint8_t(text[i]);
            return data;
        } else if (std::string("mhdob").find(item.format) != std::string::npos) {
            if (const std::optional<Bytes> bytes = ParseNumbers(text)) {
                for (size_t i = 0; i < bytes->size(); ++i) data[uint32_t(i)] = (*bytes)[i];
                return data;
            }
        }
        out += "avrdude error: the fake avrdude cannot read " + item.file + " in format " +
               item.format + "\n";
        return std::nullopt;
    }

    bool Compare(const Item& item, const Bytes& memory, const Data& data, std::string& out) {
        std::string errors;
        int shown = 0;
        for (const auto& [address, expected] : data) {
            const uint8_t held = address < memory.size() ? memory[address] : uint8_t{0xFF};
            if (held == expected) continue;
            if (shown++ == 10) {
                errors += "        suppressing further verification errors\n";
                break;
            }
            errors += "        device 0x" + Hex(held, 2) + " != input 0x" + Hex(expected, 2) +
                      " at addr 0x" + Hex(address, 4) + " (error)\n";
        }
        if (errors.empty()) return true;
        out += "avrdude: verifying " + item.memory + " memory against " + item.file + "\n" +
               "avrdude avr_verify() warning: verification mismatch\n" + errors +
               "avrdude do_op() error: verification mismatch\n";
        return false;
    }

    bool Do(const Item& item, std::string& out) {
        Bytes* memory = chip_.memory(item.memory);
        if (item.op == 'r') return Read(item, memory, out);
        if (!memory) return true;  // not modelled: whatever the test scripted holds
        const std::optional<Data> data = InputData(item, out);
        if (!data) return false;
        for (const auto& [address, byte] : *data) {
            if (address >= memory->size()) {
                out += "avrdude error: address 0x" + Hex(address, 4) + " out of range in " +
                       item.memory + "\n";
                return false;
            }
        }
        if (item.op == 'w') {
            for (const auto& [address, byte] : *data) {
                uint8_t& cell = (*memory)[address];
                cell = item.memory == "flash" ? uint8_t(cell & byte) : byte;
            }
            chip_.changed(item.memory);
            if (noVerify_) return true;
        }
        return Compare(item, *memory, *data, out);
    }

    bool Read(const Item& item, const Bytes* memory, std::string& out) {
        const std::optional<std::string> raw = chip_.raw(item.memory);
        if (!raw) return true;  // not modelled: avrdude writes no file, as for a missing memory
        std::string text;
        if (!memory) {
            text = *raw;
        } else {
            Bytes bytes = *memory;
            if (item.memory == "flash") bytes.resize(FlashEnd(bytes));
            switch (item.format) {
                case 'r':
                    text.assign(bytes.begin(), bytes.end());
                    break;
                case 'i':
                    text = WriteIntelHex(bytes);
                    break;
                case 'h':
                case 'd':
                case 'o':
                case 'b':
                    text = FormatNumbers(bytes, item.format);
                    break;
                default:
                    out += std::string("avrdude error: the fake avrdude does not write format ") +
                           item.format + "\n";
                    return false;
            }
        }
        std::ofstream(item.file, std::ios::binary | std::ios::trunc) << text;
        return true;
    }

    std::filesystem::path tools_;
    Chip chip_;
    std::vector<std::string> items_;
    std::string part_;
    bool erase_ = false;
    bool noAutoErase_ = false;
    bool force_ = false;
    bool noVerify_ = false;
};

// "flash:w:/tmp/x/flash.hex:a" gives a copy of /tmp/x/flash.hex as fake-given-flash-w.
void KeepGivenFiles(const std::filesystem::path& tools, int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) != "-U") continue;
        const std::string item = argv[i + 1];
        const size_t memoryEnd = item.find(':');
        const size_t formatStart = item.rfind(':');
        if (memoryEnd == std::string::npos || formatStart <= memoryEnd + 2) continue;
        const std::string operation = item.substr(memoryEnd + 1, 2);
        if (operation != "w:" && operation != "v:") continue;
        const std::string file = item.substr(memoryEnd + 3, formatStart - memoryEnd - 3);
        std::ofstream(tools / ("fake-given-" + item.substr(0, memoryEnd) + "-" + operation[0]),
                      std::ios::binary | std::ios::trunc)
            << ReadFile(file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path tools = ToolsFolder();
    {
        std::ofstream args(tools / "fake-args.txt", std::ios::binary | std::ios::trunc);
        for (int i = 1; i < argc; ++i) args << argv[i] << '\n';
    }
    if (std::filesystem::exists(tools / "fake-ignore-term")) signal(SIGTERM, SIG_IGN);
    {
        std::ofstream pid(tools / "fake-pid.txt", std::ios::binary | std::ios::trunc);
        pid << getpid() << '\n';
    }
    {
        std::ofstream all(tools / "fake-all-args.txt", std::ios::binary | std::ios::app);
        for (int i = 1; i < argc; ++i) all << argv[i] << '\n';
        all << "--\n";
    }
    {
        std::ofstream runs(tools / "fake-runs.txt", std::ios::binary | std::ios::app);
        runs << "run\n";
    }
    KeepGivenFiles(tools, argc, argv);
    const std::string runs = ReadFile(tools / "fake-runs.txt");
    const std::string run = std::to_string(std::count(runs.begin(), runs.end(), '\n'));
    std::string said;
    const bool chipAgreed = Session(tools, argc, argv).Run(said);
    const long chunk = ReadNumber(tools / "fake-chunk", 0);
    const long delayMs = ReadNumber(tools / "fake-delay-ms", 0);
    const std::filesystem::path taken = tools / "fake-taken";
    Print(stdout, ReadFile(tools / "fake-output"), chunk, delayMs,
          std::filesystem::exists(taken) ? taken : std::filesystem::path());
    Print(stdout, said, chunk, delayMs);
    Print(stderr, ReadFile(tools / "fake-stderr"), chunk, delayMs);
    std::ofstream(tools / "fake-printed.txt", std::ios::binary | std::ios::trunc) << "printed\n";
    if (std::filesystem::exists(tools / "fake-killed")) raise(SIGKILL);
    if (std::filesystem::exists(tools / "fake-hang") ||
        std::filesystem::exists(tools / ("fake-hang-" + run))) {
        for (;;) pause();
    }
    if (!chipAgreed) return 1;
    if (std::filesystem::exists(tools / ("fake-exit-" + run)))
        return static_cast<int>(ReadNumber(tools / ("fake-exit-" + run), 0));
    return static_cast<int>(ReadNumber(tools / "fake-exit", 0));
}
