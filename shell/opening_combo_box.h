#pragma once

#include <QComboBox>

namespace avrpilot {

// A combo box that says when the user opens its list, so that the list can be brought up to
// date first (the serial ports plugged in since it was filled).
class OpeningComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void showPopup() override {
        emit listOpening();
        QComboBox::showPopup();
    }

signals:
    void listOpening();
};

}  // namespace avrpilot
