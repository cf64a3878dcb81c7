#pragma once

#include <QFont>

class QApplication;

namespace avrpilot {

// The family and pixel size of the program's UI font.
inline constexpr const char* kProgramFontFamily = "Noto Sans Mono CJK SC";
inline constexpr int kProgramFontPixels = 12;

// The font the fixed layout was drawn for: a CJK sans font at 12 pixels, a 9-point font at
// 96 DPI, whose Latin letters are half as wide as its Chinese ones. With it every caption and
// catalogue text fits its fixed-size control whatever font the desktop uses; being in pixels,
// it grows with Qt's high-DPI scaling as the whole window does.
QFont ProgramFont();

// The program font for every window, and group box captions drawn on the frame's top line, as
// the layout places the controls below and on that line.
void ApplyProgramAppearance(QApplication& app);

}  // namespace avrpilot
