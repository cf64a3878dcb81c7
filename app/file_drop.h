#pragma once

#include <QObject>
#include <QStringList>
#include <map>
#include <optional>

#include "session/session.h"

class QComboBox;
class QWidget;

namespace avrpilot {

class FileMenuPresenter;

// Files dropped on the main window open as files from outside do (device files, images by
// their suffix); files dropped on a path box load into that box's slot, and a device file
// opens wherever it is dropped.
class FileDrop : public QObject {
public:
    explicit FileDrop(FileMenuPresenter& presenter) : presenter_(presenter) {}

    void WatchWindow(QWidget& window);
    void WatchPathBox(QComboBox& box, Memory memory);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The slot a drop on watched goes to; nothing for the window.
    std::optional<Memory> SlotOf(QObject* watched) const;
    void Open(std::optional<Memory> slot, const QStringList& paths);

    FileMenuPresenter& presenter_;
    std::map<QObject*, Memory> pathBoxes_;  // each box and its line edit
};

}  // namespace avrpilot
