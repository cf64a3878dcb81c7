/*
 * Cuts the loaded guide into sections by its headings and answers questions on them by document
 * position. GuideSections makes the list, and SectionHolds and FindSection work on it, so it is
 * good only while that document stays unchanged.
 */
#include "app/help_guide.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace avrpilot {

namespace {

// The first anchor name set on the block's text.
QString AnchorOf(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QStringList names = it.fragment().charFormat().anchorNames();
        if (!names.isEmpty()) return names.constFirst();
    }
    return {};
}

}  // namespace

QString GuideSource(UiLanguage language) {
    return language == UiLanguage::English ? QStringLiteral("qrc:/help/guide.en.html")
                                           : QStringLiteral("qrc:/help/guide.zh_CN.html");
}

std::vector<HelpSection> GuideSections(const QTextDocument& guide) {
    std::vector<HelpSection> sections;
    for (QTextBlock block = guide.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // Plain paragraphs have level 0; they and headings deeper than 3 stay in the section
        // above.
        if (level < 1 || level > 3) continue;
        // An end is known only at the next heading: with headings at 0 and 40, the first section
        // gets end 40.
        if (!sections.empty()) sections.back().end = block.position();
        sections.push_back({AnchorOf(block), block.text().trimmed(), level, block.position(), 0});
    }
    if (!sections.empty()) sections.back().end = guide.characterCount() - 1;
    return sections;
}

bool SectionHolds(const QTextDocument& guide, const HelpSection& section, const QString& term) {
    if (term.isEmpty()) return true;
    // The first match from the heading on decides: in section 40 to 90, one ending at 95 means
    // none lies inside.
    const QTextCursor found = guide.find(term, section.position);
    return !found.isNull() && found.selectionEnd() <= section.end;
}

const HelpSection* FindSection(const std::vector<HelpSection>& sections, const QString& anchor) {
    for (const HelpSection& section : sections)
        if (section.anchor == anchor) return &section;
    return nullptr;
}

}  // namespace avrpilot
