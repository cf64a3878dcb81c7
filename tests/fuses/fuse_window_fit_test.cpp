// The fuse window and its field editor in Chinese and in English, on the bundled catalogue, as
// the user sees them: every caption whole, every control on the screen, and each byte's "0x"
// and value right behind its group's caption. The tests run on a 1920 x 1080 screen at 100 %,
// and again at 150 % and 200 % and with a 13-point desktop font (tests/fuses/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionGroupBox>

#include "app/main_window.h"
#include "fuses/fuse_field_editor.h"
#include "fuses/fuse_window.h"
#include "shell/ui_language.h"
#include "tests/fuses/bundled_fuse_tables.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/layout_check.h"
#include "tests/support/program_look.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using test::control;

// The chips whose windows are measured: the first pick, and those with the most fields and the
// longest field names.
const char* const kChips[] = {"ATmega8", "ATmega328P", "ATmega2560", "ATtiny85", "AT90CAN128"};

class FuseWindowFit : public ::testing::TestWithParam<UiLanguage> {
protected:
    FuseWindowFit() { folder.installBundledCatalog(); }

    // The fuse window of the chip, shown as the main window's 配置熔丝 opens it.
    FuseWindow& openFor(const QString& model) {
        const test::BundledChip& chip = test::BundledChipNamed(model);
        if (!main) {
            main = std::make_unique<MainWindow>(services, folder.path());
            main->show();
        }
        main->session().EditChip([&](ChipChoice& c) {
            c.kind = chip.kind;
            c.model = chip.model;
            c.code = chip.code;
        });
        main->session().EditOptions([](OptionBoxes& options) { options.fuses = false; });
        control<QCheckBox>(*main, QStringLiteral("配置熔丝选择框"))->click();
        FuseWindow* shown = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<FuseWindow*>(top); w && w->isVisible()) shown = w;
        EXPECT_NE(shown, nullptr) << "no fuse window";
        // The windows lay themselves out in posted events.
        QCoreApplication::processEvents();
        return *shown;
    }
    FuseFieldEditor& openEditor(FuseWindow& window) {
        control<QPushButton>(window, QStringLiteral("导航按钮"))->click();
        QCoreApplication::processEvents();
        return *window.fieldEditor();
    }
    void close(FuseWindow& window) {
        control<QPushButton>(window, QStringLiteral("取消按钮"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    test::ProgramLook look{GetParam()};  // first, so that it outlives the windows
    test::RunFolder folder;
    test::FakeRuntimeServices services;
    std::unique_ptr<MainWindow> main;
};

TEST_P(FuseWindowFit, EveryCaptionIsWholeAndEveryControlOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const char* model : kChips) {
        SCOPED_TRACE(model);
        FuseWindow& window = openFor(QString::fromLatin1(model));
        // Measured before the editor opens: its drop-downs show the start of long texts, by
        // design, and lie in the fuse window's tree.
        std::vector<test::Misfit> misfits = test::CaptionMisfits(window);
        EXPECT_TRUE(screen.contains(window.frameGeometry()));
        EXPECT_EQ(test::ControlsOffScreen(window).join(u' ').toStdString(), "");

        FuseFieldEditor& editor = openEditor(window);
        const QRect frame = editor.frameGeometry();
        EXPECT_TRUE(screen.contains(frame))
            << frame.width() << "x" << frame.height() << " at " << frame.x() << "," << frame.y();
        EXPECT_EQ(test::ControlsOffScreen(editor).join(u' ').toStdString(), "");
        for (QLabel* label : editor.findChildren<QLabel*>())
            if (!label->wordWrap()) test::MeasureText(*label, label->text(), misfits);
        for (QGroupBox* group : editor.findChildren<QGroupBox*>())
            test::MeasureText(*group, group->title(), misfits);
        EXPECT_TRUE(misfits.empty()) << test::MisfitReport(misfits).toStdString();
        close(window);
    }
}

// Each byte's prefix box and value box lie on its group's top edge, just behind the caption, so
// that caption, "0x" and the value read as one title: a caption of another length moves them, to
// keep the gap the Chinese caption leaves.
TEST_P(FuseWindowFit, EachBytesValueFollowsItsGroupsCaption) {
    // The Chinese caption and where the layout puts the prefix box behind it (left, width).
    struct Edge {
        FuseByte byte;
        const char* chinese;
        int prefixLeft, prefixWidth;
    };
    const Edge kEdges[] = {
        {FuseByte::Low, "时钟及启动时间设置 —", 190, 16},
        {FuseByte::High, "BOOT区设置 —", 126, 20},
        {FuseByte::Ext, "其它设置 —", 112, 20},
        {FuseByte::Lock, "保密位设置 —", 124, 20},
    };
    FuseWindow& window = openFor(QStringLiteral("ATmega328P"));
    for (const auto& [byte, chinese, prefixLeft, prefixWidth] : kEdges) {
        const FuseByteFacts& facts = Facts(byte);
        SCOPED_TRACE(facts.stem.toStdString());
        auto* group = control<QGroupBox>(window, facts.group);
        auto* prefix = control<QLineEdit>(window, facts.prefixBox());
        auto* value = control<QLineEdit>(window, facts.valueBox());
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        const int start = group->x() + label.left();
        const int captionEnd = start + test::InkWidth(*group, group->title().trimmed());
        const int chineseEnd = start + test::InkWidth(*group, QString::fromUtf8(chinese));
        // "0x" is aligned right in its box.
        const int prefixStart =
            prefix->x() + prefix->width() - prefix->fontMetrics().horizontalAdvance(prefix->text());
        // The window's scale, from a group 460 wide in the layout.
        const double factor = group->width() / 460.0;
        const int chineseGap = int((prefixLeft + prefixWidth) * factor) -
                               prefix->fontMetrics().horizontalAdvance(prefix->text()) - chineseEnd;
        EXPECT_GT(prefixStart, captionEnd);
        // The boxes move by the captions' difference at the layout's own font; at another size
        // text widths do not scale exactly, and the gap may differ by less than a line's height.
        const int slack = window.font().pixelSize() == 12 ? 3 : group->fontMetrics().height();
        EXPECT_NEAR(prefixStart - captionEnd, chineseGap, slack);
        EXPECT_NEAR(value->x(), prefix->x() + prefix->width(), 1);
        EXPECT_LE(value->x() + value->width(), group->x() + group->width());
    }
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, FuseWindowFit,
                         ::testing::Values(UiLanguage::Chinese, UiLanguage::English),
                         [](const ::testing::TestParamInfo<UiLanguage>& info) {
                             return info.param == UiLanguage::English ? "English" : "Chinese";
                         });

}  // namespace
}  // namespace avrpilot
