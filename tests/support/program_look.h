#pragma once

#include <QApplication>
#include <QFont>
#include <QString>
#include <QStyle>

#include "shell/program_appearance.h"
#include "shell/ui_language.h"

namespace avrpilot::test {

// The program's font, style and style sheet and the language's translation on the application
// for as long as it lives, so that windows are measured as the user sees them; the font, style
// and style sheet the application had come back after.
class ProgramLook {
public:
    explicit ProgramLook(UiLanguage language)
        : fontBefore_(QApplication::font()),
          sheetBefore_(qApp->styleSheet()),
          styleBefore_(QApplication::style()->name()),
          translation_(*qApp, language) {
        ApplyProgramAppearance(*qApp);
    }
    ~ProgramLook() {
        qApp->setStyleSheet(sheetBefore_);
        QApplication::setStyle(styleBefore_);
        QApplication::setFont(fontBefore_);
    }
    ProgramLook(const ProgramLook&) = delete;
    ProgramLook& operator=(const ProgramLook&) = delete;

private:
    QFont fontBefore_;
    QString sheetBefore_;
    QString styleBefore_;
    UiTranslation translation_;
};

}  // namespace avrpilot::test
