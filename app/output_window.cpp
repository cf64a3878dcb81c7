/*
 * Shows a run's output in a window that closes itself after a set time. Text passes through the
 * feed before it reaches the box, and AppendRunOutput breaks overlong lines and drops the oldest
 * ones as it inserts. Open empties the box and starts the timer; if that fires during a run, the
 * close waits for SetRunActive(false), unless KeepOpen cancels it. Closing resets the notice, the
 * queue and the box, then emits closed.
 */
#include "app/output_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "app/output_feed.h"
#include "shell/window_geometry.h"

namespace avrpilot {

QString OutputDroppedLine() {
    return OutputWindow::tr("……（较早的输出已省略，完整记录见 avrdude.log）……\n");
}

namespace {

constexpr QSize kOuterSize{716, 509};

// The window becomes the control's parent and so deletes it; callers only borrow the pointer.
template <typename T>
T* AddControl(QWidget* window, const char* name, QRect geometry) {
    auto* control = new T(window);
    control->setObjectName(QString::fromUtf8(name));
    control->setGeometry(geometry);
    return control;
}

// Drops whole lines from the start until keptChars are left, and puts the line that says so in
// their place.
void DropOldestOutput(QTextDocument& document, int keptChars) {
    // The line holding the cut position goes as a whole: with 1000 characters and 800 to keep,
    // position 200 in a line spanning 180 to 230 makes the kept text start at 231.
    const QTextBlock last = document.findBlock(document.characterCount() - keptChars);
    const QTextBlock first = last.next();
    // A cut that falls in the last line has no later line to start from, so nothing is dropped.
    if (!first.isValid()) return;
    QTextCursor cut(&document);
    // A new cursor stands at position 0, so this selects everything before the first kept line,
    // and the insertion replaces it.
    cut.setPosition(first.position(), QTextCursor::KeepAnchor);
    cut.insertText(OutputDroppedLine());
}

// The characters an insertion turns into the end of a line of the box.
bool EndsViewLine(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

}  // namespace

// lineSoFar is the length of the unfinished line the text continues. With 3 so far and at most 4,
// "abcdef" becomes "a", "bcde" and "f" on separate lines. mostChars must be above zero.
QString BreakOverlongLines(const QString& text, qsizetype lineSoFar, qsizetype mostChars) {
    QString broken;
    bool breaks = false;
    qsizetype copied = 0;
    qsizetype line = lineSoFar;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (EndsViewLine(c)) {
            line = 0;
            continue;
        }
        // The break comes only when a further character arrives, so a line of exactly mostChars
        // stays whole. A low surrogate is never parted from its first half, which may make a line
        // one unit longer.
        if (line >= mostChars && !c.isLowSurrogate()) {
            if (!breaks) broken.reserve(text.size() + text.size() / mostChars + 1);
            breaks = true;
            broken.append(QStringView(text).sliced(copied, at - copied)).append(u'\n');
            copied = at;
            line = 0;
        }
        ++line;
    }
    if (!breaks) return text;
    return broken.append(QStringView(text).sliced(copied));
}

void AppendRunOutput(QPlainTextEdit& box, const QString& text, int keptChars) {
    QScrollBar* bar = box.verticalScrollBar();
    // Must be read before the insertion moves the maximum; a reader who has scrolled up is not
    // pulled back to the end.
    const bool following = bar->value() == bar->maximum();
    QTextDocument& document = *box.document();
    // A separate cursor, so the insertion does not replace what the reader has selected in the
    // box.
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    // A block's length counts the separator that ends it.
    end.insertText(BreakOverlongLines(text, document.lastBlock().length() - 1));
    // Trimmed in batches of a quarter, so lines are dropped once per megabyte, not per step.
    if (document.characterCount() > keptChars + keptChars / 4)
        DropOldestOutput(document, keptChars);
    if (following) bar->setValue(bar->maximum());
}

OutputWindow::OutputWindow(int closeAfterMs) : QWidget(nullptr) {
    setObjectName(QStringLiteral("OutputWindow"));
    setWindowTitle(QString());
    BuildLayout();
    // The feed keeps a reference to the box, so BuildLayout has to come first.
    feed_ = std::make_unique<OutputFeed>(*output_);
    move(50, 50);
    resize(kOuterSize);
    closeTimer_.setSingleShot(true);
    closeTimer_.setInterval(closeAfterMs);
    connect(&closeTimer_, &QTimer::timeout, this, &OutputWindow::OnCloseTimer);
}

OutputWindow::~OutputWindow() = default;

void OutputWindow::BuildLayout() {
    output_ = AddControl<QPlainTextEdit>(this, "编辑框1", {8, 0, 696, 336});
    output_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The output is never undone; an undo record would hold a second copy of all of it.
    output_->setUndoRedoEnabled(false);
    output_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    output_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = output_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    output_->setPalette(palette);

    AddControl<QGroupBox>(this, "分组框1", {24, 352, 192, 56})
        ->setTitle(tr("查看区域"));
    AddControl<QGroupBox>(this, "分组框3", {248, 360, 208, 40})
        ->setTitle(tr("查看地址(十进制)"));
    AddControl<QGroupBox>(this, "分组框2", {24, 424, 184, 40})
        ->setTitle(tr("保存设置(十进制)"));
    AddControl<QGroupBox>(this, "分组框4", {248, 432, 216, 32})
        ->setTitle(tr("填充设置(十进制)"));
    AddControl<QPushButton>(this, "按钮1", {592, 368, 96, 32})->setText(tr("确定"));
    cancel_ = AddControl<QPushButton>(this, "按钮2", {600, 440, 88, 24});
    cancel_->setText(tr("取消"));
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
    slowerRetry_ = AddControl<QPushButton>(this, "慢速重试按钮", {472, 440, 120, 24});
    slowerRetry_->setText(tr("用更慢的速度重试"));
    // Without this the button would appear together with the window; OfferSlowerRetry shows it.
    slowerRetry_->hide();
    connect(slowerRetry_, &QPushButton::clicked, this, &OutputWindow::slowerRetryClicked);

    // Over the foot of the output, where the eye is while avrdude runs.
    stall_ = AddControl<QLabel>(this, "停止响应标签", {8, 280, 680, 56});
    stall_->setWordWrap(true);
    stall_->setMargin(6);
    stall_->setAutoFillBackground(true);
    QPalette warning = stall_->palette();
    warning.setColor(QPalette::Window, QColor(255, 236, 179));
    warning.setColor(QPalette::WindowText, QColor(128, 0, 0));
    stall_->setPalette(warning);
    stall_->hide();
}

// Empty text only takes the notice down, leaving focus and stacking alone.
void OutputWindow::ShowStall(const QString& text) {
    stall_->setText(text);
    stall_->setVisible(!text.isEmpty());
    if (text.isEmpty()) return;
    stall_->raise();
    raise();
    cancel_->setDefault(true);
    cancel_->setFocus();
}

void OutputWindow::OfferSlowerRetry(bool offered) {
    slowerRetry_->setVisible(offered);
    if (offered) slowerRetry_->setFocus();
}

void OutputWindow::Open() {
    // Queued text of an earlier run would otherwise turn up in the emptied box.
    feed_->Clear();
    output_->clear();
    closeDue_ = false;
    // A window already on screen stays where the user moved it.
    if (!isVisible()) {
        move(50, 50);
        show();
    }
    raise();
    closeTimer_.start();
}

// With a closing time of 5 s, a run that ends after 3 s leaves the window up for 2 s more, and one
// that ends after 8 s closes it at once.
void OutputWindow::SetRunActive(bool active) {
    runActive_ = active;
    if (!active && closeDue_) close();
}

// Has to be called before SetRunActive(false) to save a window whose close is already due.
void OutputWindow::KeepOpen() {
    closeTimer_.stop();
    closeDue_ = false;
}

void OutputWindow::AppendOutput(const QString& text) { feed_->Add(text); }

void OutputWindow::ShowOutcome(const QString& line, const QString& hint) {
    if (!isVisible()) return;
    // Waiting output goes in first, so that the outcome ends up below it.
    feed_->ShowAll();
    QString text = line + u'\n';
    if (!hint.isEmpty()) text += hint + u'\n';
    // The document ends in a paragraph separator of its own; the one before it tells whether
    // the output's last line is complete.
    QTextDocument* document = output_->document();
    // "ab" counts 3 characters, so position 1 is b and a line break is put in front; an empty box
    // counts 1, which gives -1 and no break.
    const int last = document->characterCount() - 2;
    if (last >= 0 && document->characterAt(last) != QChar::ParagraphSeparator) text.prepend(u'\n');
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    output_->verticalScrollBar()->setValue(output_->verticalScrollBar()->maximum());
}

void OutputWindow::OnCloseTimer() {
    if (runActive_) {
        closeDue_ = true;
        return;
    }
    close();
}

void OutputWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitOuterSize(*this, kOuterSize);
}

void OutputWindow::closeEvent(QCloseEvent* event) {
    closeTimer_.stop();
    ShowStall({});
    closeDue_ = false;
    feed_->Clear();
    output_->clear();
    event->accept();
    // Emitted last, so receivers find the window's state already reset.
    emit closed();
}

}  // namespace avrpilot
