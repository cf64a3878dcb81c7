// How fast avrdude's output reaches the output window, whether the windows keep repainting
// while it streams in, how long and how much memory a run printing 50 MiB takes (in lines, and
// without a single line break), and what the idle program costs beside a bare Qt window.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "app/main_window.h"
#include "app/output_window.h"
#include "app/run_presenter.h"
#include "run/run_scheduler.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/run_folder.h"

namespace {

using avrpilot::MainWindow;
using avrpilot::RunScheduler;

constexpr qsizetype kOutputBytes = 10 * 1024 * 1024;
constexpr qsizetype kLargeOutputBytes = 50 * 1024 * 1024;
constexpr int kBurstBytes = 1023;

QByteArray LinesOfOutput(qsizetype bytes) {
    QByteArray text;
    text.reserve(bytes);
    for (int line = 0; text.size() < bytes; ++line)
        text += "avrdude: Writing | ################ | line " + QByteArray::number(line) + "\n";
    text.truncate(bytes);
    return text;
}

QByteArray TenMebibytesOfLines() { return LinesOfOutput(kOutputBytes); }

// Output that never ends its line, as a programmer that prints progress marks without end does.
QByteArray OutputWithoutALineBreak(qsizetype bytes) {
    QByteArray text;
    text.reserve(bytes);
    while (text.size() < bytes) text += "avrdude: Writing | ################ | ";
    text.truncate(bytes);
    return text;
}

// A value of this process's /proc status in kB ("VmHWM", "VmRSS"), or of its GUI thread's
// ("voluntary_ctxt_switches").
qint64 ProcStatus(const char* key) {
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(getpid()));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ')[0].toLongLong();
    return -1;
}

// Records when the output box paints, to find the longest stretch without a repaint.
class PaintClock : public QObject {
public:
    explicit PaintClock(QWidget& watched) { watched.installEventFilter(this); }
    void Start() {
        clock_.start();
        last_ = 0;
        longestGap_ = 0;
        paints_ = 0;
    }
    void Stop() { Mark(); }
    qint64 longestGapMs() const { return longestGap_; }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints_;
            Mark();
        }
        return false;
    }

private:
    void Mark() {
        const qint64 now = clock_.elapsed();
        longestGap_ = std::max(longestGap_, now - last_);
        last_ = now;
    }
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longestGap_ = 0;
    int paints_ = 0;
};

// Runs a plain event loop, as the program does, until done() holds or the time is up.
// QTest::qWaitFor would sleep 10 ms between its rounds of events, and the child, its pipe full,
// would wait through every one of them.
bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    check.start(1);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done()) loop.exec();
    return done();
}

struct Program {
    Program() {
        folder.installCatalog(avrpilot::test::FixtureCatalogSql());
        folder.installFakeAvrdude();
        window = std::make_unique<MainWindow>(services, folder.path());
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
    }
    avrpilot::test::RunFolder folder;
    avrpilot::test::FakeRuntimeServices services;
    std::unique_ptr<MainWindow> window;
    bool exposed = false;
};

void OutputIntoTheWindow(benchmark::State& state) {
    Program program;
    const QByteArray output = TenMebibytesOfLines();
    program.folder.write(QStringLiteral("tools/fake-output"), output);
    program.folder.write(QStringLiteral("tools/fake-chunk"), QByteArray::number(kBurstBytes));
    RunScheduler& runner = program.window->runner();
    QPlainTextEdit& box = program.window->runPresenter().outputWindow().outputBox();
    // Long runs would otherwise close the window, and so empty it, at their end.
    program.window->runPresenter().outputWindow().SetCloseInterval(600000);
    PaintClock paints(*box.viewport());
    qint64 received = 0;
    QObject::connect(&runner, &RunScheduler::outputReceived,
                     [&](const QString& text) { received += text.size(); });
    bool finished = false;
    QObject::connect(&runner, &RunScheduler::runStarted, [&] { paints.Start(); });
    QObject::connect(&runner, &RunScheduler::runFinished, [&] {
        paints.Stop();
        finished = true;
    });
    qint64 longestGap = 0;
    int leastPaints = INT_MAX;
    for (auto _ : state) {
        received = 0;
        finished = false;
        runner.RequestRun(avrpilot::ResetPart());
        if (!RunEventsUntil([&] { return finished; }, 600000)) {
            state.SkipWithError("the run did not end");
            return;
        }
        // The box keeps the end of the output; the run record and the signal saw all of it.
        if (received != kOutputBytes ||
            !box.toPlainText().contains(QString::fromLatin1(output.right(4096)))) {
            state.SkipWithError("the output window did not receive all of the output");
            return;
        }
        longestGap = std::max(longestGap, paints.longestGapMs());
        leastPaints = std::min(leastPaints, paints.paints());
    }
    state.SetBytesProcessed(state.iterations() * kOutputBytes);
    state.counters["longest_ms_without_repaint"] = static_cast<double>(longestGap);
    state.counters["repaints_per_run"] = leastPaints;
}

// The same bytes through a pipe-free copy, as the floor any reader of them is measured against.
void CatIntoAFile(benchmark::State& state) {
    avrpilot::test::RunFolder folder;
    folder.write(QStringLiteral("output.txt"), TenMebibytesOfLines());
    for (auto _ : state) {
        QProcess cat;
        cat.setStandardOutputFile(folder.file(QStringLiteral("copy.txt")));
        cat.start(QStringLiteral("cat"), {folder.file(QStringLiteral("output.txt"))});
        if (!cat.waitForFinished(60000)) state.SkipWithError("cat did not end");
    }
    state.SetBytesProcessed(state.iterations() * kOutputBytes);
}

// The fake avrdude writing its 1,023-byte bursts straight into a file: what the child costs.
void FakeAvrdudeIntoAFile(benchmark::State& state) {
    avrpilot::test::RunFolder folder;
    folder.installFakeAvrdude();
    folder.write(QStringLiteral("tools/fake-output"), TenMebibytesOfLines());
    folder.write(QStringLiteral("tools/fake-chunk"), QByteArray::number(kBurstBytes));
    for (auto _ : state) {
        QProcess fake;
        fake.setStandardOutputFile(folder.file(QStringLiteral("copy.txt")));
        fake.start(folder.file(QStringLiteral("tools/avrdude")), {});
        if (!fake.waitForFinished(60000)) state.SkipWithError("the fake did not end");
    }
    state.SetBytesProcessed(state.iterations() * kOutputBytes);
}

// Time and peak resident memory of the program while a run prints 50 MiB in 1,023-byte bursts.
void FiftyMebibytesIntoTheWindow(benchmark::State& state, QByteArray output) {
    Program program;
    program.folder.write(QStringLiteral("tools/fake-output"), output);
    // The program never holds the child's whole output; neither does the measured process.
    const qsizetype bytes = std::exchange(output, QByteArray()).size();
    program.folder.write(QStringLiteral("tools/fake-chunk"), QByteArray::number(kBurstBytes));
    RunScheduler& runner = program.window->runner();
    program.window->runPresenter().outputWindow().SetCloseInterval(600000);
    qint64 received = 0;
    QObject::connect(&runner, &RunScheduler::outputReceived,
                     [&](const QString& text) { received += text.size(); });
    bool finished = false;
    QObject::connect(&runner, &RunScheduler::runFinished, [&] { finished = true; });
    const qint64 before = ProcStatus("VmRSS");
    // Resets the peak to the present size (Linux 4.0 and later).
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
    clear.close();
    for (auto _ : state) {
        received = 0;
        finished = false;
        runner.RequestRun(avrpilot::ResetPart());
        if (!RunEventsUntil([&] { return finished; }, 600000)) {
            state.SkipWithError("the run did not end");
            return;
        }
        if (received != bytes) {
            state.SkipWithError("the output window did not receive all of the output");
            return;
        }
    }
    state.counters["rss_before_MB"] = static_cast<double>(before) / 1024.0;
    state.counters["peak_rss_MB"] = static_cast<double>(ProcStatus("VmHWM")) / 1024.0;
    state.SetBytesProcessed(state.iterations() * bytes);
}

void FiftyMebibytesOfLines(benchmark::State& state) {
    FiftyMebibytesIntoTheWindow(state, LinesOfOutput(kLargeOutputBytes));
}

void FiftyMebibytesWithoutALineBreak(benchmark::State& state) {
    FiftyMebibytesIntoTheWindow(state, OutputWithoutALineBreak(kLargeOutputBytes));
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU used and GUI-thread wake-ups (voluntary context switches) over 30 s of a plain event
// loop, as a share of one core and per second.
void MeasureThirtyIdleSeconds(benchmark::State& state) {
    const double cpuBefore = CpuSeconds();
    const qint64 wakeupsBefore = ProcStatus("voluntary_ctxt_switches");
    QElapsedTimer wall;
    wall.start();
    // A plain event loop, as the program runs; QTest::qWait would poll on its own.
    QEventLoop loop;
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    state.counters["cpu_percent_of_one_core"] = 100.0 * (CpuSeconds() - cpuBefore) / seconds;
    state.counters["wakeups_per_second"] =
        static_cast<double>(ProcStatus("voluntary_ctxt_switches") - wakeupsBefore) / seconds;
}

void IdleProgram(benchmark::State& state) {
    Program program;
    QTest::qWait(1000);  // start-up settles before the measured stretch
    for (auto _ : state) MeasureThirtyIdleSeconds(state);
}

// The floor under the idle program: a bare Qt window that is shown and waits.
void BareQtWindow(benchmark::State& state) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window was not shown");
    QTest::qWait(1000);
    for (auto _ : state) MeasureThirtyIdleSeconds(state);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("runner/10MiB in 1023-byte bursts into the output window",
                                 OutputIntoTheWindow)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    benchmark::RegisterBenchmark("runner/fake avrdude 10MiB into a file", FakeAvrdudeIntoAFile)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("runner/cat 10MiB into a file", CatIntoAFile)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("runner/50MiB of lines: time and peak memory",
                                 FiftyMebibytesOfLines)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark("runner/50MiB without a line break: time and peak memory",
                                 FiftyMebibytesWithoutALineBreak)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark("runner/idle program over 30s", IdleProgram)
        ->Unit(benchmark::kSecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark("runner/bare Qt window over 30s", BareQtWindow)
        ->Unit(benchmark::kSecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
