// A copy of the program in a process of its own, for tests that kill it: the main window on the
// run folder given first, a click on the control named second, and then the event loop until
// the process is killed. Message boxes are answered with OK and written to standard error.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "app/main_window.h"
#include "shell/find_control.h"
#include "tests/support/fake_runtime_services.h"

namespace {

class AnsweringServices : public avrpilot::test::FakeRuntimeServices {
public:
    int messageBox(const QString& text, int style, const QString& title) override {
        std::fprintf(stderr, "message box (style %d) %s: %s\n", style, qPrintable(title),
                     qPrintable(text));
        return avrpilot::kAnswerOk;
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: program_copy RUN_FOLDER CONTROL\n");
        return 2;
    }
    AnsweringServices services;
    avrpilot::MainWindow window(services, QString::fromLocal8Bit(argv[1]));
    window.show();
    const QString control = QString::fromLocal8Bit(argv[2]);
    QTimer::singleShot(0, &window,
                       [&] { avrpilot::FindControl<QPushButton>(window, control)->click(); });
    return app.exec();
}
