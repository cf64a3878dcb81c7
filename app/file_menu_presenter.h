#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "session/device_file.h"
#include "shell/app_context.h"

class QAction;
class QComboBox;
class QMainWindow;
class QMenu;
class QPushButton;

namespace avrpilot {

class DeviceSelector;
class ImageFileSlot;
class RunScheduler;

// What a file from outside the program (the command line, a drop) is, by its suffix.
enum class OutsideFile { DeviceFile, FlashImage, EepromImage, Unknown };
OutsideFile KindOfOutsideFile(const QString& path);

// The 文件 menu: device files (open, save, save as, reload, close, the recent ones), the image
// slots' loads and saves, another copy of the program and 退出; the title bar that names the
// open device file and marks unsaved changes; and the files opened from outside.
class FileMenuPresenter : public QObject {
    Q_OBJECT
public:
    // The main window's parts the menu works with.
    struct Parts {
        QMainWindow* window = nullptr;
        QMenu* menu = nullptr;  // 文件(&F), its entries as the layout made them
        QPushButton* exitButton = nullptr;
        QComboBox* flashPathBox = nullptr;
        QComboBox* eepromPathBox = nullptr;
        ImageFileSlot* flash = nullptr;
        ImageFileSlot* eeprom = nullptr;
        DeviceSelector* selector = nullptr;
        RunScheduler* runner = nullptr;
        // The fuse bytes a device file saved now holds, and where an opened one puts them.
        std::function<DeviceFileFuses()> currentFuses;
        std::function<void(const DeviceFileFuses&)> restoreFuses;
    };

    // Connects the menu's entries.
    FileMenuPresenter(Parts parts, AppContext& context);

    // 打开器件文件 without its dialog: reads the whole file first, asks about unsaved changes,
    // then restores everything it holds. False when the file was refused or the user cancelled.
    bool OpenDeviceFile(const QString& path);
    // Files from outside, in the order given: device files open, images load into the slot
    // their suffix names (.eep into EEPROM, .hex, .a90, .bin into FLASH).
    void OpenFiles(const QStringList& paths);
    // An image file into one slot, as the load button loads a chosen file.
    void LoadIntoSlot(Memory memory, const QString& path);

    // Asks, when the open device file has unsaved changes, whether to save them; true when
    // the caller may go on (saved, or the user does not want them).
    bool MayDiscardChanges();
    // Works out again whether the session still matches the open device file.
    void RefreshModified();

    const QString& deviceFilePath() const { return path_; }
    // The open device file's serial number and calibration settings were written to it apart
    // (after a board was programmed): they count as saved.
    void NoteProductionSaved();
    bool modified() const { return modified_; }
    QStringList recentFiles() const;

    void OnNewWindowClicked();
    void OnReloadClicked();
    void OnCloseClicked();
    void OnOpenDeviceFileClicked();
    void OnSaveDeviceFileClicked();
    void OnSaveDeviceFileAsClicked();
    void OnSaveImageAsClicked(Memory memory);

private:
    QAction* Entry(const QString& name) const;
    void ConnectEntries();
    ImageFileSlot& slot(Memory memory) const;
    // Refuses a change of the session while avrdude runs; true after the message.
    bool RefusedWhileRunning();
    // Asks about edits in either buffer that no file holds; true when both may be replaced.
    bool MayReplaceBufferEdits();

    bool Save();
    bool SaveAs();
    bool WriteTo(const QString& path);
    // The session as a device file; problem says why an image could not go in.
    DeviceFile Capture(QString* problem = nullptr) const;
    std::optional<DeviceFileImage> CapturedImage(Memory memory, QString* problem) const;
    void Apply(const DeviceFile& job);
    void ApplySelection(const DeviceFile& job, QStringList& notes);
    void ApplyExtraOptions(const QString& options, QStringList& notes);
    void Opened(const QString& path, const DeviceFile& job);
    void ShowTitle();

    void AddRecent(const QString& path);
    void RemoveRecent(const QString& path);
    void StoreRecent(const QStringList& paths);
    void ShowRecentEntries();

    Parts parts_;
    AppContext& context_;
    QString caption_;                     // the window's caption without a device file
    QString path_;                        // the open device file; empty: none
    std::optional<DeviceFile> baseline_;  // what it held when opened or saved
    bool modified_ = false;
    bool applying_ = false;
    QAction* exitEntry_ = nullptr;
    std::vector<QAction*> recentEntries_;
};

}  // namespace avrpilot
