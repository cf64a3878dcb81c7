// The program's start-up up to the main window shown with its six selection lists filled,
// then quits. Exit code 0 when every list holds entries and no message box came up.
// Usage: startup_probe <run folder>
#include <QApplication>
#include <QComboBox>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>

#include "app/main_window.h"
#include "shell/qt_runtime_services.h"
#include "shell/system_machine.h"

namespace {

// Counts message boxes instead of showing them, so a broken catalogue cannot hang the run.
class ProbeServices : public avrpilot::RuntimeServices {
public:
    int messageBox(const QString& text, int, const QString&) override {
        std::fprintf(stderr, "message box: %s\n", text.toUtf8().constData());
        ++boxes;
        return avrpilot::kAnswerOk;
    }
    bool confirmByTicking(const QString& text, const QString&, const QString&) override {
        std::fprintf(stderr, "tick confirmation: %s\n", text.toUtf8().constData());
        ++boxes;
        return false;
    }
    QString fileDialog(const avrpilot::FileDialogRequest&) override { return {}; }
    int chooseItem(const QString&, const QString&, const QStringList&, int) override { return -1; }
    std::optional<QStringList> askFields(const avrpilot::FieldsRequest&) override { return {}; }
    avrpilot::FindAnswer findDialog(const avrpilot::FindRequest&) override { return {}; }
    bool startProgramCopy(const QStringList&) override { return false; }
    void setVisualStyle(int number) override {
        const QString name = avrpilot::QtRuntimeServices::styleNameForNumber(number);
        if (!name.isEmpty()) QApplication::setStyle(name);
    }
    QString userDataFolder() const override { return {}; }  // the scratch run folder is writable
    avrpilot::Machine& machine() override { return machine_; }
    void endProgram() override { ended = true; }
    bool programEnded() const override { return ended; }

    int boxes = 0;
    bool ended = false;

private:
    avrpilot::SystemMachine machine_;
};

bool AllListsFilled(const QWidget& window) {
    for (const char* name : {"器件种类组合框", "器件厂家组合框", "器件型号组合框",
                             "编程器型号组合框", "编程器端口组合框", "编程器速度组合框"}) {
        const auto* box = window.findChild<QComboBox*>(QString::fromUtf8(name));
        if (!box || box->count() == 0) {
            std::fprintf(stderr, "empty list: %s\n", name);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString runFolder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath();
    ProbeServices services;
    avrpilot::MainWindow window(services, runFolder);
    if (services.ended) return 2;
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    return AllListsFilled(window) && services.boxes == 0 ? 0 : 3;
}
