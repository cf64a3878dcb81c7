// A simulated STK500 programmer (protocol version 1 or 2) with an AVR chip in its target
// socket, served on a pseudo-terminal so that the real avrdude can talk to it without hardware.
//
//   avrsim --port-file FILE [--protocol stk500v1|stk500v2] [--chip m8|m328p|m2560]
//          [--state-in FILE] [--state-out FILE] [--calibration HEX]
//          [--external-clock HZ] [--sck-duration N] [--isp-timing] [--socket FILE]
//          [--wrong-signature] [--silent-target] [--zero-signature-reads N]
//          [--stop-after-bytes N] [--timeout SECONDS]
//
// What each option does, the chip's clock, the socket control file and the state file:
// README.md beside this file.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "chip.h"
#include "socket.h"
#include "stk500.h"
#include "stk500v2.h"
#include "target.h"

namespace {

// The handler does nothing but set this flag, which the main loop and Wait look at; volatile makes
// them read it afresh each time.
volatile sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

// The settings of one run, with the values that hold when an option is not given. An empty file
// name means that the file was not asked for.
struct Options {
    std::string chip = "m328p";
    std::string protocol = "stk500v1";
    std::string portFile, stateIn, stateOut, socketFile;
    std::string calibration;  // hex, empty: as the state or the model has it
    double externalClockHz = 16e6;
    long sckDuration = 2;
    bool ispTiming = false;
    bool wrongSignature = false;
    bool silentTarget = false;
    // Negative means no limit; 0 is a real limit and leaves the very first byte unanswered.
    long stopAfterBytes = -1;
    long zeroSignatureReads = 0;
    long timeoutSeconds = 300;
};

// A number (16000000, 16e6) with nothing after it: "16MHz" is refused, not read as 16.
std::optional<double> Number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // An empty text needs its own check, because strtod then leaves end on the terminator and the
    // text would pass as 0. The finite check turns away inf, nan and numbers too large for a
    // double, such as 1e999.
    if (text.empty() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A whole decimal number with nothing after it.
std::optional<long> Whole(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') return std::nullopt;
    return value;
}

// Reads the options from left to right, so a repeated one takes its last value. On the first error
// it prints a message and returns nothing. The chip's name is not checked here but in
// InitialState.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option: for "--chip m8" at 1 and 2, i becomes 2 and the loop goes on at 3.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        std::optional<std::string> v;
        if (arg == "--wrong-signature") {
            options.wrongSignature = true;
            continue;
        }
        if (arg == "--silent-target") {
            options.silentTarget = true;
            continue;
        }
        if (arg == "--isp-timing") {
            options.ispTiming = true;
            continue;
        }
        // The options without a value are dealt with above, so whatever gets here must have one.
        // It is fetched before the name is known, so an unknown name at the very end is reported
        // as needing a value.
        if (!(v = value())) {
            std::fprintf(stderr, "avrsim: %s needs a value\n", arg.c_str());
            return std::nullopt;
        }
        // These carry the parsed number out of the conditions below. If the text is not a number,
        // the condition is false and control falls to the last else, which reports unknown options
        // and bad values alike.
        std::optional<long> whole;
        std::optional<double> number;
        if (arg == "--chip") {
            options.chip = *v;
        } else if (arg == "--port-file") {
            options.portFile = *v;
        } else if (arg == "--state-in") {
            options.stateIn = *v;
        } else if (arg == "--state-out") {
            options.stateOut = *v;
        } else if (arg == "--protocol") {
            options.protocol = *v;
        } else if (arg == "--socket") {
            options.socketFile = *v;
        } else if (arg == "--calibration") {
            options.calibration = *v;
        } else if (arg == "--external-clock" && (number = Number(*v))) {
            options.externalClockHz = *number;
        } else if (arg == "--sck-duration" && (whole = Whole(*v))) {
            options.sckDuration = *whole;
        } else if (arg == "--stop-after-bytes" && (whole = Whole(*v))) {
            options.stopAfterBytes = *whole;
        } else if (arg == "--zero-signature-reads" && (whole = Whole(*v))) {
            options.zeroSignatureReads = *whole;
        } else if (arg == "--timeout" && (whole = Whole(*v))) {
            options.timeoutSeconds = *whole;
        } else {
            std::fprintf(stderr, "avrsim: unknown option %s or bad value %s\n", arg.c_str(),
                         v->c_str());
            return std::nullopt;
        }
    }
    if (options.protocol != "stk500v1" && options.protocol != "stk500v2") {
        std::fprintf(stderr, "avrsim: --protocol is stk500v1 or stk500v2, not %s\n",
                     options.protocol.c_str());
        return std::nullopt;
    }
    if (options.externalClockHz <= 0) {
        std::fprintf(stderr, "avrsim: --external-clock needs a frequency in Hz above 0\n");
        return std::nullopt;
    }
    // The value is later narrowed to one byte for the version 2 board; without this limit 256
    // would arrive there as 0.
    if (options.sckDuration < 0 || options.sckDuration > 255) {
        std::fprintf(stderr, "avrsim: --sck-duration is 0 to 255\n");
        return std::nullopt;
    }
    return options;
}

// Builds the chip's state in layers: the model's factory state, replaced as a whole by the state
// file if there is one, then the calibration bytes from the command line on top. The chip's name
// has to be known even when a state file is given.
std::optional<avrsim::ChipState> InitialState(const Options& options) {
    const avrsim::ChipModel* model = avrsim::FindChipModel(options.chip);
    if (!model) {
        std::fprintf(stderr, "avrsim: unknown chip %s\n", options.chip.c_str());
        return std::nullopt;
    }
    std::optional<avrsim::ChipState> state = avrsim::ChipState::Factory(*model);
    if (!options.stateIn.empty()) {
        std::string error;
        state = avrsim::LoadState(options.stateIn, &error);
        if (!state) {
            std::fprintf(stderr, "avrsim: %s: %s\n", options.stateIn.c_str(), error.c_str());
            return std::nullopt;
        }
    }
    if (!options.calibration.empty()) {
        const auto bytes = avrsim::BytesFromHex(options.calibration);
        // The length is taken from the model the state carries, which after a state file is the
        // file's own chip and not necessarily the one named by --chip.
        if (!bytes || bytes->size() != state->model->calibration.size()) {
            std::fprintf(stderr, "avrsim: --calibration needs %zu bytes in hex for %s\n",
                         state->model->calibration.size(), state->model->id.c_str());
            return std::nullopt;
        }
        state->calibration = *bytes;
    }
    return state;
}

// Holds plain descriptors and closes nothing by itself; main closes both at its end.
struct Terminal {
    int master = -1;
    int slave = -1;  // held open so the master never sees a hang-up between avrdude runs
    std::string path;
};

std::optional<Terminal> OpenTerminal() {
    Terminal t;
    t.master = posix_openpt(O_RDWR | O_NOCTTY);
    // The order matters: the slave side can be opened only after grantpt and unlockpt have
    // succeeded on the master.
    if (t.master < 0 || grantpt(t.master) != 0 || unlockpt(t.master) != 0) return std::nullopt;
    const char* name = ptsname(t.master);
    if (!name) return std::nullopt;
    // Copied at once, since ptsname returns a buffer that a later call may overwrite.
    t.path = name;
    t.slave = open(name, O_RDWR | O_NOCTTY);
    if (t.slave < 0) return std::nullopt;
    // Raw, so the line discipline neither echoes nor translates protocol bytes.
    termios mode{};
    tcgetattr(t.slave, &mode);
    cfmakeraw(&mode);
    tcsetattr(t.slave, TCSANOW, &mode);
    // The master must not block: a read with nothing there returns at once, and a write into a
    // full buffer fails with EAGAIN, which WriteAll waits out.
    fcntl(t.master, F_SETFL, fcntl(t.master, F_GETFL) | O_NONBLOCK);
    return t;
}

bool PublishPort(const std::string& path, const std::string& portFile) {
    std::printf("%s\n", path.c_str());
    // Standard output is buffered when it goes to a pipe, so without the flush a waiting reader
    // would not get the path.
    std::fflush(stdout);
    if (portFile.empty()) return true;
    // Renamed into place, so a reader that finds the file finds the whole path.
    const std::string temporary = portFile + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << path << '\n';
        if (!out.flush()) return false;
    }
    return std::rename(temporary.c_str(), portFile.c_str()) == 0;
}

// Writes everything even if the terminal takes it in pieces: if 4 of 10 bytes go through, the next
// write starts at the fifth. A full buffer is waited for in steps of 100 ms; on any other error
// the rest is dropped.
void WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return;
        } else {
            pollfd out{fd, POLLOUT, 0};
            poll(&out, 1, 100);
        }
    }
}

// A failed save is reported but does not end the simulation.
void SaveIfAsked(const avrsim::ChipState& state, const std::string& path) {
    if (!path.empty() && !avrsim::SaveState(state, path))
        std::fprintf(stderr, "avrsim: cannot write %s\n", path.c_str());
}

// The board's answer waits as long as the ISP transfer behind it would take.
void Wait(double seconds) {
    if (seconds <= 0) return;
    timespec left{};
    // nanosleep wants whole seconds and a remainder below one second: 1.25 becomes 1 s and
    // 250000000 ns.
    left.tv_sec = static_cast<time_t>(seconds);
    left.tv_nsec = static_cast<long>((seconds - static_cast<double>(left.tv_sec)) * 1e9);
    // When a signal breaks the sleep, nanosleep puts the time left into the same variable and the
    // loop sleeps on from there, unless the signal asked for a stop.
    while (!g_stop && nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

}  // namespace

// Returns 2 for bad options or an unusable state, 1 if the terminal or the port file fails, and 0
// after a run, however that run ended.
int main(int argc, char** argv) {
    // Never outlive the test that started us.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Compared again in the main loop: once the parent is gone, the process gets another one and
    // the loop ends.
    const pid_t parent = getppid();
    struct sigaction action {};
    // These signals only end the loop instead of killing the process, so the last save below still
    // takes place.
    action.sa_handler = OnSignal;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);

    const auto options = ParseOptions(argc, argv);
    if (!options) return 2;
    auto state = InitialState(*options);
    if (!state) return 2;
    const auto terminal = OpenTerminal();
    if (!terminal) {
        std::perror("avrsim: pseudo-terminal");
        return 1;
    }

    // The state is moved into the target, so from here on it has to be read through target.chip().
    // The target is declared before the board and the socket that are given it, and is therefore
    // destroyed after them.
    avrsim::Target target(std::move(*state), options->externalClockHz);
    target.setWrongSignature(options->wrongSignature);
    target.setTargetSilent(options->silentTarget);
    target.setZeroSignatureReads(options->zeroSignatureReads);
    std::unique_ptr<avrsim::Board> board;
    if (options->protocol == "stk500v2")
        board = std::make_unique<avrsim::Stk500v2Board>(target,
                                                        static_cast<uint8_t>(options->sckDuration));
    else
        board = std::make_unique<avrsim::Stk500Board>(target);

    std::optional<avrsim::SocketControl> socket;
    if (!options->socketFile.empty()) socket.emplace(options->socketFile, target);
    // With a label in the socket, the state goes to a second file as well: --state-out s and label
    // A write s and s.A. Without --state-out nothing is written.
    auto save = [&] {
        SaveIfAsked(target.chip(), options->stateOut);
        if (socket && !socket->label().empty() && !options->stateOut.empty())
            SaveIfAsked(target.chip(), options->stateOut + "." + socket->label());
    };
    // Uses socket without checking it, so it may be called only when --socket was given. A control
    // file that cannot be read is reported and the run goes on.
    auto readSocket = [&] {
        std::string error;
        if (!socket->Update(&error))
            std::fprintf(stderr, "avrsim: %s: %s\n", options->socketFile.c_str(), error.c_str());
    };
    if (socket) {
        readSocket();
        // A chip taken out keeps what it held when it left.
        target.onReset([&] {
            // Saved before the control file is read again, while the old label still holds. On a
            // change from A to B this writes s.A, and the second save then writes s.B; with the
            // label unchanged the second save is not needed.
            save();
            const std::string before = socket->label();
            readSocket();
            if (socket->label() != before) save();
        });
    }
    target.onRelease(save);
    // Comes before the port is published, so whoever finds the port also finds a state file
    // already written.
    save();
    if (!PublishPort(terminal->path, options->portFile)) {
        std::fprintf(stderr, "avrsim: cannot write %s\n", options->portFile.c_str());
        return 1;
    }

    // Counted on the steady clock, so setting the system time neither shortens nor lengthens the
    // run. It limits the whole run, not the silence between bytes.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(options->timeoutSeconds);
    long received = 0;
    while (!g_stop && getppid() == parent && std::chrono::steady_clock::now() < deadline) {
        pollfd in{terminal->master, POLLIN, 0};
        // The 200 ms limit makes the loop check its stop conditions even when no bytes arrive. A
        // timeout and a poll broken off by a signal both lead back to them.
        if (poll(&in, 1, 200) <= 0) continue;
        uint8_t buffer[512];
        const ssize_t n = read(terminal->master, buffer, sizeof buffer);
        if (n <= 0) continue;
        for (ssize_t i = 0; i < n; ++i) {
            ++received;
            // Bytes past the limit are still read but dropped without an answer, like a board that
            // has stopped responding. With a limit of 3, the first three are handled and the
            // fourth is the first to be ignored.
            if (options->stopAfterBytes >= 0 && received > options->stopAfterBytes) continue;
            const std::vector<uint8_t> answer = board->Receive(buffer[i]);
            const double transfer = target.TakeTransferSeconds();
            // The wait comes before the answer is written, so avrdude sees the delay.
            if (options->ispTiming) Wait(transfer);
            WriteAll(terminal->master, answer);
        }
    }
    // Reached after a signal, the loss of the parent or the timeout alike, so the file ends up
    // with the chip's last state.
    save();
    close(terminal->slave);
    close(terminal->master);
    return 0;
}
