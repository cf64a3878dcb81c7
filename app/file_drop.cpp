#include "app/file_drop.h"

#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "app/file_menu_presenter.h"

namespace avrpilot {

namespace {

// The local files a drag carries; empty when it carries anything else too.
QStringList LocalFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) return {};
        paths << url.toLocalFile();
    }
    return paths;
}

// Whether every file is one the drop target takes.
bool Takes(const QStringList& paths, bool pathBox) {
    if (paths.isEmpty()) return false;
    for (const QString& path : paths) {
        const OutsideFile kind = KindOfOutsideFile(path);
        if (kind == OutsideFile::Unknown) return false;
        // One image per path box.
        if (pathBox && kind != OutsideFile::DeviceFile && paths.size() > 1) return false;
    }
    return true;
}

}  // namespace

void FileDrop::WatchWindow(QWidget& window) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

void FileDrop::WatchPathBox(QComboBox& box, Memory memory) {
    box.installEventFilter(this);
    pathBoxes_[&box] = memory;
    // The box's line edit takes drops itself (as text); a file goes to the slot instead.
    if (QLineEdit* edit = box.lineEdit()) {
        edit->installEventFilter(this);
        pathBoxes_[edit] = memory;
    }
}

std::optional<Memory> FileDrop::SlotOf(QObject* watched) const {
    const auto found = pathBoxes_.find(watched);
    if (found == pathBoxes_.end()) return std::nullopt;
    return found->second;
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const std::optional<Memory> slot = SlotOf(watched);
    const QStringList paths = LocalFiles(drop->mimeData());
    if (!Takes(paths, slot.has_value())) {
        // Files a path box does not take are refused there, neither typed into it as their URL
        // nor passed on to the window (an ignored drag goes to the parent widgets).
        if (slot && !paths.isEmpty()) {
            drop->setDropAction(Qt::IgnoreAction);
            drop->accept();
            return true;
        }
        return false;  // text and the like as before
    }
    drop->acceptProposedAction();
    if (type != QEvent::Drop) return true;
    // After the drop has ended: the program dragged from waits for it, and opening may ask.
    QMetaObject::invokeMethod(
        this, [this, slot, paths] { Open(slot, paths); }, Qt::QueuedConnection);
    return true;
}

void FileDrop::Open(std::optional<Memory> slot, const QStringList& paths) {
    if (!slot) {
        presenter_.OpenFiles(paths);
        return;
    }
    for (const QString& path : paths) {
        if (KindOfOutsideFile(path) == OutsideFile::DeviceFile) {
            presenter_.OpenDeviceFile(path);
        } else {
            presenter_.LoadIntoSlot(*slot, path);
        }
    }
}

}  // namespace avrpilot
