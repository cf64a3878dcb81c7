// How large the fixed layouts are laid out on a screen: the reckoning alone, without a window.
#include "shell/window_geometry.h"

#include <gtest/gtest.h>

namespace avrpilot {
namespace {

// The main window's inner size at 12 pixels on a window system that draws no frame.
constexpr QSize kMainWindow(625, 706);

TEST(FittingScale, TakesTheDesktopsFontWhereItFitsAndFillsTheScreenWhereNot) {
    const struct {
        const char* label;
        QSize room;
        int wanted;
        double ratio;
        double factor;
        int fontPixels;
        bool fits;
    } cases[] = {
        {"1080p at 100 %", {1920, 1080}, 12, 1.0, 1.0, 12, true},
        {"1080p at 150 %", {1280, 720}, 12, 1.5, 1.0, 12, true},
        {"1080p at 200 %", {960, 540}, 12, 2.0, 540.0 / 706, 9, true},
        {"13-point font at 100 %", {1920, 1080}, 17, 1.0, 17.0 / 12, 17, true},
        {"13-point font at 150 %", {1280, 720}, 17, 1.5, 720.0 / 706, 12, true},
        {"a small screen keeps a readable font", {800, 480}, 12, 1.0, 10.0 / 12, 10, false},
    };
    for (const auto& c : cases) {
        const LayoutScale scale = FittingScale(kMainWindow, c.room, c.wanted, c.ratio);
        EXPECT_NEAR(scale.factor, c.factor, 0.002) << c.label;
        EXPECT_EQ(scale.fontPixels, c.fontPixels) << c.label;
        const QSize laid = ScaledSize(kMainWindow, scale.factor);
        EXPECT_EQ(laid.width() <= c.room.width() && laid.height() <= c.room.height(), c.fits)
            << c.label << ": " << laid.width() << "x" << laid.height();
    }
}

TEST(ScaledRect, ControlsThatMeetAtTwelvePixelsStillMeetAndTheLayoutStaysAtOne) {
    // 写FALSH按钮 and its neighbour three pixels further, 标签3 and FALSH已用空间 beside it.
    const QRect left(8, 52, 85, 30);
    const QRect right(93, 52, 85, 30);
    for (double factor : {0.75, 540.0 / 706, 11.0 / 12, 17.0 / 12, 2.0}) {
        const QRect a = ScaledRect(left, factor);
        const QRect b = ScaledRect(right, factor);
        EXPECT_EQ(a.right() + 1, b.left()) << factor;
        EXPECT_EQ(a.top(), b.top()) << factor;
        EXPECT_EQ(a.height(), b.height()) << factor;
    }
    EXPECT_EQ(ScaledRect(left, 1.0), left);
    EXPECT_EQ(ScaledSize(kMainWindow, 1.0), kMainWindow);
}

}  // namespace
}  // namespace avrpilot
