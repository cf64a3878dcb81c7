// Draws the program's icon at the given sizes for the desktop's icon theme, from the same code
// that draws the window icon:  avrpilot_draw_icon OUT_FOLDER SIZE...  writes OUT_FOLDER/SIZE.png.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "app/main_window_layout.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: avrpilot_draw_icon OUT_FOLDER SIZE...\n");
        return 2;
    }
    QDir().mkpath(args.at(1));
    for (qsizetype i = 2; i < args.size(); ++i) {
        const int size = args.at(i).toInt();
        const QString path = QDir(args.at(1)).filePath(args.at(i) + QStringLiteral(".png"));
        if (size <= 0 || !avrpilot::DrawChipPicture({size, size}).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
