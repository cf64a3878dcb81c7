// A second copy of the program as far as program.ini is concerned, for the tests that need
// another process on the same run folder:
//   settings_writer FOLDER PREFIX COUNT   writes PREFIX0..PREFIX<COUNT-1> to section "并发",
//                                         one write each; COUNT 0 writes on and on
//   settings_writer --hold-lock FOLDER    takes program.ini's write lock, says "locked", waits
#include <QCoreApplication>
#include <QLockFile>
#include <QString>
#include <QThread>
#include <cstdio>

#include "settings/settings_file.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // QLockFile records the program's name with its id
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--hold-lock")) {
        QLockFile lock(args[2] + QStringLiteral("/program.ini.lock"));
        if (!lock.tryLock(5000)) return 1;
        std::printf("locked\n");
        std::fflush(stdout);
        for (;;) QThread::sleep(60);
    }
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: settings_writer FOLDER PREFIX COUNT\n");
        return 64;
    }
    // It waits for the lock as long as it takes: the tests ask whether the lock loses a write,
    // not how soon a loaded machine gets to it.
    using avrpilot::SettingsFile;
    SettingsFile settings(args[1], {SettingsFile::kWithoutEnd, SettingsFile::kWithoutEnd,
                                    SettingsFile::kWithoutEnd});
    const int count = args[3].toInt();
    for (int i = 0; count == 0 || i < count; ++i) {
        const int n = count == 0 ? i % 50 : i;
        settings.WriteSetting(QStringLiteral("并发"), args[2] + QString::number(n),
                              QString::number(i));
    }
    return 0;
}
