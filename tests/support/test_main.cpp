// Every test binary runs on the offscreen platform with a 1920 × 1080 screen at 96 DPI and a
// fixed locale, so geometry and text checks hold on any machine. QT_SCALE_FACTOR, when set,
// scales that screen as a desktop's scale factor does, and AVRPILOT_TEST_DESKTOP_POINTS sets the
// application font to that point size as a desktop's font setting does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QTemporaryFile>

int main(int argc, char** argv) {
    QTemporaryFile screens;
    if (screens.open()) {
        screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920,)"
                      R"( "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    if (const int points = qEnvironmentVariableIntValue("AVRPILOT_TEST_DESKTOP_POINTS");
        points > 0) {
        QFont desktop = QApplication::font();
        desktop.setPointSize(points);
        QApplication::setFont(desktop);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
