#include "programmer/operation_commands.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "image/image_file_slot.h"
#include "image/unsaved_edits.h"
#include "programmer/edited_image.h"
#include "run/auto_speed_split.h"
#include "programmer/production_steps.h"
#include "run/avrdude_text.h"
#include "run/command_line.h"
#include "run/eeprom_keeping.h"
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
    CommandPart (*writePart)(const QString& workingCopy, ImageFormat format);
    CommandPart (*readPart)(const QString& path, ImageFormat format);
    CommandPart (*verifyPart)(const QString& path, ImageFormat format);
    QString notLoadedText;
};

namespace {

QString HintTitle() { return QCoreApplication::translate("OperationCommands", "提示"); }

// Keeps the EEPROM read before a write that may have erased it beside the working copies, and
// says where, or why not.
QString SaveEepromBackup(const QString& dataFolder, const QByteArray& bytes) {
    const QString path = EepromBackupPath(dataFolder, QDateTime::currentDateTime());
    if (const WriteOutcome written = WriteFileAtomically(path, bytes); !written.ok())
        return QCoreApplication::translate(
                   "OperationCommands",
                   "芯片的 EEPROM 可能已被擦除，写入前读出的内容未能保存到 %1：%2。")
            .arg(path, WriteFailureText(written));
    return QCoreApplication::translate(
               "OperationCommands",
               "芯片的 EEPROM 可能已被擦除：写入前读出的 EEPROM 内容已保存到 %1，"
               "可载入该文件后用“写EEPROM”写回。")
        .arg(path);
}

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
            .notLoadedText = QCoreApplication::translate(
                "OperationCommands", "请确认你已载入了FALSH文件\r\n操作终止！")};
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
            .notLoadedText = QCoreApplication::translate(
                "OperationCommands", "请确认你已载入了EEPROM文件\r\n操作终止！")};
}

ImageFormat OperationCommands::FormatOf(const Memory& memory, const QString& image) const {
    const bool rawCopy =
        image == memory.slot.WorkingCopyPath() && context_.session.image(memory.which).rawBinary;
    return rawCopy ? ImageFormat::Raw : ImageFormat::Detect;
}

bool OperationCommands::EesaveKnownProgrammed() const {
    return eesave_ && eesave_().value_or(false);
}

bool OperationCommands::KeepsEeprom() const {
    // When nothing read from the chip is known, the EEPROM is kept: the read costs a moment,
    // an erased EEPROM cannot be had back.
    return context_.session.options().keepEeprom && context_.session.chip().eepromSize > 0 &&
           !EesaveKnownProgrammed();
}

void OperationCommands::RequestKeepingEeprom(
    int startLogNumber, std::function<CommandPart(const CommandPart&)> makeWrite,
    RunCompletion done, std::function<RunSequence(RunSequence)> shape, bool produced) {
    auto keeping = std::make_shared<EepromKeeping>(context_.session.chip().eepromSize);
    if (const QString problem = keeping->Problem(); !problem.isEmpty()) {
        context_.services.messageBox(problem, kStyleErrorOk,
                                     QCoreApplication::translate("OperationCommands", "文件出错"));
        return;
    }
    // "写FALSH......保留EEPROM......完成！": the operation, then what it does first.
    context_.log.LogMessage(startLogNumber);
    const QString dataFolder = context_.session.dataFolder();
    RunSequence sequence = KeepingEepromSequence(keeping, std::move(makeWrite));
    if (shape) sequence = shape(std::move(sequence));
    if (produced) sequence = Produced(std::move(sequence));
    runner_.RequestLockedRun(
        std::move(sequence), kLogKeepingEeprom,
        [this, keeping, dataFolder, done = std::move(done)](const RunOutcome& outcome) {
            // The write that erases the chip did not end well: what was read is all there is.
            if (keeping->eraseStarted() && RunLogNumber(outcome) != kLogDone)
                runner_.ShowNote(SaveEepromBackup(dataFolder, keeping->bytes()));
            if (done) done(outcome);
        });
}

void OperationCommands::Write(const Memory& memory) {
    context_.session.NoteMemoryUsed(memory.which);
    CommandPart write;
    RunCompletion done;
    // Edits not saved to any file are what the user means to program.
    if (context_.session.buffer(memory.which).isModified()) {
        const std::optional<EditedImageFile> edited = WriteEditedImage(context_, memory.which);
        if (!edited) return;
        write = memory.writePart(edited->path, FormatOf(memory, edited->path));
        done = NotingVerify(context_.session, {edited->folder});
    } else {
        const QString workingCopy = memory.slot.WorkingCopyPath();
        // The chip gets the file the slot shows, checked: not an older copy, not a failed one.
        if (!memory.slot.ReadyForWrite()) return;
        write = memory.writePart(workingCopy, FormatOf(memory, workingCopy));
        done = NotingVerify(context_.session);
    }
    // avrdude erases the whole chip before a FLASH write.
    if (memory.which == avrpilot::Memory::Flash && KeepsEeprom()) {
        RequestKeepingEeprom(
            memory.writeLogNumber,
            [write](const CommandPart& writeBack) { return write + writeBack; }, std::move(done));
        return;
    }
    runner_.RequestLockedRun(write, memory.writeLogNumber, std::move(done));
}

std::optional<QString> OperationCommands::VerifyImage(
    const Memory& memory, std::vector<std::shared_ptr<ReadFolder>>& kept) {
    if (!context_.session.buffer(memory.which).isModified()) {
        const QString path = memory.pathBox->currentText();
        // avrdude would compare the chip with nothing, or with a file the load refuses.
        if (!memory.slot.CheckBeforeVerify(path)) return std::nullopt;
        return path;
    }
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
    runner_.RequestLockedRun(memory.verifyPart(*image, ImageFormatOfPath(*image)),
                             memory.verifyLogNumber,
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
    // A .bin file gets the bytes themselves, so that it loads back as what the chip holds.
    RunSequence sequence(memory.readPart(path, ReadFormatOfPath(path)));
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

void OperationCommands::OnEraseClicked() {
    const QString text =
        EesaveKnownProgrammed()
            ? QCoreApplication::translate("OperationCommands",
                                          "擦除芯片将清除 FLASH 和保密位（解除加密）。\r\n"
                                          "从芯片读出的 EESAVE 为已编程，EEPROM 保留。\r\n"
                                          "熔丝位不变。确定要擦除吗？")
            : QCoreApplication::translate("OperationCommands",
                                          "擦除芯片将清除 FLASH、EEPROM 和保密位（解除加密）。\r\n"
                                          "熔丝位不变。确定要擦除吗？");
    if (context_.services.messageBox(
            text, kStyleWarningOkCancel,
            QCoreApplication::translate("OperationCommands", "提示信息！")) != kAnswerOk)
        return;
    runner_.RequestLockedRun(ErasePart(), kLogErasing);
}

std::optional<QString> OperationCommands::AutoProgramImage(
    const Memory& memory, std::vector<std::shared_ptr<ReadFolder>>& kept) {
    // A failed load has shown its message; the copy it leaves is not to be programmed.
    if (context_.session.options().reload && !memory.slot.ReloadFile()) return std::nullopt;
    const bool edited = context_.session.buffer(memory.which).isModified();
    if (!edited && !memory.slot.ReadyForWrite()) return std::nullopt;
    // A used size of 0 means no image of this memory is loaded.
    if (memory.stats.used == 0) {
        context_.services.messageBox(memory.notLoadedText, kStyleErrorOk, HintTitle());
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
        context_.services.messageBox(problem, kStyleErrorOk, HintTitle());
        return nullptr;
    }
    auto folder = std::make_shared<ReadFolder>();
    if (const QString problem = folder->Problem(); !problem.isEmpty()) {
        context_.services.messageBox(problem, kStyleErrorOk,
                                     QCoreApplication::translate("OperationCommands", "文件出错"));
        return nullptr;
    }
    const QString path = folder->File(BlankCheckImageName());
    if (const WriteOutcome written = WriteFileAtomically(path, BlankImageHex(quint32(size)));
        !written.ok()) {
        context_.services.messageBox(
            QCoreApplication::translate("OperationCommands",
                                        "检查片空用的空白映像不能写入，操作终止！\r\n") +
                path + QStringLiteral("\r\n") + WriteFailureText(written) +
                QCoreApplication::translate("OperationCommands", "。"),
            kStyleErrorOk, QCoreApplication::translate("OperationCommands", "文件出错"));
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
            QCoreApplication::translate("OperationCommands",
                                        "保密位的值“%1”不是一个字节，无法加密，\r\n操作终止！")
                .arg(bytes->lockHex),
            kStyleErrorOk, HintTitle());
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
        inputs.flashFormat = FormatOf(FlashMemory(), *image);
    }
    if (NeedsEepromImage(steps)) {
        const std::optional<QString> image = AutoProgramImage(EepromMemory(), kept);
        if (!image) return;
        inputs.eepromImage = *image;
        inputs.eepromFormat = FormatOf(EepromMemory(), *image);
    }
    if (!AnyStepChosen(steps)) {
        context_.services.messageBox(
            QCoreApplication::translate("OperationCommands", "你还未选择编程选项，\r\n操作终止！"),
            kStyleErrorOk, HintTitle());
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
    if (production_ && !production_->Prepare(steps, inputs)) return;
    // The blank and edited images stay until avrdude has ended.
    if (blankFolder) kept.push_back(blankFolder);
    RunCompletion done = [noteVerify = NotingVerify(context_.session, std::move(kept)),
                          fusesWritten, production = production_](const RunOutcome& outcome) {
        noteVerify(outcome);
        if (outcome.succeeded() && fusesWritten) fusesWritten();
        if (production) production->Finished(outcome);
    };
    // The ISP clock follows the chip clock the fuse bytes set.
    const bool split = fuseClockSlows_ && fuseClockSlows_(inputs.fuseItems);
    const auto followClock = [&session = context_.session, items = inputs.fuseItems,
                              split](RunSequence sequence) {
        return FollowingFuseClock(std::move(sequence), session, items, split);
    };
    // A sequence that erases the chip and writes the FLASH but no EEPROM image takes the
    // EEPROM through it. It never opens with the blank check: that one turns the erase off.
    if (steps.writeFlash && !steps.writeEeprom && ErasesChip(steps) && KeepsEeprom()) {
        RequestKeepingEeprom(
            kLogAutoProgram,
            [steps, inputs](const CommandPart& writeBack) {
                AutoProgramInputs withWriteBack = inputs;
                withWriteBack.eepromWriteBack = writeBack;
                return AutoProgramPart(steps, withWriteBack);
            },
            std::move(done), followClock, true);
        return;
    }
    const CommandPart part = AutoProgramPart(steps, inputs);
    if (BlankCheckComesFirst(steps)) {
        // "自动编程模式......检查片空......": the blank check opens the run.
        context_.log.LogMessage(kLogAutoProgram);
        runner_.RequestLockedRun(Produced(followClock(part)), kLogBlankCheck, std::move(done));
        return;
    }
    runner_.RequestLockedRun(Produced(followClock(part)), kLogAutoProgram, std::move(done));
}

RunSequence OperationCommands::Produced(RunSequence sequence) const {
    return production_ ? production_->Wrap(std::move(sequence)) : sequence;
}

void OperationCommands::OnVerifyAllClicked() {
    CommandPart operationPart;
    std::vector<std::shared_ptr<ReadFolder>> kept;
    std::vector<int> logNumbers;
    for (const Memory& memory : {FlashMemory(), EepromMemory()}) {
        // A used size of 0 means no image of this memory is loaded.
        if (memory.stats.used == 0) continue;
        const std::optional<QString> image = VerifyImage(memory, kept);
        if (!image) return;
        operationPart += memory.verifyPart(*image, ImageFormatOfPath(*image));
        logNumbers.push_back(memory.verifyLogNumber);
    }
    if (operationPart.isEmpty()) {
        context_.services.messageBox(FlashMemory().notLoadedText, kStyleErrorOk, HintTitle());
        return;
    }
    // "校验FALSH文件......校验EEPROM文件......完成！" when both are compared.
    for (size_t i = 0; i + 1 < logNumbers.size(); ++i) context_.log.LogMessage(logNumbers[i]);
    runner_.RequestLockedRun(operationPart, logNumbers.back(),
                             NotingVerify(context_.session, std::move(kept)));
}

// avrdude enters and leaves programming mode, and the target comes out of reset.
void OperationCommands::OnResetClicked() { runner_.RequestLockedRun(ResetPart(), kLogTargetReset); }

}  // namespace avrpilot
