#pragma once

#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <memory>

class QWidget;

namespace avrpilot {

class HelpWindow;

// 帮助文档 and F1: F1 in any of the program's windows opens the guide at the section of the
// control under the mouse pointer, else of the one with the focus.
class HelpPresenter : public QObject {
    Q_OBJECT
public:
    // F1 is taken for all of the program's windows; owner holds the key.
    explicit HelpPresenter(QWidget& owner);
    ~HelpPresenter() override;

    // The guide at the section with this anchor; at its beginning for none.
    void ShowGuide(const QString& anchor = {});
    // The guide at the section that speaks of target.
    void ShowHelpFor(const QWidget* target);
    HelpWindow* window() const { return window_.get(); }

private:
    std::unique_ptr<HelpWindow> window_;
    QPointer<QShortcut> key_;  // on the owner, gone with this presenter
};

}  // namespace avrpilot
