#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "image/image_file_slot.h"
#include "run/auto_program.h"
#include "shell/app_context.h"

namespace avrpilot {

class BufferWindow;
class CatalogDb;
class ChipDetection;
class DeviceSelector;
class EditMenuPresenter;
class FileDrop;
class FileMenuPresenter;
class FuseWindow;
class HelpMenu;
class LanguageMenu;
class OperationCommands;
class OptionBoxesView;
class ProductionView;
class RunPresenter;
class RunScheduler;
class SlotEditMark;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(RuntimeServices& services, const QString& runFolder);
    ~MainWindow() override;

    Session& session() { return *session_; }
    const MessageLog& log() const { return *log_; }
    AppContext& context() { return *context_; }
    RunScheduler& runner() { return *runner_; }
    RunPresenter& runPresenter() { return *runPresenter_; }
    DeviceSelector& deviceSelector() { return *deviceSelector_; }
    BufferWindow& bufferWindow() { return *bufferWindow_; }
    HelpMenu& helpMenu() { return *helpMenu_; }
    LanguageMenu& languageMenu() { return *languageMenu_; }
    FileMenuPresenter& fileMenu() { return *fileMenu_; }
    ProductionView& production() { return *productionView_; }
    // An image slot over this window's controls for the memory config names.
    std::unique_ptr<ImageFileSlot> MakeImageSlot(ImageFileSlot::Config config);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnMainWindowCreated(const QString& runFolder);
    void ConnectHandlers();
    void MakeRunCore();
    void MakeOperationCommands();
    void MakeOptionBoxesView();
    // The buffer view, its 编辑 button, the 修改 menu and the edited marks of the path boxes.
    void MakeBufferView();
    void MakeFileMenu();
    void MakeProductionView();
    void OnFuseOptionClicked(bool ticked);
    // The speed list's entries as they stand when asked.
    std::function<QStringList()> SpeedEntries();
    // What auto program writes for 配置熔丝 and 加密, after the confirmation: the open fuse
    // window's bytes, else those a fuse window made for the selected chip restores (saved for
    // it, else its factory values).
    std::optional<FuseWindowBytes> FuseBytesForAutoProgram(bool fuses, bool lock);

    RuntimeServices& services_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<SettingsFile> settings_;
    std::unique_ptr<MessageLog> log_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<ImageFileSlot> flashSlot_;
    std::unique_ptr<ImageFileSlot> eepromSlot_;
    std::unique_ptr<RunPresenter> runPresenter_;
    std::unique_ptr<RunScheduler> runner_;
    std::unique_ptr<OperationCommands> commands_;
    std::unique_ptr<OptionBoxesView> optionBoxes_;
    std::unique_ptr<CatalogDb> catalog_;
    std::unique_ptr<DeviceSelector> deviceSelector_;
    std::unique_ptr<ChipDetection> chipDetection_;
    std::unique_ptr<FileMenuPresenter> fileMenu_;
    std::unique_ptr<FileDrop> fileDrop_;
    QPointer<FuseWindow> fuseWindow_;  // no owner; deletes itself when closed
    std::unique_ptr<BufferWindow> bufferWindow_;
    std::unique_ptr<EditMenuPresenter> editMenu_;
    std::unique_ptr<SlotEditMark> flashEditMark_;
    std::unique_ptr<SlotEditMark> eepromEditMark_;
    std::unique_ptr<HelpMenu> helpMenu_;
    std::unique_ptr<LanguageMenu> languageMenu_;
    std::unique_ptr<ProductionView> productionView_;
};

}  // namespace avrpilot
