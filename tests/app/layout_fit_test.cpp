// Every caption and every text of the bundled catalogue fits the control that shows it, and
// every control is on the screen, measured with the program's own font and style as the user
// sees them, in Chinese and in English. The tests run on a 1920 x 1080 screen at 100 %, and
// again at 150 % and 200 % (QT_SCALE_FACTOR) and with a 13-point desktop font
// (tests/app/CMakeLists.txt).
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

#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "app/about_dialog.h"
#include "app/buffer_window.h"
#include "app/about_presenter.h"
#include "app/help_menu.h"
#include "app/help_presenter.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/output_window.h"
#include "app/run_presenter.h"
#include "shell/ui_language.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/layout_check.h"
#include "tests/support/program_look.h"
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

// The windows built in the language the test runs in.
class LayoutFit : public ::testing::TestWithParam<UiLanguage> {
protected:
    LayoutFit() { folder.installBundledCatalog(); }

    void measure(QWidget& widget, const QString& text) { test::MeasureText(widget, text, misfits); }
    void measure(QWidget& widget, const QStringList& texts) {
        for (const QString& text : texts) measure(widget, text);
    }
    std::string report() const { return test::MisfitReport(misfits).toStdString(); }

    // The main window shown, with its fuse, output and buffer windows.
    std::vector<QWidget*> showAllWindows() {
        window = std::make_unique<MainWindow>(services, folder.path());
        window->show();
        control<QCheckBox>(*window, QStringLiteral("配置熔丝选择框"))->click();
        window->runPresenter().outputWindow().Open();
        window->bufferWindow().Open(Memory::Flash);
        // The windows lay out their central widgets and scroll bars in posted events.
        QCoreApplication::processEvents();
        std::vector<QWidget*> windows{window.get(), &window->runPresenter().outputWindow(),
                                      &window->bufferWindow()};
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("FuseWindow")) windows.push_back(top);
        EXPECT_EQ(windows.size(), 4u) << "no fuse window";
        return windows;
    }

    test::ProgramLook look{GetParam()};  // first, so that it outlives the windows
    test::RunFolder folder;
    test::FakeRuntimeServices services;
    std::unique_ptr<MainWindow> window;
    std::vector<test::Misfit> misfits;
};

TEST_P(LayoutFit, TheProgramFontIsTheInstalledCjkFontAtTheLayoutsPixelSize) {
    const QFont font = ProgramFont();
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(kProgramFontFamily))
        << "the font is missing: install fonts-noto-cjk";
    EXPECT_EQ(QFontInfo(font).pixelSize(), kProgramFontPixels);
    EXPECT_EQ(QApplication::font().family(), font.family());
}

TEST_P(LayoutFit, EveryCaptionOfTheFourWindowsFitsItsControl) {
    for (QWidget* top : showAllWindows()) {
        const std::vector<test::Misfit> found = test::CaptionMisfits(*top);
        misfits.insert(misfits.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(misfits.empty()) << report();
}

TEST_P(LayoutFit, EveryControlOfTheFourWindowsAndTheHelpWindowsIsOnTheScreen) {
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
TEST_P(LayoutFit, TheWindowsTakeTheDesktopsFontSizeOrTheLargestThatFitsTheScreen) {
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

TEST_P(LayoutFit, EveryTextOfTheBundledCatalogueFitsTheControlThatShowsIt) {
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

// The captions of the windows the program builds here, and of their menus: those a
// translation that did not load, or a text no translation reaches, would leave in Chinese.
QStringList OwnCaptions(QWidget& top) {
    QStringList captions{top.windowTitle()};
    for (QAbstractButton* button : top.findChildren<QAbstractButton*>())
        captions << button->text() << button->toolTip();
    for (QGroupBox* group : top.findChildren<QGroupBox*>()) captions << group->title();
    // The note beside the speed list is the programmer lists' text, not this window's.
    for (QLabel* label : top.findChildren<QLabel*>())
        if (label->objectName() != QStringLiteral("速度说明标签")) captions << label->text();
    for (QLineEdit* edit : top.findChildren<QLineEdit*>())
        captions << edit->placeholderText() << edit->toolTip();
    for (QMenu* menu : top.findChildren<QMenu*>()) {
        captions << menu->title();
        // Chinese is named in Chinese in the language menu, for those who read only it.
        for (QAction* action : menu->actions())
            if (action->objectName() != QStringLiteral("界面语言中文")) captions << action->text();
    }
    return captions;
}

// The English windows: those the other languages' tests do not need to look at.
class EnglishCaptions : public LayoutFit {};

TEST_P(EnglishCaptions, NoCaptionOfTheMainOutputBufferHelpAndAboutWindowsIsLeftInChinese) {
    std::vector<QWidget*> windows = showAllWindows();
    std::erase_if(windows,
                  [](QWidget* top) { return top->objectName() == QStringLiteral("FuseWindow"); });
    window->helpMenu().help().ShowGuide();
    window->helpMenu().about().Show();
    windows.push_back(window->helpMenu().help().window());
    windows.push_back(window->helpMenu().about().dialog());
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    QStringList found;
    for (QWidget* top : windows) {
        for (const QString& caption : OwnCaptions(*top))
            if (caption.contains(chinese))
                found << top->objectName() + QStringLiteral(": ") + caption;
    }
    EXPECT_EQ(found.join(u'\n').toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, LayoutFit,
                         ::testing::Values(UiLanguage::Chinese, UiLanguage::English),
                         [](const ::testing::TestParamInfo<UiLanguage>& info) {
                             return info.param == UiLanguage::English ? "English" : "Chinese";
                         });
INSTANTIATE_TEST_SUITE_P(InEnglish, EnglishCaptions, ::testing::Values(UiLanguage::English),
                         [](const auto&) { return "English"; });

}  // namespace
}  // namespace avrpilot
