#include "programmer/operation_commands.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "image/image_file_slot.h"
#include "image/unsaved_edits.h"
#include "programmer/edited_image.h"
#include "run/avrdude_text.h"
#include "run/command_line.h"
#include "run/read_files.h"
#include "run/run_scheduler.h"
#include "session/slot_buffer.h"
#include "settings/atomic_file.h"

namespace avrpilot {

// What tells the FLASH operations from the EEPROM operations.
struct OperationCommands::Memory {
    avrpilot::Memory which;
    QComboBox* pathBox;
    const ImageStats& stats;
    ImageFileSlot& slot;
    QString dialogTitle;
    QStringList dialogFilters;
    QString defaultSuffix;
    bool readAddsHistoryEntry;
    int readLogNumber;
    int verifyLogNumber;
    int writeLogNumber;
    CommandPart (*writePart)(const QString& workingCopy);
    CommandPart (*readPart)(const QString& path);
    CommandPart (*verifyPart)(const QString& path);
    QString notLoadedText;
};

namespace {

const QString kHintTitle = QStringLiteral("提示");

QString FolderOf(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    return native.left(native.lastIndexOf(QDir::separator()) + 1);
}

// After a run that writes or verifies: where its verify failed, for the buffer view. kept is
// what the run needs until avrdude has ended (an edited image's folder).
RunCompletion NotingVerify(Session& session, std::vector<std::shared_ptr<ReadFolder>> kept = {}) {
    return [&session, kept = std::move(kept)](const RunOutcome& outcome) {
        NoteVerifyOutcome(session, outcome);
    };
}

}  // namespace

OperationCommands::OperationCommands(const OperationControls& controls, AppContext& context,
                                     RunScheduler& runner, ImageFileSlot& flashSlot,
                                     ImageFileSlot& eepromSlot)
    : context_(context),
      runner_(runner),
      flashSlot_(flashSlot),
      eepromSlot_(eepromSlot),
      flashPathBox_(controls.flashPathBox),
      eepromPathBox_(controls.eepromPathBox) {}

OperationCommands::Memory OperationCommands::FlashMemory() {
    const ImageFileSlot::Config slot = ImageFileSlot::Flash();
    return {.which = avrpilot::Memory::Flash,
            .pathBox = flashPathBox_,
            .stats = context_.session.image(avrpilot::Memory::Flash).stats,
            .slot = flashSlot_,
            .dialogTitle = slot.dialogTitle,
            .dialogFilters = slot.dialogFilters,
            .defaultSuffix = QStringLiteral("hex"),
            .readAddsHistoryEntry = true,
            .readLogNumber = kLogReadingFlash,
            .verifyLogNumber = kLogVerifyingFlash,
            .writeLogNumber = kLogWritingFlash,
            .writePart = &WriteFlashPart,
            .readPart = &ReadFlashPart,
            .verifyPart = &VerifyFlashPart,
            .notLoadedText = QStringLiteral("请确认你已载入了FALSH文件\r\n操作终止！")};
}

OperationCommands::Memory OperationCommands::EepromMemory() {
    const ImageFileSlot::Config slot = ImageFileSlot::Eeprom();
    return {.which = avrpilot::Memory::Eeprom,
            .pathBox = eepromPathBox_,
            .stats = context_.session.image(avrpilot::Memory::Eeprom).stats,
            .slot = eepromSlot_,
            .dialogTitle = slot.dialogTitle,
            .dialogFilters = slot.dialogFilters,
            .defaultSuffix = QStringLiteral("eep"),
            .readAddsHistoryEntry = false,
            .readLogNumber = kLogReadingEeprom,
            .verifyLogNumber = kLogVerifyingEeprom,
            .writeLogNumber = kLogWritingEeprom,
            .writePart = &WriteEepromPart,
            .readPart = &ReadEepromPart,
            .verifyPart = &VerifyEepromPart,
            .notLoadedText = QStringLiteral("请确认你已载入了EEPROM文件\r\n操作终止！")};
}

void OperationCommands::Write(const Memory& memory) {
    context_.session.NoteMemoryUsed(memory.which);
    // Edits not saved to any file are what the user means to program.
    if (context_.session.buffer(memory.which).isModified()) {
        const std::optional<EditedImageFile> edited = WriteEditedImage(context_, memory.which);
        if (!edited) return;
        runner_.RequestLockedRun(memory.writePart(edited->path), memory.writeLogNumber,
                                 NotingVerify(context_.session, {edited->folder}));
        return;
    }
    const QString workingCopy = memory.slot.WorkingCopyPath();
    // The chip gets the file the slot shows, checked: not an older copy, not a failed one.
    if (!memory.slot.ReadyForWrite()) return;
    runner_.RequestLockedRun(memory.writePart(workingCopy), memory.writeLogNumber,
                             NotingVerify(context_.session));
}

std::optional<QString> OperationCommands::VerifyImage(
    const Memory& memory, std::vector<std::shared_ptr<ReadFolder>>& kept) {
    if (!context_.session.buffer(memory.which).isModified()) return memory.pathBox->currentText();
    // An edited image is compared with what a write of it programmed, not with its file.
    const std::optional<EditedImageFile> edited = WriteEditedImage(context_, memory.which);
    if (!edited) return std::nullopt;
    kept.push_back(edited->folder);
    return edited->path;
}

void OperationCommands::Verify(const Memory& memory) {
    context_.session.NoteMemoryUsed(memory.which);
    std::vector<std::shared_ptr<ReadFolder>> kept;
    const std::optional<QString> image = VerifyImage(memory, kept);
    if (!image) return;
    runner_.RequestLockedRun(memory.verifyPart(*image), memory.verifyLogNumber,
                             NotingVerify(context_.session, std::move(kept)));
}

void OperationCommands::Read(const Memory& memory) {
    const QString target = ChooseReadTarget(memory);
    if (target.isEmpty()) return;
    if (!MayReplaceUnsavedEdits(context_, memory.which, BufferReplacement::ChipRead)) return;
    if (memory.readAddsHistoryEntry) {
        memory.pathBox->insertItem(0, target);
        memory.pathBox->setCurrentIndex(0);
    } else {
        memory.pathBox->setEditText(target);
    }
    context_.session.NoteMemoryUsed(memory.which);
    const QString path = memory.pathBox->currentText();
    RunSequence sequence(memory.readPart(path));
    // What the chip holds goes into the buffer too, once avrdude has written the file.
    sequence.Then([&session = context_.session, which = memory.which, path] {
        return FillBufferFromChipRead(session, which, path);
    });
    runner_.RequestLockedRun(std::move(sequence), memory.readLogNumber);
}

QString OperationCommands::ChooseReadTarget(const Memory& memory) {
    const QString current = memory.pathBox->currentText();
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = memory.dialogTitle;
    request.initialFolder = !current.isEmpty() && QFileInfo::exists(current)
                                ? FolderOf(current)
                                : QDir::toNativeSeparators(context_.session.dataFolder());
    request.filters = memory.dialogFilters;
    request.defaultSuffix = memory.defaultSuffix;
    // avrdude replaces the file it reads into, so the user is asked first.
    request.confirmOverwrite = true;
    return context_.services.fileDialog(request);
}

void OperationCommands::OnWriteFlashClicked() { Write(FlashMemory()); }
void OperationCommands::OnReadFlashClicked() { Read(FlashMemory()); }
void OperationCommands::OnVerifyFlashClicked() { Verify(FlashMemory()); }
void OperationCommands::OnWriteEepromClicked() { Write(EepromMemory()); }
void OperationCommands::OnReadEepromClicked() { Read(EepromMemory()); }
void OperationCommands::OnVerifyEepromClicked() { Verify(EepromMemory()); }

void OperationCommands::OnEraseClicked() { runner_.RequestRun(ErasePart()); }

std::optional<QString> OperationCommands::AutoProgramImage(
    const Memory& memory, std::vector<std::shared_ptr<ReadFolder>>& kept) {
    // A failed load has shown its message; the copy it leaves is not to be programmed.
    if (context_.session.options().reload && !memory.slot.ReloadFile()) return std::nullopt;
    const bool edited = context_.session.buffer(memory.which).isModified();
    if (!edited && !memory.slot.ReadyForWrite()) return std::nullopt;
    // A used size of 0 means no image of this memory is loaded.
    if (memory.stats.used == 0) {
        context_.services.messageBox(memory.notLoadedText, kStyleErrorOk, kHintTitle);
        return std::nullopt;
    }
    if (!edited) return memory.slot.WorkingCopyPath();
    const std::optional<EditedImageFile> file = WriteEditedImage(context_, memory.which);
    if (!file) return std::nullopt;
    kept.push_back(file->folder);
    return file->path;
}

AutoProgramSteps OperationCommands::TickedSteps() const {
    const OptionBoxes& ticked = context_.session.options();
    return {.erase = ticked.erase,
            .blankCheck = ticked.blankCheck,
            .writeFlash = ticked.programFlash,
            .verifyFlash = ticked.verifyFlash,
            .writeEeprom = ticked.programEeprom,
            .verifyEeprom = ticked.verifyEeprom,
            .fuses = ticked.fuses,
            .lock = ticked.lock};
}

std::shared_ptr<ReadFolder> OperationCommands::WriteBlankImage() {
    const qint32 size = context_.session.chip().flashSize;
    if (const QString problem = BlankImageProblem(size); !problem.isEmpty()) {
        context_.services.messageBox(problem, kStyleErrorOk, kHintTitle);
        return nullptr;
    }
    auto folder = std::make_shared<ReadFolder>();
    if (const QString problem = folder->Problem(); !problem.isEmpty()) {
        context_.services.messageBox(problem, kStyleErrorOk, QStringLiteral("文件出错"));
        return nullptr;
    }
    const QString path = folder->File(BlankCheckImageName());
    if (const WriteOutcome written = WriteFileAtomically(path, BlankImageHex(quint32(size)));
        !written.ok()) {
        context_.services.messageBox(QStringLiteral("检查片空用的空白映像不能写入，操作终止！\r\n") +
                                         path + QStringLiteral("\r\n") +
                                         WriteFailureText(written) + QStringLiteral("。"),
                                     kStyleErrorOk, QStringLiteral("文件出错"));
        return nullptr;
    }
    return folder;
}

bool OperationCommands::TakeFuseBytes(const AutoProgramSteps& steps, AutoProgramInputs& inputs,
                                      std::function<void()>& written) {
    if (!steps.fuses && !steps.lock) return true;
    if (!fuseBytes_) return false;
    // The source has asked about the write, the lock included: locking is undone only by a chip
    // erase, which takes the FLASH with it.
    const std::optional<FuseWindowBytes> bytes = fuseBytes_(steps.fuses, steps.lock);
    if (!bytes) return false;
    inputs.fuseItems = bytes->fuseItems;
    written = bytes->written;
    if (!steps.lock) return true;
    inputs.lockHex = LockByteToWrite(bytes->lockHex);
    if (inputs.lockHex.isEmpty()) {
        context_.services.messageBox(
            QStringLiteral("保密位的值“%1”不是一个字节，无法加密，\r\n操作终止！")
                .arg(bytes->lockHex),
            kStyleErrorOk, kHintTitle);
        return false;
    }
    return true;
}

void OperationCommands::OnAutoProgramClicked() {
    runner_.ClearCommandText();
    const AutoProgramSteps steps = TickedSteps();
    AutoProgramInputs inputs;
    std::vector<std::shared_ptr<ReadFolder>> kept;
    if (NeedsFlashImage(steps)) {
        const std::optional<QString> image = AutoProgramImage(FlashMemory(), kept);
        if (!image) return;
        inputs.flashImage = *image;
    }
    if (NeedsEepromImage(steps)) {
        const std::optional<QString> image = AutoProgramImage(EepromMemory(), kept);
        if (!image) return;
        inputs.eepromImage = *image;
    }
    if (!AnyStepChosen(steps)) {
        context_.services.messageBox(QStringLiteral("你还未选择编程选项，\r\n操作终止！"),
                                     kStyleErrorOk, kHintTitle);
        return;
    }
    std::shared_ptr<ReadFolder> blankFolder;
    if (steps.blankCheck) {
        blankFolder = WriteBlankImage();
        if (!blankFolder) return;
        inputs.blankImage = blankFolder->File(BlankCheckImageName());
    }
    std::function<void()> fusesWritten;
    if (!TakeFuseBytes(steps, inputs, fusesWritten)) return;
    // The blank and edited images stay until avrdude has ended.
    if (blankFolder) kept.push_back(blankFolder);
    RunCompletion done = [noteVerify = NotingVerify(context_.session, std::move(kept)),
                          fusesWritten](const RunOutcome& outcome) {
        noteVerify(outcome);
        if (outcome.succeeded() && fusesWritten) fusesWritten();
    };
    const CommandPart part = AutoProgramPart(steps, inputs);
    if (BlankCheckComesFirst(steps)) {
        // "自动编程模式......检查片空......": the blank check opens the run.
        context_.log.LogMessage(kLogAutoProgram);
        runner_.RequestLockedRun(part, kLogBlankCheck, std::move(done));
        return;
    }
    runner_.RequestLockedRun(part, kLogAutoProgram, std::move(done));
}

void OperationCommands::OnVerifyAllClicked() {
    CommandPart operationPart;
    std::vector<std::shared_ptr<ReadFolder>> kept;
    for (const Memory& memory : {FlashMemory(), EepromMemory()}) {
        // A used size of 0 means no image of this memory is loaded.
        if (memory.stats.used == 0) continue;
        const std::optional<QString> image = VerifyImage(memory, kept);
        if (!image) return;
        operationPart += memory.verifyPart(*image);
    }
    if (operationPart.isEmpty()) {
        context_.services.messageBox(FlashMemory().notLoadedText, kStyleErrorOk, kHintTitle);
        return;
    }
    runner_.RequestLockedRun(operationPart, kLogVerifyingFlash,
                             NotingVerify(context_.session, std::move(kept)));
}

// avrdude enters and leaves programming mode, and the target comes out of reset.
void OperationCommands::OnResetClicked() { runner_.RequestLockedRun(ResetPart(), kLogTargetReset); }

}  // namespace avrpilot
