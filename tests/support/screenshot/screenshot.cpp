// Saves pictures of the program's windows as it shows them, so a person can look at the layout
// on a real display (for example under Xvfb), the buffer view among them, and says what the
// layout checks find:
//   avrpilot_screenshot RUN_FOLDER OUT_PREFIX [--desktop-points N] [--desktop-font]
// writes OUT_PREFIX-main.png, -fuses.png, -fields.png (the fuse window's 设置导航), -output.png,
// -help.png, -about.png and -screen.png (the whole screen with every window where it stands),
// and prints every text cut off and every control off the screen; it exits with 1 when there
// is one.
// --desktop-points sets the application font to that point size first, as a desktop would;
// --desktop-font leaves the desktop's font in place instead of the program's appearance;
// --model TEXT and --port TEXT show those texts in the chip model and port lists.
// --language en builds the windows in English (the default is Chinese, the source texts).
// The screen's scale factor comes from the environment: QT_SCALE_FACTOR=1.5.
// --port-list also saves the open port list as OUT_PREFIX-ports.png.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "app/buffer_window.h"
#include "app/about_dialog.h"
#include "app/about_presenter.h"
#include "app/help_menu.h"
#include "app/help_presenter.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/output_window.h"
#include "app/run_presenter.h"
#include "shell/program_appearance.h"
#include "shell/qt_runtime_services.h"
#include "shell/ui_language.h"
#include "tests/support/layout_check.h"

namespace {

// Prints what the layout checks find in the window; returns how many problems.
int Report(QWidget& window, const char* name) {
    const std::vector<avrpilot::test::Misfit> misfits = avrpilot::test::CaptionMisfits(window);
    const QStringList off = avrpilot::test::ControlsOffScreen(window);
    const QRect frame = window.frameGeometry();
    std::printf("%s: %dx%d at %d,%d, font %d px; %zu texts cut off, %lld controls off the screen\n",
                name, frame.width(), frame.height(), frame.x(), frame.y(),
                QFontInfo(window.font()).pixelSize(), misfits.size(), qlonglong(off.size()));
    std::fputs(avrpilot::test::MisfitReport(misfits).toLocal8Bit().constData(), stdout);
    for (const QString& line : off) std::printf("  %s\n", line.toLocal8Bit().constData());
    return int(misfits.size() + off.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: avrpilot_screenshot RUN_FOLDER OUT_PREFIX [options]\n");
        return 2;
    }
    const QString prefix = args.at(2);
    const int pointsAt = args.indexOf(QStringLiteral("--desktop-points"));
    if (pointsAt > 0 && pointsAt + 1 < args.size()) {
        QFont desktop = QApplication::font();
        desktop.setPointSize(args.at(pointsAt + 1).toInt());
        QApplication::setFont(desktop);
    }
    const int languageAt = args.indexOf(QStringLiteral("--language"));
    const bool english = languageAt > 0 && languageAt + 1 < args.size() &&
                         args.at(languageAt + 1) == QStringLiteral("en");
    const avrpilot::UiTranslation translation(
        app, english ? avrpilot::UiLanguage::English : avrpilot::UiLanguage::Chinese);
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
    int problems = 0;
    QTimer::singleShot(300, &app, [&] {
        problems += Report(window, "main");
        window.grab().save(prefix + QStringLiteral("-main.png"));
        if (args.contains(QStringLiteral("--port-list"))) {
            auto* ports = window.findChild<QComboBox*>(QStringLiteral("编程器端口组合框"));
            ports->showPopup();
            if (QWidget* list = QApplication::activePopupWidget())
                list->grab().save(prefix + QStringLiteral("-ports.png"));
            ports->hidePopup();
        }
        window.findChild<QCheckBox*>(QStringLiteral("配置熔丝选择框"))->click();
        window.runPresenter().outputWindow().Open();
        QTimer::singleShot(300, &app, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QStringLiteral("FuseWindow") && top->isVisible()) {
                    problems += Report(*top, "fuses");
                    top->grab().save(prefix + QStringLiteral("-fuses.png"));
                    top->findChild<QPushButton*>(QStringLiteral("导航按钮"))->click();
                }
            }
            avrpilot::OutputWindow& output = window.runPresenter().outputWindow();
            problems += Report(output, "output");
            output.grab().save(prefix + QStringLiteral("-output.png"));
            window.helpMenu().help().ShowGuide(QStringLiteral("fuses"));
            window.helpMenu().about().Show();
            QTimer::singleShot(300, &app, [&] {
                avrpilot::HelpWindow& help = *window.helpMenu().help().window();
                problems += Report(help, "help");
                help.grab().save(prefix + QStringLiteral("-help.png"));
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (auto* fields = top->findChild<QWidget*>(QStringLiteral("设置导航窗口"));
                        fields && fields->isVisible())
                        fields->grab().save(prefix + QStringLiteral("-fields.png"));
                }
                avrpilot::AboutDialog& about = *window.helpMenu().about().dialog();
                problems += Report(about, "about");
                about.grab().save(prefix + QStringLiteral("-about.png"));
                QGuiApplication::primaryScreen()->grabWindow(0).save(prefix +
                                                                     QStringLiteral("-screen.png"));
                window.findChild<QPushButton*>(QStringLiteral("编辑按钮"))->click();
                QTimer::singleShot(300, &app, [&] {
                    window.bufferWindow().grab().save(prefix + QStringLiteral("-buffer.png"));
                    app.exit(problems > 0 ? 1 : 0);
                });
            });
        });
    });
    return app.exec();
}
