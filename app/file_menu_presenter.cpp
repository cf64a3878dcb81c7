/*
 * Opens, saves, reloads and closes device files, loads and saves the two images, and keeps the
 * list of recent files in the menu. Opening reads the file, asks about unsaved work, lets Apply
 * put the job into the session and the slots, and ends in Opened, which records the path and the
 * baseline. Saving goes the other way: Capture collects the job from the session and the slots,
 * and WriteTo stores it. The unsaved mark is the difference between Capture and baseline_, worked
 * out anew on the session's signals, except while applying_ is set. What replaces images or the
 * selection is refused while avrdude runs.
 */
#include "app/file_menu_presenter.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

#include "catalog/device_selector.h"
#include "catalog/programmer_lists.h"
#include "image/image_file_slot.h"
#include "image/unsaved_edits.h"
#include "run/run_scheduler.h"
#include "session/hex_reader.h"
#include "session/hex_writer.h"
#include "session/image_buffer.h"
#include "session/slot_buffer.h"
#include "settings/ini_text.h"

namespace avrpilot {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kRecentSection = QStringLiteral("器件文件");
// The place in the list is appended, so the five keys end in 0 to 4, newest first.
const QString kRecentKey = QStringLiteral("最近文件");
constexpr int kRecentCount = 5;

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

// Goes by the last suffix alone, in any letter case, and does not look into the file: a.b.HEX is a
// FLASH image. An EEPROM image saved with the suffix hex therefore counts as FLASH here.
// kDeviceFileSuffix has to be lower case to match.
OutsideFile KindOfOutsideFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == kDeviceFileSuffix) return OutsideFile::DeviceFile;
    if (suffix == QLatin1String("eep")) return OutsideFile::EepromImage;
    if (suffix == QLatin1String("hex") || suffix == QLatin1String("a90") ||
        suffix == QLatin1String("bin"))
        return OutsideFile::FlashImage;
    return OutsideFile::Unknown;
}

// caption_ is read through parts_, so parts_ must be declared before it in the class. It keeps the
// window's title from before ShowTitle first changes it.
FileMenuPresenter::FileMenuPresenter(Parts parts, AppContext& context)
    : parts_(std::move(parts)), context_(context), caption_(parts_.window->windowTitle()) {
    ConnectEntries();
    // Needs exitEntry_, which ConnectEntries has just looked up; without it no recent file is
    // listed.
    ShowRecentEntries();
    const auto refresh = [this] { RefreshModified(); };
    connect(&context_.session, &Session::chipChanged, this, refresh);
    connect(&context_.session, &Session::programmerChanged, this, refresh);
    connect(&context_.session, &Session::imageChanged, this, refresh);
    connect(&context_.session, &Session::optionsChanged, this, refresh);
    connect(&context_.session, &Session::fusesChanged, this, refresh);
}

// Finds an entry by its object name, not its visible text; null when the menu has none of that
// name.
QAction* FileMenuPresenter::Entry(const QString& name) const {
    for (QAction* action : parts_.menu->actions())
        if (action->objectName() == name) return action;
    return nullptr;
}

// The names must match the entries' object names letter for letter, FALSH included. A name that is
// not found is passed over without a message, and its entry then does nothing.
void FileMenuPresenter::ConnectEntries() {
    const auto onTriggered = [this](const char* caption, std::function<void()> handler) {
        QAction* entry = Entry(QString::fromUtf8(caption));
        if (!entry) return;
        connect(entry, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    };
    onTriggered("创建窗口", [this] { OnNewWindowClicked(); });
    onTriggered("重新加载文件", [this] { OnReloadClicked(); });
    onTriggered("关闭", [this] { OnCloseClicked(); });
    onTriggered("打开器件文件", [this] { OnOpenDeviceFileClicked(); });
    onTriggered("打开程序(FALSH)文件", [this] {
        if (!RefusedWhileRunning()) parts_.flash->ChooseAndLoadFile();
    });
    onTriggered("打开数据(EEPROM)文件", [this] {
        if (!RefusedWhileRunning()) parts_.eeprom->ChooseAndLoadFile();
    });
    onTriggered("保存器件文件", [this] { OnSaveDeviceFileClicked(); });
    onTriggered("另存器件文件为", [this] { OnSaveDeviceFileAsClicked(); });
    onTriggered("另存程序(FALSH)文件为", [this] { OnSaveImageAsClicked(Memory::Flash); });
    onTriggered("另存数据(EEPROM)文件为", [this] { OnSaveImageAsClicked(Memory::Eeprom); });
    // As the button: nothing while a run holds it locked.
    onTriggered("退出", [this] { parts_.exitButton->click(); });
    // Kept because the recent files are inserted in front of it.
    exitEntry_ = Entry(QStringLiteral("退出"));
}

ImageFileSlot& FileMenuPresenter::slot(Memory memory) const {
    return memory == Memory::Flash ? *parts_.flash : *parts_.eeprom;
}

// True means that the user has been told and the caller must stop before it changes anything.
bool FileMenuPresenter::RefusedWhileRunning() {
    if (parts_.runner->idle()) return false;
    context_.services.messageBox(tr("avrdude 正在运行：请等它结束后再试。"),
                                 kStyleErrorOk, tr("提示"));
    return true;
}

// ---- the entries ------------------------------------------------------------------------

void FileMenuPresenter::OnNewWindowClicked() {
    if (context_.services.startProgramCopy({})) return;
    context_.services.messageBox(tr("不能启动程序的另一个副本：") + kCrLf +
                                     Native(QCoreApplication::applicationFilePath()),
                                 kStyleErrorOk, tr("错误"));
}

void FileMenuPresenter::OnOpenDeviceFileClicked() {
    if (RefusedWhileRunning()) return;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.title = tr("打开器件文件");
    // The open file's folder comes first, then that of the newest recent file; value(0) is empty
    // when there is none. A folder that no longer exists falls back to the data folder.
    const QString near = !path_.isEmpty() ? path_ : recentFiles().value(0);
    request.initialFolder = !near.isEmpty() && QFileInfo(near).absoluteDir().exists()
                                ? Native(QFileInfo(near).absolutePath())
                                : Native(context_.session.dataFolder());
    request.filters = {tr("器件文件(*.avrp)")};
    const QString chosen = context_.services.fileDialog(request);
    if (!chosen.isEmpty()) OpenDeviceFile(chosen);
}

// The result matters to MayDiscardChanges only; a failed write has already shown its message.
void FileMenuPresenter::OnSaveDeviceFileClicked() { Save(); }
void FileMenuPresenter::OnSaveDeviceFileAsClicked() { SaveAs(); }

void FileMenuPresenter::OnReloadClicked() {
    if (RefusedWhileRunning()) return;
    if (path_.isEmpty()) {
        // No device file: both images from their files, as the two reload buttons would.
        if (!parts_.flashPathBox->currentText().isEmpty()) parts_.flash->ReloadFile();
        if (!parts_.eepromPathBox->currentText().isEmpty()) parts_.eeprom->ReloadFile();
        return;
    }
    // Read before any question is asked, so a file that cannot be read leaves the present work
    // untouched and asks nothing.
    const DeviceFileReadResult read = ReadDeviceFile(path_);
    if (!read.ok()) {
        context_.services.messageBox(
            tr("不能重新载入器件文件：") + kCrLf + Native(path_) + kCrLf + read.error,
            kStyleErrorOk, tr("器件文件出错"));
        return;
    }
    if (modified_ &&
        context_.services.messageBox(
            tr("放弃对器件文件 %1 的修改，重新从磁盘载入吗？").arg(Native(path_)),
            kStyleWarningYesNo, tr("提示")) != kAnswerYes)
        return;
    // A second question of its own: edits in a buffer may be unsaved in the image's own file even
    // when the device file holds them and modified_ is false.
    if (!MayReplaceBufferEdits()) return;
    Apply(read.file);
    Opened(path_, read.file);
}

// Asks for FLASH first; a refusal there ends it, and EEPROM is not asked about.
bool FileMenuPresenter::MayReplaceBufferEdits() {
    for (Memory memory : {Memory::Flash, Memory::Eeprom})
        if (!MayReplaceUnsavedEdits(context_, memory, BufferReplacement::Load)) return false;
    return true;
}

void FileMenuPresenter::OnCloseClicked() {
    // The order matters: no question is asked during a run, and the buffers are asked about only
    // once the device file's changes are settled.
    if (RefusedWhileRunning() || !MayDiscardChanges() || !MayReplaceBufferEdits()) return;
    // Keeps RefreshModified from comparing a half emptied state with the old baseline while the
    // slots unload.
    applying_ = true;
    parts_.flash->Unload();
    parts_.eeprom->Unload();
    applying_ = false;
    // Path and baseline go together, so the refresh below finds nothing to compare and clears the
    // mark. Chip, programmer, options and fuses stay as they are.
    path_.clear();
    baseline_.reset();
    RefreshModified();
}

void FileMenuPresenter::OnSaveImageAsClicked(Memory memory) {
    // The buffer holds the slot's image as it stands: the file loaded or the chip read, with
    // the edits made since.
    ImageBuffer& buffer = context_.session.buffer(memory);
    const QString problem = context_.session.image(memory).bufferProblem;
    // Two reasons to refuse, each with its own text: the image has a buffer problem, or no byte of
    // the buffer belongs to the image. The problem is reported first when both hold.
    if (!problem.isEmpty() || buffer.image().setCount() == 0) {
        context_.services.messageBox(
            problem.isEmpty()
                ? tr("没有可另存的%1图像：请先载入文件或从芯片读取。")
                      .arg(MemoryName(memory))
                : tr("%1图像不能另存为 Intel HEX 文件：").arg(MemoryName(memory)) +
                      kCrLf + problem,
            kStyleErrorOk, tr("提示"));
        return;
    }
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = memory == Memory::Flash ? tr("另存程序(FALSH)文件为")
                                            : tr("另存数据(EEPROM)文件为");
    // An image without an origin path, or one whose folder is gone, starts in the data folder.
    const QFileInfo origin(context_.session.image(memory).originPath);
    request.initialFolder = !origin.filePath().isEmpty() && origin.absoluteDir().exists()
                                ? Native(origin.absolutePath())
                                : Native(context_.session.dataFolder());
    request.filters = memory == Memory::Flash ? QStringList{tr("hex文件(*.hex)")}
                                              : QStringList{tr("eep文件(*.eep)"),
                                                            tr("hex文件(*.hex)")};
    request.defaultSuffix = memory == Memory::Flash ? QStringLiteral("hex") : QStringLiteral("eep");
    request.confirmOverwrite = true;
    const QString target = context_.services.fileDialog(request);
    if (target.isEmpty()) return;
    if (const QString error = SaveIntelHexFile(target, buffer.image()); !error.isEmpty()) {
        context_.services.messageBox(error, kStyleErrorOk, tr("文件出错"));
        return;
    }
    // As the buffer's own save counts it: the slot's own file now holds every edit.
    const QFileInfo saved(target);
    // Canonical paths resolve links and relative parts, so one file reached by two spellings
    // counts as the same. A copy saved anywhere else leaves the buffer marked as modified.
    if (origin.exists() && saved.canonicalFilePath() == origin.canonicalFilePath())
        buffer.setModified(false);
}

// ---- saving -----------------------------------------------------------------------------

bool FileMenuPresenter::Save() { return path_.isEmpty() ? SaveAs() : WriteTo(path_); }

// False when the user cancels, which MayDiscardChanges takes as a reason to keep the present job
// open.
bool FileMenuPresenter::SaveAs() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = tr("另存器件文件为");
    request.initialFolder = !path_.isEmpty() ? Native(QFileInfo(path_).absolutePath())
                                             : Native(context_.session.dataFolder());
    request.filters = {tr("器件文件(*.avrp)")};
    request.defaultSuffix = kDeviceFileSuffix;
    request.confirmOverwrite = true;
    const QString chosen = context_.services.fileDialog(request);
    if (chosen.isEmpty()) return false;
    // The same absolute native form that OpenDeviceFile makes, because AddRecent compares paths as
    // plain text; another spelling would list the file twice.
    return WriteTo(Native(QFileInfo(chosen).absoluteFilePath()));
}

bool FileMenuPresenter::WriteTo(const QString& path) {
    QString problem;
    // The whole job is collected before the file is touched, so an image that cannot be embedded
    // leaves an existing file as it was.
    const DeviceFile job = Capture(&problem);
    if (!problem.isEmpty()) {
        context_.services.messageBox(problem, kStyleErrorOk, tr("器件文件出错"));
        return false;
    }
    if (const QString error = SaveDeviceFile(path, job); !error.isEmpty()) {
        context_.services.messageBox(error, kStyleErrorOk, tr("器件文件出错"));
        return false;
    }
    // The job just written becomes the baseline, which clears the mark; after a save under a new
    // name, that file is the open one.
    Opened(path, job);
    return true;
}

// Serves both saving and the comparison in RefreshModified. The comparison passes no problem, and
// an image that cannot be embedded is then simply absent from the job.
DeviceFile FileMenuPresenter::Capture(QString* problem) const {
    DeviceFile job;
    job.chip = context_.session.chip();
    job.programmer = context_.session.programmer();
    job.options = context_.session.options();
    job.fuses = parts_.currentFuses();
    job.flash = CapturedImage(Memory::Flash, problem);
    job.eeprom = CapturedImage(Memory::Eeprom, problem);
    // A job that never had these settings stays without them.
    const Session& session = context_.session;
    // Default values are still written when the open file has them; leaving them out would make
    // that file differ from its own baseline as soon as it is opened.
    if (session.serialNumber() != SerialNumberSettings{} || (baseline_ && baseline_->serialNumber))
        job.serialNumber = session.serialNumber();
    if (session.calibration() != CalibrationSettings{} || (baseline_ && baseline_->calibration))
        job.calibration = session.calibration();
    return job;
}

// Moves only these two settings into the baseline, so they no longer count as unsaved while any
// other difference still does. Both are then set in baseline_, which makes Capture include them
// too, and the two sides compare equal. Without an open device file there is nothing to update.
void FileMenuPresenter::NoteProductionSaved() {
    if (!baseline_) return;
    baseline_->serialNumber = context_.session.serialNumber();
    baseline_->calibration = context_.session.calibration();
    RefreshModified();
}

std::optional<DeviceFileImage> FileMenuPresenter::CapturedImage(Memory memory,
                                                                QString* problem) const {
    // Edits not saved to any file are what a write programs now, so they are the job's image.
    if (const ImageBuffer& buffer = context_.session.buffer(memory); buffer.isModified())
        return DeviceFileImage{context_.session.image(memory).originPath,
                               IntelHexText(buffer.image())};
    // Only an image that passed its check goes in, exactly as it was checked.
    const std::optional<QByteArray> text = slot(memory).CheckedImageText();
    // No checked image is no problem: the job is saved without one for this memory.
    if (!text) return std::nullopt;
    std::optional<QByteArray> embedded = EmbeddableHexText(*text);
    if (!embedded) {
        // Bytes that are no plain text (after the end record, say) are left out: the records
        // are written anew from the image they make.
        const HexReadResult read = ReadIntelHex(*text, context_.session.memorySize(memory));
        // Read against the selected chip's memory size, so whether this succeeds can depend on the
        // chip as well as on the text.
        if (!read.ok()) {
            // The first problem is kept: with both images at fault the message names FLASH, which
            // Capture takes first.
            if (problem && problem->isEmpty())
                *problem = tr("%1图像不能写入器件文件：").arg(MemoryName(memory)) +
                           kCrLf + read.message();
            return std::nullopt;
        }
        embedded = IntelHexText(read.image);
    }
    return DeviceFileImage{context_.session.image(memory).originPath, *embedded};
}

// ---- opening ----------------------------------------------------------------------------

bool FileMenuPresenter::OpenDeviceFile(const QString& path) {
    if (RefusedWhileRunning()) return false;
    // One spelling for each file, needed by the recent list, which compares plain text.
    const QString absolute = Native(QFileInfo(path).absoluteFilePath());
    const DeviceFileReadResult read = ReadDeviceFile(absolute);
    if (!read.ok()) {
        context_.services.messageBox(
            tr("不能打开器件文件：") + kCrLf + absolute + kCrLf + read.error,
            kStyleErrorOk, tr("器件文件出错"));
        // Only a file that is gone leaves the list; one that exists but cannot be read stays,
        // since it may be readable later.
        if (!QFileInfo::exists(absolute)) RemoveRecent(absolute);
        return false;
    }
    // Comes after the read, so a bad file never makes the user save or give up work for nothing.
    if (!MayDiscardChanges() || !MayReplaceBufferEdits()) return false;
    Apply(read.file);
    // Apply stops part way when the program ends, so the path, the baseline and the recent list
    // are left alone.
    if (context_.services.programEnded()) return false;
    Opened(absolute, read.file);
    return true;
}

// Brings the session and both slots to the job's state. The signals this causes are ignored
// through applying_, so the caller has to call Opened afterwards to get the mark and the title
// right. What cannot be restored is gathered in notes and does not stop the rest.
void FileMenuPresenter::Apply(const DeviceFile& job) {
    applying_ = true;
    QStringList notes;
    // Before the chip changes: an open fuse window would otherwise save its own bytes over them.
    parts_.restoreFuses(job.fuses);
    // Before the images, so that they are loaded with the job's chip already selected.
    ApplySelection(job, notes);
    if (context_.services.programEnded()) {
        applying_ = false;
        return;
    }
    context_.session.SetOptions(job.options);
    // A job without these settings leaves the session's own as they are.
    if (job.serialNumber) context_.session.SetSerialNumber(*job.serialNumber);
    if (job.calibration) context_.session.SetCalibration(*job.calibration);
    for (Memory memory : {Memory::Flash, Memory::Eeprom}) {
        if (const std::optional<DeviceFileImage>& image = job.image(memory)) {
            slot(memory).LoadEmbeddedImage(image->originPath, image->hexText);
        } else {
            // A memory the job has no image for is emptied, or the image of the previous job would
            // stay and be programmed with this one.
            slot(memory).Unload();
        }
    }
    applying_ = false;
    if (!notes.isEmpty())
        context_.services.messageBox(
            tr("器件文件中有些选择没有恢复，其余的都已恢复：") + kCrLf +
                notes.join(kCrLf),
            kStyleErrorOk, tr("打开器件文件"));
}

// Restores in the order of dependence: the chip, the programmer, then what is chosen from the
// programmer's lists. A failed pick adds a note, unless the program has ended, when there is
// nobody left to tell.
void FileMenuPresenter::ApplySelection(const DeviceFile& job, QStringList& notes) {
    DeviceSelector& selector = *parts_.selector;
    const ChipChoice& wanted = job.chip;
    if (!selector.PickChip({wanted.kind, wanted.manufacturer, wanted.model, wanted.id})) {
        if (context_.services.programEnded()) return;
        notes << tr("芯片库中没有芯片 %1（种类 %2，厂家 %3）。")
                     .arg(wanted.model, wanted.kind, wanted.manufacturer);
    } else if (const ChipChoice& here = context_.session.chip();
               here.code != wanted.code || here.id != wanted.id ||
               here.flashSize != wanted.flashSize || here.eepromSize != wanted.eepromSize) {
        // The names matched (the manufacturer without letter case, as a pick does); what
        // avrdude and the checks use comes from this catalogue.
        notes << tr("芯片库中 %1 的数据与器件文件中的不同，以芯片库为准：代号 %2（文件中 "
                    "%3），芯片ID %4（%5），FLASH %6 字节（%7），EEPROM %8 字节（%9）。")
                     .arg(wanted.model, here.code, wanted.code, here.id, wanted.id)
                     .arg(here.flashSize)
                     .arg(wanted.flashSize)
                     .arg(here.eepromSize)
                     .arg(wanted.eepromSize);
    }
    const ProgrammerChoice& programmer = job.programmer;
    // Without the programmer everything below is skipped, the baud rate and the extra options too,
    // because it all belongs to that programmer.
    if (!selector.PickProgrammer(programmer.name)) {
        if (context_.services.programEnded()) return;
        notes << tr("编程器列表中没有编程器 %1，它的端口 %2 和速度 %3 也没有恢复。")
                     .arg(programmer.name, programmer.port, programmer.speed);
        return;
    }
    // A missing port does not stop the speed from being tried, so one file can give several notes.
    if (!selector.PickPort(programmer.port) && !context_.services.programEnded())
        notes << tr("编程器 %1 的端口列表中没有 %2。")
                     .arg(programmer.name, programmer.port);
    // A programmer without a speed list was saved without a speed.
    if (!programmer.speed.isEmpty() && !selector.PickSpeed(programmer.speed) &&
        !context_.services.programEnded())
        notes << tr("编程器 %1 的速度列表中没有 %2。")
                     .arg(programmer.name, programmer.speed);
    ProgrammerLists& lists = selector.programmerLists();
    // An empty baud in the job is passed over and leaves the field as the programmer's selection
    // set it.
    if (!programmer.baud.isEmpty() && !lists.EnterBaud(programmer.baud))
        notes << tr("编程器 %1 没有波特率可选，波特率 %2 没有使用。")
                     .arg(programmer.name, programmer.baud);
    ApplyExtraOptions(programmer.extraOptions, notes);
}

void FileMenuPresenter::ApplyExtraOptions(const QString& options, QStringList& notes) {
    ProgrammerLists& lists = parts_.selector->programmerLists();
    // Options already in use raise no question, so reloading a file whose options were accepted
    // does not ask again.
    if (options == context_.session.programmer().extraOptions) return;
    // Options go into every avrdude run from now on: those a file brings are the user's to
    // accept, as if typed. Taking them away asks nothing.
    if (!options.isEmpty() &&
        context_.services.messageBox(
            tr("器件文件要给以后的每一条 avrdude 命令加上附加参数：") + kCrLf +
                options + kCrLf + tr("要使用这些参数吗？"),
            kStyleWarningYesNo, tr("提示")) != kAnswerYes) {
        // The session keeps the options it had. They differ from the file's, so the file shows as
        // modified once it is open.
        notes << tr("附加参数 %1 没有使用。").arg(options);
        return;
    }
    // Reached with accepted options or with an empty text: a session with -F and a file without
    // options ends with none, unasked.
    lists.EnterExtraOptions(options);
}

// The common end of opening, reloading and saving.
void FileMenuPresenter::Opened(const QString& path, const DeviceFile& job) {
    path_ = path;
    // What the file holds, not what could be restored: a partial restore shows as unsaved.
    baseline_ = job;
    AddRecent(path);
    // Has to come last: it compares with the new baseline and shows the new path, and it makes up
    // for the signals ignored during Apply.
    RefreshModified();
}

// Takes the files in the order given, so later ones win: a.hex before job.avrp is replaced by the
// job's FLASH image or unloaded, while after job.avrp it is loaded on top of the job.
void FileMenuPresenter::OpenFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        switch (KindOfOutsideFile(path)) {
            case OutsideFile::DeviceFile:
                OpenDeviceFile(path);
                break;
            case OutsideFile::FlashImage:
                LoadIntoSlot(Memory::Flash, path);
                break;
            case OutsideFile::EepromImage:
                LoadIntoSlot(Memory::Eeprom, path);
                break;
            case OutsideFile::Unknown:
                context_.services.messageBox(
                    tr("不能打开 %1：").arg(Native(path)) + kCrLf +
                        tr("只能打开器件文件（.avrp）和 HEX 文件（.hex、.a90、.bin、.eep）。"),
                    kStyleErrorOk, tr("提示"));
                break;
        }
        // The remaining files are dropped when the program ended while one was being opened.
        if (context_.services.programEnded()) return;
    }
}

// Asks only about edits in this slot's buffer; the other memory and the open device file stay, and
// the new image then counts as a change to that file.
void FileMenuPresenter::LoadIntoSlot(Memory memory, const QString& path) {
    if (RefusedWhileRunning() || !MayReplaceUnsavedEdits(context_, memory, BufferReplacement::Load))
        return;
    slot(memory).LoadChosenPath(Native(QFileInfo(path).absoluteFilePath()));
}

// ---- unsaved changes and the title ------------------------------------------------------

bool FileMenuPresenter::MayDiscardChanges() {
    // modified_ is true only with a device file open, so without one nothing is asked here; edits
    // in the buffers are the business of MayReplaceBufferEdits.
    if (!modified_) return true;
    const int answer = context_.services.messageBox(
        tr("器件文件 %1 有未保存的修改。").arg(QFileInfo(path_).fileName()) + kCrLf +
            tr("要先保存修改吗？"),
        kStyleWarningYesNoCancel, tr("提示"));
    // Yes lets the caller go on only when the save succeeded; after a failed write the changes are
    // kept.
    if (answer == kAnswerYes) return Save();
    // Cancel, like any answer other than No, stops the caller.
    return answer == kAnswerNo;
}

// Compares the whole state instead of noting that something changed, so setting an option back by
// hand takes the mark away again.
void FileMenuPresenter::RefreshModified() {
    if (applying_) return;
    modified_ = baseline_ && Capture() != *baseline_;
    ShowTitle();
}

void FileMenuPresenter::ShowTitle() {
    // "[*]" is where the window shows its unsaved mark.
    parts_.window->setWindowTitle(path_.isEmpty()
                                      ? caption_
                                      : caption_ + QLatin1Char(' ') + QFileInfo(path_).fileName() +
                                            QStringLiteral("[*]"));
    // With an empty path there is no baseline and modified_ is false, so the bare caption needs no
    // placeholder. With job.avrp open the title ends in "job.avrp[*]", where Qt puts the mark or
    // nothing.
    parts_.window->setWindowModified(modified_);
}

// ---- recent device files ----------------------------------------------------------------

QStringList FileMenuPresenter::recentFiles() const {
    QStringList paths;
    for (int n = 0; n < kRecentCount; ++n) {
        const QString path =
            context_.settings.ReadSetting(kRecentSection, kRecentKey + QString::number(n));
        // Gaps and repeats in the settings are skipped: a, empty, a, b gives a, b.
        if (!path.isEmpty() && !paths.contains(path)) paths << path;
    }
    return paths;
}

// A listed path moves to the front: a b c d e with c gives c a b d e. A new f gives f a b c d, and
// e drops out.
void FileMenuPresenter::AddRecent(const QString& path) {
    QStringList paths = recentFiles();
    paths.removeAll(path);
    paths.prepend(path);
    StoreRecent(paths.mid(0, kRecentCount));
}

void FileMenuPresenter::RemoveRecent(const QString& path) {
    QStringList paths = recentFiles();
    // The settings are written and the menu rebuilt only when the path was listed.
    if (paths.removeAll(path) > 0) StoreRecent(paths);
}

void FileMenuPresenter::StoreRecent(const QStringList& paths) {
    // A path program.ini cannot hold as it is is simply not kept.
    QStringList kept;
    for (const QString& path : paths)
        if (StoredValueProblem(path) == ValueProblem::None) kept << path;
    std::vector<std::pair<QString, QString>> items;
    // Writes all five keys each time; value(n) is empty past the end of kept, which clears entries
    // left from a longer list.
    for (int n = 0; n < kRecentCount; ++n)
        items.emplace_back(kRecentKey + QString::number(n), kept.value(n));
    context_.settings.WriteSettings(kRecentSection, items);
    ShowRecentEntries();
}

// Removes the old entries and builds new ones from the settings, so it can be called after each
// change of the list.
void FileMenuPresenter::ShowRecentEntries() {
    for (QAction* entry : recentEntries_) {
        parts_.menu->removeAction(entry);
        // Not deleted at once: choosing a recent file leads through OpenDeviceFile and AddRecent
        // back to here while that entry is still sending its triggered signal.
        entry->deleteLater();
    }
    recentEntries_.clear();
    if (!exitEntry_) return;
    const QStringList paths = recentFiles();
    int number = 0;
    for (const QString& path : paths) {
        QString name = QFileInfo(path).fileName();
        // A single & would mark a shortcut letter and vanish: a&b.avrp as the first entry becomes
        // "&1 a&&b.avrp" and reads "1 a&b.avrp".
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The name is put in last, so a %1 within a file name is not taken for a placeholder.
        auto* entry = new QAction(QStringLiteral("&%1 %2").arg(++number).arg(name), parts_.menu);
        entry->setToolTip(path);
        entry->setStatusTip(path);
        entry->setData(path);
        // path is copied into the lambda, since the list it comes from ends with this method.
        connect(entry, &QAction::triggered, this, [this, path] { OpenDeviceFile(path); });
        parts_.menu->insertAction(exitEntry_, entry);
        recentEntries_.push_back(entry);
    }
    // The separator is kept with the entries so that the next rebuild removes it too; otherwise
    // one more would pile up each time.
    if (!paths.isEmpty()) recentEntries_.push_back(parts_.menu->insertSeparator(exitEntry_));
}

}  // namespace avrpilot
