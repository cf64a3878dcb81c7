/*
 * Builds the main window and wires the program's parts together: session, settings, log, image
 * slots, run core, commands, device lists and menus. The constructor lays out the named controls
 * first, and the later steps find them by those names and hand them to the parts, which are
 * connected partly through callbacks onto this window's members. A click goes to a command object,
 * from there to the runner, and the run reports back through the presenter. The order of the steps
 * matters, because later parts are built over earlier ones, and closing the window asks about
 * unsaved work before it ends the program.
 */
#include "app/main_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

#include "app/buffer_window.h"
#include "app/device_file_fuses.h"
#include "app/edit_menu_presenter.h"
#include "app/file_drop.h"
#include "app/file_menu_presenter.h"
#include "app/help_menu.h"
#include "app/language_menu.h"
#include "app/main_window_layout.h"
#include "app/option_boxes_view.h"
#include "app/production_view.h"
#include "app/output_window.h"
#include "app/run_presenter.h"
#include "app/slot_edit_mark.h"
#include "catalog/catalog_db.h"
#include "catalog/catalog_report.h"
#include "catalog/chip_signature.h"
#include "catalog/device_selector.h"
#include "catalog/speed_list.h"
#include "fuses/auto_program_fuses.h"
#include "fuses/eesave.h"
#include "fuses/fuse_window.h"
#include "fuses/fuse_write_confirmation.h"
#include "fuses/session_speed.h"
#include "image/image_file_slot.h"
#include "image/unsaved_edits.h"
#include "programmer/chip_detection.h"
#include "programmer/operation_commands.h"
#include "run/avrdude_programmer_list.h"
#include "run/read_files.h"
#include "run/run_record.h"
#include "run/run_scheduler.h"
#include "settings/file_locations.h"
#include "shell/find_control.h"
#include "shell/window_geometry.h"

namespace avrpilot {

namespace {

// Locked while an operation runs, in this order; the selection lists, path lists and menus are
// never locked.
constexpr const char* kInterlockedControls[] = {
    "载入FALSH按钮",    "写FALSH按钮",        "读FALSH按钮",      "校验FALSH按钮",
    "重载FALSH按钮",    "复位MCU按钮",        "编辑按钮",         "载入EEPROM按钮",
    "写EEPROM按钮",     "读EEPROM按钮",       "校验EEPROM按钮",   "重载EEPROM按钮",
    "擦除按钮",         "自动编程按钮",       "校验按钮",         "读取按钮",
    "退出按钮",         "重载文件选择框",     "擦除芯片选择框",   "检查片空选择框",
    "编程Flash选择框",  "编程EEProm选择框",   "校验Flash选择框",  "校验EEProm选择框",
    "加密选择框",       "校验芯片ID码选择框", "内部RC校准选择框", "配置熔丝选择框",
    "设置序列号选择框", "轮询选择框",         "保留EEPROM选择框",
};

}  // namespace

MainWindow::MainWindow(RuntimeServices& services, const QString& runFolder) : services_(services) {
    setWindowTitle(tr("Qorvath写的编程软件 V1.0:"));
    // The layout comes first: FindControl in the calls below looks the controls up by the names it
    // gives them. ConnectHandlers comes last, as it uses deviceSelector_, catalog_ and settings_,
    // which OnMainWindowCreated makes.
    BuildMainWindowLayout(*this);
    setWindowIcon(QIcon(DrawChipPicture({32, 32})));
    move(50, 50);
    resize(625, 706);
    OnMainWindowCreated(runFolder);
    ConnectHandlers();
}

// Both steps run before the members are destroyed, which then happens in reverse order of
// declaration. session_, settings_, log_ and context_ are declared first and so outlive the parts
// built from them; keep that order when a member is added.
MainWindow::~MainWindow() {
    // The fuse window works on this window's controls and context.
    delete fuseWindow_.data();
    // A run still going reports to the presenter, so the run core goes first.
    runner_.reset();
}

std::unique_ptr<ImageFileSlot> MainWindow::MakeImageSlot(ImageFileSlot::Config config) {
    ImageFileSlot::Controls controls;
    controls.pathBox = FindControl<QComboBox>(*this, config.pathBox);
    controls.checksumBox = FindControl<QLineEdit>(*this, config.checksumBox);
    controls.usedBox = FindControl<QLineEdit>(*this, config.usedBox);
    controls.totalBox = FindControl<QLineEdit>(*this, config.totalBox);
    controls.fillBar = FindControl<QProgressBar>(*this, config.fillBar);
    controls.loadButton = FindControl<QPushButton>(*this, config.loadButton);
    controls.reloadButton = FindControl<QPushButton>(*this, config.reloadButton);
    // The names have been read out of config by now; moving it any earlier would leave the lookups
    // above with moved-from names.
    return std::make_unique<ImageFileSlot>(std::move(config), controls, *context_);
}

void MainWindow::MakeOperationCommands() {
    OperationControls controls;
    controls.flashPathBox = FindControl<QComboBox>(*this, "FALSH文件路径组合框");
    controls.eepromPathBox = FindControl<QComboBox>(*this, "EEPROM文件路径组合框");
    commands_ = std::make_unique<OperationCommands>(controls, *context_, *runner_, *flashSlot_,
                                                    *eepromSlot_);
    // The click handlers hold a reference to the object itself, not to the pointer that owns it,
    // so commands_ must not be replaced once they are connected.
    OperationCommands& commands = *commands_;
    const auto onClick = [this, &commands](const char* name, void (OperationCommands::*handler)()) {
        connect(FindControl<QPushButton>(*this, name), &QPushButton::clicked, this,
                [&commands, handler] { (commands.*handler)(); });
    };
    onClick("写FALSH按钮", &OperationCommands::OnWriteFlashClicked);
    onClick("读FALSH按钮", &OperationCommands::OnReadFlashClicked);
    onClick("校验FALSH按钮", &OperationCommands::OnVerifyFlashClicked);
    onClick("写EEPROM按钮", &OperationCommands::OnWriteEepromClicked);
    onClick("读EEPROM按钮", &OperationCommands::OnReadEepromClicked);
    onClick("校验EEPROM按钮", &OperationCommands::OnVerifyEepromClicked);
    onClick("擦除按钮", &OperationCommands::OnEraseClicked);
    onClick("自动编程按钮", &OperationCommands::OnAutoProgramClicked);
    onClick("校验按钮", &OperationCommands::OnVerifyAllClicked);
    onClick("复位MCU按钮", &OperationCommands::OnResetClicked);
}

// Each row ties a check box to its field in OptionBoxes through a pointer to member. A new option
// needs a box in the layout and a row here, and an entry in kInterlockedControls if it is to be
// locked during a run.
void MainWindow::MakeOptionBoxesView() {
    const auto box = [this](const char* name) { return FindControl<QCheckBox>(*this, name); };
    optionBoxes_ = std::make_unique<OptionBoxesView>(
        std::vector<std::pair<QCheckBox*, bool OptionBoxes::*>>{
            {box("重载文件选择框"), &OptionBoxes::reload},
            {box("擦除芯片选择框"), &OptionBoxes::erase},
            {box("检查片空选择框"), &OptionBoxes::blankCheck},
            {box("编程Flash选择框"), &OptionBoxes::programFlash},
            {box("编程EEProm选择框"), &OptionBoxes::programEeprom},
            {box("校验Flash选择框"), &OptionBoxes::verifyFlash},
            {box("校验EEProm选择框"), &OptionBoxes::verifyEeprom},
            {box("加密选择框"), &OptionBoxes::lock},
            {box("校验芯片ID码选择框"), &OptionBoxes::checkSignature},
            {box("内部RC校准选择框"), &OptionBoxes::rcCalibration},
            {box("配置熔丝选择框"), &OptionBoxes::fuses},
            {box("设置序列号选择框"), &OptionBoxes::serialNumber},
            {box("轮询选择框"), &OptionBoxes::polling},
            {box("保留EEPROM选择框"), &OptionBoxes::keepEeprom},
        },
        box("编程EEProm选择框"), box("轮询选择框"), *session_);
}

void MainWindow::MakeBufferView() {
    bufferWindow_ = std::make_unique<BufferWindow>(*session_, services_);
    connect(FindControl<QPushButton>(*this, "编辑按钮"), &QPushButton::clicked, this,
            [this] { bufferWindow_->OpenFromEditButton(); });
    const auto* menu = FindControl<QMenu>(*this, QStringLiteral("修改(&E)"));
    const auto entry = [menu](const char* text) {
        for (QAction* action : menu->actions())
            if (action->objectName() == QString::fromUtf8(text)) return action;
        // A name that matches nothing is a mismatch with the layout's menu table, so it stops the
        // program at start-up instead of passing a null action on.
        qFatal("missing menu entry %s", text);
    };
    editMenu_ = std::make_unique<EditMenuPresenter>(
        EditMenuPresenter::Actions{.find = entry("查找"),
                                   .replace = entry("替换"),
                                   .findAgain = entry("重复上次查找"),
                                   .fill = entry("填充缓冲区"),
                                   .clear = entry("清除缓冲区"),
                                   .resize = entry("扩展或缩小文件缓冲区")},
        *bufferWindow_, *session_, services_);
    flashEditMark_ = std::make_unique<SlotEditMark>(
        *FindControl<QComboBox>(*this, "FALSH文件路径组合框"), session_->buffer(Memory::Flash));
    eepromEditMark_ = std::make_unique<SlotEditMark>(
        *FindControl<QComboBox>(*this, "EEPROM文件路径组合框"), session_->buffer(Memory::Eeprom));
}

// The presenter is made before the runner, which reports to it. The runner gets its surroundings
// as callbacks, so the session and settings are read when it asks and not as they stood when the
// window was built.
void MainWindow::MakeRunCore() {
    RunControls controls;
    controls.commandLine = FindControl<QLineEdit>(*this, "命令行");
    controls.progress = FindControl<QProgressBar>(*this, "进度条1");
    for (const char* name : kInterlockedControls)
        controls.interlocked.push_back(FindControl<QAbstractButton>(*this, name));
    runPresenter_ =
        std::make_unique<RunPresenter>(std::move(controls), *log_, services_, *session_);
    RunEnvironment environment;
    environment.values = [this] { return CommandValuesOf(*session_); };
    environment.recordPath = [this] { return RunRecordPath(settings_->SettingsPath()); };
    // Uses a catalogue object of its own, opened and closed within the call, so catalog_ is left
    // as it is. A signature that does not parse returns an empty lookup before the catalogue is
    // opened.
    environment.hints.chipsWithSignature = [this](const QString& signature) {
        const std::optional<ChipSignature> wanted = SignatureFromChipId(signature);
        CatalogDb catalog(session_->runFolder(), services_);
        // A hint is only a help: a catalogue that cannot be read gives none, and no box holds
        // up the run's outcome.
        if (!wanted || !catalog.OpenCatalog()) return ChipLookup();
        const auto readable = catalog.ReadReadableCatalogChips();
        catalog.CloseCatalog();
        if (!readable) return ChipLookup();
        return ChipLookup{ModelsOf(ChipsWithSignature(readable->chips, *wanted)),
                          readable->unreadableKinds};
    };
#ifdef Q_OS_LINUX
    environment.hints.onLinux = true;
#else
    environment.hints.onLinux = false;
#endif
    environment.autoSpeed = [this]() -> std::optional<RunSpeed> {
        CatalogDb catalog(session_->runFolder(), services_);
        const std::optional<AutoSpeed> chosen = AutoSpeedOfSession(*session_, catalog);
        if (!chosen) return std::nullopt;
        return RunSpeed{chosen->entry, chosen->reason};
    };
    environment.slowerSpeeds = [this](const QString& entry) {
        return SlowerEntries(SpeedsOfProgrammer(session_->programmer()), entry);
    };
    runner_ = std::make_unique<RunScheduler>(*runPresenter_, std::move(environment));
    // The runner is the context object of both connections, so they vanish with it. The destructor
    // resets runner_ while the output window may still exist, and a later close or retry click
    // then calls nothing.
    connect(&runPresenter_->outputWindow(), &OutputWindow::closed, runner_.get(),
            [this] { runner_->Cancel(); });
    connect(&runPresenter_->outputWindow(), &OutputWindow::slowerRetryClicked, runner_.get(),
            [this] { runner_->RetrySlower(); });
}

// Makes the parts from the bottom up: folders and session, settings, log, context, slots, run
// core, commands, views, catalogue, device lists, menus. Each step may use only what an earlier
// one made, except inside callbacks, which look the members up when they are called.
void MainWindow::OnMainWindowCreated(const QString& runFolder) {
    const FileLocations locations = DecideFileLocations(runFolder, services_.userDataFolder());
    session_ = std::make_unique<Session>(locations.runFolder, locations.dataFolder);
    settings_ = std::make_unique<SettingsFile>(session_->dataFolder());
    // Set before the first work on the settings, so a problem with the file already shows as a
    // message box.
    settings_->SetProblemReporter([this](const QString& text) {
        services_.messageBox(text, kStyleErrorOk, tr("文件出错"));
    });
    settings_->RemoveLeftoverTemporaryFiles();
    RemoveAbandonedReadFolders();
    log_ = std::make_unique<MessageLog>();
    // The box shows the log, at its last line.
    connect(log_.get(), &MessageLog::shown, this,
            [box = FindControl<QPlainTextEdit>(*this, "消息编辑框")](const QString& text) {
                box->setPlainText(text);
                // setPlainText puts the view back at the top, so the scroll to the end must follow
                // it.
                box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
            });
    context_ = std::make_unique<AppContext>(AppContext{*session_, services_, *settings_, *log_});

    flashSlot_ = MakeImageSlot(ImageFileSlot::Flash());
    eepromSlot_ = MakeImageSlot(ImageFileSlot::Eeprom());
    flashSlot_->RemoveLeftoverTemporaryFiles();
    eepromSlot_->RemoveLeftoverTemporaryFiles();
    flashSlot_->RestoreFileHistory();
    eepromSlot_->RestoreFileHistory();
    MakeRunCore();
    MakeOperationCommands();
    MakeOptionBoxesView();
    MakeBufferView();
    // FuseBytesForAutoProgram uses catalog_, which is made further down. Only the lambda is handed
    // over here, and it must not be called before this method has got that far.
    commands_->SetFuseBytesSource(
        [this](bool fuses, bool lock) { return FuseBytesForAutoProgram(fuses, lock); });

    services_.setVisualStyle(
        settings_->ReadSettingIndex(QStringLiteral("窗口"), QStringLiteral("窗口风格")));

    catalog_ = std::make_unique<CatalogDb>(session_->runFolder(), services_);
    DeviceSelector::Controls lists;
    lists.chipKind = FindControl<QComboBox>(*this, "器件种类组合框");
    lists.manufacturer = FindControl<QComboBox>(*this, "器件厂家组合框");
    lists.chipModel = FindControl<QComboBox>(*this, "器件型号组合框");
    lists.programmer = FindControl<QComboBox>(*this, "编程器型号组合框");
    lists.port = FindControl<QComboBox>(*this, "编程器端口组合框");
    lists.speed = FindControl<QComboBox>(*this, "编程器速度组合框");
    lists.chipId = FindControl<QLineEdit>(*this, "器件ID编辑框");
    lists.baud = FindControl<QComboBox>(*this, "编程器波特率组合框");
    lists.speedNote = FindControl<QLabel>(*this, "速度说明标签");
    lists.extraOptions = FindControl<QLineEdit>(*this, "附加参数编辑框");
    deviceSelector_ = std::make_unique<DeviceSelector>(lists, *context_, *catalog_, [this] {
        flashSlot_->ShowStats();
        eepromSlot_->ShowStats();
    });
    deviceSelector_->SetAvrdudeProgrammers(LoadAvrdudeProgrammers(
        services_.machine(), AvrdudeProgramPath(session_->runFolder()), session_->dataFolder()));
    chipDetection_ =
        std::make_unique<ChipDetection>(*context_, *runner_, *catalog_, *deviceSelector_);
    // These two are set after the commands are made because they need catalog_, which did not
    // exist then.
    commands_->SetEesaveLookup([this] { return EesaveProgrammedOnChip(*session_, *catalog_); });
    commands_->SetFuseClockCheck([this](const CommandPart& fuseItems) {
        return FuseWriteSlowsAutoSpeed(*session_, *catalog_, fuseItems);
    });
    connect(FindControl<QPushButton>(*this, "读取按钮"), &QPushButton::clicked, this,
            [this] { chipDetection_->OnDetectClicked(); });
    deviceSelector_->RestoreSelection();
    // A catalogue that cannot be opened has ended the program.
    if (services_.programEnded()) return;

    // If the program has ended, fileMenu_ and productionView_ stay null. ConnectHandlers does
    // without them, closeEvent tests fileMenu_, and main checks programEnded before it asks for
    // the file menu.
    MakeFileMenu();
    MakeProductionView();
    log_->LogMessage(kLogProgramStarted);
    log_->LogMessage(kLogDone);
}

// Takes plain pointers to the file menu and the commands, so MakeFileMenu and
// MakeOperationCommands must have run.
void MainWindow::MakeProductionView() {
    ProductionView::Parts parts;
    parts.serialNumberBox = FindControl<QCheckBox>(*this, "设置序列号选择框");
    parts.calibrationBox = FindControl<QCheckBox>(*this, "内部RC校准选择框");
    parts.pollingBox = FindControl<QCheckBox>(*this, "轮询选择框");
    parts.seriesCounts = FindControl<QLabel>(*this, "轮询计数标签");
    parts.fileMenu = FindControl<QMenu>(*this, "文件(&F)");
    parts.outputCancel = FindControl<QPushButton>(runPresenter_->outputWindow(), "按钮2");
    parts.deviceFiles = fileMenu_.get();
    parts.commands = commands_.get();
    productionView_ = std::make_unique<ProductionView>(parts, *context_, *runner_);
}

void MainWindow::MakeFileMenu() {
    FileMenuPresenter::Parts parts;
    parts.window = this;
    parts.menu = FindControl<QMenu>(*this, "文件(&F)");
    parts.exitButton = FindControl<QPushButton>(*this, "退出按钮");
    parts.flashPathBox = FindControl<QComboBox>(*this, "FALSH文件路径组合框");
    parts.eepromPathBox = FindControl<QComboBox>(*this, "EEPROM文件路径组合框");
    parts.flash = flashSlot_.get();
    parts.eeprom = eepromSlot_.get();
    parts.selector = deviceSelector_.get();
    parts.runner = runner_.get();
    parts.currentFuses = [this] { return CurrentFuseBytes(*session_, *settings_, services_); };
    parts.restoreFuses = [this](const DeviceFileFuses& fuses) {
        // Gone at once, without saving: its bytes cannot go over the restored ones, nor can
        // auto program take them from it.
        delete fuseWindow_.data();
        // With no fuse window left, FuseBytesForAutoProgram takes its second way, through
        // settings_, and so works from what is written here.
        RestoreFuseBytes(*settings_, fuses);
    };
    fileMenu_ = std::make_unique<FileMenuPresenter>(std::move(parts), *context_);
    fileDrop_ = std::make_unique<FileDrop>(*fileMenu_);
    fileDrop_->WatchWindow(*this);
    fileDrop_->WatchPathBox(*FindControl<QComboBox>(*this, "FALSH文件路径组合框"), Memory::Flash);
    fileDrop_->WatchPathBox(*FindControl<QComboBox>(*this, "EEPROM文件路径组合框"), Memory::Eeprom);
}

void MainWindow::ConnectHandlers() {
    deviceSelector_->ConnectHandlers();
    // Goes through close, so the exit button meets the same questions in closeEvent as the
    // window's own close control.
    connect(FindControl<QPushButton>(*this, "退出按钮"), &QPushButton::clicked, this,
            &QWidget::close);
    // clicked reports only the user's action; a tick set by code does not emit it and so opens no
    // fuse window.
    connect(FindControl<QCheckBox>(*this, "配置熔丝选择框"), &QCheckBox::clicked, this,
            &MainWindow::OnFuseOptionClicked);
    helpMenu_ = std::make_unique<HelpMenu>(
        *this, AboutSources{session_->runFolder(), session_->dataFolder(), catalog_->CatalogPath(),
                            RunRecordPath(settings_->SettingsPath())});
    languageMenu_ = std::make_unique<LanguageMenu>(*this, *settings_, services_);
}

// The guarded pointer lets the function outlive the list: once the combo box is gone it returns an
// empty list. Otherwise it reads the entries anew at each call.
std::function<QStringList()> MainWindow::SpeedEntries() {
    return [speeds = QPointer(FindControl<QComboBox>(*this, "编程器速度组合框"))] {
        return speeds ? SpeedEntriesOf(*speeds) : QStringList();
    };
}

void MainWindow::OnFuseOptionClicked(bool ticked) {
    if (!ticked) return;  // an open fuse window stays open
    // A fuse window that was closed can still exist until its deferred deletion, so visibility is
    // tested as well as the pointer. A hidden one is passed over and a new one made.
    if (fuseWindow_ && fuseWindow_->isVisible()) {
        fuseWindow_->raise();
        fuseWindow_->activateWindow();
        return;
    }
    fuseWindow_ = new FuseWindow(*context_, *runner_, SpeedEntries());
    // A fatal catalogue error while the window was being made ends the program. The window has not
    // been shown, so no closing would delete it, and it is deleted by hand.
    if (services_.programEnded()) {
        delete fuseWindow_.data();
        return;
    }
    fuseWindow_->show();
}

// Asks the open window first and falls back on the catalogue and settings. SpeedEntries()() first
// makes the reader and then calls it, giving the list as it stands now.
std::optional<FuseWindowBytes> MainWindow::FuseBytesForAutoProgram(bool fuses, bool lock) {
    FuseWindow* window = fuseWindow_.data();
    // A window made for a chip that is no longer selected does not count. After a change from chip
    // A to chip B, A's open window is ignored and B's bytes are looked up.
    if (window && window->IsForSelectedChip())
        return window->ConfirmedAutoProgramBytes(fuses, lock);
    // No window open for the chip: the bytes one would show on opening.
    return ConfirmedChipFuseBytes(
        *catalog_, *settings_, session_->chip(),
        UndoMeansOf(session_->chip(), session_->programmer(), SpeedEntries()()), services_, fuses,
        lock);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The constructor's resize leaves the window frame out, and the frame is known only once the
    // window is shown, so the size is fitted here. The picture is redrawn now because the screen's
    // pixel ratio may differ.
    FitOuterSize(*this, {625, 706});
    FitChipPicture(*this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Unsaved changes of the open device file are asked about once, then edits in a buffer
    // that no file holds, which would go unseen with the program; an end the program decided
    // on itself (a fatal catalogue error) asks nothing.
    if (!services_.programEnded() && fileMenu_ && !fileMenu_->MayDiscardChanges()) {
        event->ignore();
        return;
    }
    if (!services_.programEnded() && !MayEndWithUnsavedEdits(*context_)) {
        event->ignore();
        return;
    }
    // Closing the main window ends the program, the output and fuse windows with it.
    event->accept();
    // The run is let go before the program ends, and only after both questions, so a cancelled
    // close never costs a running operation.
    if (runner_) runner_->Abandon();
    services_.endProgram();
}

}  // namespace avrpilot
