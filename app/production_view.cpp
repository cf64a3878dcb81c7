/*
 * Connects the main window's production controls to the steps and the series of auto program. The
 * constructor loads the stored settings into the session, gives the steps their callbacks and
 * registers them with the commands; the destructor withdraws them. A ticked box opens a dialog,
 * and accepted values go into the session before SaveSettings writes them out, while a cancelled
 * or refused dialog clears the option again. Each finished auto program run is passed to the
 * series, whose changed signal refreshes the counts.
 */
#include "app/production_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

#include "app/file_menu_presenter.h"
#include "programmer/operation_commands.h"
#include "run/production_record.h"
#include "run/run_record.h"
#include "run/run_scheduler.h"
#include "session/device_file.h"
#include "session/production_settings_text.h"

namespace avrpilot {

// The series starts auto program through the commands pointer, copied from the parameter, so
// parts.commands must not be null and must outlive the series.
ProductionView::ProductionView(Parts parts, AppContext& context, RunScheduler& runner)
    : parts_(parts),
      context_(context),
      runner_(runner),
      steps_(std::make_unique<ProductionSteps>(context, runner)),
      series_(std::make_unique<ProductionSeries>(
          runner, [commands = parts.commands] { commands->OnAutoProgramClicked(); })) {
    LoadSettings();
    steps_->saveSettings = [this] { SaveSettings(); };
    steps_->recordFolder = [this] { return RecordFolder(); };
    // The series hears the outcome before it may be stopped, so the board that took the last
    // serial number is still reported to it.
    steps_->finished = [this](const RunOutcome& outcome) {
        series_->AutoProgramEnded(outcome, context_.session.options().polling);
        // A board after the last number would get none: the series waits for no more.
        if (steps_->serialNumbersUsedUp()) series_->Stop();
    };
    parts_.commands->SetProductionSteps(steps_.get());

    // QCheckBox emits clicked for the user's click but not for setChecked, so a tick set from code
    // opens no dialog.
    connect(parts_.serialNumberBox, &QCheckBox::clicked, this,
            &ProductionView::OnSerialNumberClicked);
    connect(parts_.calibrationBox, &QCheckBox::clicked, this,
            &ProductionView::OnCalibrationClicked);
    // 取消 ends the series, also while it waits between two looks at the socket.
    connect(parts_.outputCancel, &QAbstractButton::clicked, series_.get(), &ProductionSeries::Stop);
    connect(parts_.pollingBox, &QCheckBox::clicked, this, [this](bool ticked) {
        if (!ticked) series_->Stop();
    });
    // The polling option can also change without a click on its box, so the session's own signal
    // ends the series too.
    connect(&context_.session, &Session::optionsChanged, this, [this] {
        if (!context_.session.options().polling) series_->Stop();
    });
    connect(series_.get(), &ProductionSeries::changed, this, &ProductionView::ShowCounts);

    // After the saving entries, before the recent device files and 退出.
    QAction* exit = nullptr;
    // The entry after the saving one becomes the insertion point; stopping one short of the end
    // keeps i + 1 in range. When no text matches, exit stays null and Qt appends the new entries
    // at the end of the menu.
    const QList<QAction*> actions = parts_.fileMenu->actions();
    for (qsizetype i = 0; i + 1 < actions.size(); ++i)
        if (actions[i]->text() == QStringLiteral("另存数据(EEPROM)文件为")) exit = actions[i + 1];
    auto* open = new QAction(tr("打开生产记录"), parts_.fileMenu);
    open->setObjectName(QStringLiteral("打开生产记录"));
    auto* folder = new QAction(tr("生产记录文件夹..."), parts_.fileMenu);
    folder->setObjectName(QStringLiteral("生产记录文件夹"));
    // All three go in before the same action, so they end up in the order of these calls:
    // separator, record, folder.
    parts_.fileMenu->insertSeparator(exit);
    parts_.fileMenu->insertAction(exit, open);
    parts_.fileMenu->insertAction(exit, folder);
    connect(open, &QAction::triggered, this, &ProductionView::OnOpenRecordClicked);
    connect(folder, &QAction::triggered, this, &ProductionView::OnRecordFolderClicked);
}

ProductionView::~ProductionView() {
    // The commands hold a plain pointer to the steps, and steps_ is destroyed after this body, so
    // the pointer is withdrawn while it is still valid.
    if (parts_.commands) parts_.commands->SetProductionSteps(nullptr);
}

void ProductionView::LoadSettings() {
    const SettingLookup lookup = [this](const QString& key) {
        return context_.settings.ReadSetting(kProductionSection, key);
    };
    context_.session.SetSerialNumber(SerialNumberFromItems(lookup));
    context_.session.SetCalibration(CalibrationFromItems(lookup));
}

// Runs after an accepted dialog and also from the steps through their saveSettings hook. It reads
// the values from the session, so the session must be updated first.
void ProductionView::SaveSettings() {
    const Session& session = context_.session;
    if (const QString path = parts_.deviceFiles->deviceFilePath(); !path.isEmpty()) {
        const QString problem =
            UpdateDeviceFileProduction(path, session.serialNumber(), session.calibration());
        // An empty text means success; the device file presenter is told of the save in that case
        // alone.
        if (problem.isEmpty()) {
            parts_.deviceFiles->NoteProductionSaved();
        } else {
            context_.services.messageBox(problem, kStyleErrorOk, tr("文件出错"));
        }
        // Reached after a failed write as well: the values stay in the session and are not written
        // to the program settings instead.
        return;
    }
    SettingItems items = SerialNumberItems(session.serialNumber());
    for (auto& item : CalibrationItems(session.calibration())) items.push_back(item);
    context_.settings.WriteSettings(kProductionSection, items);
}

// The member pointer picks which option to clear, so both dialogs share this;
// &OptionBoxes::serialNumber clears that one and leaves the others.
void ProductionView::Untick(bool OptionBoxes::*option) {
    context_.session.EditOptions([option](OptionBoxes& options) { options.*option = false; });
}

// Taking the tick away leaves the stored values alone, so the next dialog starts from them.
// Cancelling or entering unusable values clears the option but also keeps the earlier settings.
void ProductionView::OnSerialNumberClicked(bool ticked) {
    if (!ticked) return;
    const Session& session = context_.session;
    FieldsRequest request;
    request.title = tr("设置序列号");
    request.label =
        tr("每块板子的序列号在写入前放进映像，文件本身不变；写入成功后序列号按步长增加。");
    request.fieldLabels = SerialNumberFieldLabels();
    request.initial = SerialNumberFieldTexts(session.serialNumber());
    const std::optional<QStringList> texts = context_.services.askFields(request);
    if (!texts) {
        Untick(&OptionBoxes::serialNumber);
        return;
    }
    // The texts are checked against the chip's present memory sizes; the form brings back either
    // settings or a problem to show.
    const SerialNumberForm form = SerialNumberFromFields(*texts, session.memorySize(Memory::Flash),
                                                         session.memorySize(Memory::Eeprom));
    if (!form.settings) {
        context_.services.messageBox(form.problem, kStyleErrorOk, tr("提示"));
        Untick(&OptionBoxes::serialNumber);
        return;
    }
    context_.session.SetSerialNumber(*form.settings);
    SaveSettings();
}

// Takes the same path as OnSerialNumberClicked, with the calibration fields and option.
void ProductionView::OnCalibrationClicked(bool ticked) {
    if (!ticked) return;
    const Session& session = context_.session;
    FieldsRequest request;
    request.title = tr("内部RC校准");
    request.label = tr("写入前从芯片读出它的校准字节，放进映像中的这个地址。");
    request.fieldLabels = CalibrationFieldLabels();
    request.initial = CalibrationFieldTexts(session.calibration());
    const std::optional<QStringList> texts = context_.services.askFields(request);
    if (!texts) {
        Untick(&OptionBoxes::rcCalibration);
        return;
    }
    const CalibrationForm form = CalibrationFromFields(*texts, session.memorySize(Memory::Flash),
                                                       session.memorySize(Memory::Eeprom));
    if (!form.settings) {
        context_.services.messageBox(form.problem, kStyleErrorOk, tr("提示"));
        Untick(&OptionBoxes::rcCalibration);
        return;
    }
    // The session comes first because SaveSettings takes both groups of values from there.
    context_.session.SetCalibration(*form.settings);
    SaveSettings();
}

// An empty setting stands for the default, the folder of the run record: a record at
// /a/avrdude.log gives /a.
QString ProductionView::RecordFolder() const {
    const QString chosen = context_.settings.ReadSetting(kProductionSection, kRecordFolderKey);
    if (!chosen.isEmpty()) return chosen;
    return QFileInfo(RunRecordPath(context_.settings.SettingsPath())).absolutePath();
}

void ProductionView::OnOpenRecordClicked() {
    const QString path = ProductionRecordPath(RecordFolder(), QDate::currentDate());
    // A month without a record is reported here, so the desktop is not asked to open a missing
    // file.
    if (!QFileInfo::exists(path)) {
        context_.services.messageBox(
            tr("本月还没有生产记录：\r\n%1").arg(QDir::toNativeSeparators(path)), kStyleErrorOk,
            tr("提示"));
        return;
    }
    if (!context_.services.openWithDesktop(path))
        context_.services.messageBox(
            tr("没有能打开生产记录的程序：\r\n%1").arg(QDir::toNativeSeparators(path)),
            kStyleErrorOk, tr("提示"));
}

void ProductionView::OnRecordFolderClicked() {
    FieldsRequest request;
    request.title = tr("生产记录文件夹");
    request.label = tr("每月一个 CSV 文件；留空则放在 avrdude.log 旁边。");
    request.fieldLabels = {tr("文件夹")};
    // The field starts with the folder in force, whether it was chosen or is the default.
    request.initial = {QDir::toNativeSeparators(RecordFolder())};
    const std::optional<QStringList> texts = context_.services.askFields(request);
    if (!texts || texts->isEmpty()) return;
    const QString folder = texts->first().trimmed();
    // A folder that does not exist is refused rather than created, and the earlier choice stays.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        context_.services.messageBox(tr("文件夹不存在：\r\n%1").arg(folder), kStyleErrorOk,
                                     tr("提示"));
        return;
    }
    // A blank field is stored as an empty value, which RecordFolder reads as the default. Other
    // paths are tidied first: D:/rec/../log/ is kept as D:/log.
    context_.settings.WriteSetting(kProductionSection, kRecordFolderKey,
                                   folder.isEmpty() ? QString() : QDir::cleanPath(folder));
}

// Runs on each change of the series; the label becomes visible with the first one and is not
// hidden again here.
void ProductionView::ShowCounts() {
    parts_.seriesCounts->setText(
        tr("通过 %1  失败 %2").arg(series_->passes()).arg(series_->failures()));
    parts_.seriesCounts->setVisible(true);
}

}  // namespace avrpilot
