// The buffer view over a 256 KiB image (an ATmega2560's FLASH) on the offscreen platform: made,
// shown and taken to the memory's last address until that row is painted, and a jump within a
// view already open; beside them a plain scan of the same bytes. Ends with the view / scan
// ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <cstdio>
#include <map>
#include <string>

#include "bench/support/ratio_reporter.h"
#include "shell/system_machine.h"
#include "app/buffer_window.h"
#include "session/session.h"

namespace {

using avrpilot::BufferWindow;
using avrpilot::Memory;
using avrpilot::MemoryImage;
using avrpilot::Session;

constexpr qint64 kSize = 262144;

// Answers nothing: the view asks no question while it opens and jumps.
class NoDialogs : public avrpilot::RuntimeServices {
public:
    int messageBox(const QString&, int, const QString&) override { return avrpilot::kAnswerOk; }
    bool confirmByTicking(const QString&, const QString&, const QString&) override { return false; }
    QString fileDialog(const avrpilot::FileDialogRequest&) override { return {}; }
    int chooseItem(const QString&, const QString&, const QStringList&, int) override { return -1; }
    std::optional<QStringList> askFields(const avrpilot::FieldsRequest&) override { return {}; }
    avrpilot::FindAnswer findDialog(const avrpilot::FindRequest&) override { return {}; }
    bool startProgramCopy(const QStringList&) override { return false; }
    void setVisualStyle(int) override {}
    QString userDataFolder() const override { return {}; }
    void endProgram() override {}
    bool programEnded() const override { return false; }
    avrpilot::Machine& machine() override { return machine_; }

private:
    avrpilot::SystemMachine machine_;
};

// Every byte set to program-like data.
MemoryImage FullImage() {
    MemoryImage image(kSize);
    quint32 state = 12345;
    for (qint64 a = 0; a < kSize; ++a) {
        state = state * 1103515245u + 12345u;
        image.setByte(a, quint8(state >> 16));
    }
    image.setModified(false);
    return image;
}

// A session on a chip of 256 KiB of FLASH that holds the full image.
std::unique_ptr<Session> SessionWithImage() {
    auto session = std::make_unique<Session>(QStringLiteral("."), QStringLiteral("."));
    session->EditChip([](avrpilot::ChipChoice& chip) { chip.flashSize = qint32(kSize); });
    session->buffer(Memory::Flash).setImage(FullImage());
    return session;
}

// Paints what the view shows now, as the window system would after the jump.
void PaintNow(BufferWindow& view) {
    view.table().viewport()->repaint();
    QApplication::processEvents();
}

void OpenAndJumpToTheEnd(benchmark::State& state) {
    const std::unique_ptr<Session> session = SessionWithImage();
    NoDialogs services;
    for (auto _ : state) {
        BufferWindow view(*session, services);
        view.Open(Memory::Flash, kSize - 1);
        PaintNow(view);
        if (view.currentAddress() != kSize - 1) state.SkipWithError("not at the last address");
    }
}

void JumpInAnOpenView(benchmark::State& state) {
    const std::unique_ptr<Session> session = SessionWithImage();
    NoDialogs services;
    BufferWindow view(*session, services);
    view.Open(Memory::Flash);
    PaintNow(view);
    qint64 target = kSize - 1;
    for (auto _ : state) {
        view.Open(Memory::Flash, target);
        PaintNow(view);
        target = target == 0 ? kSize - 1 : 0;
    }
}

// Every byte of the image looked at once: what any reckoning over the whole image costs.
void PlainScan(benchmark::State& state) {
    const MemoryImage image = FullImage();
    const char* data = image.bytes().constData();
    for (auto _ : state) {
        quint64 sum = 0;
        for (qint64 i = 0; i < kSize; ++i) sum += quint8(data[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const char* open = "view/open 256KiB and jump to the last address (under 100 ms)";
    const char* scan = "scan/plain scan of the 256KiB image";
    benchmark::RegisterBenchmark(open, OpenAndJumpToTheEnd)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("view/jump between the ends in an open view", JumpInAnOpenView)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(scan, PlainScan)->Unit(benchmark::kMillisecond)->UseRealTime();

    benchmark::Initialize(&argc, argv);
    avrpilot::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintRatio("open and jump / plain scan", open, scan);
    benchmark::Shutdown();
    return 0;
}
