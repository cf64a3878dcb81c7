#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "catalog/catalog_db.h"
#include "fuses/fuse_byte_model.h"
#include "fuses/fuse_read.h"
#include "run/run_outcome.h"
#include "shell/app_context.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace avrpilot {

class ReadFolder;
class RunScheduler;

// 熔丝位设置: edits the low, high and extended fuse bytes and the lock byte of the chip selected
// in the main window, saves them per chip model and has the fuse bytes written by avrdude. It
// has no owner and deletes itself when closed.
class FuseWindow : public QWidget {
    Q_OBJECT
public:
    // The window belongs to the chip the session holds when it opens; runner runs its reads
    // and writes, and speedEntries gives the selected programmer's speed list for the advice
    // of the slow-clock warnings.
    FuseWindow(AppContext& context, RunScheduler& runner,
               std::function<QStringList()> speedEntries);

    FuseByteModel& model() { return model_; }
    const QString& fuseTableName() const { return fuseTableName_; }

    void OnFuseWindowCreated();
    // The chip's own fuse table when its row names an existing one, else the ATmega8 table.
    void ChooseFuseTable();
    void LoadChipDefaults();
    void RestoreSavedFuses();
    void ShowChipNotes();
    void ApplyFactoryDefaults();
    void SaveFuseSettings();
    void WriteFuses();
    // 读取按钮: one run that reads the fuse bytes the fuse table names and the lock byte into
    // a read folder; the boxes take them only after a run that succeeded.
    void ReadFuses();
    void OnFusesRead(const RunOutcome& outcome, const FuseReadResult& result);
    // 擦除按钮: a chip erase, the one way to clear lock bits, after the user has been told what
    // it clears.
    void EraseChip();
    // The items 写入 writes now: the enabled fuse bytes, after the confirmation of lock-out
    // settings; nothing when the user cancelled it. Auto program's 配置熔丝 writes these too.
    std::optional<CommandPart> ConfirmedWriteItems();
    // The lock byte as the window holds it, for auto program's 加密.
    QString lockByteText() const;
    // The window's table, bytes and saved settings belong to the chip selected when it opened;
    // false once the main window selects another one.
    bool IsForSelectedChip() const;
    void OnOkClicked();
    void OnCancelClicked();
    void OnNavigateClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConnectHandlers();
    bool ConfirmRiskySettings(const std::vector<FuseByteText>& bytes);
    // Whether the box captioned EESAVE is ticked: an erase then keeps the EEPROM.
    bool EesaveProgrammed() const;
    void ShowMessage(const QString& text);
    // Tells the user that the window's bytes belong to another chip than the one selected now;
    // true when the action has to stop.
    bool RefuseForAnotherChip();
    QString chipKind() const;
    QString chipModel() const;

    AppContext& context_;
    const QString openedKind_;
    const QString openedModel_;
    RunScheduler& runner_;
    CatalogDb catalog_;
    QString fuseTableName_;
    // Built before the model, which works on them.
    FuseWindowControls controls_;
    FuseByteModel model_;
};

}  // namespace avrpilot
