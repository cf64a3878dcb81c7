#include "app/output_window.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/controls.h"

namespace avrpilot {
namespace {

using test::control;

TEST(OutputWindow, OpensAtItsPlaceWithItsFramesButtonsAndAnEmptyCaption) {
    OutputWindow window;
    window.Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.frameGeometry().size(), QSize(716, 509));
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(50, 50));
    EXPECT_TRUE(window.windowTitle().isEmpty());
    EXPECT_EQ(window.parentWidget(), nullptr);

    auto* box = control<QPlainTextEdit>(window, QStringLiteral("编辑框1"));
    EXPECT_EQ(box->geometry(), QRect(8, 0, 696, 336));
    EXPECT_FALSE(box->isReadOnly());
    const struct {
        const char* name;
        const char* caption;
        QRect geometry;
    } frames[] = {
        {"分组框1", "查看区域", {24, 352, 192, 56}},
        {"分组框3", "查看地址(十进制)", {248, 360, 208, 40}},
        {"分组框2", "保存设置(十进制)", {24, 424, 184, 40}},
        {"分组框4", "填充设置(十进制)", {248, 432, 216, 32}},
    };
    for (const auto& f : frames) {
        auto* frame = control<QGroupBox>(window, QString::fromUtf8(f.name));
        EXPECT_EQ(frame->title(), QString::fromUtf8(f.caption)) << f.name;
        EXPECT_EQ(frame->geometry(), f.geometry) << f.name;
    }
    EXPECT_EQ(control<QPushButton>(window, QStringLiteral("按钮1"))->text(),
              QStringLiteral("确定"));
    EXPECT_EQ(control<QPushButton>(window, QStringLiteral("按钮1"))->geometry(),
              QRect(592, 368, 96, 32));
    EXPECT_EQ(control<QPushButton>(window, QStringLiteral("按钮2"))->text(),
              QStringLiteral("取消"));
    EXPECT_EQ(control<QPushButton>(window, QStringLiteral("按钮2"))->geometry(),
              QRect(600, 440, 88, 24));
}

TEST(OutputWindow, CancelClosesAndOkDoesNothing) {
    OutputWindow window;
    window.Open();
    window.outputBox().setPlainText(QStringLiteral("avrdude done"));
    control<QPushButton>(window, QStringLiteral("按钮1"))->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.outputBox().toPlainText(), QStringLiteral("avrdude done"));
    QSignalSpy closed(&window, &OutputWindow::closed);
    control<QPushButton>(window, QStringLiteral("按钮2"))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closed.count(), 1);
}

TEST(OutputWindow, ClosesByItselfOnceItsTimeIsUp) {
    OutputWindow window(50);
    window.Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
}

TEST(OutputWindow, OpeningItAgainReusesTheWindowEmptiesItAndCountsTheTimeAfresh) {
    OutputWindow window(400);
    window.Open();
    window.outputBox().setPlainText(QStringLiteral("first run"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.closeTimeRemainingMs() < 200; }, 5000));
    window.Open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.outputBox().toPlainText().isEmpty());
    EXPECT_GT(window.closeTimeRemainingMs(), 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
}

TEST(OutputWindow, TimeUpDuringARunClosesItWhenTheRunIsOver) {
    OutputWindow window(20);
    window.Open();
    window.SetRunActive(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.closeTimeRemainingMs() < 0; }, 5000));
    EXPECT_TRUE(window.isVisible());
    window.SetRunActive(false);
    EXPECT_FALSE(window.isVisible());
}

TEST(OutputWindow, ALongRunKeepsItsLastLinesWholeUnderALineSayingEarlierOutputWasDropped) {
    OutputWindow window;
    window.Open();
    QPlainTextEdit& box = window.outputBox();
    constexpr int kept = 10000;
    QString all;
    for (int step = 0; step < 200; ++step) {
        QString text;
        for (int line = 0; line < 10; ++line)
            text += QStringLiteral("avrdude: step %1 line %2\n").arg(step).arg(line);
        all += text;
        AppendRunOutput(box, text, kept);
        ASSERT_LE(box.document()->characterCount(), kept + kept / 4 + kOutputDroppedLine.size())
            << "after step " << step;
    }
    const QString shown = box.toPlainText();
    ASSERT_TRUE(shown.startsWith(kOutputDroppedLine)) << shown.left(200).toStdString();
    const QString rest = shown.mid(kOutputDroppedLine.size());
    // What is left is the end of the output, beginning at the start of a line.
    EXPECT_TRUE(all.endsWith(rest));
    EXPECT_TRUE(rest.startsWith(QStringLiteral("avrdude: step ")));
    EXPECT_GE(rest.size(), kept - 100);
    EXPECT_EQ(box.document()->availableUndoSteps(), 0);
}

TEST(OutputWindow, TheViewStaysWhereTheUserScrolledAndFollowsTheEndOtherwise) {
    OutputWindow window;
    window.Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QPlainTextEdit& box = window.outputBox();
    QString lines;
    for (int line = 0; line < 200; ++line) lines += QStringLiteral("line %1\n").arg(line);
    AppendRunOutput(box, lines);
    QScrollBar* bar = box.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    bar->setValue(10);
    AppendRunOutput(box, lines);
    EXPECT_EQ(bar->value(), 10);
    bar->setValue(bar->maximum());
    AppendRunOutput(box, lines);
    EXPECT_EQ(bar->value(), bar->maximum());
}

}  // namespace
}  // namespace avrpilot
