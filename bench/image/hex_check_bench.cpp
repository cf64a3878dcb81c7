// Speed and peak memory of the HEX check on a 64 MiB file, side by side with avr-objcopy and a
// plain read-and-sum program in one run, and the number-base steps transcribed literally for
// scale. Ends with the ratios the check is held to.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QObject>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "image/hex_check.h"
#include "image/radix_text.h"

// Handed to posix_spawn below, so children start with this process's environment.
extern char** environ;

namespace {

// AVRPILOT_BENCH_FILES has to be a string literal, since the slash is joined to it at compile
// time.
std::string BenchFile(const char* name) { return std::string(AVRPILOT_BENCH_FILES "/") + name; }

qint64 FileSize(const std::string& path) { return QFileInfo(QString::fromStdString(path)).size(); }

// Runs a program with its output discarded; false when it could not be run.
bool RunChild(const std::vector<std::string>& arguments) {
    // The pointers borrow the strings in arguments, which therefore have to stay unchanged until
    // the spawn returns. The list must not be empty, because argv[0] is the program to run, and
    // posix_spawn needs the closing null.
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Replaces descriptor 1 in the child only; its standard error still goes where this process's
    // does.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn returns an error number, 0 on success, and does not search PATH, so argv[0] has
    // to be a path.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return false;
    int status = 0;
    // WIFEXITED holds for every exit code, so a child that ends with a nonzero status still counts
    // as run, while one killed by a signal does not.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status);
}

// The program's peak resident size in MiB, as /usr/bin/time reports it. A child spawned from
// this large process would count the parent's pages in its own high-water mark; one spawned
// from time does not.
double PeakMemoryMiB(const std::vector<std::string>& arguments) {
    // The folder and the report in it are removed when the function returns, after the figure has
    // been read.
    QTemporaryDir dir;
    const std::string report = dir.filePath(QStringLiteral("rss")).toStdString();
    // %M is the peak resident size in KiB, and -o writes it to its own file, as the standard
    // output is discarded. A report of 20480 gives 20 MiB.
    std::vector<std::string> timed = {"/usr/bin/time", "-f", "%M", "-o", report};
    timed.insert(timed.end(), arguments.begin(), arguments.end());
    if (!RunChild(timed)) return -1;
    QFile file(QString::fromStdString(report));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return file.readAll().trimmed().toDouble() / 1024.0;
}

// Each iteration covers a whole child, from spawn to exit, so process start-up is part of the
// time.
void RunProcess(benchmark::State& state, std::vector<std::string> arguments, qint64 bytes) {
    for (auto _ : state) {
        if (!RunChild(arguments)) {
            state.SkipWithError(("could not run " + arguments[0]).c_str());
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    // One further run after the timed loop, so the cost of going through time stays out of the
    // timings.
    state.counters["peak_rss_MiB"] = PeakMemoryMiB(arguments);
}

void CheckInProcess(benchmark::State& state, const std::string& path) {
    const QString file = QString::fromStdString(path);
    avrpilot::ImageStats stats;
    for (auto _ : state) {
        // The limit is the largest qint32, the same one hexcheck uses when it is given no LIMIT.
        const avrpilot::HexCheckResult result = avrpilot::CheckHexFile(file, 0x7FFFFFFF, stats);
        if (result != avrpilot::HexCheckResult::Acceptable) state.SkipWithError("check failed");
        benchmark::DoNotOptimize(stats);
    }
    state.SetBytesProcessed(state.iterations() * FileSize(path));
}

void ReadAndSumInProcess(benchmark::State& state, const std::string& path) {
    // The same chunk size as read_sum, and static to keep 64 KiB off the stack.
    static unsigned char buffer[1 << 16];
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_RDONLY);
        quint64 sum = 0;
        for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t i = 0; i < got; ++i) sum += buffer[i];
        }
        close(fd);
        // Without a use of the sum the compiler could drop the adding loop.
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * FileSize(path));
}

// The record sum read pair by pair through RadixToNumber's double-precision steps and tested
// on NumberToRadix's text, line by line: the literal reading, for scale.
void LiteralTranscription(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
        quint64 checksum = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromLatin1(file.readLine()).trimmed();
            // Position 0 holds the colon, so the pairs start at 1 and the first one is the count
            // of data bytes.
            const qint64 count = avrpilot::RadixToNumber(line.mid(1, 2), 16);
            qint64 sum = 0;
            // A record has count + 5 pairs: count, two for the address, type, the data and the
            // check byte. For :020000000102FB the count is 2, so j runs from 0 to 6; pairs 4 and 5
            // add 1 + 2 = 3 to the checksum, and all seven sum to 256, which is 100 in hex and
            // ends in 00.
            for (qint64 j = 0; j < count + 5; ++j) {
                const qint64 pair = avrpilot::RadixToNumber(line.mid(1 + 2 * j, 2), 16);
                sum += pair;
                if (j >= 4 && j < count + 4) checksum += quint64(pair);
            }
            if (avrpilot::NumberToRadix(sum, 16).right(2) != QStringLiteral("00")) break;
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(state.iterations() * FileSize(path));
}

}  // namespace

#ifdef AVRPILOT_BENCH_LOAD_BUTTON
// Returns the application the window needs; it has to end before main does.
std::unique_ptr<QObject> RegisterLoadButtonBenchmark(int& argc, char** argv,
                                                     const std::string& flashImage);
#endif

int main(int argc, char** argv) {
    const std::string large = BenchFile("image-64MiB.hex");
    const std::string small = BenchFile("image-1MiB.hex");
    // Holds avr-objcopy's output, which no benchmark reads, and is deleted when main returns.
    QTemporaryDir objcopyOut;
    const std::string binary = objcopyOut.filePath(QStringLiteral("image.bin")).toStdString();

    auto process = [](const char* name, std::vector<std::string> arguments, qint64 bytes) {
        // The work happens in a child, whose CPU time is not this process's, so real time is what
        // has to be measured.
        benchmark::RegisterBenchmark(name, RunProcess, std::move(arguments), bytes)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(2.0);
    };
    const qint64 largeBytes = FileSize(large);
    // Without avr-objcopy on this machine its benchmark is left out and the others still run.
    if (QFileInfo::exists(QStringLiteral(AVRPILOT_AVR_OBJCOPY))) {
        process("process/avr-objcopy -I ihex -O binary 64MiB",
                {AVRPILOT_AVR_OBJCOPY, "-I", "ihex", "-O", "binary", large, binary}, largeBytes);
    }
    // These names are passed again to PrintRatio below, so a rename has to be made in both places.
    process("process/read_sum 64MiB", {AVRPILOT_READ_SUM, large}, largeBytes);
    process("process/hexcheck 64MiB", {AVRPILOT_HEXCHECK, large}, largeBytes);
    process("process/hexcheck 1MiB", {AVRPILOT_HEXCHECK, small}, FileSize(small));
    benchmark::RegisterBenchmark("inprocess/CheckHexFile 64MiB", CheckInProcess, large)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2.0);
    benchmark::RegisterBenchmark("inprocess/read and sum 64MiB", ReadAndSumInProcess, large)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2.0);
    // Runs on the 1 MiB file, so compare it with the 64 MiB benchmarks by bytes per second, not by
    // time.
    benchmark::RegisterBenchmark("inprocess/literal number-base steps 1MiB", LiteralTranscription,
                                 small)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
#ifdef AVRPILOT_BENCH_LOAD_BUTTON
    // Kept in a variable until main ends, because the window benchmark needs a living application
    // while it runs.
    const std::unique_ptr<QObject> application =
        RegisterLoadButtonBenchmark(argc, argv, BenchFile("flash-256KiB.hex"));
#endif

    benchmark::Initialize(&argc, argv);
    avrpilot::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    // The bounds stand only in the labels; main compares nothing with them and returns 0. The
    // ratios can be printed only after the run has passed its results to the reporter.
    reporter.PrintRatio("avr-objcopy / hexcheck (at least 4)",
                        "process/avr-objcopy -I ihex -O binary 64MiB", "process/hexcheck 64MiB");
    reporter.PrintRatio("hexcheck / read_sum (at most 3)", "process/hexcheck 64MiB",
                        "process/read_sum 64MiB");
    reporter.PrintRatio("CheckHexFile / read and sum, in process",
                        "inprocess/CheckHexFile 64MiB", "inprocess/read and sum 64MiB");
    benchmark::Shutdown();
    return 0;
}
