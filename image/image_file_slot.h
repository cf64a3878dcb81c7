#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "shell/app_context.h"

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace avrpilot {

// One of the two image slots of the main window: the path history, the working copy in the
// run folder and the statistics of its last check.
class ImageFileSlot {
public:
    // What tells the FLASH slot from the EEPROM slot.
    struct Config {
        QString pathBox;     // objectName of the path history box
        QString historyKey;  // "FALSH文件路径" + digit
        QString typeKey;     // the last three characters of the loaded path
        QString loadButton;
        QString reloadButton;
        QString dialogTitle;
        QStringList dialogFilters;  // in the order the dialog offers them
        QString workingCopy;        // file name in the run folder
        int openLogNumber;
        int reloadLogNumber;
        QString missingFileText;
        QString copyFailedText;
        QString checkFailedText;  // first line; the result's message line follows
        QString checksumBox;
        QString usedBox;
        QString totalBox;
        QString fillBar;
        Memory memory;  // the session's slot and the chip memory it is measured against
    };
    static Config Flash();
    static Config Eeprom();

    // The slot's controls in the main window, as Config names them.
    struct Controls {
        QComboBox* pathBox = nullptr;
        QLineEdit* checksumBox = nullptr;
        QLineEdit* usedBox = nullptr;
        QLineEdit* totalBox = nullptr;
        QProgressBar* fillBar = nullptr;
        QPushButton* loadButton = nullptr;
        QPushButton* reloadButton = nullptr;
    };

    // Connects the slot's load and reload buttons and its path box.
    ImageFileSlot(Config config, const Controls& controls, AppContext& context);

    // Fills the path box from program.ini, key 0 on top, empty entries included, and selects
    // entry 0 without loading anything.
    void RestoreFileHistory();

    // Appends the reload log line, then loads the current path again (the reload button, and
    // the auto-program sequence when 重载文件选择框 is ticked). True when the load succeeded.
    bool ReloadFile();

    // Writes the slot's statistics and the chip memory size into its four display controls.
    void ShowStats();

    // Copies the current path to the working copy, saves the history, checks the copy against
    // the chip's size and shows the outcome; logs "完成！" or "失败！". True when it succeeded.
    bool LoadFile();

    // Before a write: makes the working copy the file the path box names, reloading it (as the
    // reload button does) when that file is not what the copy was made from, when the working
    // copy no longer holds what was copied into it, or when nothing was loaded since start. True
    // when the copy may be programmed; false, with the message of the failed load or of the copy's
    // failed check shown, when it may not. An image larger than the memory of the chip selected now
    // is refused as too large, whatever chip it was checked against.
    bool ReadyForWrite();

    // Before a verify: checks the file at path (this slot's image) as a load does, without
    // copying it. False, with the message a load would show, when it is missing or fails.
    bool CheckBeforeVerify(const QString& path);

    // The working copy's full path, as the operations hand it to avrdude.
    QString WorkingCopyPath() const;

    // Removes what copies of the program killed while they made this slot's working copy left
    // behind; run at start-up.
    void RemoveLeftoverTemporaryFiles() const;

    // The load button's work: the file dialog, then the load of the chosen file.
    void ChooseAndLoadFile();
    // Loads path as the load button loads a file chosen in the dialog: the path goes on top of
    // the history, the log is cleared. True when the load succeeded. The caller has asked
    // about unsaved edits in the buffer (MayReplaceUnsavedEdits).
    bool LoadChosenPath(const QString& path);
    // Loads an image that came without its file (from a device file) as a load does: the
    // working copy, the history with originPath on top, the check, the statistics and the
    // buffer; the caller has asked about unsaved edits. The file
    // at originPath need not exist; while the path box still shows it, writes and reloads
    // program this image unless that file exists and is reloaded on purpose.
    bool LoadEmbeddedImage(const QString& originPath, const QByteArray& hexText);
    // Forgets the image: statistics back to 0, the path box empty, the buffer empty; the next
    // write loads whatever the path box names by then. The caller has asked about edits.
    void Unload();
    // The working copy's bytes when they are the image this slot checked and passed; nothing
    // when no image passed its check or the copy was replaced since.
    std::optional<QByteArray> CheckedImageText() const;

private:
    void OnLoadClicked();
    void OnPathPicked();
    void OnPathEntered();

    QString InitialDialogFolder() const;
    void PutPathOnTop(const QString& path);
    void SaveHistory(const QString& path);
    bool CopyAndCheck();
    void ShowCheckFailure(HexCheckResult result);
    bool ShownFileDiffersFromCopy() const;
    // Whether the working copy no longer holds the bytes this slot copied into it.
    bool WorkingCopyReplaced() const;
    // Whether the path box still shows an embedded image's origin, so it is what is meant.
    bool ShowsEmbeddedImage() const;
    // Writes the embedded image to the working copy again and checks it; logs the outcome.
    bool RestoreEmbeddedImage();
    bool WriteEmbeddedAndCheck(const QString& originPath, const QByteArray& hexText);

    // What the working copy was made from, as it stood when it was copied.
    struct CopySource {
        QString path;
        qint64 size = 0;
        QDateTime modified;
        QDateTime copiedAt;
        QByteArray hash;           // of the bytes copied
        bool copyRemoved = false;  // the image failed its check and no working copy was left
        // An image from a device file: its text, which stands for the file at path.
        std::optional<QByteArray> embedded = std::nullopt;
    };

    Config config_;
    AppContext& context_;
    QComboBox* pathBox_;
    QLineEdit* checksumBox_;
    QLineEdit* usedBox_;
    QLineEdit* totalBox_;
    QProgressBar* fillBar_;
    std::optional<CopySource> copySource_;  // nothing: no copy made since start
    QSet<QString> toldNotRemembered_;       // paths this session already said it cannot keep
};

}  // namespace avrpilot
