#pragma once

class QAbstractButton;
class QLabel;

namespace avrpilot {

// The bit label lies over its check box's check mark, where users click; a click on it is a
// click on the box: the box's clicked signal, so the same handler runs. A disabled box takes
// no click, as when it is clicked itself.
void PassClicksToBox(QLabel& label, QAbstractButton& box);

}  // namespace avrpilot
