// Start-up of the program on the bundled catalogue next to a bare Qt window, each started as a
// fresh process on the offscreen platform and timed from outside, in one run:
//   startup_bench [--benchmark_repetitions=N]
// AVRPILOT_BENCH_RUN_FOLDER picks another run folder (one whose data/catalog.db is the one to
// measure).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace {

QString CatalogueToMeasure() {
    const QByteArray chosen = qgetenv("AVRPILOT_BENCH_RUN_FOLDER");
    const QString folder =
        chosen.isEmpty() ? QStringLiteral(RUN_FOLDER) : QString::fromLocal8Bit(chosen);
    return folder + QStringLiteral("/data/catalog.db");
}

QProcessEnvironment OffscreenEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// Starts the program and waits for it to quit; false unless it ended cleanly with code 0.
bool RunOnce(const QString& program, const QStringList& args) {
    static const QProcessEnvironment environment = OffscreenEnvironment();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, args);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

void StartProcess(benchmark::State& state, const QString& program, const QStringList& args) {
    for (auto _ : state) {
        if (!RunOnce(program, args)) {
            state.SkipWithError("the process did not start and quit cleanly");
            break;
        }
    }
}

// A scratch run folder holding a copy of the catalogue, so the program.ini that start-up
// writes stays out of the build's run folder.
bool PrepareRunFolder(const QTemporaryDir& runFolder) {
    QDir(runFolder.path()).mkpath(QStringLiteral("data"));
    return QFile::copy(CatalogueToMeasure(), runFolder.filePath(QStringLiteral("data/catalog.db")));
}

void BareQtWindow(benchmark::State& state) { StartProcess(state, QStringLiteral(BARE_WINDOW), {}); }

void MainWindowOnTheCatalogue(benchmark::State& state) {
    QTemporaryDir runFolder;
    if (!PrepareRunFolder(runFolder)) {
        state.SkipWithError("no catalogue to measure");
        return;
    }
    StartProcess(state, QStringLiteral(STARTUP_PROBE), {runFolder.path()});
}

// The run folder's tools/avrdude as a link to the installed avrdude, which start-up asks for
// its version and, without a list kept for that version, for its programmers.
bool LinkAvrdude(const QTemporaryDir& runFolder) {
    const QString avrdude = QStandardPaths::findExecutable(QStringLiteral("avrdude"));
    QDir(runFolder.path()).mkpath(QStringLiteral("tools"));
    return !avrdude.isEmpty() &&
           QFile::link(avrdude, runFolder.filePath(QStringLiteral("tools/avrdude")));
}

// firstStart: the list of avrdude's programmers is removed before each start, so avrdude is
// asked for it every time; otherwise the list the first start kept serves the others.
void MainWindowWithAvrdude(benchmark::State& state, bool firstStart) {
    QTemporaryDir runFolder;
    if (!PrepareRunFolder(runFolder) || !LinkAvrdude(runFolder)) {
        state.SkipWithError("no catalogue or no avrdude to measure");
        return;
    }
    const QString cache = runFolder.filePath(QStringLiteral("avrdude-programmers.txt"));
    if (!firstStart && !RunOnce(QStringLiteral(STARTUP_PROBE), {runFolder.path()})) {
        state.SkipWithError("the first start failed");
        return;
    }
    for (auto _ : state) {
        if (firstStart) {
            state.PauseTiming();
            QFile::remove(cache);
            state.ResumeTiming();
        }
        if (!RunOnce(QStringLiteral(STARTUP_PROBE), {runFolder.path()})) {
            state.SkipWithError("the process did not start and quit cleanly");
            break;
        }
    }
}
void MainWindowWithAvrdudeListKept(benchmark::State& state) { MainWindowWithAvrdude(state, false); }
void MainWindowAskingAvrdudeForItsList(benchmark::State& state) {
    MainWindowWithAvrdude(state, true);
}

// Both programs in turn within each iteration, so load that changes during the run weighs on
// both alike; reports the program's time and its ratio to the bare window.
void MainWindowAgainstBareWindow(benchmark::State& state) {
    QTemporaryDir runFolder;
    if (!PrepareRunFolder(runFolder)) {
        state.SkipWithError("no catalogue to measure");
        return;
    }
    double bareSeconds = 0;
    double mainSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const bool bareOk = RunOnce(QStringLiteral(BARE_WINDOW), {});
        const qint64 bareNs = timer.nsecsElapsed();
        timer.restart();
        const bool mainOk = RunOnce(QStringLiteral(STARTUP_PROBE), {runFolder.path()});
        const qint64 mainNs = timer.nsecsElapsed();
        if (!bareOk || !mainOk) {
            state.SkipWithError("a process did not start and quit cleanly");
            break;
        }
        bareSeconds += bareNs / 1e9;
        mainSeconds += mainNs / 1e9;
        state.SetIterationTime(mainNs / 1e9);
    }
    if (bareSeconds > 0) {
        const double n = static_cast<double>(state.iterations());
        state.counters["bare_ms"] = bareSeconds / n * 1e3;
        state.counters["main_ms"] = mainSeconds / n * 1e3;
        state.counters["ratio"] = mainSeconds / bareSeconds;
    }
}

}  // namespace

BENCHMARK(BareQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(MainWindowOnTheCatalogue)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(MainWindowWithAvrdudeListKept)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(MainWindowAskingAvrdudeForItsList)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(MainWindowAgainstBareWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(4.0);

BENCHMARK_MAIN();
