// The real message boxes, answered by a click on their buttons as a user would.
#include "shell/qt_runtime_services.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "shell/qt_translations.h"

namespace avrpilot {
namespace {

// What the timer callback read from the box while it was up; the box is gone by the time the test
// compares it.
struct SeenBox {
    QStringList buttons;  // in the order the box lays them out
    QString defaultButton;
};

// Shows the box, reads its buttons once it is up and clicks the one captioned clickText.
int ShowAndClick(int style, const QString& clickText, SeenBox& seen) {
    // messageBox blocks until it is answered, so the click has to come from a timer that its own
    // event loop runs. The timer is therefore started before the call, and looks every 10 ms until
    // the box is the active modal widget.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Stopped at the first sight of the box, so its buttons are read and clicked once only.
        poll.stop();
        QAbstractButton* target = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
            if (button->text() == clickText) target = button;
        }
        if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
        if (target) {
            target->click();
        } else {
            // No button has the caption asked for: the box is closed all the same, or the call
            // would never return and the test would hang instead of failing.
            box->reject();
        }
    });
    poll.start();
    QtRuntimeServices services;
    return services.messageBox(QStringLiteral("熔丝位将被改变"), style,
                               QStringLiteral("提示信息！"));
}

// Puts Qt's own Chinese texts in place around each test, since the captions of the standard
// buttons come from Qt and not from the program. The fixture owns the translator and deletes it.
class ChineseDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        translator = InstallQtChineseTranslations(*qApp);
        ASSERT_NE(translator, nullptr) << "qtbase_zh_CN.qm missing: install qt6-translations-l10n";
    }
    void TearDown() override {
        // TearDown runs even after the assertion in SetUp has failed, and then there is no
        // translator to remove.
        if (!translator) return;
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QTranslator* translator = nullptr;
};

// Each row names the button to click and the answer expected for it. An empty defaultButton means
// that row does not check the default; the OK/Cancel rows expect it on 取消, so a stray Enter does
// not confirm.
TEST_F(ChineseDialogs, MessageBoxButtonsReadOkAndCancelInChineseAndAnswerByTheirNumber) {
    const struct {
        const char* label;
        int style;
        const char* click;
        int answer;
        QStringList buttons;
        const char* defaultButton;
    } cases[] = {
        {"ok/cancel, cancel",
         kStyleWarningOkCancel,
         "取消",
         kAnswerCancel,
         {"确定", "取消"},
         "取消"},
        {"ok/cancel, ok", kStyleWarningOkCancel, "确定", kAnswerOk, {"确定", "取消"}, "取消"},
        {"error, ok", kStyleErrorOk, "确定", kAnswerOk, {"确定"}, ""},
        {"information, ok", kStyleInformationOk, "确定", kAnswerOk, {"确定"}, ""},
    };
    for (const auto& c : cases) {
        SeenBox seen;
        EXPECT_EQ(ShowAndClick(c.style, QString::fromUtf8(c.click), seen), c.answer) << c.label;
        // Both lists are sorted, so the check is on which captions are there and not on their
        // order, which depends on the platform's button layout.
        QStringList sorted = seen.buttons;
        sorted.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(sorted, expected) << c.label;
        if (*c.defaultButton) {
            EXPECT_EQ(seen.defaultButton, QString::fromUtf8(c.defaultButton)) << c.label;
        }
    }
}

// The second confirmation: OK stays grey until the box is ticked, and only a ticked OK confirms.
TEST_F(ChineseDialogs, ATickConfirmationLetsOkThroughOnlyOnceItsBoxIsTicked) {
    const struct {
        const char* label;
        bool tick;
        const char* click;
        bool confirmed;
    } cases[] = {
        {"ticked, ok", true, "确定", true},
        {"ticked, cancel", true, "取消", false},
        {"not ticked, escape", false, nullptr, false},
    };
    for (const auto& c : cases) {
        // Both flags start as false and need an Ok button to become true, so a box without one
        // fails the first check in every row.
        bool okGreyBeforeTick = false;
        bool okUsableAfterTick = false;
        QString tickCaption;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            poll.stop();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            // Read before the tick: the order of these steps is what shows that the tick, and
            // nothing else, frees the button.
            okGreyBeforeTick = ok && !ok->isEnabled();
            if (box->checkBox()) tickCaption = box->checkBox()->text();
            // A real click, so the box's own handlers run before click() returns and the state of
            // OK can be read on the next line.
            if (c.tick && box->checkBox()) box->checkBox()->click();
            okUsableAfterTick = ok && ok->isEnabled();
            // The row without a caption answers with Escape, which must count as not confirmed,
            // just as 取消 does.
            if (!c.click) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QString::fromUtf8(c.click)) button->click();
        });
        poll.start();
        QtRuntimeServices services;
        EXPECT_EQ(services.confirmByTicking(QStringLiteral("ISP 将连不上芯片"),
                                            QStringLiteral("已备好改回所需的条件"),
                                            QStringLiteral("再次确认")),
                  c.confirmed)
            << c.label;
        EXPECT_TRUE(okGreyBeforeTick) << c.label;
        // The unticked row expects OK to be still grey at this point, so one comparison with
        // c.tick serves all rows.
        EXPECT_EQ(okUsableAfterTick, c.tick) << c.label;
        EXPECT_EQ(tickCaption, QStringLiteral("已备好改回所需的条件")) << c.label;
    }
}

// The choice of items: it opens on the item asked for, and answers with the index chosen.
TEST(ItemChoice, OpensOnTheCurrentItemAndAnswersWithTheChosenIndexOrMinusOne) {
    // The dialog is opened on index 1 below, so LGT8F328P must be preselected in every row.
    // Picking 1 keeps that item, picking 2 moves to Twin, and a cancel must give -1 rather than
    // the preselected index.
    const QStringList items{"ATmega328P", "LGT8F328P", "Twin"};
    const struct {
        const char* label;
        int pick;  // -1: cancel
        int answer;
    } cases[] = {{"second", 1, 1}, {"third", 2, 2}, {"cancelled", -1, -1}};
    for (const auto& c : cases) {
        QString openedOn;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            poll.stop();
            // Read before the selection is changed, or it would show the item picked instead of
            // the one the dialog opened on.
            openedOn = dialog->textValue();
            if (c.pick < 0) {
                dialog->reject();
                return;
            }
            dialog->findChild<QComboBox*>()->setCurrentIndex(c.pick);
            dialog->accept();
        });
        poll.start();
        QtRuntimeServices services;
        EXPECT_EQ(
            services.chooseItem(QStringLiteral("选择芯片"), QStringLiteral("芯片ID"), items, 1),
            c.answer)
            << c.label;
        EXPECT_EQ(openedOn, QStringLiteral("LGT8F328P")) << c.label;
    }
}

// A box opens over the window the user works in, and a window that goes while its box is up
// takes the box with it as a Cancel.
TEST(MessageBoxPlace, OpensOverTheActiveWindowAndCountsAWindowGoneAsCancel) {
    // On the heap because the timer callback deletes it while the box is still open.
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("熔丝位窗口"));
    window->show();
    QApplication::setActiveWindow(window);
    // The box can only open over this window if it is already the active one, so the test waits
    // for the window system to make it so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* parent = nullptr;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        // Noted before the window is deleted, as the box is destroyed together with its parent.
        // That ends the wait inside messageBox without any button having been clicked.
        parent = box->parentWidget();
        delete window;
    });
    poll.start();
    QtRuntimeServices services;
    EXPECT_EQ(services.messageBox(QStringLiteral("熔丝位将被改变"), kStyleWarningOkCancel,
                                  QStringLiteral("提示信息！")),
              kAnswerCancel);
    // The window is gone by now: the two pointers are compared as addresses and must not be
    // followed.
    EXPECT_EQ(parent, window);
}

}  // namespace
}  // namespace avrpilot
