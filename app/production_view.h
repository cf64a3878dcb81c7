#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "programmer/production_series.h"
#include "programmer/production_steps.h"
#include "shell/app_context.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QMenu;

namespace avrpilot {

class FileMenuPresenter;
class OperationCommands;
class RunScheduler;

// 设置序列号, 内部RC校准 and 轮询 in the main window, and the production record in the 文件 menu:
// the settings dialogs, where the settings are kept (the open device file, else program.ini),
// the series' counts, and the hooks that give auto program its production steps.
class ProductionView : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QCheckBox* serialNumberBox = nullptr;
        QCheckBox* calibrationBox = nullptr;
        QCheckBox* pollingBox = nullptr;
        QLabel* seriesCounts = nullptr;
        QMenu* fileMenu = nullptr;                // gets the record's entries before its 退出
        QAbstractButton* outputCancel = nullptr;  // the output window's 取消
        FileMenuPresenter* deviceFiles = nullptr;
        OperationCommands* commands = nullptr;
    };
    ProductionView(Parts parts, AppContext& context, RunScheduler& runner);
    ~ProductionView() override;

    ProductionSeries& series() { return *series_; }
    // The folder the production record is kept in: program.ini's choice, else beside avrdude.log.
    QString RecordFolder() const;

    void OnSerialNumberClicked(bool ticked);
    void OnCalibrationClicked(bool ticked);
    void OnOpenRecordClicked();
    void OnRecordFolderClicked();

private:
    void LoadSettings();
    // The settings where they live: into the open device file, else program.ini.
    void SaveSettings();
    void ShowCounts();
    void Untick(bool OptionBoxes::*option);

    Parts parts_;
    AppContext& context_;
    RunScheduler& runner_;
    std::unique_ptr<ProductionSteps> steps_;
    std::unique_ptr<ProductionSeries> series_;
};

}  // namespace avrpilot
