// How fast avrdude's output reaches the output window, whether the windows keep repainting
// while it streams in, and what the run timer costs when nothing is requested.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/main_window.h"
#include "programmer/output_window.h"
#include "programmer/process_runner.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/run_folder.h"

namespace {

using avrpilot::MainWindow;
using avrpilot::ProcessRunner;

constexpr qsizetype kOutputBytes = 10 * 1024 * 1024;
constexpr int kBurstBytes = 1023;

QByteArray TenMebibytesOfLines() {
    QByteArray text;
    text.reserve(kOutputBytes);
    for (int line = 0; text.size() < kOutputBytes; ++line)
        text += "avrdude: Writing | ################ | line " + QByteArray::number(line) + "\n";
    text.truncate(kOutputBytes);
    return text;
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
    ProcessRunner& runner = program.window->runner();
    QPlainTextEdit& box = runner.outputWindow().outputBox();
    // Long runs would otherwise close the window, and so empty it, at their end.
    runner.outputWindow().SetCloseInterval(600000);
    PaintClock paints(*box.viewport());
    qint64 received = 0;
    QObject::connect(&runner, &ProcessRunner::outputReceived,
                     [&](const QString& text) { received += text.size(); });
    bool finished = false;
    QObject::connect(&runner, &ProcessRunner::runStarted, [&] { paints.Start(); });
    QObject::connect(&runner, &ProcessRunner::runFinished, [&] {
        paints.Stop();
        finished = true;
    });
    qint64 longestGap = 0;
    int leastPaints = INT_MAX;
    for (auto _ : state) {
        received = 0;
        finished = false;
        runner.RequestRun(QString());
        if (!QTest::qWaitFor([&] { return finished; }, 600000)) {
            state.SkipWithError("the run did not end");
            return;
        }
        if (received != kOutputBytes || box.document()->characterCount() - 1 != kOutputBytes) {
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

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU used over 30 s of a plain event loop, as a share of one core.
double CpuPercentOverThirtySeconds() {
    const double cpuBefore = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // A plain event loop, as the program runs; QTest::qWait would poll on its own.
    QEventLoop loop;
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (CpuSeconds() - cpuBefore) / (static_cast<double>(wall.elapsed()) / 1000.0);
}

void IdleProgram(benchmark::State& state) {
    Program program;
    QTest::qWait(1000);  // start-up settles before the measured stretch
    for (auto _ : state) state.counters["cpu_percent_of_one_core"] = CpuPercentOverThirtySeconds();
}

// The floor under the idle program: an empty 10 ms timer and nothing else.
void BareTenMillisecondTimer(benchmark::State& state) {
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start();
    for (auto _ : state) state.counters["cpu_percent_of_one_core"] = CpuPercentOverThirtySeconds();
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
    benchmark::RegisterBenchmark("runner/idle program over 30s", IdleProgram)
        ->Unit(benchmark::kSecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark("runner/bare 10ms Qt timer over 30s", BareTenMillisecondTimer)
        ->Unit(benchmark::kSecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
