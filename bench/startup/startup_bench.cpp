// Start-up of the program on the bundled catalogue next to a bare Qt window, each started as a
// fresh process on the offscreen platform and timed from outside, in one run:
//   startup_bench [--benchmark_repetitions=N]
// AVRPILOT_BENCH_RUN_FOLDER picks another run folder (one whose data/catalog.db is the one to
// measure).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace {

QString CatalogueToMeasure() {
    const QByteArray chosen = qgetenv("AVRPILOT_BENCH_RUN_FOLDER");
    const QString folder =
        chosen.isEmpty() ? QStringLiteral(RUN_FOLDER) : QString::fromLocal8Bit(chosen);
    return folder + QStringLiteral("/data/catalog.db");
}

void StartProcess(benchmark::State& state, const QString& program, const QStringList& args) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, args);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            state.SkipWithError("the process did not start and quit cleanly");
            break;
        }
    }
}

void BareQtWindow(benchmark::State& state) { StartProcess(state, QStringLiteral(BARE_WINDOW), {}); }

// The program starts in a scratch run folder holding a copy of the catalogue, so the
// program.ini that start-up writes stays out of the build's run folder.
void MainWindowOnTheCatalogue(benchmark::State& state) {
    QTemporaryDir runFolder;
    QDir(runFolder.path()).mkpath(QStringLiteral("data"));
    if (!QFile::copy(CatalogueToMeasure(), runFolder.filePath(QStringLiteral("data/catalog.db")))) {
        state.SkipWithError("no catalogue to measure");
        return;
    }
    StartProcess(state, QStringLiteral(STARTUP_PROBE), {runFolder.path()});
}

}  // namespace

BENCHMARK(BareQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(MainWindowOnTheCatalogue)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

BENCHMARK_MAIN();
