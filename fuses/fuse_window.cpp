/*
 * Runs the fuse dialog, in which the check boxes hold the bytes and the value boxes are composed
 * from them. Opening picks the chip's fuse table, loads its bits, fields and defaults, and
 * restores the saved bytes. Clicks, typed values, chosen fields and chip reads then change the
 * boxes and end in BytesChanged, which publishes to the session. Reading, writing and erasing
 * first check that the main window still has the same chip selected, and their runs report back
 * through a QPointer, because closing deletes the window.
 */
#include "fuses/fuse_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "catalog/catalog_report.h"
#include "fuses/auto_program_fuses.h"
#include "fuses/bit_label_clicks.h"
#include "fuses/catalog_text.h"
#include "fuses/chip_fuse_bytes.h"
#include "fuses/fuse_field_editor.h"
#include "fuses/fuse_origin.h"
#include "fuses/fuse_read.h"
#include "fuses/fuse_window_layout.h"
#include "fuses/fuse_write_confirmation.h"
#include "fuses/lock_fields.h"
#include "fuses/speed_advice.h"
#include "fuses/typed_byte.h"
#include "run/command_line.h"
#include "run/read_files.h"
#include "run/run_scheduler.h"
#include "shell/window_geometry.h"

namespace avrpilot {

namespace {

const QString kSection = QStringLiteral("熔丝位");
// Saved beside the bytes and compared with the opened chip's model before they are restored, since
// the section holds the bytes of one model at a time.
const QString kModelKey = QStringLiteral("MCU");
const QString kTableField = QStringLiteral("熔丝位表");
const QString kLineEnd = QStringLiteral("\r\n");
constexpr QSize kOuterSize(484, 680);

// The order matters: LoadChipDefaults pairs the value at index i with kApplyOrder[i].
QStringList DefaultFields() {
    QStringList fields;
    for (FuseByte byte : kApplyOrder) fields << Facts(byte).defaultField();
    return fields;
}

}  // namespace

// The chip's kind and model are copied here, so a later selection in the main window does not
// change them. fuseTableName_ is still empty when the model is built; ChooseFuseTable fills it as
// the first step of OnFuseWindowCreated. Loading comes before ConnectHandlers, so filling the
// boxes cannot reach a handler.
FuseWindow::FuseWindow(AppContext& context, RunScheduler& runner,
                       std::function<QStringList()> speedEntries)
    : context_(context),
      openedKind_(context.session.chip().kind),
      openedModel_(context.session.chip().model),
      runner_(runner),
      speedEntries_(std::move(speedEntries)),
      catalog_(context.session.runFolder(), context.services),
      controls_(BuildFuseWindowLayout(*this)),
      model_(controls_, catalog_, context.services, fuseTableName_) {
    setObjectName(QStringLiteral("FuseWindow"));
    setWindowTitle(tr("熔丝位设置"));
    setAttribute(Qt::WA_DeleteOnClose);
    move(50, 50);
    resize(kOuterSize);
    // The slow-clock warnings name the speed to pick from the list of the programmer selected
    // when they are shown.
    model_.SetWarningFinisher([this](const QString& warning) {
        ProgrammerSpeeds speeds{
            context_.session.programmer().name, context_.session.programmer().speedOption, {}};
        // Calling an empty std::function throws, so without a speed source the list stays empty.
        if (speedEntries_) speeds.entries = speedEntries_();
        return WithSpeedAdvice(warning, speeds);
    });
    OnFuseWindowCreated();
    ConnectHandlers();
}

// Bytes shown for one chip and saved or written for another would program the wrong fuses, so
// the window stays with the chip it was opened for.
QString FuseWindow::chipKind() const { return openedKind_; }
QString FuseWindow::chipModel() const { return openedModel_; }

// Both parts must match: the same model name under another kind counts as another chip.
bool FuseWindow::IsForSelectedChip() const {
    const ChipChoice& chip = context_.session.chip();
    return chip.kind == openedKind_ && chip.model == openedModel_;
}

bool FuseWindow::RefuseForAnotherChip() {
    if (IsForSelectedChip()) return false;
    // Each sentence gets its own arg call before the two are joined, so %1 is the opened chip in
    // the first and the selected chip in the second.
    context_.services.messageBox(
        tr("熔丝位窗口显示的是 %1 的设置，而主窗口现在选中的是 %2。")
                .arg(openedModel_, context_.session.chip().model) +
            kLineEnd +
            tr("请关闭本窗口，再勾选“配置熔丝”为 %1 重新打开。").arg(context_.session.chip().model),
        kStyleErrorOk, tr("提示"));
    return true;
}

void FuseWindow::ConnectHandlers() {
    for (FuseByte byte : kApplyOrder) {
        for (int bit = 0; bit < kBitsPerByte; ++bit) {
            // Qt sends clicked for a user's click but not for setChecked, so boxes set by a read,
            // a default or a typed byte do not come back through here.
            connect(&model_.box(byte, bit), &QCheckBox::clicked, this, [this, byte, bit] {
                model_.OnFuseBoxClicked(byte, bit);
                BytesChanged();
            });
            PassClicksToBox(model_.label(byte, bit), model_.box(byte, bit));
        }
        // Sent on Enter and when the box loses the focus. The layout's validator accepts zero to
        // two hexadecimal digits, so an emptied box gets here too.
        connect(&model_.valueBox(byte), &QLineEdit::editingFinished, this,
                [this, byte] { OnValueEdited(byte); });
    }
    connect(controls_.write, &QPushButton::clicked, this, &FuseWindow::WriteFuses);
    connect(controls_.factory, &QPushButton::clicked, this, &FuseWindow::ApplyFactoryDefaults);
    connect(controls_.navigate, &QPushButton::clicked, this, &FuseWindow::OnNavigateClicked);
    connect(controls_.ok, &QPushButton::clicked, this, &FuseWindow::OnOkClicked);
    connect(controls_.cancel, &QPushButton::clicked, this, &FuseWindow::OnCancelClicked);
    connect(controls_.read, &QPushButton::clicked, this, &FuseWindow::ReadFuses);
    connect(controls_.erase, &QPushButton::clicked, this, &FuseWindow::EraseChip);
}

// QWidget::resize leaves the window frame out, and the frame's size is dependable only once the
// window is shown, so the outer size is fitted here.
void FuseWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitOuterSize(*this, kOuterSize);
}

// The order is fixed by what each step uses: the table name comes first, the bit definitions and
// fields are read from that table, and the chip's defaults must be in their boxes before
// RestoreSavedFuses, which falls back on them. The value boxes are composed after the check boxes
// are set. Each loading step can report a catalogue problem, and once the program has ended the
// remaining steps are skipped.
void FuseWindow::OnFuseWindowCreated() {
    ChooseFuseTable();
    if (context_.services.programEnded()) return;
    model_.LoadBitDefinitions();
    if (context_.services.programEnded()) return;
    LoadFieldTable();
    if (context_.services.programEnded()) return;
    LoadChipDefaults();
    if (context_.services.programEnded()) return;
    RestoreSavedFuses();
    for (FuseByte byte : kComposeOrder) model_.ComposeFuseByte(byte);
    // Needs the loaded bit definitions as well as the defaults, because FactoryBytes looks at
    // which check boxes are enabled.
    state_.factory = FactoryBytes();
    // The same test RestoreSavedFuses made, so the origin recorded matches the bytes it put in the
    // boxes. Only bytes that came from the settings count as saved; otherwise state_.saved stays
    // unset for the write plan.
    if (context_.settings.ReadSetting(kSection, kModelKey) == chipModel()) {
        state_.saved = ShownBytes();
        state_.Loaded(FuseOrigin::Saved, ShownBytes());
    } else {
        state_.Loaded(FuseOrigin::Factory, ShownBytes());
    }
    BytesChanged();
    ShowChipNotes();
}

// The fields are read once: their texts and warnings stay as the window opened with them.
void FuseWindow::LoadFieldTable() {
    if (!catalog_.OpenCatalog()) {
        ReportCatalogProblem(context_.services, catalog_);
        return;
    }
    const bool exists = catalog_.HasTable(fuseTableName_);
    catalog_.CloseCatalog();
    // Each early return here and below leaves fields_ empty, without the standard lock fields too.
    if (ReportCatalogProblem(context_.services, catalog_)) return;
    // A missing table was reported when the bits were loaded; no field is offered then.
    if (!exists) return;
    const std::optional<FuseTableRows> rows = ReadFuseTableRows(catalog_, fuseTableName_);
    ReportCatalogProblem(context_.services, catalog_);
    if (!rows) return;
    fields_ = BuildFuseFieldTable(*rows, chipModel());
    AddStandardLockFields(fields_);
}

// Gives the bytes the boxes would show after a factory reset, without touching the boxes. A
// default text that does not parse as a byte leaves that byte out of the result rather than giving
// it a made-up value.
FuseByteValues FuseWindow::FactoryBytes() const {
    FuseByteValues factory;
    for (FuseByte byte : kApplyOrder) {
        const QString text = model_.defaultBox(byte).text();
        if (!ParseTypedByte(text).value) continue;
        // Collects the bits that have an enabled box, so that ComposedByte can tell them from the
        // bits the table does not name.
        int named = 0;
        for (int bit = 0; bit < kBitsPerByte; ++bit)
            if (model_.box(byte, bit).isEnabled()) named |= BitMask(bit);
        factory.Set(byte, ComposedByte(text, named));
    }
    return factory;
}

// A byte whose value box is disabled is left out, so neither the session nor a fuse write from
// this window gets it.
FuseByteValues FuseWindow::ShownBytes() const {
    FuseByteValues shown;
    for (FuseByte byte : kApplyOrder)
        if (model_.valueBox(byte).isEnabled()) shown.Set(byte, model_.ComposedValue(byte));
    return shown;
}

// Includes the bytes whose value box is disabled, which ShownBytes leaves out. It serves the field
// editor, which is given a value for each byte; the session gets ShownBytes.
FuseByteValues FuseWindow::AllBytes() const {
    FuseByteValues all;
    for (FuseByte byte : kApplyOrder) all.Set(byte, model_.ComposedValue(byte));
    return all;
}

// Callers update state_ first, because the origin is taken from it. The label and the session get
// the same FuseBytes, so the two cannot disagree. The field editor is skipped while it has not
// been opened.
void FuseWindow::BytesChanged() {
    const FuseBytes bytes = state_.SessionBytes(chipModel(), ShownBytes());
    controls_.origin->setText(FuseOriginText(bytes));
    if (fieldEditor_) fieldEditor_->ShowBytes(AllBytes());
    context_.session.SetFuses(bytes);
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
    // Covers a missing table, a failed read and a table without notes alike: the message box keeps
    // its text.
    if (!rows || rows->empty()) return;
    QPlainTextEdit* box = controls_.message;
    QStringList lines;
    // ShowMessage replaces the whole text, so what the opening left there, such as the factory
    // reset line, is carried over as the first line.
    if (!box->toPlainText().isEmpty()) lines << box->toPlainText();
    for (const FuseDefinitionRow& row : *rows) lines << ShownCatalogText(row.information);
    ShowMessage(lines.join(u'\n'));
}

// The default name is set first, so each way out leaves a table name: a catalogue that does not
// open, a chip without a record, an empty field, or a name for which no table exists.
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

// Without bytes saved for this model the factory defaults are applied, complete with composing and
// publishing. With them, just the check boxes are set here, and the caller has to compose the
// value boxes afterwards, as OnFuseWindowCreated does.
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

// Replaces what the boxes hold without asking any warnings. Nothing goes to the chip or into the
// settings here; that takes a write, or a save on closing by OK or Cancel.
void FuseWindow::ApplyFactoryDefaults() {
    for (FuseByte byte : kApplyOrder) model_.ApplyDefaultByte(byte);
    for (FuseByte byte : kComposeOrder) model_.ComposeFuseByte(byte);
    ShowMessage(tr("复位工厂设定值！！！"));
    state_.Loaded(FuseOrigin::Factory, ShownBytes());
    BytesChanged();
}

void FuseWindow::SaveFuseSettings() {
    // A refused text has gone back to the byte the boxes hold, which is saved then.
    CommitTypedValues();
    for (FuseByte byte : kApplyOrder) {
        context_.settings.WriteSetting(kSection, Facts(byte).stem, model_.valueBox(byte).text());
    }
    context_.settings.WriteSetting(kSection, kModelKey, chipModel());
    // WriteRequest hands these bytes to the write plan, so they must follow what the settings now
    // hold.
    state_.saved = ShownBytes();
}

// The command line is cleared before any check, so a refused or cancelled write does not leave an
// older command standing as if it had just run. One plan then feeds the confirmation, the command
// shown and the run, which keeps what the user agreed to and what is written the same.
void FuseWindow::WriteFuses() {
    QLineEdit* commandBox = controls_.commandLine;
    commandBox->clear();
    if (RefuseForAnotherChip()) return;
    // A typed value that was refused or cancelled stops the write, because the boxes would
    // otherwise send a byte the user did not type.
    if (!CommitTypedValues()) return;
    const FuseByteValues shown = ShownBytes();
    const FuseWritePlan plan = PlanFuseWrite(WriteRequest(shown));
    if (!ConfirmFuseWrite(context_.services, plan)) return;
    const CommandPart part = plan.OperationPart();
    commandBox->setText(ComposeCommand(runner_.ValuesForNextRun(), part).text);
    // Just the planned bytes count as written. With three bytes shown and only the high one
    // planned, written holds one value while shown keeps three.
    FuseByteValues written;
    for (const PlannedWrite& write : plan.writes) written.Set(write.byte, write.value);
    // The window may be closed before the run has ended.
    QPointer<FuseWindow> window(this);
    // Logged and held as the main window's operations are: "写熔丝设置......完成！".
    runner_.RequestLockedRun(part, kLogWritingFuses, [window, written, shown](const RunOutcome& outcome) {
        if (window) window->OnFusesWritten(outcome, written, shown);
    });
}

// The request points at fields_ instead of copying it, so it must not outlive the window; both
// callers keep it in a local variable. The programmer and its speeds are looked up on each call,
// so they are those selected at that moment.
FuseWriteRequest FuseWindow::WriteRequest(const FuseByteValues& shown) const {
    FuseWriteRequest request;
    request.table = &fields_;
    request.shown = shown;
    request.chipRead = state_.chipRead();
    request.readAt = state_.readAt();
    request.saved = state_.saved;
    request.factory = state_.factory;
    request.means = UndoMeansOf(context_.session.chip(), context_.session.programmer(),
                                speedEntries_ ? speedEntries_() : QStringList());
    return request;
}

void FuseWindow::OnFusesWritten(const RunOutcome& outcome, const FuseByteValues& written,
                                const FuseByteValues& shownAtWrite) {
    // avrdude reads back each byte it writes: a run that succeeded left them on the chip. The
    // window may show other bytes by now.
    if (!outcome.succeeded()) return;
    state_.Written(written, shownAtWrite, QDateTime::currentDateTime());
    BytesChanged();
}

// Starts no run itself; the caller writes the returned items. There are three results: nothing
// when a typed value was refused or the user cancelled, so auto program has to stop; empty items
// when there is nothing to write, returned without a question; or the confirmed items with a
// callback for afterwards.
std::optional<FuseWindowBytes> FuseWindow::ConfirmedAutoProgramBytes(bool fuses, bool lock) {
    if (!CommitTypedValues()) return std::nullopt;
    FuseByteValues shown = ShownBytes();
    // Every chip has a lock byte, named by its table or not.
    shown.Set(FuseByte::Lock, model_.ComposedValue(FuseByte::Lock));
    FuseWriteRequest request = WriteRequest(AutoProgramBytes(shown, fuses, lock));
    // Auto program programs chip after chip: each byte goes, whatever the one read held.
    request.writeEveryByte = true;
    const FuseWritePlan plan = PlanFuseWrite(request);
    if (plan.NothingToWrite()) return FuseWindowBytes{};
    if (!ConfirmFuseWrite(context_.services, plan)) return std::nullopt;
    FuseWindowBytes items = AutoProgramItems(plan);
    FuseByteValues written;
    for (const PlannedWrite& write : plan.writes) written.Set(write.byte, write.value);
    QPointer<FuseWindow> window(this);
    // Taken afresh because shown had the lock byte added, even where its value box is disabled.
    const FuseByteValues shownAtWrite = ShownBytes();
    // The callback is given no outcome to check, so it may be called only after the bytes have
    // been written. It does nothing once the window is closed.
    items.written = [window, written, shownAtWrite] {
        if (!window) return;
        window->state_.Written(written, shownAtWrite, QDateTime::currentDateTime());
        window->BytesChanged();
    };
    return items;
}

void FuseWindow::ReadFuses() {
    if (RefuseForAnotherChip()) return;
    // Shared with the step that reads the files, so the folder object lives on after this function
    // has returned and until that step is done with it.
    auto folder = std::make_shared<ReadFolder>();
    if (const QString problem = folder->Problem(); !problem.isEmpty()) {
        context_.services.messageBox(problem, kStyleErrorOk, tr("文件出错"));
        return;
    }
    // The bytes the fuse table names; the lock byte always, every part has one.
    std::vector<FuseByte> bytes;
    for (FuseByte byte : kApplyOrder) {
        if (byte == FuseByte::Lock || model_.valueBox(byte).isEnabled()) bytes.push_back(byte);
    }
    // Filled by the sequence's step and read by the completion handler, which both hold it. The
    // step uses nothing of the window and can run after it has closed.
    auto result = std::make_shared<FuseReadResult>();
    RunSequence sequence(FuseReadPart(bytes, *folder));
    // Returns an empty text even when some bytes could not be read: they are listed in
    // result->missing, and OnFusesRead names them to the user.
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
    // Keeps the values exactly as the chip gave them. The boxes cannot show a programmed bit the
    // table does not name, so these may differ from ShownBytes, which is taken below after
    // composing.
    FuseByteValues read;
    for (const FuseReadResult::Value& value : result.read) {
        model_.ApplyChipByte(value.byte, value.value);
        read.Set(value.byte, value.value);
    }
    for (FuseByte byte : kComposeOrder) model_.ComposeFuseByte(byte);
    state_.Read(read, ShownBytes(), QDateTime::currentDateTime());
    BytesChanged();
    if (result.missing.empty()) {
        ShowMessage(tr("已从芯片读取熔丝位"));
        return;
    }
    // avrdude skips a memory its part description lacks; that byte keeps what it showed.
    QStringList names;
    for (FuseByte byte : result.missing) names << FuseByteTitle(byte);
    ShowMessage(tr("已从芯片读取熔丝位") + kLineEnd +
                tr("avrdude 未读出%1，保留原值").arg(names.join(tr("、", "between byte names"))));
}

// Finds the bit by its caption, since its place depends on the chip's table. A ticked box means
// programmed. Without such a box the answer is false, and the erase question then says that the
// EEPROM will be cleared.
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
    // One sentence a line.
    const QStringList lines =
        EesaveProgrammed()
            ? QStringList{tr("擦除芯片将清除 FLASH 和保密位（解除加密）。"),
                          tr("本窗口的 EESAVE 为已编程，EEPROM 保留；若芯片中的 EESAVE "
                             "未编程，EEPROM 也会被清除。"),
                          tr("熔丝位不变。确定要擦除吗？")}
            : QStringList{tr("擦除芯片将清除 FLASH、EEPROM 和保密位（解除加密）。"),
                          tr("熔丝位不变。确定要擦除吗？")};
    const QString text = lines.join(kLineEnd);
    if (context_.services.messageBox(text, kStyleWarningOkCancel, tr("提示信息！")) != kAnswerOk)
        return;
    QPointer<FuseWindow> window(this);
    // A successful erase is recorded in state_ alone; the boxes and the session's bytes are not
    // changed here.
    runner_.RequestLockedRun(ErasePart(), kLogErasing, [window](const RunOutcome& outcome) {
        if (window && outcome.succeeded()) window->state_.Erased();
    });
}

void FuseWindow::ShowMessage(const QString& text) { controls_.message->setPlainText(text); }

void FuseWindow::OnOkClicked() {
    SaveFuseSettings();
    close();
}

// Differs from OK in clearing the session's fuses option; the bytes are saved either way.
void FuseWindow::OnCancelClicked() {
    context_.session.EditOptions([](OptionBoxes& options) { options.fuses = false; });
    SaveFuseSettings();
    close();
}

FuseFieldEditor* FuseWindow::fieldEditor() const { return fieldEditor_.data(); }

// The editor is created on the first use, or again if it has been deleted and the QPointer is
// null. It is placed beside the window just then, so a later click leaves it where the user moved
// it.
void FuseWindow::OnNavigateClicked() {
    if (!fieldEditor_) {
        fieldEditor_ = new FuseFieldEditor(
            fields_, [this](const FuseField& field, quint8 value) { OnFieldChosen(field, value); },
            this);
        fieldEditor_->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    fieldEditor_->ShowBytes(AllBytes());
    fieldEditor_->show();
    fieldEditor_->raise();
    fieldEditor_->activateWindow();
}

void FuseWindow::OnValueEdited(FuseByte byte) {
    if (committing_) return;
    CommitTypedValue(byte);
}

bool FuseWindow::CommitTypedValues() {
    bool taken = true;
    // The call stands before && so that the remaining boxes are still tried after one was refused.
    for (FuseByte byte : kApplyOrder) taken = CommitTypedValue(byte) && taken;
    return taken;
}

// The check boxes still hold the old byte while the text holds the new one. With boxes at E1 and
// 62 typed, before is E1, the text goes back to E1 while warnings are asked, and 62 is set only
// after the last one is confirmed. A disabled box or an unchanged text counts as taken.
bool FuseWindow::CommitTypedValue(FuseByte byte) {
    QLineEdit& box = model_.valueBox(byte);
    const quint8 before = model_.ComposedValue(byte);
    if (!box.isEnabled() || box.text() == ByteValueText(before)) return true;
    // Must be parsed before ComposeFuseByte below overwrites the text.
    const TypedByte typed = ParseTypedByte(box.text());
    // Whatever follows, the box shows the byte the boxes hold until the typed one is taken.
    model_.ComposeFuseByte(byte);
    if (!typed.value) {
        committing_ = true;
        context_.services.messageBox(typed.problem, kStyleErrorOk, tr("提示"));
        committing_ = false;
        return false;
    }
    // The same byte in another spelling, such as lower-case digits, needs no warnings; the box has
    // already gone back to the standard form.
    if (*typed.value == before) return true;
    committing_ = true;
    const bool confirmed = ConfirmWarningsOfChange(byte, before, *typed.value);
    committing_ = false;
    if (!confirmed) return false;
    ApplyEditedByte(byte, before, *typed.value);
    // With bit 0 unnamed, a typed F0 is taken as F1. The message below then replaces the field
    // descriptions ApplyEditedByte has just shown.
    const quint8 taken = model_.ComposedValue(byte);
    if (taken != *typed.value) {
        // Bits the table does not name have no box: they stay unprogrammed.
        ShowMessage(
            tr("%1：键入的 %2 中有表中未命名的位，这些位保持为 1，取值为 %3")
                .arg(FuseByteTitle(byte), ByteValueText(*typed.value), ByteValueText(taken)));
    }
    return true;
}

// A typed value still waiting in the same byte is taken first, so the field is set on top of it
// and not on the older byte. When that or a warning is refused, the editor is given the unchanged
// bytes again, because it may already show the choice.
void FuseWindow::OnFieldChosen(const FuseField& field, quint8 value) {
    if (!CommitTypedValue(field.byte)) {
        if (fieldEditor_) fieldEditor_->ShowBytes(AllBytes());
        return;
    }
    const quint8 before = model_.ComposedValue(field.byte);
    const quint8 after = WithFieldValue(before, field, value);
    if (after == before) return;
    if (!ConfirmWarningsOfChange(field.byte, before, after)) {
        if (fieldEditor_) fieldEditor_->ShowBytes(AllBytes());
        return;
    }
    ApplyEditedByte(field.byte, before, after);
}

// The first Cancel ends the questions and refuses the whole change; a change that raises no
// warning is accepted without asking.
bool FuseWindow::ConfirmWarningsOfChange(FuseByte byte, quint8 before, quint8 after) {
    for (const QString& warning : WarningsOfChange(fields_, byte, before, after)) {
        if (context_.services.messageBox(model_.FinishedWarning(warning), kStyleWarningOkCancel,
                                         tr("提示信息！")) != kAnswerOk)
            return false;
    }
    return true;
}

// Asks nothing, so callers must have confirmed the warnings first. A changed field whose new bits
// match none of its listed values adds no line, and the message box is emptied when no line is
// left.
void FuseWindow::ApplyEditedByte(FuseByte byte, quint8 before, quint8 after) {
    model_.SetByteValue(byte, after);
    model_.ComposeFuseByte(byte);
    QStringList described;
    for (const FuseField* field : ChangedFields(fields_, byte, before, after))
        if (const FuseFieldValue* value = field->ValueIn(after))
            described << ShownCatalogText(value->text);
    ShowMessage(described.join(u'\n'));
    BytesChanged();
}

}  // namespace avrpilot
