#pragma once

#include <QString>

#include "shell/app_context.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace avrpilot {

class ImageFileSlot;
class ProcessRunner;

// The click handlers of the operation buttons and of 编程EEProm选择框: each turns one request
// into an operation part and hands it to the process runner; none waits for avrdude.
class OperationCommands {
public:
    OperationCommands(QWidget& window, AppContext& context, ProcessRunner& runner,
                      ImageFileSlot& flashSlot, ImageFileSlot& eepromSlot);

    void OnWriteFlashClicked();
    void OnReadFlashClicked();
    void OnVerifyFlashClicked();
    void OnWriteEepromClicked();
    void OnReadEepromClicked();
    void OnVerifyEepromClicked();
    void OnEraseClicked();
    void OnAutoProgramClicked();
    void OnProgramEepromOptionClicked(bool checked);
    // 校验按钮: every loaded image against the path its slot shows, FLASH then EEPROM.
    void OnVerifyAllClicked();
    // 复位MCU按钮.
    void OnResetClicked();

private:
    struct Memory;
    Memory FlashMemory();
    Memory EepromMemory();
    void ConnectHandlers(QWidget& window);
    void Write(const Memory& memory);
    void Read(const Memory& memory);
    void Verify(const Memory& memory);
    // Shows the refusal and returns false when the path would change avrdude's arguments.
    bool PathIsUsable(const QString& path);
    // The save dialog of a read; empty when the user did not confirm a file.
    QString ChooseReadTarget(const Memory& memory);
    // Appends the write item of one memory to the auto-program line; false when its image is
    // not loaded and the sequence has to stop.
    bool AddAutoProgramWrite(const Memory& memory, QString& operationPart);

    AppContext& context_;
    ProcessRunner& runner_;
    ImageFileSlot& flashSlot_;
    ImageFileSlot& eepromSlot_;
    QComboBox* flashPathBox_;
    QComboBox* eepromPathBox_;
    QLineEdit* flashUsed_;
    QLineEdit* eepromUsed_;
    QCheckBox* reloadOption_;
    QCheckBox* eraseOption_;
    QCheckBox* programFlashOption_;
    QCheckBox* programEepromOption_;
    QCheckBox* pollingOption_;
};

}  // namespace avrpilot
