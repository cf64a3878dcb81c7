#include "fuses/bit_label_clicks.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>

namespace avrpilot {

namespace {

// Lives as long as the label. The labels are disabled (they only show), so the filter, which
// sees the events before the label would drop them, does the work.
class LabelClickForwarder : public QObject {
public:
    LabelClickForwarder(QLabel& label, QAbstractButton& box) : QObject(&label), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                return IsLeftButton(event);
            case QEvent::MouseButtonRelease: {
                if (!IsLeftButton(event)) return false;
                const auto* label = static_cast<QWidget*>(watched);
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                // Released outside the label: no click, as with a button.
                if (label->rect().contains(at) && box_.isEnabled()) box_.click();
                return true;
            }
            default:
                return false;
        }
    }

private:
    static bool IsLeftButton(QEvent* event) {
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    }

    QAbstractButton& box_;
};

}  // namespace

void PassClicksToBox(QLabel& label, QAbstractButton& box) {
    label.installEventFilter(new LabelClickForwarder(label, box));
}

}  // namespace avrpilot
