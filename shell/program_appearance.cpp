#include "shell/program_appearance.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <cmath>

namespace avrpilot {

namespace {

// Set once the program's appearance replaces the desktop's font; 0 before.
int desktopFontPixels = 0;

// How much larger than at the layout's 12 pixels a widget's font draws it.
double FontRatio(const QWidget* widget) {
    if (!widget) return 1.0;
    const int pixels = QFontInfo(widget->font()).pixelSize();
    return pixels > 0 ? double(pixels) / kProgramFontPixels : 1.0;
}

int Scaled(int metric, double ratio) { return int(std::lround(metric * ratio)); }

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
        const int arrow = Scaled(kArrowWidth, FontRatio(widget));
        switch (part) {
            case SC_ComboBoxArrow:
                return visualRect(option->direction, r,
                                  QRect(r.right() - arrow + 1, r.top(), arrow, r.height()));
            case SC_ComboBoxEditField:
                return visualRect(
                    option->direction, r,
                    QRect(r.left() + 2, r.top() + 2, r.width() - 2 - arrow, r.height() - 4));
            default:
                return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    // The check marks, their spacing and the scroll bars grow and shrink with the font, as the
    // controls that hold them do.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
            case PM_ScrollBarExtent:
                return Scaled(base, FontRatio(widget));
            default:
                return base;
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

QFont ProgramFont() { return ProgramFontAt(kProgramFontPixels); }

QFont ProgramFontAt(int pixels) {
    QFont font(QString::fromLatin1(kProgramFontFamily));
    font.setPixelSize(pixels);
    font.setStyleHint(QFont::SansSerif);
    // Half a pixel less between letters at 12 pixels: the Latin letters keep the shapes of
    // their 6-pixel cells, and the 14-letter chip names fit the 96-pixel model list.
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5 * pixels / kProgramFontPixels);
    return font;
}

int DesktopFontPixels() { return std::max(desktopFontPixels, kProgramFontPixels); }

QString ProgramStyleSheet(int fontPixels) {
    const auto px = [fontPixels](int atTwelve) {
        return QString::number(std::lround(double(atTwelve) * fontPixels / kProgramFontPixels));
    };
    // The frame's top line runs through the middle of the caption's line.
    return QStringLiteral(
               "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: %1px; }"
               "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
               " left: %2px; top: 0px; padding: 0px 1px; }")
        .arg(px(7), px(6));
}

void ApplyProgramAppearance(QApplication& app) {
    desktopFontPixels = QFontInfo(QApplication::font()).pixelSize();
    QApplication::setFont(ProgramFontAt(DesktopFontPixels()));
    QApplication::setStyle(ProgramStyle({}));
    // A window laid out smaller or larger than the others gets a font of its own, which then
    // reaches its controls as fonts do without a style sheet.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    app.setStyleSheet(ProgramStyleSheet(DesktopFontPixels()));
}

}  // namespace avrpilot
