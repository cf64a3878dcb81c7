#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "run/auto_program.h"
#include "run/run_outcome.h"
#include "run/run_sequence.h"
#include "shell/app_context.h"

class QComboBox;

namespace avrpilot {

class ImageFileSlot;
class ProductionSteps;
class RunScheduler;
class ReadFolder;

// The main window's controls the operations read: the two path boxes.
struct OperationControls {
    QComboBox* flashPathBox = nullptr;
    QComboBox* eepromPathBox = nullptr;
};

// The click handlers of the operation buttons: each turns one request
// into an operation part and hands it to the run core; none waits for avrdude. The main window
// connects its buttons to them.
class OperationCommands {
public:
    OperationCommands(const OperationControls& controls, AppContext& context, RunScheduler& runner,
                      ImageFileSlot& flashSlot, ImageFileSlot& eepromSlot);

    void OnWriteFlashClicked();
    void OnReadFlashClicked();
    void OnVerifyFlashClicked();
    void OnWriteEepromClicked();
    void OnReadEepromClicked();
    void OnVerifyEepromClicked();
    void OnEraseClicked();
    void OnAutoProgramClicked();
    // 校验按钮: every loaded image against the path its slot shows, FLASH then EEPROM.
    void OnVerifyAllClicked();
    // 复位MCU按钮.
    void OnResetClicked();

    // Where auto program takes the fuse and lock bytes from: the fuse window, which lives
    // above this library; without one, 配置熔丝 and 加密 refuse to run.
    void SetFuseBytesSource(FuseBytesSource source) { fuseBytes_ = std::move(source); }
    // Whether the fuse bytes read from the chip have EESAVE programmed; nothing when unknown.
    // Without one nothing is known, and a FLASH write keeps the EEPROM itself.
    using EesaveLookup = std::function<std::optional<bool>()>;
    void SetEesaveLookup(EesaveLookup lookup) { eesave_ = std::move(lookup); }
    // Whether 自动 gives a slower ISP clock once these fuse items are written: auto program
    // then runs what follows them in a run of its own.
    using FuseClockSlows = std::function<bool(const CommandPart& fuseItems)>;
    void SetFuseClockCheck(FuseClockSlows slows) { fuseClockSlows_ = std::move(slows); }
    // What auto program does for 设置序列号, 内部RC校准 and the production record; without it,
    // auto program is its avrdude items alone.
    void SetProductionSteps(ProductionSteps* steps) { production_ = steps; }

private:
    struct Memory;
    Memory FlashMemory();
    Memory EepromMemory();
    void Write(const Memory& memory);
    void Read(const Memory& memory);
    void Verify(const Memory& memory);
    // The save dialog of a read; empty when the user did not confirm a file.
    QString ChooseReadTarget(const Memory& memory);
    // The image that auto program writes and verifies: the working copy, or the edited
    // buffer's file, whose folder goes into kept; nothing, after its message, when the image
    // is not loaded and the sequence has to stop.
    std::optional<QString> AutoProgramImage(const Memory& memory,
                                            std::vector<std::shared_ptr<ReadFolder>>& kept);
    // What a verify compares the chip with: the path the slot shows, or the edited buffer's
    // file, whose folder goes into kept; nothing after a message.
    std::optional<QString> VerifyImage(const Memory& memory,
                                       std::vector<std::shared_ptr<ReadFolder>>& kept);
    AutoProgramSteps TickedSteps() const;
    // The all-0xFF image of the chip's FLASH in a folder of its own; nothing after a message.
    std::shared_ptr<ReadFolder> WriteBlankImage();
    // The fuse items and the lock byte the steps need, after the confirmations; false when
    // the user cancelled one or the bytes are not to be had.
    bool TakeFuseBytes(const AutoProgramSteps& steps, AutoProgramInputs& inputs,
                       std::function<void()>& written);
    // Whether the chip is known to keep its EEPROM through an erase (EESAVE read programmed).
    bool EesaveKnownProgrammed() const;
    // Whether a write that erases the chip is to read the EEPROM first and write it back.
    bool KeepsEeprom() const;
    // Requests a write that erases the chip, keeping the EEPROM: startLogNumber is logged at
    // once, "保留EEPROM......" and the outcome around the runs. makeWrite gets the write-back.
    void RequestKeepingEeprom(int startLogNumber,
                              std::function<CommandPart(const CommandPart& writeBack)> makeWrite,
                              RunCompletion done = {},
                              std::function<RunSequence(RunSequence)> shape = {},
                              bool produced = false);
    // The auto program's sequence with the production steps before it, when there are any.
    RunSequence Produced(RunSequence sequence) const;
    // The format avrdude is to read image (the slot's working copy or an edited buffer's
    // file) in: raw for the working copy of a .bin file, detected for any other.
    ImageFormat FormatOf(const Memory& memory, const QString& image) const;

    AppContext& context_;
    RunScheduler& runner_;
    ImageFileSlot& flashSlot_;
    ImageFileSlot& eepromSlot_;
    QComboBox* flashPathBox_;
    QComboBox* eepromPathBox_;
    FuseBytesSource fuseBytes_;
    EesaveLookup eesave_;
    FuseClockSlows fuseClockSlows_;
    ProductionSteps* production_ = nullptr;
};

}  // namespace avrpilot
