// Every caption and every text of the bundled catalogue fits the control that shows it, and
// every control is on the screen, measured with the program's own font and style as the user
// sees them. The tests run on a 1920 x 1080 screen at 100 %, and again at 150 % and 200 %
// (QT_SCALE_FACTOR) and with a 13-point desktop font (tests/app/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QScreen>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QUuid>

#include "app/about_dialog.h"
#include "app/about_presenter.h"
#include "app/help_menu.h"
#include "app/help_presenter.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/output_window.h"
#include "app/run_presenter.h"
#include "shell/program_appearance.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/layout_check.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using test::control;

// A catalogue read as the lists read it, without the program's own catalogue code.
class BundledCatalog {
public:
    explicit BundledCatalog(const QString& path) : name_(QUuid::createUuid().toString()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open());
    }
    ~BundledCatalog() { QSqlDatabase::removeDatabase(name_); }

    QStringList column(const QString& table, const QString& field,
                       const QString& where = {}) const {
        QSqlQuery query(QSqlDatabase::database(name_));
        QStringList values;
        const QString sql = QStringLiteral("SELECT \"%1\" FROM \"%2\" %3").arg(field, table, where);
        if (!query.exec(sql)) ADD_FAILURE() << sql.toStdString();
        while (query.next()) values << query.value(0).toString();
        return values;
    }
    QStringList tables(const QString& suffix) const {
        return column(QStringLiteral("sqlite_master"), QStringLiteral("name"),
                      QStringLiteral("WHERE type = 'table' AND name LIKE '%%1'").arg(suffix));
    }

private:
    QString name_;
};

class LayoutFit : public ::testing::Test {
protected:
    LayoutFit()
        : fontBefore(QApplication::font()),
          sheetBefore(qApp->styleSheet()),
          styleBefore(QApplication::style()->name()) {
        ApplyProgramAppearance(*qApp);
        folder.installBundledCatalog();
    }
    ~LayoutFit() override {
        window.reset();
        qApp->setStyleSheet(sheetBefore);
        QApplication::setStyle(styleBefore);
        QApplication::setFont(fontBefore);
    }

    void measure(QWidget& widget, const QString& text) { test::MeasureText(widget, text, misfits); }
    void measure(QWidget& widget, const QStringList& texts) {
        for (const QString& text : texts) measure(widget, text);
    }
    std::string report() const { return test::MisfitReport(misfits).toStdString(); }

    // The main window shown, with its fuse and output windows.
    std::vector<QWidget*> showAllWindows() {
        window = std::make_unique<MainWindow>(services, folder.path());
        window->show();
        control<QCheckBox>(*window, QStringLiteral("配置熔丝选择框"))->click();
        window->runPresenter().outputWindow().Open();
        // The windows lay out their central widgets and scroll bars in posted events.
        QCoreApplication::processEvents();
        std::vector<QWidget*> windows{window.get(), &window->runPresenter().outputWindow()};
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("FuseWindow")) windows.push_back(top);
        EXPECT_EQ(windows.size(), 3u) << "no fuse window";
        return windows;
    }

    QFont fontBefore;
    QString sheetBefore;
    QString styleBefore;
    test::RunFolder folder;
    test::FakeRuntimeServices services;
    std::unique_ptr<MainWindow> window;
    std::vector<test::Misfit> misfits;
};

TEST_F(LayoutFit, TheProgramFontIsTheInstalledCjkFontAtTheLayoutsPixelSize) {
    const QFont font = ProgramFont();
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(kProgramFontFamily))
        << "the font is missing: install fonts-noto-cjk";
    EXPECT_EQ(QFontInfo(font).pixelSize(), kProgramFontPixels);
    EXPECT_EQ(QApplication::font().family(), font.family());
}

TEST_F(LayoutFit, EveryCaptionOfTheThreeWindowsFitsItsControl) {
    for (QWidget* top : showAllWindows()) {
        const std::vector<test::Misfit> found = test::CaptionMisfits(*top);
        misfits.insert(misfits.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(misfits.empty()) << report();
}

TEST_F(LayoutFit, EveryControlOfTheThreeWindowsAndTheHelpWindowsIsOnTheScreen) {
    std::vector<QWidget*> windows = showAllWindows();
    HelpMenu& help = window->helpMenu();
    help.help().ShowGuide();
    help.about().Show();
    windows.push_back(help.help().window());
    windows.push_back(help.about().dialog());
    QCoreApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* top : windows) {
        const QString name = top->objectName();
        EXPECT_TRUE(screen.contains(top->frameGeometry()))
            << name.toStdString() << " " << top->frameGeometry().width() << "x"
            << top->frameGeometry().height() << " on " << screen.width() << "x" << screen.height();
        EXPECT_EQ(test::ControlsOffScreen(*top).join(u' ').toStdString(), "")
            << name.toStdString();
    }
}

// At the desktop's font size when the screen has room for it, at a smaller one when it has not;
// every window is as large as the room lets it be.
TEST_F(LayoutFit, TheWindowsTakeTheDesktopsFontSizeOrTheLargestThatFitsTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* top : showAllWindows()) {
        const int pixels = QFontInfo(top->font()).pixelSize();
        SCOPED_TRACE(top->objectName().toStdString());
        EXPECT_LE(pixels, DesktopFontPixels());
        if (pixels < DesktopFontPixels()) {
            // One pixel more would not have fitted.
            const double grown = double(pixels + 1) / pixels;
            EXPECT_TRUE(top->frameGeometry().width() * grown > screen.width() ||
                        top->frameGeometry().height() * grown > screen.height());
        }
    }
}

TEST_F(LayoutFit, EveryTextOfTheBundledCatalogueFitsTheControlThatShowsIt) {
    window = std::make_unique<MainWindow>(services, folder.path());
    window->show();
    const BundledCatalog catalog(folder.file(QStringLiteral("data/catalog.db")));
    const auto box = [&](const char* name) {
        return control<QWidget>(*window, QString::fromUtf8(name));
    };
    const QStringList kinds =
        catalog.column(QStringLiteral("芯片种类"), QStringLiteral("芯片种类"));
    ASSERT_FALSE(kinds.isEmpty());
    measure(*box("器件种类组合框"), kinds);
    for (const QString& kind : kinds) {
        measure(*box("器件厂家组合框"),
                catalog.column(kind + QStringLiteral("厂商"), QStringLiteral("生产厂商")));
        measure(*box("器件型号组合框"), catalog.column(kind, QStringLiteral("芯片型号")));
        measure(*box("器件ID编辑框"), catalog.column(kind, QStringLiteral("芯片ID")));
        measure(*box("FALSH共计空间"), catalog.column(kind, QStringLiteral("FALSH空间")));
        measure(*box("EEPROM共计空间"), catalog.column(kind, QStringLiteral("EPPROM空间")));
    }
    measure(*box("编程器型号组合框"),
            catalog.column(QStringLiteral("编程器型号"), QStringLiteral("编程器型号")));
    for (const QString& ports :
         catalog.column(QStringLiteral("编程器型号"), QStringLiteral("端口选择"))) {
        measure(*box("编程器端口组合框"),
                catalog.column(ports + QStringLiteral("端口"), QStringLiteral("端口")));
        measure(*box("编程器速度组合框"),
                catalog.column(ports + QStringLiteral("端口速度"), QStringLiteral("端口速度")));
    }
    // Bit names become the captions of the fuse window's check boxes, all of one size.
    control<QCheckBox>(*window, QStringLiteral("配置熔丝选择框"))->click();
    QCheckBox* bitBox = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("FuseWindow"))
            bitBox = top->findChild<QCheckBox*>(QStringLiteral("低熔丝位选择框7"));
    ASSERT_NE(bitBox, nullptr);
    const QStringList fuseTables = catalog.tables(QStringLiteral("熔丝位"));
    ASSERT_FALSE(fuseTables.isEmpty());
    for (const QString& table : fuseTables) {
        measure(*bitBox, catalog.column(table, QStringLiteral("显示文本"),
                                        QStringLiteral("WHERE \"熔丝保密位\" = 'FUSE'")));
    }
    EXPECT_TRUE(misfits.empty()) << report();
}

}  // namespace
}  // namespace avrpilot
