#include "shell/window_geometry.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVariant>
#include <cmath>

#include "shell/program_appearance.h"

namespace avrpilot {

namespace {

// Where the layout put a control, kept on the control the first time its window is fitted.
constexpr char kDesignGeometry[] = "avrpilotDesignGeometry";
// Set on a window that was given a font of its own.
constexpr char kOwnFont[] = "avrpilotOwnFont";

int ScaledEdge(int edge, double factor) { return int(std::lround(edge * factor)); }

bool Fits(QSize size, QSize room) {
    return size.width() <= room.width() && size.height() <= room.height();
}

// The widget whose children are the window's fixed layout.
QWidget* LayoutRoot(QWidget& window) {
    auto* main = qobject_cast<QMainWindow*>(&window);
    if (!main) return &window;
    QWidget* central = main->centralWidget();
    if (auto* area = qobject_cast<QScrollArea*>(central)) return area->widget();
    return central;
}

// A line edit keeps its text 2 pixels in from its frame whatever its font: scaled as a whole,
// a small box would lose more of its text's room than the text shrinks. Its text room is scaled
// instead, and the box grows or shrinks on the side away from where its text is aligned.
QRect ScaledEditRect(const QLineEdit& edit, const QRect& design, double factor) {
    const QRect scaled = ScaledRect(design, factor);
    const int frame = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const int fixed = 2 * (2 + frame);
    if (design.width() <= fixed) return scaled;
    const int width = ScaledEdge(design.width() - fixed, factor) + fixed;
    QRect rect = scaled;
    rect.setWidth(width);
    const Qt::Alignment alignment =
        QStyle::visualAlignment(edit.layoutDirection(), edit.alignment());
    if (alignment & Qt::AlignRight) {
        rect.moveRight(scaled.right());
    } else if (alignment & Qt::AlignHCenter) {
        rect.moveLeft(scaled.left() - (width - scaled.width()) / 2);
    }
    return rect;
}

QRect DesignGeometry(QWidget& control) {
    QVariant design = control.property(kDesignGeometry);
    if (!design.isValid()) {
        design = control.geometry();
        control.setProperty(kDesignGeometry, design);
    }
    return design.toRect();
}

// Scales the controls placed on parent, and those in its group boxes; returns the rectangle
// they cover in the layout.
QRect ScaleControls(QWidget& parent, double factor) {
    QRect covered;
    for (QObject* child : parent.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow()) continue;
        const QRect design = DesignGeometry(*control);
        covered |= design;
        auto* edit = qobject_cast<QLineEdit*>(control);
        control->setGeometry(edit && factor != 1.0 ? ScaledEditRect(*edit, design, factor)
                                                   : ScaledRect(design, factor));
        auto* group = qobject_cast<QGroupBox*>(control);
        // A group box with a layout of its own places its controls itself.
        if (group && !group->layout()) ScaleControls(*group, factor);
    }
    return covered;
}

// The window's font and group box captions at fontPixels; a window at the application's own
// size keeps the application's.
void ApplyFont(QWidget& window, int fontPixels) {
    const bool own = window.property(kOwnFont).toBool();
    if (!own && QFontInfo(QApplication::font()).pixelSize() == fontPixels) return;
    // The style sheet first: setting one gives the window its parent's font again.
    window.setStyleSheet(ProgramStyleSheet(fontPixels));
    window.setFont(ProgramFontAt(fontPixels));
    window.setProperty(kOwnFont, true);
}

}  // namespace

LayoutScale FittingScale(QSize designInner, QSize room, int wantedPixels, double devicePixelRatio) {
    const double wanted = double(wantedPixels) / kProgramFontPixels;
    if (designInner.isEmpty() || Fits(ScaledSize(designInner, wanted), room))
        return {wanted, wantedPixels};
    const double filling = std::min(double(room.width()) / designInner.width(),
                                    double(room.height()) / designInner.height());
    const int smallest = std::min(
        wantedPixels,
        std::max(1, int(std::ceil(kSmallestFontDevicePixels / std::max(devicePixelRatio, 0.1)))));
    const int pixels = int(std::floor(filling * kProgramFontPixels + 1e-9));
    if (pixels < smallest) return {double(smallest) / kProgramFontPixels, smallest};
    // The rounded edges of the filling factor may reach one pixel past the room.
    double factor = filling;
    while (!Fits(ScaledSize(designInner, factor), room)) factor -= 0.001;
    return {factor, pixels};
}

QRect ScaledRect(const QRect& design, double factor) {
    if (factor == 1.0) return design;
    const int left = ScaledEdge(design.left(), factor);
    const int top = ScaledEdge(design.top(), factor);
    return {left, top, ScaledEdge(design.left() + design.width(), factor) - left,
            ScaledEdge(design.top() + design.height(), factor) - top};
}

QSize ScaledSize(QSize design, double factor) {
    return {ScaledEdge(design.width(), factor), ScaledEdge(design.height(), factor)};
}

ScreenRoom RoomOf(const QWidget& window) {
    ScreenRoom room;
    if (QScreen* screen = window.screen()) {
        room.available = screen->availableGeometry();
        room.devicePixelRatio = screen->devicePixelRatio();
    }
    room.wantedFontPixels = DesktopFontPixels();
    return room;
}

LayoutScale FitWindowToRoom(QWidget& window, QSize outer, const ScreenRoom& room) {
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize designInner = outer - frame;
    const QSize innerRoom = room.available.size() - frame;
    const LayoutScale scale =
        FittingScale(designInner, innerRoom, room.wantedFontPixels, room.devicePixelRatio);
    ApplyFont(window, scale.fontPixels);
    if (QWidget* root = LayoutRoot(window)) {
        const QRect covered = ScaleControls(*root, scale.factor);
        // A window that would need a font too small to read keeps a readable one, and its
        // central widget scrolls: it never shrinks below the layout.
        if (root != &window)
            root->setMinimumSize(ScaledSize(
                QSize(covered.right() + 1 + covered.left(), covered.bottom() + 1 + covered.top()),
                scale.factor));
    }
    const QSize inner = ScaledSize(designInner, scale.factor).boundedTo(innerRoom);
    // A window without a central widget to scroll is not made smaller than its layout.
    if (LayoutRoot(window) == &window) window.setMinimumSize(inner);
    if (window.size() != inner) window.resize(inner);
    // The whole frame on the screen: moved left and up as far as it must, never off the room's
    // top or left edge.
    if (room.available.isValid()) {
        const QRect& r = room.available;
        const QSize whole = inner + frame;
        QPoint at = window.pos();
        at.setX(std::max(r.left(), std::min(at.x(), r.right() + 1 - whole.width())));
        at.setY(std::max(r.top(), std::min(at.y(), r.bottom() + 1 - whole.height())));
        if (at != window.pos()) window.move(at);
    }
    return scale;
}

void FitOuterSize(QWidget& window, QSize outer) { FitWindowToRoom(window, outer, RoomOf(window)); }

}  // namespace avrpilot
