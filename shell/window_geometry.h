#pragma once

#include <QSize>
#include <QWidget>

namespace avrpilot {

// Sizes a shown window so that its outer size, frame included, is the given size. The frame is
// known only once the window is shown, so windows call this from their showEvent.
inline void FitOuterSize(QWidget& window, QSize outer) {
    const QSize frame = window.frameGeometry().size() - window.size();
    if (window.size() + frame != outer) window.resize(outer - frame);
}

}  // namespace avrpilot
