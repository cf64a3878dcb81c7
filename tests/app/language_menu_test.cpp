/*
 * Checks that a language picked in the menu outlasts the program. A pick is written to program.ini
 * and announced in a message box, while the open window keeps its texts. The tests restart by
 * destroying the window and building another over the same folder, so the checked entry of the new
 * window shows what was really stored. Going back to the system's language is checked the same
 * way.
 */
#include "app/language_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "app/main_window.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using test::control;

class LanguageMenuTest : public ::testing::Test {
protected:
    LanguageMenuTest() { folder.installCatalog(test::FixtureCatalogSql()); }
    void start() { window = std::make_unique<MainWindow>(services, folder.path()); }
    QAction* entry(const char* name) {
        return control<QMenu>(*window, QStringLiteral("界面语言菜单"))
            ->findChild<QAction*>(QString::fromUtf8(name));
    }
    // Returns the first checked entry, or an empty name when none is checked.
    QString checkedEntry() {
        for (const char* name : {"界面语言跟随系统", "界面语言中文", "界面语言English"}) {
            if (entry(name)->isChecked()) return QString::fromUtf8(name);
        }
        return {};
    }
    test::RunFolder folder;
    test::FakeRuntimeServices services;
    std::unique_ptr<MainWindow> window;
};

TEST_F(LanguageMenuTest, APickIsKeptInProgramIniSaidToTakeEffectAtTheNextStartAndShownChecked) {
    start();
    EXPECT_EQ(checkedEntry(), QStringLiteral("界面语言跟随系统"));
    // Queued before the pick, because the message box appears while the entry is being triggered.
    services.answerNextBox(kAnswerOk);
    entry("界面语言English")->trigger();
    EXPECT_EQ(services.messageTexts(), QStringList{QStringLiteral("界面语言将在下次启动本软件时更换。")});
    EXPECT_TRUE(folder.read(QStringLiteral("program.ini")).contains("\xD3\xEF\xD1\xD4=en\r\n"));  // 语言=en
    // The texts of this window stay as they were built: the language changes with the next start.
    EXPECT_EQ(control<QMenu>(*window, QStringLiteral("帮助(&H)"))->title(), QStringLiteral("帮助(&H)"));

    window.reset();
    start();
    EXPECT_EQ(checkedEntry(), QStringLiteral("界面语言English"));
    services.answerNextBox(kAnswerOk);
    entry("界面语言跟随系统")->trigger();
    EXPECT_EQ(window->session().runFolder(), folder.path());
    window.reset();
    start();
    EXPECT_EQ(checkedEntry(), QStringLiteral("界面语言跟随系统"));
}

}  // namespace
}  // namespace avrpilot
