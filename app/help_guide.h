#pragma once

#include <QString>
#include <vector>

#include "shell/ui_language.h"

class QTextDocument;

namespace avrpilot {

// The bundled guide in language, a page of the program's resources.
QString GuideSource(UiLanguage language);


// One heading of the guide and the text up to the next heading.
struct HelpSection {
    QString anchor;  // the name the heading carries, which links and F1 go to
    QString title;
    int level = 1;     // 1 to 3
    int position = 0;  // where the heading begins in the document
    int end = 0;       // where the next heading begins, or the document's end
};

// The guide's headings of levels 1 to 3, in order. A heading without an anchor of its own is
// listed with an empty one.
std::vector<HelpSection> GuideSections(const QTextDocument& guide);

// Whether the section's heading or text holds term, compared without case.
bool SectionHolds(const QTextDocument& guide, const HelpSection& section, const QString& term);

// The section that carries anchor; nullptr when none does.
const HelpSection* FindSection(const std::vector<HelpSection>& sections, const QString& anchor);

}  // namespace avrpilot
