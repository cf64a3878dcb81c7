/*
 * These tests drive a real OutputWindow through Qt's event loop and check what its text box holds
 * and when the window closes. Three cover the closing time: the constructor argument sets it in
 * milliseconds, Open starts it, and SetRunActive can hold the closing back. The rest cover output
 * text, either directly through AppendRunOutput and BreakOverlongLines or through AppendOutput and
 * ShowOutcome on the window. The checks on long output share one idea: remove the dropped-output
 * notice from the front of the box, and what remains must be the tail of the text that was fed in.
 */
#include "app/output_window.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "app/output_feed.h"
#include "tests/support/controls.h"

namespace avrpilot {
namespace {

using test::control;

TEST(OutputWindow, OpensAtItsPlaceWithItsFramesButtonsAndAnEmptyCaption) {
    OutputWindow window;
    window.Open();
    // The frame geometry below includes the window system's decoration, which can be unknown until
    // the window is on screen, so the wait has to come first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.frameGeometry().size(), QSize(716, 509));
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(50, 50));
    EXPECT_TRUE(window.windowTitle().isEmpty());
    EXPECT_EQ(window.parentWidget(), nullptr);

    auto* box = control<QPlainTextEdit>(window, QStringLiteral("编辑框1"));
    EXPECT_EQ(box->geometry(), QRect(8, 0, 696, 336));
    EXPECT_FALSE(box->isReadOnly());
    // Each rectangle is x, y, width and height relative to the frame's parent; the name is used to
    // find the frame and to label a failed check.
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
    // The spy is created after the first button's click, so the single signal it counts can only
    // come from the second button.
    QSignalSpy closed(&window, &OutputWindow::closed);
    control<QPushButton>(window, QStringLiteral("按钮2"))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closed.count(), 1);
}

TEST(OutputWindow, ClosesByItselfOnceItsTimeIsUp) {
    OutputWindow window(50);
    window.Open();
    // The 5000 ms is only an upper limit for a slow machine; the wait ends as soon as the window
    // hides, normally soon after its 50 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
}

TEST(OutputWindow, OpeningItAgainReusesTheWindowEmptiesItAndCountsTheTimeAfresh) {
    OutputWindow window(400);
    window.Open();
    window.outputBox().setPlainText(QStringLiteral("first run"));
    // Letting more than half of the 400 ms pass first makes the later check meaningful: an old
    // countdown would be under 200, while a restarted one reads above 300.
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
    // The remaining time drops below zero once the 20 ms have run out, which proves that the
    // window is still visible because of the active run and not because time is left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.closeTimeRemainingMs() < 0; }, 5000));
    EXPECT_TRUE(window.isVisible());
    window.SetRunActive(false);
    // No events are processed after SetRunActive(false), so the window must close within that
    // call.
    EXPECT_FALSE(window.isVisible());
}

TEST(OutputWindow, ALongRunKeepsItsLastLinesWholeUnderALineSayingEarlierOutputWasDropped) {
    OutputWindow window;
    window.Open();
    QPlainTextEdit& box = window.outputBox();
    // The loop writes 2000 lines of 23 to 25 characters, 48900 in all, so nearly four fifths of
    // the output has to be dropped.
    constexpr int kept = 10000;
    QString all;
    for (int step = 0; step < 200; ++step) {
        QString text;
        for (int line = 0; line < 10; ++line)
            text += QStringLiteral("avrdude: step %1 line %2\n").arg(step).arg(line);
        all += text;
        AppendRunOutput(box, text, kept);
        // The box may exceed the kept amount by a quarter, here 2500 characters, plus the notice.
        // Checking after each append catches an overshoot that a later trim would hide.
        ASSERT_LE(box.document()->characterCount(), kept + kept / 4 + OutputDroppedLine().size())
            << "after step " << step;
    }
    const QString shown = box.toPlainText();
    ASSERT_TRUE(shown.startsWith(OutputDroppedLine())) << shown.left(200).toStdString();
    const QString rest = shown.mid(OutputDroppedLine().size());
    // What is left is the end of the output, beginning at the start of a line.
    EXPECT_TRUE(all.endsWith(rest));
    EXPECT_TRUE(rest.startsWith(QStringLiteral("avrdude: step ")));
    // Cutting at a line start can cost part of one line, at most 25 characters here, so an
    // allowance of 100 is ample.
    EXPECT_GE(rest.size(), kept - 100);
    // An undo history would hold on to the dropped text and let the user bring it back.
    EXPECT_EQ(box.document()->availableUndoSteps(), 0);
}

TEST(OutputWindow, OverlongLinesAreBrokenWhereTheyWouldPassTheViewsWidth) {
    // With a width of 4, "abc" leaves room for one unit when the pair begins. The pair is kept
    // whole on that line, which then has 5 units, and the break comes before the d.
    const QString pair = QString::fromUcs4(U"\U0001F600");  // two UTF-16 units
    const struct {
        const char* label;
        QString text;
        // Characters already on the box's last line. With 2 there and a width of 4, "cdef" has
        // room for "cd" before the break.
        qsizetype lineSoFar;
        // A line separator stays inside a text block, so it counts towards the width: 1 already
        // there, then a, b and the separator make 4, and the break follows it.
        QString broken;
    } cases[] = {
        {"a short line", QStringLiteral("abc\nde"), 0, QStringLiteral("abc\nde")},
        {"a line of exactly the width", QStringLiteral("abcd"), 0, QStringLiteral("abcd")},
        {"one character more", QStringLiteral("abcde"), 0, QStringLiteral("abcd\ne")},
        {"three widths and one", QStringLiteral("aaaabbbbccccd"), 0,
         QStringLiteral("aaaa\nbbbb\ncccc\nd")},
        {"the box's last line counts", QStringLiteral("cdef"), 2, QStringLiteral("cd\nef")},
        {"a full last line breaks at once", QStringLiteral("x"), 4, QStringLiteral("\nx")},
        {"a line end starts the count afresh", QStringLiteral("ab\nabcd\nabcdx"), 2,
         QStringLiteral("ab\nabcd\nabcd\nx")},
        {"so do a carriage return and a paragraph separator",
         QStringLiteral("abcd\rabcd\u2029abcd"), 0, QStringLiteral("abcd\rabcd\u2029abcd")},
        {"a line separator does not", QStringLiteral("ab\u2028cd"), 1,
         QStringLiteral("ab\u2028\ncd")},
        {"a character of two units stays whole", QStringLiteral("abc") + pair + u'd', 0,
         QStringLiteral("abc") + pair + QStringLiteral("\nd")},
        {"nothing", QString(), 9, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreakOverlongLines(c.text, c.lineSoFar, 4), c.broken) << c.label;
}

// Output that never ends its line is shown in lines of the view's width, and the box keeps the
// end of it within its bound, as it does for output in lines.
TEST(OutputWindow, OutputWithoutLineBreaksIsShownInBoundedLinesAndKeptWithinTheBound) {
    OutputWindow window;
    window.Open();
    QPlainTextEdit& box = window.outputBox();
    // The pieces grow from 333 to 432 characters and total 38250, enough to force dropping.
    constexpr int kept = 20000;
    QString all;
    for (int step = 0; step < 100; ++step) {
        // Pieces of odd sizes, so the view's breaks fall inside pieces and between them; a
        // carriage return now and then, as a progress display writes it.
        QString piece(333 + step, QChar(u'a' + step % 26));
        if (step % 7 == 0) piece[step] = u'\r';
        all += piece;
        AppendRunOutput(box, piece, kept);
    }
    QTextDocument& document = *box.document();
    // The view's own breaks count as characters too, about one per kOutputViewLineChars, so the
    // bound makes room for them.
    EXPECT_LE(document.characterCount(), kept + kept / 4 + kept / kOutputViewLineChars + 100);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        ASSERT_LE(block.text().size(), kOutputViewLineChars) << "block " << block.blockNumber();
    QString shown = box.toPlainText();
    ASSERT_TRUE(shown.startsWith(OutputDroppedLine())) << shown.left(100).toStdString();
    // Only the view's own breaks were added: the rest is the end of the output as written.
    shown = shown.mid(OutputDroppedLine().size()).remove(u'\n');
    // Carriage returns come back from the box as line breaks, so both kinds are removed here to
    // match the breaks removed from the shown text.
    all.replace(u'\r', u'\n').remove(u'\n');
    EXPECT_TRUE(all.endsWith(shown));
    EXPECT_GE(shown.size(), kept / 2);
}

TEST(OutputWindow, SlowOutputIsShownAtOnceAndAFloodInBoundedStepsWithItsEndShownLast) {
    OutputWindow window;
    window.Open();
    QPlainTextEdit& box = window.outputBox();
    window.AppendOutput(QStringLiteral("avrdude: Version 7.1\n"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("avrdude: Version 7.1\n"));

    QString line = QStringLiteral("avrdude: a line of a flood\n");
    QString piece;
    while (piece.size() < 100 * 1024) piece += line;
    QString all = QStringLiteral("avrdude: Version 7.1\n");
    // At least three times the kept amount is handed over without returning to the event loop, so
    // the text piles up faster than it can be displayed.
    for (qsizetype handed = 0; handed < 3 * kOutputKeptChars; handed += piece.size()) {
        window.AppendOutput(piece);
        all += piece;
    }
    window.AppendOutput(QStringLiteral("avrdude done.  Thank you.\n"));
    all += QStringLiteral("avrdude done.  Thank you.\n");
    // Handed on faster than steps are taken: at most one step's worth has been laid out.
    EXPECT_LE(box.document()->characterCount(), OutputFeed::kStepChars + 2 * piece.size());

    // The box is read straight after this call, so the call itself must bring in the waiting
    // output before it adds the outcome line.
    window.ShowOutcome(QStringLiteral("avrdude 已结束（退出码 0）"), QString());
    const QString shown = box.toPlainText();
    ASSERT_TRUE(shown.startsWith(OutputDroppedLine())) << shown.left(100).toStdString();
    const QString outcome = QStringLiteral("avrdude 已结束（退出码 0）\n");
    ASSERT_TRUE(shown.endsWith(outcome));
    const QString kept = shown.mid(OutputDroppedLine().size(),
                                   shown.size() - OutputDroppedLine().size() - outcome.size());
    // The fed text ends with the "Thank you" line, so this also shows that nothing was lost or
    // reordered just before the outcome.
    EXPECT_TRUE(all.endsWith(kept));
    EXPECT_TRUE(kept.startsWith(QStringLiteral("avrdude: ")));
    EXPECT_LE(kept.size(), kOutputKeptChars);
    EXPECT_GE(kept.size(), kOutputKeptChars / 2);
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
    // Moving the bar away from its maximum stands for a user reading earlier lines; the next
    // append must leave it at 10.
    bar->setValue(10);
    AppendRunOutput(box, lines);
    EXPECT_EQ(bar->value(), 10);
    // Returning to the end is enough to make the view follow new output again.
    bar->setValue(bar->maximum());
    AppendRunOutput(box, lines);
    EXPECT_EQ(bar->value(), bar->maximum());
}

}  // namespace
}  // namespace avrpilot
