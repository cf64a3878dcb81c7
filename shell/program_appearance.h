#pragma once

#include <QFont>
#include <QString>

class QApplication;
class QStyle;

namespace avrpilot {

// The family and pixel size of the program's UI font.
inline constexpr const char* kProgramFontFamily = "Noto Sans Mono CJK SC";
inline constexpr int kProgramFontPixels = 12;

// The font the fixed layout was drawn for: a CJK sans font at 12 pixels, a 9-point font at
// 96 DPI, whose Latin letters are half as wide as its Chinese ones. With it every caption and
// catalogue text fits its fixed-size control whatever font the desktop uses; being in pixels,
// it grows with Qt's high-DPI scaling as the whole window does.
QFont ProgramFont();

// The program font at another pixel size, for a layout drawn larger or smaller by the same
// ratio: the spacing between letters keeps its share of a letter.
QFont ProgramFontAt(int pixels);

// The pixel size the desktop's own font asks for (the application font before the program's
// replaced it), never less than the layout's 12: a 13-point desktop font at 96 DPI gives 17.
int DesktopFontPixels();

// The style sheet of the program's windows for a font of this many pixels: group box captions
// on the frame's top line.
QString ProgramStyleSheet(int fontPixels);

// Makes the fonts in the run folder's fonts/ folder available to the program: the Windows
// folder brings the program font there, as Windows has none of the Noto CJK fonts. Returns how
// many font files were loaded; files that are no font are passed over.
int LoadRunFolderFonts(const QString& runFolder);

// The named style, or the platform's default one, with a drop-down arrow narrow enough for the
// fixed-width lists; QApplication::setStyle takes it over.
QStyle* ProgramStyle(const QString& baseName);

// The program font for every window, at the desktop font's size (DesktopFontPixels, read from
// the application font at this call), and group box captions drawn on the frame's top line, as
// the layout places the controls below and on that line.
void ApplyProgramAppearance(QApplication& app);

}  // namespace avrpilot
