#pragma once

#include <QObject>

class QAction;
class QComboBox;

namespace avrpilot {

class ImageBuffer;

// Shows in a slot's path box whether its buffer holds edits not saved to any file: the path in
// italics, a mark at its end and a tool tip that says so. The path itself, which a reload
// loads, is left as it is.
class SlotEditMark : public QObject {
    Q_OBJECT
public:
    SlotEditMark(QComboBox& pathBox, const ImageBuffer& buffer);

    bool shown() const { return shown_; }

private:
    void Show(bool modified);

    QComboBox& pathBox_;
    QAction* mark_;
    bool shown_ = false;
};

}  // namespace avrpilot
