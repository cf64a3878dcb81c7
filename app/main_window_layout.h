#pragma once

#include <QPixmap>

class QMainWindow;

namespace avrpilot {

// Builds every control of the main window with its objectName, caption, parent, geometry,
// tab order and initial state, and the three menus (whose entries have no action).
void BuildMainWindowLayout(QMainWindow& window);

// The window icon and the picture of 图片框1, drawn by the program.
QPixmap DrawChipPicture(QSize size);

// Draws 图片框1's picture again at the size the box has now, after the window was fitted to
// its screen.
void FitChipPicture(QMainWindow& window);

}  // namespace avrpilot
