// How long the real avrdude takes to write 32 KiB of FLASH to the simulated stk500v2 board
// when the board's answers take as long as their SPI transfer (--isp-timing), at the ISP
// clocks -B 5 (115.2 kHz) and -B 0.5 (1.8432 MHz), on an ATmega328P whose fuses select a
// 16 MHz external clock. Without a faster clock writing faster, the automatic ISP clock
// would have nothing to gain.
// Beside them, the same write on an ATmega328P whose fuses select the board's 16 MHz crystal,
// at the entry 自动 gives for those fuse bytes read from the chip, and at the entry the speed
// list started on before 自动 (its fourth, 187.5kHz).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "catalog/catalog_db.h"
#include "catalog/programmer_setup.h"
#include "fuses/session_speed.h"
#include "simulated_board.h"
#include "tests/support/bundled_catalog_session.h"

namespace {

using avrsim::SimulatedBoard;

constexpr qsizetype kImageBytes = 32 * 1024;

void WriteFlash(benchmark::State& state, const QString& bitclock, uint8_t lfuse) {
    const QString avrdude = QStandardPaths::findExecutable(QStringLiteral("avrdude"));
    if (avrdude.isEmpty()) {
        state.SkipWithError("avrdude not installed");
        return;
    }
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("image.bin"));
    QByteArray data(kImageBytes, '\0');
    QRandomGenerator generator(1);
    for (char& byte : data) byte = static_cast<char>(generator.bounded(256));
    QFile out(image);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size()) {
        state.SkipWithError("cannot write the image");
        return;
    }
    out.close();
    avrsim::ChipState chip = avrsim::ChipState::Factory(*avrsim::FindChipModel("m328p"));
    chip.lfuse = lfuse;
    SimulatedBoard board({.chip = "m328p",
                          .initial = chip,
                          .protocol = SimulatedBoard::Protocol::Stk500v2,
                          .ispTiming = true});
    if (!board.start()) {
        state.SkipWithError("the simulator did not come up");
        return;
    }
    // -V: the write alone, without the read-back that would double the time.
    const QStringList arguments =
        QStringList{"-p", "m328p"} + board.avrdudeConnection() +
        QStringList{"-B", bitclock, "-V", "-U", "flash:w:" + image + ":r"};
    for (auto _ : state) {
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(avrdude, arguments);
        if (!run.waitForFinished(120000) || run.exitCode() != 0) {
            state.SkipWithError(run.readAll().constData());
            return;
        }
    }
    state.counters["bytes_per_second"] = benchmark::Counter(
        static_cast<double>(kImageBytes), benchmark::Counter::kIsIterationInvariantRate);
}

// The entry 自动 gives stk500v2's speed list for an ATmega328P whose low fuse byte was read.
QString AutoEntry(uint8_t lfuse) {
    using namespace avrpilot;
    test::Atmega328pOnBundledCatalog on;
    on.session.SetProgrammer(
        test::IspClockProgrammer(QStringLiteral("stk500v2"), DefaultClockEntries()));
    FuseBytes bytes;
    bytes.chipModel = on.session.chip().model;
    bytes.values[0] = lfuse;
    bytes.origin = FuseOrigin::ReadFromChip;
    on.session.SetFuses(bytes);
    const std::optional<AutoSpeed> speed = AutoSpeedOfSession(on.session, on.catalog);
    return speed ? speed->entry : QString();
}

constexpr uint8_t kExternalClock = 0xE0;  // not divided
constexpr uint8_t kCrystal = 0xFF;        // 8 MHz and more, not divided

}  // namespace

BENCHMARK_CAPTURE(WriteFlash, isp_115_2kHz, QStringLiteral("5"), kExternalClock)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(WriteFlash, isp_1843_2kHz, QStringLiteral("0.5"), kExternalClock)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString automatic = AutoEntry(kCrystal);
    const QString fixedDefault = avrpilot::DefaultClockEntries().value(3);
    for (const auto& [name, entry] : {std::pair{"crystal_auto_" + automatic, automatic},
                                      std::pair{"crystal_default_" + fixedDefault, fixedDefault}})
        benchmark::RegisterBenchmark(name.toStdString().c_str(), WriteFlash, entry, kCrystal)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
