#include "fuses/fuse_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "catalog/catalog_report.h"
#include "fuses/bit_label_clicks.h"
#include "fuses/chip_fuse_bytes.h"
#include "fuses/fuse_read.h"
#include "fuses/fuse_window_layout.h"
#include "fuses/speed_advice.h"
#include "run/command_line.h"
#include "run/read_files.h"
#include "run/run_scheduler.h"
#include "shell/window_geometry.h"

namespace avrpilot {

namespace {

const QString kSection = QStringLiteral("熔丝位");
const QString kModelKey = QStringLiteral("MCU");
const QString kTableField = QStringLiteral("熔丝位表");
constexpr QSize kOuterSize(484, 680);

QStringList DefaultFields() {
    QStringList fields;
    for (FuseByte byte : kApplyOrder) fields << Facts(byte).defaultField();
    return fields;
}

}  // namespace

FuseWindow::FuseWindow(AppContext& context, RunScheduler& runner,
                       std::function<QStringList()> speedEntries)
    : context_(context),
      openedKind_(context.session.chip().kind),
      openedModel_(context.session.chip().model),
      runner_(runner),
      catalog_(context.session.runFolder(), context.services),
      controls_(BuildFuseWindowLayout(*this)),
      model_(controls_, catalog_, context.services, fuseTableName_) {
    setObjectName(QStringLiteral("FuseWindow"));
    setWindowTitle(QStringLiteral("熔丝位设置"));
    setAttribute(Qt::WA_DeleteOnClose);
    move(50, 50);
    resize(kOuterSize);
    // The slow-clock warnings name the speed to pick from the list of the programmer selected
    // when they are shown.
    model_.SetWarningFinisher(
        [this, speedEntries = std::move(speedEntries)](const QString& warning) {
            ProgrammerSpeeds speeds{context_.session.programmer().name,
                                   context_.session.programmer().speedOption, {}};
            if (speedEntries) speeds.entries = speedEntries();
            return WithSpeedAdvice(warning, speeds);
        });
    OnFuseWindowCreated();
    ConnectHandlers();
}

// Bytes shown for one chip and saved or written for another would program the wrong fuses, so
// the window stays with the chip it was opened for.
QString FuseWindow::chipKind() const { return openedKind_; }
QString FuseWindow::chipModel() const { return openedModel_; }

bool FuseWindow::IsForSelectedChip() const {
    const ChipChoice& chip = context_.session.chip();
    return chip.kind == openedKind_ && chip.model == openedModel_;
}

bool FuseWindow::RefuseForAnotherChip() {
    if (IsForSelectedChip()) return false;
    context_.services.messageBox(
        QStringLiteral("熔丝位窗口显示的是 %1 的设置，而主窗口现在选中的是 %2。\r\n"
                       "请关闭本窗口，再勾选“配置熔丝”为 %2 重新打开。")
            .arg(openedModel_, context_.session.chip().model),
        kStyleErrorOk, QStringLiteral("提示"));
    return true;
}

void FuseWindow::ConnectHandlers() {
    for (FuseByte byte : kApplyOrder) {
        for (int bit = 0; bit < kBitsPerByte; ++bit) {
            connect(&model_.box(byte, bit), &QCheckBox::clicked, this,
                    [this, byte, bit] { model_.OnFuseBoxClicked(byte, bit); });
            PassClicksToBox(model_.label(byte, bit), model_.box(byte, bit));
        }
    }
    connect(controls_.write, &QPushButton::clicked, this, &FuseWindow::WriteFuses);
    connect(controls_.factory, &QPushButton::clicked, this, &FuseWindow::ApplyFactoryDefaults);
    connect(controls_.navigate, &QPushButton::clicked, this, &FuseWindow::OnNavigateClicked);
    connect(controls_.ok, &QPushButton::clicked, this, &FuseWindow::OnOkClicked);
    connect(controls_.cancel, &QPushButton::clicked, this, &FuseWindow::OnCancelClicked);
    connect(controls_.read, &QPushButton::clicked, this, &FuseWindow::ReadFuses);
    connect(controls_.erase, &QPushButton::clicked, this, &FuseWindow::EraseChip);
}

void FuseWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitOuterSize(*this, kOuterSize);
}

void FuseWindow::OnFuseWindowCreated() {
    ChooseFuseTable();
    if (context_.services.programEnded()) return;
    model_.LoadBitDefinitions();
    if (context_.services.programEnded()) return;
    LoadChipDefaults();
    if (context_.services.programEnded()) return;
    RestoreSavedFuses();
    for (FuseByte byte : kComposeOrder) model_.ComposeFuseByte(byte);
    ShowChipNotes();
}

// A table may carry notes about its chips (class "NOTE", text in 信息), such as how a chip
// without fuse bytes is programmed; they follow whatever the opening showed.
void FuseWindow::ShowChipNotes() {
    if (!catalog_.OpenCatalog()) {
        ReportCatalogProblem(context_.services, catalog_);
        return;
    }
    // A missing table was reported when the bits were loaded.
    const auto rows = catalog_.HasTable(fuseTableName_)
                          ? catalog_.ReadFuseDefinitions(fuseTableName_, QStringLiteral("NOTE"))
                          : std::nullopt;
    catalog_.CloseCatalog();
    ReportCatalogProblem(context_.services, catalog_);
    if (!rows || rows->empty()) return;
    QPlainTextEdit* box = controls_.message;
    QStringList lines;
    if (!box->toPlainText().isEmpty()) lines << box->toPlainText();
    for (const FuseDefinitionRow& row : *rows) lines << row.information;
    ShowMessage(lines.join(u'\n'));
}

void FuseWindow::ChooseFuseTable() {
    fuseTableName_ = DefaultFuseTable();
    if (!catalog_.OpenCatalog()) {
        ReportCatalogProblem(context_.services, catalog_);
        return;
    }
    // Catalogues of existing installations have no such field: they keep the ATmega8 table.
    if (catalog_.ChipTableHasField(chipKind(), kTableField)) {
        const auto record = catalog_.ReadChipRecord(chipKind(), chipModel(), {kTableField});
        if (record && !record->empty()) {
            const QString table = record->front().toString();
            if (!table.isEmpty() && catalog_.HasTable(table)) fuseTableName_ = table;
        }
    }
    catalog_.CloseCatalog();
    ReportCatalogProblem(context_.services, catalog_);
}

void FuseWindow::LoadChipDefaults() {
    if (!catalog_.OpenCatalog()) {
        ReportCatalogProblem(context_.services, catalog_);
        return;
    }
    const auto record = catalog_.ReadChipRecord(chipKind(), chipModel(), DefaultFields());
    catalog_.CloseCatalog();
    ReportCatalogProblem(context_.services, catalog_);
    // No matching chip: the boxes keep what they hold.
    if (!record || record->size() != kApplyOrder.size()) return;
    for (size_t i = 0; i < kApplyOrder.size(); ++i) {
        model_.defaultBox(kApplyOrder[i]).setText((*record)[i].toString());
    }
}

void FuseWindow::RestoreSavedFuses() {
    if (context_.settings.ReadSetting(kSection, kModelKey) != chipModel()) {
        ApplyFactoryDefaults();
        return;
    }
    for (FuseByte byte : kApplyOrder) {
        const QString text = context_.settings.ReadSetting(kSection, Facts(byte).stem);
        for (int bit = 0; bit < kBitsPerByte; ++bit) {
            FuseByteModel::SetBoxFromValueText(text, model_.box(byte, bit), bit);
        }
    }
}

void FuseWindow::ApplyFactoryDefaults() {
    for (FuseByte byte : kApplyOrder) model_.ApplyDefaultByte(byte);
    for (FuseByte byte : kComposeOrder) model_.ComposeFuseByte(byte);
    ShowMessage(QStringLiteral("复位工厂设定值！！！"));
}

void FuseWindow::SaveFuseSettings() {
    for (FuseByte byte : kApplyOrder) {
        context_.settings.WriteSetting(kSection, Facts(byte).stem, model_.valueBox(byte).text());
    }
    context_.settings.WriteSetting(kSection, kModelKey, chipModel());
}

void FuseWindow::WriteFuses() {
    QLineEdit* commandBox = controls_.commandLine;
    commandBox->clear();
    if (RefuseForAnotherChip()) return;
    const std::optional<CommandPart> operationPart = ConfirmedWriteItems();
    if (!operationPart) return;
    commandBox->setText(ComposeCommand(CommandValuesOf(context_.session), *operationPart).text);
    runner_.RequestRun(*operationPart);
}

std::optional<CommandPart> FuseWindow::ConfirmedWriteItems() {
    std::vector<FuseByteText> bytes;
    for (FuseByte byte : kWriteOrder) {
        const QLineEdit& value = model_.valueBox(byte);
        if (value.isEnabled()) bytes.push_back({byte, value.text()});
    }
    if (!ConfirmRiskySettings(bytes)) return std::nullopt;
    return FuseOperationPart(bytes);
}

QString FuseWindow::lockByteText() const { return model_.valueBox(FuseByte::Lock).text(); }

// A value typed into a value box, restored from program.ini or left by a failed factory read
// never passed the warnings of the bit clicks (an ATmega8 high byte of 00 disables the reset
// pin). Before such a byte is written, every warning it matches is shown once more; Cancel
// writes nothing.
bool FuseWindow::ConfirmRiskySettings(const std::vector<FuseByteText>& bytes) {
    const std::optional<QStringList> lines = RiskyFuseSettingLines(
        catalog_, fuseTableName_, bytes,
        [this](const QString& warning) { return model_.FinishedWarning(warning); });
    ReportCatalogProblem(context_.services, catalog_);
    if (!lines) return false;
    if (lines->isEmpty()) return true;
    return context_.services.messageBox(RiskyFuseSettingsQuestion(*lines), kStyleWarningOkCancel,
                                        QStringLiteral("提示信息！")) == kAnswerOk;
}

void FuseWindow::ReadFuses() {
    if (RefuseForAnotherChip()) return;
    auto folder = std::make_shared<ReadFolder>();
    if (const QString problem = folder->Problem(); !problem.isEmpty()) {
        context_.services.messageBox(problem, kStyleErrorOk, QStringLiteral("文件出错"));
        return;
    }
    // The bytes the fuse table names; the lock byte always, every part has one.
    std::vector<FuseByte> bytes;
    for (FuseByte byte : kApplyOrder) {
        if (byte == FuseByte::Lock || model_.valueBox(byte).isEnabled()) bytes.push_back(byte);
    }
    auto result = std::make_shared<FuseReadResult>();
    RunSequence sequence(FuseReadPart(bytes, *folder));
    sequence.Then([bytes, folder, result] {
        *result = ReadFuseFiles(bytes, *folder);
        return QString();
    });
    // The window may be closed before the run has ended.
    QPointer<FuseWindow> window(this);
    runner_.RequestLockedRun(std::move(sequence), kLogReadingFuses,
                             [window, result](const RunOutcome& outcome) {
                                 if (window) window->OnFusesRead(outcome, *result);
                             });
}

void FuseWindow::OnFusesRead(const RunOutcome& outcome, const FuseReadResult& result) {
    // A failed run has said so in the log and its output; the window keeps its bytes.
    if (!outcome.succeeded()) return;
    for (const FuseReadResult::Value& read : result.read)
        model_.ApplyChipByte(read.byte, read.value);
    for (FuseByte byte : kComposeOrder) model_.ComposeFuseByte(byte);
    QString text = QStringLiteral("已从芯片读取熔丝位");
    if (!result.missing.empty()) {
        // avrdude skips a memory its part description lacks; that byte keeps what it showed.
        QStringList names;
        for (FuseByte byte : result.missing) names << Facts(byte).stem;
        text +=
            QStringLiteral("\r\navrdude 未读出%1，保留原值").arg(names.join(QStringLiteral("、")));
    }
    ShowMessage(text);
}

bool FuseWindow::EesaveProgrammed() const {
    for (FuseByte byte : kApplyOrder) {
        for (int bit = 0; bit < kBitsPerByte; ++bit) {
            const QCheckBox& box = model_.box(byte, bit);
            if (box.isEnabled() && box.text().trimmed() == QStringLiteral("EESAVE"))
                return box.isChecked();
        }
    }
    return false;
}

void FuseWindow::EraseChip() {
    if (RefuseForAnotherChip()) return;
    const QString text = EesaveProgrammed()
                             ? QStringLiteral(
                                   "擦除芯片将清除 FLASH 和保密位（解除加密）。\r\n"
                                   "本窗口的 EESAVE 为已编程，EEPROM 保留；若芯片中的 EESAVE "
                                   "未编程，EEPROM 也会被清除。\r\n熔丝位不变。确定要擦除吗？")
                             : QStringLiteral(
                                   "擦除芯片将清除 FLASH、EEPROM 和保密位（解除加密）。\r\n"
                                   "熔丝位不变。确定要擦除吗？");
    if (context_.services.messageBox(text, kStyleWarningOkCancel, QStringLiteral("提示信息！")) !=
        kAnswerOk)
        return;
    runner_.RequestRun(ErasePart());
}

void FuseWindow::ShowMessage(const QString& text) { controls_.message->setPlainText(text); }

void FuseWindow::OnOkClicked() {
    SaveFuseSettings();
    close();
}

void FuseWindow::OnCancelClicked() {
    context_.session.EditOptions([](OptionBoxes& options) { options.fuses = false; });
    SaveFuseSettings();
    close();
}

void FuseWindow::OnNavigateClicked() { model_.box(FuseByte::Ext, 0).setEnabled(false); }

}  // namespace avrpilot
