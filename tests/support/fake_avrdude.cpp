// Stands in for avrdude in tests. It is copied into a test's run folder as tools/avrdude and
// is steered by files beside it in tools/:
//   fake-args.txt   written: the arguments of this run, one per line
//   fake-runs.txt   appended: one line per run
//   fake-output     printed on standard output (fake-stderr on standard error)
//   fake-chunk      print the output in chunks of this many bytes, flushing after each
//   fake-delay-ms   pause between chunks
//   fake-exit       exit code
//   fake-hang       when present: after the output, never end
//   fake-ignore-term  when present: ignore SIGTERM, so only a kill ends it
//   fake-killed     when present: after the output, die of SIGKILL as if killed from outside
//   fake-pid.txt    written: the process id of this run
//   fake-printed.txt  written: once all of fake-output and fake-stderr is printed
//   fake-read-MEM   for every "-U MEM:r:FILE:FORMAT": copied to FILE, as avrdude writes a read
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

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

void Print(FILE* stream, const std::string& text, long chunk, long delayMs) {
    if (chunk <= 0) chunk = static_cast<long>(text.size());
    for (size_t at = 0; at < text.size(); at += static_cast<size_t>(chunk)) {
        const size_t n = std::min(text.size() - at, static_cast<size_t>(chunk));
        fwrite(text.data() + at, 1, n, stream);
        fflush(stream);
        if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    }
}

// "lfuse:r:/tmp/x/lfuse:h" gives memory "lfuse" and file "/tmp/x/lfuse".
void WriteReadFiles(const std::filesystem::path& tools, int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) != "-U") continue;
        const std::string item = argv[i + 1];
        const size_t memoryEnd = item.find(':');
        const size_t formatStart = item.rfind(':');
        if (memoryEnd == std::string::npos || item.compare(memoryEnd, 3, ":r:") != 0 ||
            formatStart <= memoryEnd + 2)
            continue;
        const std::filesystem::path source = tools / ("fake-read-" + item.substr(0, memoryEnd));
        if (!std::filesystem::exists(source)) continue;
        std::ofstream(item.substr(memoryEnd + 3, formatStart - memoryEnd - 3),
                      std::ios::binary | std::ios::trunc)
            << ReadFile(source);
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
        std::ofstream runs(tools / "fake-runs.txt", std::ios::binary | std::ios::app);
        runs << "run\n";
    }
    WriteReadFiles(tools, argc, argv);
    const long chunk = ReadNumber(tools / "fake-chunk", 0);
    const long delayMs = ReadNumber(tools / "fake-delay-ms", 0);
    Print(stdout, ReadFile(tools / "fake-output"), chunk, delayMs);
    Print(stderr, ReadFile(tools / "fake-stderr"), chunk, delayMs);
    std::ofstream(tools / "fake-printed.txt", std::ios::binary | std::ios::trunc) << "printed\n";
    if (std::filesystem::exists(tools / "fake-killed")) raise(SIGKILL);
    if (std::filesystem::exists(tools / "fake-hang")) {
        for (;;) pause();
    }
    return static_cast<int>(ReadNumber(tools / "fake-exit", 0));
}
