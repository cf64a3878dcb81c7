// The load of the largest flash image a catalogue chip takes (256 KiB), through the main
// window's load button: dialog answer, history, copy, check and display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <memory>

#include "app/main_window.h"
#include "image/hex_check.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/run_folder.h"

namespace {

void LoadThroughButton(benchmark::State& state, const std::string& image) {
    avrpilot::test::RunFolder folder;
    folder.installBundledCatalog();
    avrpilot::test::FakeRuntimeServices services;
    avrpilot::MainWindow window(services, folder.path());
    // 262144 is 256 * 1024, the same size the check after the loop expects as used.
    window.session().EditChip([&](avrpilot::ChipChoice& c) { c.flashSize = 262144; });
    // Found by object name, so this string has to match the window's exactly; findChild returns
    // null otherwise.
    auto* button = window.findChild<QPushButton*>(QStringLiteral("载入FALSH按钮"));
    const QString path = QString::fromStdString(image);
    for (auto _ : state) {
        // The dialog's answer has to be in place before the click that asks for it.
        services.chooseFile(path);
        button->click();
    }
    // Checked once, outside the timing: the stats are those left by the last load.
    if (window.session().image(avrpilot::Memory::Flash).stats.result !=
            avrpilot::HexCheckResult::Acceptable ||
        window.session().image(avrpilot::Memory::Flash).stats.used != 262144 ||
        !services.messages.empty()) {
        state.SkipWithError("the image did not load cleanly");
    }
}

}  // namespace

std::unique_ptr<QObject> RegisterLoadButtonBenchmark(int& argc, char** argv,
                                                     const std::string& flashImage) {
    // Has to precede the QApplication, which picks its platform plugin when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc, so the caller's variable has to outlive it.
    auto application = std::make_unique<QApplication>(argc, argv);
    benchmark::RegisterBenchmark("window/load button 256KiB flash image", LoadThroughButton,
                                 flashImage)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return application;
}
