// What a run costs beyond avrdude's own time: from the click to the child's start, and from the
// child's end to its outcome in the log, beside the same fake avrdude started bare with QProcess.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/main_window.h"
#include "run/run_scheduler.h"
#include "shell/message_log.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/run_folder.h"

namespace {

using avrpilot::MainWindow;
using avrpilot::RunScheduler;

// Runs the event loop until done() holds, without the sleeps of a polling wait.
bool RunUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start(0);
    loop.exec();
    return done();
}

// The fake avrdude from the start of QProcess to its finished signal.
void BareFakeAvrdude(benchmark::State& state) {
    avrpilot::test::RunFolder folder;
    folder.installFakeAvrdude();
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        bool finished = false;
        QObject::connect(&child, &QProcess::finished, [&] { finished = true; });
        QElapsedTimer clock;
        clock.start();
        child.start(folder.file(QStringLiteral("tools/avrdude")), {QStringLiteral("-e")});
        if (!RunUntil([&] { return finished; })) state.SkipWithError("the fake did not end");
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

// 擦除 clicked in the main window until "完成！" is in the log; the counters split off the part
// before the child starts and the part after it ends.
void ClickToLoggedOutcome(benchmark::State& state) {
    avrpilot::test::RunFolder folder;
    folder.installCatalog(avrpilot::test::FixtureCatalogSql());
    folder.installFakeAvrdude();
    avrpilot::test::FakeRuntimeServices services;
    MainWindow window(services, folder.path());
    window.session().EditChip([&](avrpilot::ChipChoice& c) { c.code = QStringLiteral("m8"); });
    RunScheduler& runner = window.runner();
    auto* erase = window.findChild<QPushButton*>(QStringLiteral("擦除按钮"));
    auto* logBox = window.findChild<QPlainTextEdit*>(QStringLiteral("消息编辑框"));
    QElapsedTimer clock;
    qint64 startedNs = 0, finishedNs = 0, loggedNs = 0;
    QObject::connect(&runner, &RunScheduler::runStarted, [&] { startedNs = clock.nsecsElapsed(); });
    QObject::connect(&runner, &RunScheduler::runFinished,
                     [&] { finishedNs = clock.nsecsElapsed(); });
    QObject::connect(logBox, &QPlainTextEdit::textChanged, [&] {
        if (logBox->toPlainText().endsWith(QStringLiteral("完成！\n")))
            loggedNs = clock.nsecsElapsed();
    });
    double before = 0, after = 0;
    for (auto _ : state) {
        logBox->clear();
        loggedNs = 0;
        clock.start();
        erase->click();
        if (!RunUntil([&] { return loggedNs > 0 && runner.idle(); }))
            state.SkipWithError("the run did not end");
        state.SetIterationTime(double(loggedNs) / 1e9);
        before += double(startedNs) / 1e6;
        after += double(loggedNs - finishedNs) / 1e6;
    }
    state.counters["click_to_start_ms"] = before / double(state.iterations());
    state.counters["end_to_log_ms"] = after / double(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("run/bare fake avrdude", BareFakeAvrdude)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(50);
    benchmark::RegisterBenchmark("run/click to logged outcome", ClickToLoggedOutcome)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(50);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
