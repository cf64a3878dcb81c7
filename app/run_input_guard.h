#pragma once

#include <QObject>

class QWidget;

namespace avrpilot {

// While avrdude runs, the windows keep painting and output streams in, but user input goes
// nowhere except into the output window, whose 取消 is the one way to end a run that hangs.
class RunInputGuard : public QObject {
public:
    explicit RunInputGuard(QWidget& allowed) : allowed_(allowed) {}

    void Engage();
    void Release();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QWidget& allowed_;
    bool engaged_ = false;
};

}  // namespace avrpilot
