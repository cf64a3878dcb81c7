#pragma once

#include <QWidget>
#include <vector>

#include "app/help_guide.h"

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace avrpilot {

// 帮助文档: the bundled guide with its contents list and a search over it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The guide in language; by default in the language the program's texts are shown in.
    explicit HelpWindow(UiLanguage language = UiTranslation::Installed());

    // Shows the section with this anchor at the top of the text and marks it in the contents;
    // the guide's beginning for an anchor no section carries.
    void ShowSection(const QString& anchor);
    // The anchor of the section the text shows at its top.
    QString shownAnchor() const;

    // Marks every place that holds term, lists only the sections that do and goes to the first
    // place; returns how many places there are.
    int Search(const QString& term);
    // Goes to the next place that holds the search's term, from the top after the last.
    void SearchNext();

    const std::vector<HelpSection>& sections() const { return sections_; }

private:
    void BuildContents();
    void OnContentsItemChosen(QTreeWidgetItem* item);

    QLineEdit* search_ = nullptr;
    QLabel* searchResult_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QTextBrowser* text_ = nullptr;
    std::vector<HelpSection> sections_;
    std::vector<QTreeWidgetItem*> items_;  // one per section, in the same order
};

}  // namespace avrpilot
