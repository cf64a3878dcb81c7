// Every caption and every text of the bundled catalogue fits the control that shows it, measured
// with the program's own font and style as the user sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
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

#include "app/main_window.h"
#include "shell/program_appearance.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using test::control;

// QLineEdit keeps this many pixels free on each side of its text.
constexpr int kLineEditMargin = 2;

// The width the control leaves for one line of text, as its style lays the control out.
int TextRoom(QWidget& widget) {
    QStyle* style = widget.style();
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        if (combo->lineEdit()) return TextRoom(*combo->lineEdit());
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        // The label is drawn one pixel in from each side of the edit field.
        return style
                   ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                    combo)
                   .width() -
               2;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        const QMargins margins = edit->textMargins();
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        return style->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
               2 * kLineEditMargin - margins.left() - margins.right();
    }
    if (auto* box = qobject_cast<QCheckBox*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    }
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The caption may run to the frame's right edge.
        return group->width() - label.left();
    }
    return widget.contentsRect().width();
}

struct Misfit {
    QString control, text;
    int width, room;
};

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

    void measure(QWidget& widget, const QString& text) {
        // How far the text's ink reaches from where it starts: what a narrower control cuts off.
        const int width = widget.fontMetrics().tightBoundingRect(text).right() + 1;
        const int room = TextRoom(widget);
        if (width > room) misfits.push_back({widget.objectName(), text, width, room});
    }
    void measure(QWidget& widget, const QStringList& texts) {
        for (const QString& text : texts) measure(widget, text);
    }
    template <typename T>
    void measureCaptions(QWidget& top, QString (T::*caption)() const) {
        for (T* widget : top.findChildren<T*>()) measure(*widget, (widget->*caption)());
    }
    std::string report() const {
        std::string text;
        for (const Misfit& m : misfits) {
            text += m.control.toStdString() + ": \"" + m.text.toStdString() + "\" " +
                    std::to_string(m.width) + " px in " + std::to_string(m.room) + " px\n";
        }
        return text;
    }

    QFont fontBefore;
    QString sheetBefore;
    QString styleBefore;
    test::RunFolder folder;
    test::FakeRuntimeServices services;
    std::unique_ptr<MainWindow> window;
    std::vector<Misfit> misfits;
};

TEST_F(LayoutFit, TheProgramFontIsTheInstalledCjkFontAtTheLayoutsPixelSize) {
    const QFont font = ProgramFont();
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(kProgramFontFamily))
        << "the font is missing: install fonts-noto-cjk";
    EXPECT_EQ(QFontInfo(font).pixelSize(), kProgramFontPixels);
    EXPECT_EQ(QApplication::font().family(), font.family());
}

TEST_F(LayoutFit, EveryCaptionOfBothWindowsFitsItsControl) {
    window = std::make_unique<MainWindow>(services, folder.path());
    window->show();
    control<QCheckBox>(*window, QStringLiteral("配置熔丝选择框"))->click();
    QWidget* fuses = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("FuseWindow")) fuses = top;
    ASSERT_NE(fuses, nullptr);
    for (QWidget* top : {static_cast<QWidget*>(window.get()), fuses}) {
        measureCaptions(*top, &QLabel::text);
        measureCaptions(*top, &QAbstractButton::text);
        measureCaptions(*top, &QGroupBox::title);
        measureCaptions(*top, &QLineEdit::text);
    }
    for (const char* name : {"编程器型号组合框", "编程器端口组合框", "编程器速度组合框"}) {
        auto* box = control<QComboBox>(*window, QString::fromUtf8(name));
        measure(*box, box->currentText());
    }
    EXPECT_TRUE(misfits.empty()) << report();
}

TEST_F(LayoutFit, EveryTextOfTheBundledCatalogueFitsTheControlThatShowsIt) {
    window = std::make_unique<MainWindow>(services, folder.path());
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
