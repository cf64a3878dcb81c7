#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace avrpilot {

// Which section of the guide speaks of a control: by the objectName of its window and its
// own. An empty control names the window's own section.
struct HelpTopic {
    const char* window;
    const char* control;
    const char* anchor;
};

const std::vector<HelpTopic>& HelpTopics();

// The guide's section for the widget: its own, else that of the control or group box it lies
// in, else its window's; empty for a window the guide does not describe.
QString HelpAnchorFor(const QWidget* widget);

// The widget F1 asks about: the one under the mouse pointer when it lies in the active window,
// else the one with the keyboard focus, else the active window itself.
QWidget* HelpTarget(QWidget* underPointer, QWidget* focus, QWidget* activeWindow);

}  // namespace avrpilot
