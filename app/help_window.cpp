/*
 * Shows the guide beside a tree of its headings, with a search over both. The constructor loads
 * the text, takes sections_ from it and builds the tree; items_ runs parallel to sections_, so one
 * index serves both. Choosing an entry goes through ShowSection, while typing runs Search, which
 * marks the matches and thins out the tree. The text cursor is shared: ShowSection and Search
 * place it, and SearchNext goes on from it.
 */
#include "app/help_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace avrpilot {

namespace {

// Holds the index into sections_ of a contents item, in column 0.
constexpr int kSectionRole = Qt::UserRole;

// The places that hold term, marked in the text.
QList<QTextEdit::ExtraSelection> PlacesHolding(QTextBrowser& text, const QString& term) {
    QList<QTextEdit::ExtraSelection> places;
    if (term.isEmpty()) return places;
    QTextCharFormat marked;
    marked.setBackground(QColor(255, 230, 120));
    QTextDocument* document = text.document();
    // Each search starts behind the match before it, so matches do not overlap: "aa" is found
    // twice in "aaaa".
    for (QTextCursor at = document->find(term, 0); !at.isNull(); at = document->find(term, at)) {
        places.append({at, marked});
    }
    return places;
}

}  // namespace

HelpWindow::HelpWindow(UiLanguage language) : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("帮助窗口"));
    setWindowTitle(tr("帮助文档"));

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("帮助搜索框"));
    search_->setPlaceholderText(tr("搜索（回车：下一处）"));
    search_->setClearButtonEnabled(true);
    searchResult_ = new QLabel(this);
    searchResult_->setObjectName(QStringLiteral("帮助搜索结果"));
    contents_ = new QTreeWidget(this);
    contents_->setObjectName(QStringLiteral("帮助目录"));
    contents_->setHeaderHidden(true);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("帮助正文"));
    text_->setOpenExternalLinks(true);

    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(search_);
    sideLayout->addWidget(searchResult_);
    sideLayout->addWidget(contents_);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(side);
    splitter->addWidget(text_);
    // When the window is resized, the text takes the extra width and the contents keep theirs.
    splitter->setStretchFactor(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    // The source must be loaded before the sections are read, and the sections before the tree is
    // built from them.
    text_->setSource(QUrl(GuideSource(language)));
    sections_ = GuideSections(*text_->document());
    BuildContents();

    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { OnContentsItemChosen(item); });
    // Activation covers the keyboard. Where one click raises both signals, the second call just
    // shows the same section again.
    connect(contents_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { OnContentsItemChosen(item); });
    connect(search_, &QLineEdit::textEdited, this, [this](const QString& term) { Search(term); });
    connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::SearchNext);

    // A reading width of about 50 Chinese characters beside the contents, within the screen.
    const QFontMetrics metrics(font());
    // With a character 14 pixels wide this asks for 1120 pixels, which the split below shares as
    // 336 for the contents and 784 for the text.
    QSize size(metrics.horizontalAdvance(QChar(0x5B57)) * 80, metrics.height() * 42);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    contents_->setIndentation(metrics.horizontalAdvance(QChar(0x5B57)));
    splitter->setSizes({size.width() * 3 / 10, size.width() * 7 / 10});
}

void HelpWindow::BuildContents() {
    std::vector<QTreeWidgetItem*> parents;  // the last item of each level above
    for (size_t i = 0; i < sections_.size(); ++i) {
        const HelpSection& section = sections_[i];
        // Drops items at the same or a deeper level, so that the nearest shallower heading is left
        // as parent. For levels 1, 2, 3, 2 the last heading drops the 3 and the first 2 and goes
        // under the 1.
        while (!parents.empty() &&
               sections_[size_t(parents.back()->data(0, kSectionRole).toInt())].level >=
                   section.level)
            parents.pop_back();
        auto* item =
            parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
        item->setText(0, section.title);
        item->setData(0, kSectionRole, int(i));
        items_.push_back(item);
        parents.push_back(item);
    }
    contents_->expandAll();
}

void HelpWindow::OnContentsItemChosen(QTreeWidgetItem* item) {
    const int index = item->data(0, kSectionRole).toInt();
    if (index >= 0 && size_t(index) < sections_.size())
        ShowSection(sections_[size_t(index)].anchor);
}

void HelpWindow::ShowSection(const QString& anchor) {
    const HelpSection* section = anchor.isEmpty() ? nullptr : FindSection(sections_, anchor);
    QTextCursor cursor(text_->document());
    cursor.setPosition(section ? section->position : 0);
    text_->setTextCursor(cursor);
    if (section) {
        // Moving the cursor need only make the heading visible; this scrolls the text to it.
        text_->scrollToAnchor(anchor);
        // The section points into sections_, so the subtraction gives its index, which is also
        // that of its item. Setting the current item raises neither of the connected signals, so
        // this does not come back here.
        contents_->setCurrentItem(items_[size_t(section - sections_.data())]);
    } else {
        text_->verticalScrollBar()->setValue(0);
        contents_->setCurrentItem(nullptr);
    }
}

QString HelpWindow::shownAnchor() const {
    // The document position at the top left corner of the visible text. With sections at 0, 120
    // and 300 and a top of 150, the second one is shown; above the first heading the anchor is
    // empty.
    const int top = text_->cursorForPosition(QPoint(0, 0)).position();
    QString anchor;
    for (const HelpSection& section : sections_) {
        if (section.position > top) break;
        anchor = section.anchor;
    }
    return anchor;
}

int HelpWindow::Search(const QString& term) {
    const QList<QTextEdit::ExtraSelection> places = PlacesHolding(*text_, term);
    text_->setExtraSelections(places);
    // A section stays listed when it or a section under it holds the term.
    for (size_t i = sections_.size(); i-- > 0;) {
        bool shown = SectionHolds(*text_->document(), sections_[i], term);
        for (int c = 0; !shown && c < items_[i]->childCount(); ++c)
            shown = !items_[i]->child(c)->isHidden();
        items_[i]->setHidden(!shown);
    }
    if (term.isEmpty()) {
        searchResult_->clear();
    } else if (places.isEmpty()) {
        searchResult_->setText(tr("没有找到“%1”").arg(term));
    } else {
        searchResult_->setText(tr("找到 %1 处").arg(places.size()));
        // The cursor selects the first match, so the next press of Enter moves on to the second.
        text_->setTextCursor(places.constFirst().cursor);
        text_->ensureCursorVisible();
    }
    return int(places.size());
}

void HelpWindow::SearchNext() {
    const QString term = search_->text();
    if (term.isEmpty()) return;
    QTextCursor next = text_->document()->find(term, text_->textCursor());
    // Past the last match the search wraps to the beginning; a single match is then found again.
    if (next.isNull()) next = text_->document()->find(term, 0);
    if (next.isNull()) return;
    text_->setTextCursor(next);
    text_->ensureCursorVisible();
}

}  // namespace avrpilot
