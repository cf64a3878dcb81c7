// The guide in both languages: the same sections under the same anchors, so the contents list
// and F1 lead to the same places whichever guide is shown, and an English guide that is English
// throughout.
#include "app/help_guide.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "app/help_topics.h"
#include "app/help_window.h"
#include "shell/ui_language.h"
#include "tests/support/controls.h"

namespace avrpilot {
namespace {

// The tests below pick the guides by position: 0 is the Chinese one, 1 the English one. Keep this
// order when adding a language.
const struct {
    const char* language;
    const char* resource;
} kGuides[] = {
    {"Chinese", ":/help/guide.zh_CN.html"},
    {"English", ":/help/guide.en.html"},
};

// A missing resource marks the test failed but still returns, with empty text, so the caller's own
// checks go on to run.
QString GuideHtml(const char* resource) {
    QFile guide(QString::fromLatin1(resource));
    EXPECT_TRUE(guide.open(QIODevice::ReadOnly)) << resource << " is not bundled";
    return QString::fromUtf8(guide.readAll());
}

// The HTML is laid into a QTextDocument first, so the headings are those Qt recognises and not
// those a text search would find. No window is needed for this.
std::vector<HelpSection> SectionsOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return GuideSections(document);
}

// Each heading as "level anchor", in the guide's order.
std::vector<std::string> Outline(const std::vector<HelpSection>& sections) {
    // Titles are left out because they differ by language. A level 2 section with the anchor
    // recover becomes "2 recover", so a changed level, a renamed anchor and a swapped order each
    // show up as a difference.
    std::vector<std::string> outline;
    for (const HelpSection& section : sections)
        outline.push_back(std::to_string(section.level) + " " + section.anchor.toStdString());
    return outline;
}

TEST(HelpGuides, HaveTheSameHeadingsUnderTheSameAnchorsInTheSameOrder) {
    const std::vector<std::string> chinese = Outline(SectionsOf(GuideHtml(kGuides[0].resource)));
    const std::vector<std::string> english = Outline(SectionsOf(GuideHtml(kGuides[1].resource)));
    // Two guides without any headings would compare as equal.
    ASSERT_FALSE(chinese.empty());
    // The first heading that differs says where the guides part.
    const auto [at, _] =
        std::mismatch(chinese.begin(), chinese.end(), english.begin(), english.end());
    // The comparison stops at the end of the shorter outline. If the Chinese one has 30 headings
    // and the English one starts with the same 30 but has 32, the position is the Chinese end, and
    // only the sizes reveal the difference. The message then names heading 31, with "none" for
    // Chinese.
    if (at != chinese.end() || english.size() != chinese.size()) {
        const size_t i = size_t(at - chinese.begin());
        ADD_FAILURE() << "heading " << i + 1 << ": Chinese "
                      << (i < chinese.size() ? chinese[i] : "none") << ", English "
                      << (i < english.size() ? english[i] : "none");
    }
}

TEST(HelpGuides, LeadEveryTopicAndEveryLinkToOneOfTheirSections) {
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    // One table of topics serves both languages, so each of its anchors has to exist in each
    // guide. The trace names the guide in which a check failed.
    for (const auto& guide : kGuides) {
        SCOPED_TRACE(guide.language);
        const QString html = GuideHtml(guide.resource);
        const std::vector<HelpSection> sections = SectionsOf(html);
        for (const HelpTopic& topic : HelpTopics()) {
            EXPECT_NE(FindSection(sections, QString::fromUtf8(topic.anchor)), nullptr)
                << topic.window << " " << topic.control << ": no section " << topic.anchor;
        }
        for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
            EXPECT_NE(FindSection(sections, match.captured(1)), nullptr)
                << "a link to " << match.captured(1).toStdString();
        }
    }
}

// Judges a single UTF-16 unit by its range. A full-width comma, U+FF0C, falls in the last one and
// counts as Chinese, while curly quotes such as U+201C and dashes such as U+2014 lie outside all
// four and may stand in English text.
bool IsChinese(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x303F)      // CJK punctuation: 。、「」
           || (u >= 0x3400 && u <= 0x9FFF)   // CJK ideographs
           || (u >= 0xF900 && u <= 0xFAFF)   // CJK compatibility ideographs
           || (u >= 0xFF00 && u <= 0xFFEF);  // full-width forms: ，：（）！
}

TEST(HelpGuides, TheEnglishOneHoldsNoChineseCharacter) {
    // Split into lines so that a failure can name the line of the guide, counted from 1.
    const QStringList lines = GuideHtml(kGuides[1].resource).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (const QChar c : lines[i]) {
            if (IsChinese(c)) {
                ADD_FAILURE() << "line " << i + 1 << ": " << lines[i].toStdString();
                // One report for each line is enough, however many such characters it holds.
                break;
            }
        }
    }
}

TEST(HelpGuides, FollowTheLanguageOfTheInstalledTranslation) {
    EXPECT_EQ(UiTranslation::Installed(), UiLanguage::Chinese);
    EXPECT_EQ(HelpWindow().sections().front().title, QStringLiteral("avrpilot 帮助文档"));
    {
        // The installed language is shared by the whole process. This object changes it only while
        // it lives, and the end of the block restores Chinese for the tests that follow.
        const UiTranslation english(*QCoreApplication::instance(), UiLanguage::English);
        EXPECT_EQ(UiTranslation::Installed(), UiLanguage::English);
        // A new window is built for each check because the guide is chosen when the window is
        // made.
        EXPECT_EQ(HelpWindow().sections().front().title, QStringLiteral("avrpilot user guide"));
    }
    EXPECT_EQ(UiTranslation::Installed(), UiLanguage::Chinese);
}

TEST(HelpGuides, TheEnglishOneHasItsContentsListAndSearch) {
    // The language is passed in, so no translation has to be installed. Object names are the same
    // in both languages, which is why the controls are still found by their Chinese names.
    HelpWindow help(UiLanguage::English);
    help.show();  // a section is shown by scrolling, which needs the laid-out window
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    auto* contents = test::control<QTreeWidget>(help, QStringLiteral("帮助目录"));
    const auto shown = [&] {
        QStringList titles;
        for (QTreeWidgetItemIterator it(contents); *it; ++it)
            if (!(*it)->isHidden()) titles << (*it)->text(0);
        return titles;
    };
    const QStringList all = shown();
    EXPECT_TRUE(all.contains(QStringLiteral("Recovering a locked-out chip")));

    help.ShowSection(QStringLiteral("recover"));
    EXPECT_EQ(help.shownAnchor(), QStringLiteral("recover"));
    // Showing a section from code must also move the current entry of the contents list.
    EXPECT_EQ(contents->currentItem()->text(0), QStringLiteral("Recovering a locked-out chip"));

    // Compared without case, as a reader types it.
    EXPECT_GT(help.Search(QStringLiteral("DIALOUT")), 1);
    const QStringList dialout = shown();
    EXPECT_TRUE(dialout.contains(QStringLiteral("Using a USBasp or a serial programmer on Linux")));
    EXPECT_TRUE(dialout.contains(QStringLiteral("Getting started")));
    EXPECT_FALSE(dialout.contains(QStringLiteral("Lock bits (Lock)")));
    EXPECT_EQ(help.Search(QString()), 0);
    // Compares titles and order, not just the number, so clearing the search has to restore the
    // list exactly.
    EXPECT_EQ(shown(), all);
}

}  // namespace
}  // namespace avrpilot
