#include <QApplication>
#include <QLocale>

#include "app/file_menu_presenter.h"
#include "app/main_window.h"
#include "shell/program_appearance.h"
#include "shell/program_version.h"
#include "shell/qt_runtime_services.h"
#include "settings/file_locations.h"
#include "settings/settings_file.h"
#include "shell/ui_language.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Names the user's folder (~/.local/share/avrpilot) whatever the executable is called.
    QCoreApplication::setApplicationName(QStringLiteral("avrpilot"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(avrpilot::kProgramVersion));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.avrpilot.avrpilot"));
    avrpilot::QtRuntimeServices services;
    // The language is chosen before any window exists: every text is made in it once.
    const avrpilot::FileLocations locations = avrpilot::DecideFileLocations(
        QCoreApplication::applicationDirPath(), services.userDataFolder());
    const avrpilot::UiTranslation translation(
        app, avrpilot::ChosenUiLanguage(avrpilot::SettingsFile(locations.dataFolder),
                                        QLocale::system()));
    avrpilot::LoadRunFolderFonts(QCoreApplication::applicationDirPath());
    avrpilot::ApplyProgramAppearance(app);
    avrpilot::MainWindow window(services, QCoreApplication::applicationDirPath());
    // A fatal catalogue error during start-up has already ended the program.
    if (services.programEnded()) return 0;
    window.show();
    // A device file or an image named on the command line, as a double-click passes it.
    window.fileMenu().OpenFiles(app.arguments().mid(1));
    if (services.programEnded()) return 0;
    return app.exec();
}
