#include "shell/program_appearance.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace avrpilot {

namespace {

// The platform's style with a narrower drop-down arrow, which leaves the fixed-width lists
// room for the catalogue's longest names ("ATmega2564RFR2" in the 96-pixel model list).
class NarrowArrowStyle : public QProxyStyle {
public:
    explicit NarrowArrowStyle(QStyle* base) : QProxyStyle(base) {}

    static constexpr int kArrowWidth = 11;  // the right frame line included

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control != CC_ComboBox)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect r = option->rect;
        switch (part) {
            case SC_ComboBoxArrow:
                return visualRect(
                    option->direction, r,
                    QRect(r.right() - kArrowWidth + 1, r.top(), kArrowWidth, r.height()));
            case SC_ComboBoxEditField:
                return visualRect(
                    option->direction, r,
                    QRect(r.left() + 2, r.top() + 2, r.width() - 2 - kArrowWidth, r.height() - 4));
            default:
                return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }
};

}  // namespace

int LoadRunFolderFonts(const QString& runFolder) {
    const QDir fonts(runFolder + QStringLiteral("/fonts"));
    int loaded = 0;
    const QStringList files = fonts.entryList(
        {QStringLiteral("*.ttc"), QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(file)) != -1) ++loaded;
    }
    return loaded;
}

QStyle* ProgramStyle(const QString& baseName) {
    return new NarrowArrowStyle(baseName.isEmpty() ? nullptr : QStyleFactory::create(baseName));
}

QFont ProgramFont() {
    QFont font(QString::fromLatin1(kProgramFontFamily));
    font.setPixelSize(kProgramFontPixels);
    font.setStyleHint(QFont::SansSerif);
    // Half a pixel less between letters: the Latin letters keep the shapes of their 6-pixel
    // cells, and the 14-letter chip names fit the 96-pixel model list.
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    return font;
}

void ApplyProgramAppearance(QApplication& app) {
    QApplication::setFont(ProgramFont());
    QApplication::setStyle(ProgramStyle({}));
    // The frame's top line runs through the middle of the caption's line.
    app.setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; top: 0px; padding: 0px 1px; }"));
}

}  // namespace avrpilot
