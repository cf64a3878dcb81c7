#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "catalog/catalog_db.h"
#include "fuses/fuse_byte_model.h"
#include "fuses/fuse_fields.h"
#include "fuses/fuse_read.h"
#include "fuses/fuse_window_state.h"
#include "fuses/fuse_write_plan.h"
#include "run/auto_program.h"
#include "run/run_outcome.h"
#include "shell/app_context.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace avrpilot {

class FuseFieldEditor;
class ReadFolder;
class RunScheduler;

// 熔丝位设置: edits the low, high and extended fuse bytes and the lock byte of the chip selected
// in the main window, bit by bit, by typed value or by field (设置导航), saves them per chip model
// and has them written by avrdude after a confirmation that says what changes and what undoes
// it. It says where the bytes it shows come from and publishes them to the session. It has no
// owner and deletes itself when closed.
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
    const FuseFieldTable& fields() const { return fields_; }
    const FuseWindowState& state() const { return state_; }
    // The 设置导航 window once 导航按钮 has opened it, else nothing.
    FuseFieldEditor* fieldEditor() const;

    void OnFuseWindowCreated();
    // The chip's own fuse table when its row names an existing one, else the ATmega8 table.
    void ChooseFuseTable();
    void LoadChipDefaults();
    void RestoreSavedFuses();
    void ShowChipNotes();
    void ApplyFactoryDefaults();
    void SaveFuseSettings();
    // 写入按钮: the fuse bytes that differ from the chip's (all, while it was not read) and the
    // lock byte when MustWriteLock says so, after the confirmation; nothing when nothing changes.
    void WriteFuses();
    // 读取按钮: one run that reads the fuse bytes the fuse table names and the lock byte into
    // a read folder; the boxes take them only after a run that succeeded.
    void ReadFuses();
    void OnFusesRead(const RunOutcome& outcome, const FuseReadResult& result);
    // 擦除按钮: a chip erase, the one way to clear lock bits, after the user has been told what
    // it clears.
    void EraseChip();
    // What auto program's 配置熔丝 (every fuse byte shown) and 加密 (the lock byte as
    // LockByteToWrite makes it) write, after the confirmation; nothing when the user cancelled.
    std::optional<FuseWindowBytes> ConfirmedAutoProgramBytes(bool fuses, bool lock);
    // The window's table, bytes and saved settings belong to the chip selected when it opened;
    // false once the main window selects another one.
    bool IsForSelectedChip() const;
    void OnOkClicked();
    void OnCancelClicked();
    // 导航按钮: opens 设置导航, the field editor, beside the window.
    void OnNavigateClicked();
    // A value box's editing finished (Enter, or the box left): the typed byte sets the bits.
    void OnValueEdited(FuseByte byte);
    // A field's value chosen in 设置导航: the whole field is set at once.
    void OnFieldChosen(const FuseField& field, quint8 value);

    // The bytes the window shows: those whose value box is enabled, as the boxes compose them.
    FuseByteValues ShownBytes() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConnectHandlers();
    void LoadFieldTable();
    // The factory bytes of the default boxes, as the boxes would take them.
    FuseByteValues FactoryBytes() const;
    FuseByteValues AllBytes() const;
    // Every change of the bytes ends here: the origin text, 设置导航 and the session follow.
    void BytesChanged();
    // Takes a typed value that Enter or leaving the box has not taken yet; false when a text
    // was refused (its box went back) or a warning cancelled.
    bool CommitTypedValue(FuseByte byte);
    bool CommitTypedValues();
    // Asks each warning a change of the byte raises, as a click asks; false on Cancel.
    bool ConfirmWarningsOfChange(FuseByte byte, quint8 before, quint8 after);
    // Sets the byte and describes the fields that changed in 消息编辑框.
    void ApplyEditedByte(FuseByte byte, quint8 before, quint8 after);
    FuseWriteRequest WriteRequest(const FuseByteValues& shown) const;
    void OnFusesWritten(const RunOutcome& outcome, const FuseByteValues& written,
                        const FuseByteValues& shownAtWrite);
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
    std::function<QStringList()> speedEntries_;
    CatalogDb catalog_;
    QString fuseTableName_;
    FuseFieldTable fields_;
    FuseWindowState state_;
    // Built before the model, which works on them.
    FuseWindowControls controls_;
    FuseByteModel model_;
    QPointer<FuseFieldEditor> fieldEditor_;
    // A message box of a typed value takes the focus from its box, which finishes the editing
    // once more.
    bool committing_ = false;
};

}  // namespace avrpilot
