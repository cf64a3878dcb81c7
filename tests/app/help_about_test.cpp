// The help menu: the guide with its contents, search and F1, the about box with its versions
// and report, and the keys of the main window's operations.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include "app/about_dialog.h"
#include "app/about_presenter.h"
#include "app/buffer_window.h"
#include "app/help_guide.h"
#include "app/help_menu.h"
#include "app/help_presenter.h"
#include "app/help_topics.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/main_window_shortcuts.h"
#include "app/output_window.h"
#include "app/run_presenter.h"
#include "run/run_record.h"
#include "shell/program_version.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/run_folder.h"
#include "tests/support/system_tools.h"

namespace avrpilot {
namespace {

using test::control;

// Reads the Chinese guide as raw HTML from the Qt resources, so the links can be checked as they
// are written rather than as a text browser shows them. If the resource cannot be opened, the
// failure is recorded and the text comes back empty.
QString GuideText() {
    QFile guide(QStringLiteral(":/help/guide.zh_CN.html"));
    EXPECT_TRUE(guide.open(QIODevice::ReadOnly)) << "the guide is not bundled";
    return QString::fromUtf8(guide.readAll());
}

// Searches one level deep: the entries directly in each menu of the bar, not those of submenus.
// The text must match exactly, and every action of the menu bar must carry a menu because its menu
// is used without a check. When nothing matches, the test is marked failed and null is returned.
QAction* MenuEntry(QMainWindow& window, const QString& text) {
    for (QAction* menu : window.menuBar()->actions()) {
        for (QAction* entry : menu->menu()->actions())
            if (entry->text() == text) return entry;
    }
    ADD_FAILURE() << "no menu entry " << text.toStdString();
    return nullptr;
}

class HelpMenuTest : public ::testing::Test {
protected:
    HelpMenuTest() {
        // The catalogue has to be in the folder before the main window is built over that folder.
        folder.installBundledCatalog();
        window = std::make_unique<MainWindow>(services, folder.path());
        window->show();
    }
    // Goes through the menu entry as a user would, instead of calling the presenter, so each test
    // that starts here exercises the entry as well. The returned window stays with the help
    // presenter, and the caller must not delete it.
    HelpWindow& openGuide() {
        MenuEntry(*window, QStringLiteral("帮助文档"))->trigger();
        HelpWindow* help = window->helpMenu().help().window();
        EXPECT_NE(help, nullptr);
        return *help;
    }
    // The windows the guide's topics name, each shown.
    QWidget* windowNamed(const QString& name) {
        if (name == QStringLiteral("MainWindow")) return window.get();
        if (name == QStringLiteral("OutputWindow")) return &window->runPresenter().outputWindow();
        if (name == QStringLiteral("BufferWindow")) return &window->bufferWindow();
        if (name == QStringLiteral("帮助窗口")) return &openGuide();
        if (name == QStringLiteral("关于软件窗口")) {
            window->helpMenu().about().Show();
            return window->helpMenu().about().dialog();
        }
        // This window is reached by way of the fuse window: the method calls itself to get that
        // one shown, presses its navigation button, then looks for the result among the fuse
        // window's children. Null comes back when either step finds nothing.
        if (name == QStringLiteral("设置导航窗口")) {
            QWidget* fuses = windowNamed(QStringLiteral("FuseWindow"));
            if (!fuses) return nullptr;
            control<QPushButton>(*fuses, QStringLiteral("导航按钮"))->click();
            return fuses->findChild<QWidget*>(name);
        }
        // A click on the check box toggles it, so an already visible fuse window is looked for
        // first. Without that search a second topic of the same window would untick the box. After
        // the click the same search runs again, and if it still finds nothing the method falls
        // through to the null at the end.
        if (name == QStringLiteral("FuseWindow")) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == name && top->isVisible()) return top;
            control<QCheckBox>(*window, QStringLiteral("配置熔丝选择框"))->click();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == name && top->isVisible()) return top;
        }
        return nullptr;
    }

    test::RunFolder folder;
    test::FakeRuntimeServices services;
    // Declared last so that it is destroyed first: the window was given the services and the
    // folder's path, and both must outlive it.
    std::unique_ptr<MainWindow> window;
};

TEST_F(HelpMenuTest, EveryTopicNamesAControlThatExistsAndASectionOfTheGuide) {
    const std::vector<HelpSection>& sections = openGuide().sections();
    // Guards the loop below against a guide that was parsed into almost nothing.
    ASSERT_GT(sections.size(), 20u);
    for (const HelpTopic& topic : HelpTopics()) {
        SCOPED_TRACE(std::string(topic.window) + " " + topic.control);
        QWidget* top = windowNamed(QString::fromUtf8(topic.window));
        ASSERT_NE(top, nullptr);
        // An empty control name marks a topic of the window as a whole. Such a topic has no
        // control to find, so only its section in the guide is checked.
        if (*topic.control) {
            QWidget* named = top->findChild<QWidget*>(QString::fromUtf8(topic.control));
            ASSERT_NE(named, nullptr) << "no such control";
            EXPECT_EQ(HelpAnchorFor(named), QString::fromUtf8(topic.anchor));
        }
        EXPECT_NE(FindSection(sections, QString::fromUtf8(topic.anchor)), nullptr)
            << "the guide has no section " << topic.anchor;
    }
}

TEST_F(HelpMenuTest, EveryLinkOfTheGuideLeadsToOneOfItsSections) {
    const std::vector<HelpSection>& sections = openGuide().sections();
    // Captures the anchor of a link inside the guide: href="#recover" gives "recover". Links that
    // lead elsewhere have no # right after the quote and are passed over.
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    int links = 0;
    for (const QRegularExpressionMatch& match : link.globalMatch(GuideText())) {
        ++links;
        EXPECT_NE(FindSection(sections, match.captured(1)), nullptr)
            << match.captured(1).toStdString();
    }
    // If the pattern stopped matching, the loop would check nothing and still pass; the count
    // prevents that.
    EXPECT_GT(links, 5);
    // Every heading can be reached: it carries an anchor.
    for (const HelpSection& section : sections)
        EXPECT_FALSE(section.anchor.isEmpty()) << section.title.toStdString();
}

// The nearest topic wins. Each case stops at a different distance: at the control itself, at the
// group box around it, or only at the window. A control that moves to another group, or gains a
// topic of its own, needs its case changed here.
TEST_F(HelpMenuTest, AControlWithoutATopicOfItsOwnTakesItsGroupsThenItsWindows) {
    const struct {
        const char* control;
        const char* anchor;
    } cases[] = {
        {"编程器端口组合框", "programmer"},      // in 分组框1
        {"FALSH文件路径组合框", "image-files"},  // in FALSH分组框
        {"写EEPROM按钮", "write-read-verify"},   // its own, though in 分组框5
        {"图片框1", "main-window"},              // only the window's
        {"擦除芯片选择框", "auto-options"},      // in 分组框3
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HelpAnchorFor(control<QWidget>(*window, QString::fromUtf8(c.control))),
                  QString::fromUtf8(c.anchor))
            << c.control;
    }
    // The list's own edit field lies in the list.
    auto* model = control<QWidget>(*window, QStringLiteral("器件型号组合框"));
    EXPECT_EQ(HelpAnchorFor(model->findChild<QLineEdit*>()), QStringLiteral("chip"));
    // No widget gives an empty anchor, so a caller needs no null check of its own before asking.
    EXPECT_TRUE(HelpAnchorFor(nullptr).isEmpty());
}

TEST(HelpTarget, IsTheControlUnderThePointerInTheActiveWindowElseTheFocusElseTheWindow) {
    // The parents are declared before their children. Locals are destroyed in reverse order, so
    // each child leaves its parent before the parent would try to delete it, which matters because
    // these widgets live on the stack.
    QWidget active, other;
    QWidget pointed(&active), focused(&active), elsewhere(&other);
    EXPECT_EQ(HelpTarget(&pointed, &focused, &active), &pointed);
    // The pointer is over a child of another window, so it does not count and the focus decides.
    EXPECT_EQ(HelpTarget(&elsewhere, &focused, &active), &focused);
    EXPECT_EQ(HelpTarget(nullptr, &focused, &active), &focused);
    EXPECT_EQ(HelpTarget(nullptr, nullptr, &active), &active);
    EXPECT_EQ(HelpTarget(nullptr, nullptr, nullptr), nullptr);
}

TEST_F(HelpMenuTest, F1OpensTheSectionOfTheControlWithTheFocus) {
    // The key goes to a window that must be active, or the button below would not truly hold the
    // focus.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* button = control<QPushButton>(*window, QStringLiteral("自动编程按钮"));
    button->setFocus();
    // The pointer away from every window, so the focus decides.
    QCursor::setPos(1900, 1060);
    QTest::keyClick(window.get(), Qt::Key_F1);
    HelpWindow* help = window->helpMenu().help().window();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->shownAnchor(), QStringLiteral("auto-sequence"));
    // The contents list has to follow the text. Its entry is compared by title, looked up through
    // the anchor, so rewording the heading in the guide does not break this test.
    EXPECT_EQ(control<QTreeWidget>(*help, QStringLiteral("帮助目录"))->currentItem()->text(0),
              FindSection(help->sections(), QStringLiteral("auto-sequence"))->title);
}

TEST_F(HelpMenuTest, TheGuideMenuEntryOpensAtTheBeginningAndTheContentsGoToTheirSections) {
    HelpWindow& help = openGuide();
    EXPECT_EQ(help.shownAnchor(), QStringLiteral("start"));
    auto* contents = control<QTreeWidget>(help, QStringLiteral("帮助目录"));
    // The search is recursive because the entry may lie below a top-level one. With no match,
    // value(0) yields null, which the next check reports, where indexing an empty list would not
    // be allowed.
    QTreeWidgetItem* recover =
        contents->findItems(QStringLiteral("芯片被锁住后的恢复"), Qt::MatchRecursive).value(0);
    ASSERT_NE(recover, nullptr);
    // Emitting the signal stands in for a mouse click and does not need the entry to be scrolled
    // into view.
    emit contents->itemClicked(recover, 0);
    EXPECT_EQ(help.shownAnchor(), QStringLiteral("recover"));
}

TEST_F(HelpMenuTest, SearchListsOnlyTheSectionsThatHoldTheTermAndMarksEveryPlace) {
    HelpWindow& help = openGuide();
    auto* contents = control<QTreeWidget>(help, QStringLiteral("帮助目录"));
    auto* result = control<QLabel>(help, QStringLiteral("帮助搜索结果"));
    // Collects the titles of the entries that are not hidden, in tree order. The iterator also
    // walks below hidden entries, and isHidden tells only of the entry itself, so a search must
    // hide each entry and not just its parent.
    const auto shown = [&] {
        QStringList titles;
        for (QTreeWidgetItemIterator it(contents); *it; ++it)
            if (!(*it)->isHidden()) titles << (*it)->text(0);
        return titles;
    };
    // The size of the unfiltered list, taken before the first search, is what the later searches
    // are measured against.
    const int all = int(shown().size());

    EXPECT_GT(help.Search(QStringLiteral("dialout")), 1);
    const QStringList dialout = shown();
    EXPECT_TRUE(dialout.contains(QStringLiteral("在 Linux 上使用 USBasp 和串口编程器")));
    EXPECT_FALSE(dialout.contains(QStringLiteral("保密位（加密）")));
    // A section that holds the term keeps the one above it in view.
    EXPECT_TRUE(dialout.contains(QStringLiteral("入门")));
    EXPECT_LT(dialout.size(), all);
    EXPECT_TRUE(result->text().contains(QStringLiteral("找到")));
    // The places found are marked as extra selections of the text browser, which leave the
    // document itself unchanged.
    EXPECT_FALSE(
        control<QTextBrowser>(help, QStringLiteral("帮助正文"))->extraSelections().isEmpty());

    // A term found nowhere returns 0 and empties the list, whereas the empty term further down
    // also returns 0 but brings the whole list back. The number alone does not tell the two apart.
    EXPECT_EQ(help.Search(QStringLiteral("没有这样的词qqq")), 0);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(result->text().contains(QStringLiteral("没有找到")));

    EXPECT_EQ(help.Search(QString()), 0);
    EXPECT_EQ(shown().size(), all);
}

TEST_F(HelpMenuTest, TheAboutBoxShowsTheVersionsOverTheMainWindowAndCopiesThemWithTheLastRun) {
    // This test runs the real avrdude of the system, linked into the run folder as its tool, so
    // the machine must have one installed.
    ASSERT_TRUE(test::IsExecutable(test::SystemAvrdude()));
    ASSERT_TRUE(QFile::link(test::SystemAvrdude(), folder.file(QStringLiteral("tools/avrdude"))));
    // A made-up last run, written to the log before the box opens, so that the copied report has a
    // known record to contain.
    RunRecordEntry last{QDateTime::currentDateTime(),
                        QStringLiteral("avrdude -p m8 -v"),
                        QStringLiteral("avrdude: AVR device initialized\n"),
                        QStringLiteral("avrdude 已结束（退出码 0）"),
                        {}};
    ASSERT_TRUE(
        AppendRunRecord(folder.file(QStringLiteral("avrdude.log")), FormatRunRecord(last)).ok());

    MenuEntry(*window, QStringLiteral("关于软件"))->trigger();
    AboutDialog* about = window->helpMenu().about().dialog();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    // Being the main window's child keeps the box above it.
    EXPECT_EQ(about->parentWidget(), window.get());
    auto* text = control<QTextBrowser>(*about, QStringLiteral("关于文本框"));
    // avrdude answers in a moment; until then the box says it is asking.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !text->toPlainText().contains(QStringLiteral("正在询问")); }, 10000));
    const QString shown = text->toPlainText();
    EXPECT_TRUE(shown.contains(QString::fromLatin1(qVersion())));
    EXPECT_TRUE(shown.contains(QString::fromLatin1(kProgramVersion)));
    EXPECT_TRUE(shown.contains(QStringLiteral("avrdude 7.1")));  // the catalogue's avrdude.conf
    EXPECT_TRUE(shown.contains(QStringLiteral("GPL-3.0-or-later")));

    control<QPushButton>(*about, QStringLiteral("复制按钮"))->click();
    const QString copied = QGuiApplication::clipboard()->text();
    // The version avrdude -? names in its last line.
    EXPECT_TRUE(copied.contains(QStringLiteral("avrdude 版本：7.1\n"))) << copied.toStdString();
    EXPECT_TRUE(
        copied.contains(QStringLiteral("程序版本：%1").arg(QString::fromLatin1(kProgramVersion))));
    EXPECT_TRUE(
        copied.contains(QStringLiteral("Qt 版本：%1").arg(QString::fromLatin1(qVersion()))));
    // Trimmed, so that line ends around the record do not matter, only its content.
    EXPECT_TRUE(copied.contains(FormatRunRecord(last).trimmed())) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("数据文件夹：")));
}

TEST_F(HelpMenuTest, EveryOperationKeyClicksItsButtonAndNoTwoKeysOfTheWindowMeet) {
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const OperationShortcut& shortcut : OperationShortcuts()) {
        auto* button = control<QPushButton>(*window, QString::fromUtf8(shortcut.button));
        ASSERT_NE(button, nullptr);
        // Only that the click comes is seen here: the operation itself is not started.
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        // The spy must be made after the disconnect above, which cuts every receiver of the signal
        // and would cut the spy off too.
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keySequence(window.get(), shortcut.key);
        // A key presses its button as the mouse would: the click follows a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; })) << shortcut.button;
        // The key is compared in the platform's own spelling, the form in which a user reads it in
        // the tooltip.
        EXPECT_TRUE(button->toolTip().contains(shortcut.key.toString(QKeySequence::NativeText)))
            << shortcut.button;
    }
    // A key taken twice in one window fires neither: every key of the window is one action's.
    QList<QKeySequence> keys;
    // Buttons keep their shortcuts apart from actions, so both kinds are gathered into one list.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (!button->shortcut().isEmpty()) keys << button->shortcut();
    for (QAction* action : window->findChildren<QAction*>())
        if (!action->shortcut().isEmpty()) keys << action->shortcut();
    // F1 is added by hand. A count of 1 for it then means that no button or action has taken it;
    // if one had, the count would be 2.
    keys << QKeySequence(Qt::Key_F1);
    for (const QKeySequence& key : keys)
        EXPECT_EQ(keys.count(key), 1) << key.toString().toStdString();
}

}  // namespace
}  // namespace avrpilot
