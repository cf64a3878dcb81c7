#pragma once

class QWidget;

namespace avrpilot {

// Builds every control of the fuse window with its objectName, caption, parent, geometry and
// initial state: all boxes "NA" and disabled, value boxes "FF", prefix boxes "0x".
void BuildFuseWindowLayout(QWidget& window);

}  // namespace avrpilot
