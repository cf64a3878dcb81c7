// A simulated STK500 version 1 programmer with an AVR chip behind it, served on a
// pseudo-terminal so that the real avrdude can talk to it without hardware.
//
//   avrsim --chip m8|m328p --port-file FILE [--state-in FILE] [--state-out FILE]
//          [--wrong-signature] [--silent-target] [--zero-signature-reads N]
//          [--stop-after-bytes N] [--timeout SECONDS]
//
// The slave path of the pseudo-terminal is written to --port-file (and printed) once the
// board listens. The chip state (format in chip.h) is read from --state-in and written to
// --state-out after every programming session and when the simulator ends. With
// --stop-after-bytes the board goes silent after N received bytes but keeps the port open.
// With --silent-target the board answers, but its chip never enters programming mode. With
// --zero-signature-reads the first N signature reads answer 0x000000 (avrdude then retries).
// It ends on SIGTERM or SIGINT, when its parent dies, or after --timeout seconds (default 300).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "chip.h"
#include "stk500.h"

namespace {

volatile sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

struct Options {
    std::string chip = "m328p";
    std::string portFile, stateIn, stateOut;
    bool wrongSignature = false;
    bool silentTarget = false;
    long stopAfterBytes = -1;
    long zeroSignatureReads = 0;
    long timeoutSeconds = 300;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
        if (!(v = value())) {
            std::fprintf(stderr, "avrsim: %s needs a value\n", arg.c_str());
            return std::nullopt;
        }
        if (arg == "--chip")
            options.chip = *v;
        else if (arg == "--port-file")
            options.portFile = *v;
        else if (arg == "--state-in")
            options.stateIn = *v;
        else if (arg == "--state-out")
            options.stateOut = *v;
        else if (arg == "--stop-after-bytes")
            options.stopAfterBytes = std::atol(v->c_str());
        else if (arg == "--zero-signature-reads")
            options.zeroSignatureReads = std::atol(v->c_str());
        else if (arg == "--timeout")
            options.timeoutSeconds = std::atol(v->c_str());
        else {
            std::fprintf(stderr, "avrsim: unknown option %s\n", arg.c_str());
            return std::nullopt;
        }
    }
    return options;
}

std::optional<avrsim::ChipState> InitialState(const Options& options) {
    const avrsim::ChipModel* model = avrsim::FindChipModel(options.chip);
    if (!model) {
        std::fprintf(stderr, "avrsim: unknown chip %s\n", options.chip.c_str());
        return std::nullopt;
    }
    if (options.stateIn.empty()) return avrsim::ChipState::Factory(*model);
    std::string error;
    auto state = avrsim::LoadState(options.stateIn, &error);
    if (!state) std::fprintf(stderr, "avrsim: %s: %s\n", options.stateIn.c_str(), error.c_str());
    return state;
}

struct Terminal {
    int master = -1;
    int slave = -1;  // held open so the master never sees a hang-up between avrdude runs
    std::string path;
};

std::optional<Terminal> OpenTerminal() {
    Terminal t;
    t.master = posix_openpt(O_RDWR | O_NOCTTY);
    if (t.master < 0 || grantpt(t.master) != 0 || unlockpt(t.master) != 0) return std::nullopt;
    const char* name = ptsname(t.master);
    if (!name) return std::nullopt;
    t.path = name;
    t.slave = open(name, O_RDWR | O_NOCTTY);
    if (t.slave < 0) return std::nullopt;
    // Raw, so the line discipline neither echoes nor translates protocol bytes.
    termios mode{};
    tcgetattr(t.slave, &mode);
    cfmakeraw(&mode);
    tcsetattr(t.slave, TCSANOW, &mode);
    fcntl(t.master, F_SETFL, fcntl(t.master, F_GETFL) | O_NONBLOCK);
    return t;
}

bool PublishPort(const std::string& path, const std::string& portFile) {
    std::printf("%s\n", path.c_str());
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

void SaveIfAsked(const avrsim::ChipState& state, const std::string& path) {
    if (!path.empty() && !avrsim::SaveState(state, path))
        std::fprintf(stderr, "avrsim: cannot write %s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // Never outlive the test that started us.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const pid_t parent = getppid();
    struct sigaction action {};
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

    avrsim::Stk500Board board(std::move(*state));
    board.setWrongSignature(options->wrongSignature);
    board.setTargetSilent(options->silentTarget);
    board.setZeroSignatureReads(options->zeroSignatureReads);
    board.onSessionEnd([&] { SaveIfAsked(board.chip(), options->stateOut); });
    SaveIfAsked(board.chip(), options->stateOut);
    if (!PublishPort(terminal->path, options->portFile)) {
        std::fprintf(stderr, "avrsim: cannot write %s\n", options->portFile.c_str());
        return 1;
    }

    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(options->timeoutSeconds);
    long received = 0;
    while (!g_stop && getppid() == parent && std::chrono::steady_clock::now() < deadline) {
        pollfd in{terminal->master, POLLIN, 0};
        if (poll(&in, 1, 200) <= 0) continue;
        uint8_t buffer[512];
        const ssize_t n = read(terminal->master, buffer, sizeof buffer);
        if (n <= 0) continue;
        for (ssize_t i = 0; i < n; ++i) {
            ++received;
            if (options->stopAfterBytes >= 0 && received > options->stopAfterBytes) continue;
            WriteAll(terminal->master, board.Receive(buffer[i]));
        }
    }
    SaveIfAsked(board.chip(), options->stateOut);
    close(terminal->slave);
    close(terminal->master);
    return 0;
}
