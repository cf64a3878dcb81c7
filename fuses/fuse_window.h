#pragma once

#include <QWidget>

#include "catalog/catalog_db.h"
#include "fuses/fuse_byte_model.h"
#include "shell/app_context.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace avrpilot {

class ProcessRunner;

// 熔丝位设置: edits the low, high and extended fuse bytes and the lock byte of the chip selected
// in the main window, saves them per chip model and has the fuse bytes written by avrdude. It
// has no owner and deletes itself when closed.
class FuseWindow : public QWidget {
    Q_OBJECT
public:
    // mainWindow holds 器件种类组合框, 器件型号组合框 and 配置熔丝选择框; runner runs the
    // fuse write.
    FuseWindow(AppContext& context, QWidget& mainWindow, ProcessRunner& runner);

    FuseByteModel& model() { return model_; }
    const QString& fuseTableName() const { return fuseTableName_; }

    void OnFuseWindowCreated();
    // The chip's own fuse table when its row names an existing one, else the ATmega8 table.
    void ChooseFuseTable();
    void LoadChipDefaults();
    void RestoreSavedFuses();
    void ApplyFactoryDefaults();
    void SaveFuseSettings();
    void WriteFuses();
    void OnOkClicked();
    void OnCancelClicked();
    void OnNavigateClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConnectHandlers();
    bool ConfirmRiskySettings(const std::vector<FuseByteText>& bytes);
    QString chipKind() const;
    QString chipModel() const;

    AppContext& context_;
    QComboBox* kindBox_;
    QComboBox* modelBox_;
    QCheckBox* fuseOption_;
    ProcessRunner& runner_;
    CatalogDb catalog_;
    QString fuseTableName_;
    FuseByteModel model_;
};

}  // namespace avrpilot
