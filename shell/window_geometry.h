#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace avrpilot {

// The windows' fixed layouts are drawn for a 12-pixel font. A window is laid out at the font
// size the desktop asks for, with every position and size scaled by the same ratio, and at a
// smaller size when that does not fit its screen. All sizes here are Qt's device-independent
// pixels, in which the screen's scale factor is already counted.

// A device pixel size below which text is no longer read easily; a window that would need a
// smaller font to fit its screen keeps this one and scrolls or runs past the screen's edge.
inline constexpr int kSmallestFontDevicePixels = 10;

// How large a layout drawn at 12 pixels is laid out: the factor for its positions and sizes,
// and the font's size in whole pixels.
struct LayoutScale {
    double factor = 1.0;
    int fontPixels = 12;
    friend bool operator==(const LayoutScale&, const LayoutScale&) = default;
};

// The scale at which a window whose inner size is designInner at 12 pixels fits into room: the
// wanted font size and its factor when that fits. Otherwise the factor that fills the room and
// the largest whole font size within it, but never a font smaller than
// kSmallestFontDevicePixels on a screen of this device pixel ratio (the factor then follows the
// font, and the window is larger than the room).
LayoutScale FittingScale(QSize designInner, QSize room, int wantedPixels, double devicePixelRatio);

// A rectangle of a layout drawn at 12 pixels as it stands at factor. Its edges are scaled and
// rounded, so that controls that meet at 12 pixels still meet.
QRect ScaledRect(const QRect& design, double factor);
QSize ScaledSize(QSize design, double factor);

// What a window is fitted to: the part of its screen that windows may take, the screen's
// device pixel ratio and the font size the desktop asks for.
struct ScreenRoom {
    QRect available;
    double devicePixelRatio = 1.0;
    int wantedFontPixels = 12;
};

// The room of the screen the window is on, and the desktop's font size.
ScreenRoom RoomOf(const QWidget& window);

// Lays the window out at the font size that fits it into the room: every control of its fixed
// layout (those placed on the window, its central widget or a group box without a layout of its
// own) scaled from where the layout put it, the font and the group box captions with them; then
// sizes the window so that its outer size, frame included, is outer scaled, and moves it as far
// as it must to stay inside the room. Fitting again starts from the layout's own positions.
// Returns the scale taken.
LayoutScale FitWindowToRoom(QWidget& window, QSize outer, const ScreenRoom& room);

// FitWindowToRoom on the window's own screen. The frame is known only once the window is shown,
// so windows call this from their showEvent with the outer size their layout gives at 12 pixels.
void FitOuterSize(QWidget& window, QSize outer);

}  // namespace avrpilot
