// Saves pictures of the main window, the fuse window and its 设置导航 as the program shows them, so
// a person can look at the layout on a real display (for example under Xvfb):
//   avrpilot_screenshot RUN_FOLDER OUT_PREFIX [--desktop-points N] [--desktop-font]
// --desktop-points sets the application font to that point size first, as a desktop would;
// --desktop-font leaves the desktop's font in place instead of the program's appearance;
// --model TEXT and --port TEXT show those texts in the chip model and port lists;
// --port-list also saves the open port list as OUT_PREFIX-ports.png.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "app/main_window.h"
#include "fuses/fuse_window.h"
#include "shell/program_appearance.h"
#include "shell/qt_runtime_services.h"
#include "shell/qt_translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: avrpilot_screenshot RUN_FOLDER OUT_PREFIX [options]\n");
        return 2;
    }
    const int pointsAt = args.indexOf(QStringLiteral("--desktop-points"));
    if (pointsAt > 0 && pointsAt + 1 < args.size()) {
        QFont desktop = QApplication::font();
        desktop.setPointSize(args.at(pointsAt + 1).toInt());
        QApplication::setFont(desktop);
    }
    avrpilot::InstallQtChineseTranslations(app);
    if (!args.contains(QStringLiteral("--desktop-font"))) avrpilot::ApplyProgramAppearance(app);

    avrpilot::QtRuntimeServices services;
    avrpilot::MainWindow window(services, args.at(1));
    if (services.programEnded()) return 1;
    for (const auto& [option, box] :
         {std::pair{"--model", "器件型号组合框"}, {"--port", "编程器端口组合框"}}) {
        const int at = args.indexOf(QString::fromLatin1(option));
        if (at < 0 || at + 1 >= args.size()) continue;
        auto* combo = window.findChild<QComboBox*>(QString::fromUtf8(box));
        combo->addItem(args.at(at + 1));
        combo->setCurrentIndex(combo->count() - 1);
    }
    window.show();
    QTimer::singleShot(300, &app, [&] {
        window.grab().save(args.at(2) + QStringLiteral("-main.png"));
        if (args.contains(QStringLiteral("--port-list"))) {
            auto* ports = window.findChild<QComboBox*>(QStringLiteral("编程器端口组合框"));
            ports->showPopup();
            if (QWidget* list = QApplication::activePopupWidget())
                list->grab().save(args.at(2) + QStringLiteral("-ports.png"));
            ports->hidePopup();
        }
        window.findChild<QCheckBox*>(QStringLiteral("配置熔丝选择框"))->click();
        QTimer::singleShot(300, &app, [&] {
            QWidget* fuses = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QStringLiteral("FuseWindow") && top->isVisible())
                    fuses = top;
            }
            if (!fuses) {
                app.quit();
                return;
            }
            fuses->grab().save(args.at(2) + QStringLiteral("-fuses.png"));
            fuses->findChild<QPushButton*>(QStringLiteral("导航按钮"))->click();
            QTimer::singleShot(300, &app, [&, fuses] {
                if (auto* fields = fuses->findChild<QWidget*>(QStringLiteral("设置导航窗口")))
                    fields->grab().save(args.at(2) + QStringLiteral("-fields.png"));
                app.quit();
            });
        });
    });
    return app.exec();
}
