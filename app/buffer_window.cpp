/*
 * A hex editor window for the session's flash and EEPROM images. One table view switches between
 * two models, one for each memory, and shown_ says which buffer the form and the status line work
 * on. 确定 carries out the form in a fixed order: fill, save, then jump to an address. Signals from
 * the session, the buffers and the view's selection lead to ShowStatus, which rebuilds the status
 * text whole and also decides whether cells may be edited. note_ keeps the last result text until
 * it is replaced or cleared.
 */
#include "app/buffer_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

#include "session/hex_writer.h"
#include "session/image_table_model.h"
#include "session/slot_buffer.h"
#include "shell/window_geometry.h"

namespace avrpilot {

namespace {

constexpr auto kEditTriggers = QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;

template <typename T>
T* AddControl(QWidget* parent, const char* name, QRect geometry) {
    auto* control = new T(parent);
    control->setObjectName(QString::fromUtf8(name));
    control->setGeometry(geometry);
    return control;
}

// The placeholder arrives as a variable, which the translation tools cannot collect, so callers
// mark the literal with QT_TRANSLATE_NOOP in the same "BufferWindow" context that is looked up
// here.
QLineEdit* AddField(QWidget* parent, const char* name, QRect geometry, const char* placeholder) {
    auto* field = AddControl<QLineEdit>(parent, name, geometry);
    field->setPlaceholderText(QCoreApplication::translate("BufferWindow", placeholder));
    return field;
}

// Index into models_ and lastAddress_. It must agree with the constructor, which puts the flash
// model at 0 and the EEPROM model at 1.
size_t SlotOf(Memory memory) { return memory == Memory::Flash ? 0 : 1; }

// Unset bytes in grey, byte cells centred, and editors that take only what a cell can hold.
class HexCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant set = index.data(ImageTableModel::ByteSetRole);
        // The type is tested first because a cell without this role gives an invalid QVariant,
        // whose toBool() is false too; it would turn grey like an unset byte.
        if (set.typeId() == QMetaType::Bool && !set.toBool())
            option->palette.setColor(QPalette::Text, QColor(150, 150, 150));
        if (index.column() != ImageTableModel::kAsciiColumn)
            option->displayAlignment = Qt::AlignCenter;
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line) return editor;
        // The text column is edited a row at a time, one character for each byte.
        if (index.column() == ImageTableModel::kAsciiColumn) {
            line->setMaxLength(ImageTableModel::kBytesPerRow);
        } else {
            line->setMaxLength(2);
            // Empty text and a single digit pass as well, so the validator alone does not promise
            // two digits.
            static const QRegularExpression hex(QStringLiteral("[0-9A-Fa-f]{0,2}"));
            line->setValidator(new QRegularExpressionValidator(hex, line));
        }
        return line;
    }
};

// Pads but does not cut: 153 at width 4 gives "0099", while 74565 gives the five digits "12345".
QString HexDigits(qint64 value, int width) {
    return QString::number(value, 16).toUpper().rightJustified(width, u'0');
}

// "153（0x0099）": the decimal address the frames take, and the hex one avrdude names.
QString AddressText(qint64 address) {
    return QCoreApplication::translate("BufferWindow", "%1（0x%2）")
        .arg(address)
        .arg(HexDigits(address, 4));
}

// The set mask has one entry for each byte of the image, 1 where the byte is set. The range must
// lie within the image, since the iterators are moved without a check; end() is one past the last
// byte.
bool AnySet(const MemoryImage& image, ByteRange range) {
    const QByteArray& mask = image.setMask();
    return std::find(mask.begin() + range.first, mask.begin() + range.end(), char(1)) !=
           mask.begin() + range.end();
}

// Canonical paths resolve links and "..", so two spellings of one file match. A file that does not
// exist has an empty canonical path and matches nothing, not even itself.
bool SameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

}  // namespace

BufferWindow::BufferWindow(Session& session, RuntimeServices& services)
    : QWidget(nullptr), session_(session), services_(services) {
    setObjectName(QStringLiteral("BufferWindow"));
    models_[0] = std::make_unique<ImageTableModel>(&session_.buffer(Memory::Flash));
    models_[1] = std::make_unique<ImageTableModel>(&session_.buffer(Memory::Eeprom));
    // The layout comes before ShowMemory, which uses the table, the radio buttons and the status
    // label; the models come first of all because ShowMemory puts one into the table.
    BuildLayout();
    move(60, 60);
    resize(kOuterSize);
    ShowMemory(session_.lastUsedMemory());
    connect(&session_, &Session::imageChanged, this, [this](Memory memory) {
        if (memory == shown_) ShowStatus();
    });
    // Both buffers are watched for the life of the window, but a change in the hidden one is
    // passed over: ShowMemory reads its state afresh when it comes into view.
    for (Memory memory : {Memory::Flash, Memory::Eeprom}) {
        connect(&session_.buffer(memory), &ImageBuffer::modifiedChanged, this, [this, memory] {
            if (memory == shown_) ShowStatus();
        });
        // What the status line said of the last fill or save is no longer true of a new image.
        connect(&session_.buffer(memory), &ImageBuffer::imageReset, this, [this, memory] {
            if (memory != shown_) return;
            note_.clear();
            ShowStatus();
        });
    }
}

BufferWindow::~BufferWindow() {
    // The view goes before the models it shows.
    delete table_;
}

// Controls sit at fixed pixel positions, without a layout, so a larger font or a longer text does
// not push its neighbours aside.
void BufferWindow::BuildLayout() {
    table_ = AddControl<QTableView>(this, "缓冲区表格", {8, 0, 696, 336});
    // A size in pixels, as the window's: the 16 bytes and their text fit at any desktop size.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(12);
    table_->setFont(fixed);
    table_->setItemDelegate(new HexCellDelegate(table_));
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    table_->setCornerButtonEnabled(false);
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Fixed rows and columns: the view never measures the thousands of rows it does not show.
    QHeaderView* rows = table_->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Without this, the style's own minimum could make the rows taller than the height set next.
    rows->setMinimumSectionSize(0);
    // Measured from the table's font, so it must come after setFont.
    rows->setDefaultSectionSize(QFontMetrics(table_->font()).height() + 4);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setMinimumSectionSize(0);
    table_->horizontalHeader()->setFont(fixed);
    table_->horizontalHeader()->setHighlightSections(false);
    BuildFrames();

    auto* confirm = AddControl<QPushButton>(this, "按钮1", {592, 368, 96, 32});
    confirm->setText(tr("确定"));
    connect(confirm, &QPushButton::clicked, this, &BufferWindow::OnConfirmClicked);
    auto* cancel = AddControl<QPushButton>(this, "按钮2", {600, 440, 88, 24});
    cancel->setText(tr("取消"));
    // Closing undoes nothing: cell edits and fills already made stay in the buffer.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    status_ = AddControl<QLabel>(this, "缓冲区状态", {472, 346, 116, 128});
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void BufferWindow::BuildFrames() {
    auto* area = AddControl<QGroupBox>(this, "分组框1", {24, 352, 192, 56});
    area->setTitle(tr("查看区域"));
    flashButton_ = AddControl<QRadioButton>(area, "FLASH单选框", {16, 24, 72, 20});
    flashButton_->setText(QStringLiteral("FLASH"));
    eepromButton_ = AddControl<QRadioButton>(area, "EEPROM单选框", {96, 24, 88, 20});
    eepromButton_->setText(QStringLiteral("EEPROM"));
    // clicked comes from the user alone. ShowMemory calls setChecked on these buttons, which would
    // come back here through toggled.
    connect(flashButton_, &QRadioButton::clicked, this, [this] { OnMemoryClicked(Memory::Flash); });
    connect(eepromButton_, &QRadioButton::clicked, this,
            [this] { OnMemoryClicked(Memory::Eeprom); });

    auto* go = AddControl<QGroupBox>(this, "分组框3", {248, 360, 208, 40});
    go->setTitle(tr("查看地址(十进制)"));
    address_ = AddField(go, "查看地址编辑框", {8, 16, 192, 20}, QT_TRANSLATE_NOOP("BufferWindow", "地址"));
    // Enter in this field jumps at once; the save and fill fields wait for 确定.
    connect(address_, &QLineEdit::returnPressed, this, &BufferWindow::OnAddressEntered);

    auto* save = AddControl<QGroupBox>(this, "分组框2", {24, 424, 184, 40});
    save->setTitle(tr("保存设置(十进制)"));
    saveFirst_ = AddField(save, "保存起始地址编辑框", {8, 16, 76, 20}, QT_TRANSLATE_NOOP("BufferWindow", "起始"));
    AddControl<QLabel>(save, "保存到标签", {86, 18, 14, 16})->setText(tr("到"));
    saveLast_ = AddField(save, "保存结束地址编辑框", {100, 16, 76, 20}, QT_TRANSLATE_NOOP("BufferWindow", "结束"));

    auto* fill = AddControl<QGroupBox>(this, "分组框4", {248, 432, 216, 32});
    fill->setTitle(tr("填充设置(十进制)"));
    // The frame is the output window's, 32 pixels high: its fields take a smaller font.
    fillFirst_ = AddField(fill, "填充起始地址编辑框", {8, 14, 62, 16}, QT_TRANSLATE_NOOP("BufferWindow", "起始"));
    AddControl<QLabel>(fill, "填充到标签", {72, 14, 14, 16})->setText(tr("到"));
    fillLast_ = AddField(fill, "填充结束地址编辑框", {86, 14, 62, 16}, QT_TRANSLATE_NOOP("BufferWindow", "结束"));
    fillValue_ = AddField(fill, "填充值编辑框", {154, 14, 54, 16}, QT_TRANSLATE_NOOP("BufferWindow", "值"));
    // This runs after the fields exist and takes in the label between them. The frame is not among
    // its own children, so its title keeps the normal font.
    for (QWidget* field : fill->findChildren<QWidget*>()) {
        QFont small = field->font();
        small.setPixelSize(11);
        field->setFont(small);
    }
}

// resize() sets the size without the window frame, so the outer size is fitted here, when the
// window is shown.
void BufferWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitOuterSize(*this, kOuterSize);
}

// The memory is switched first because SelectBytes works on the one shown. Without an address the
// view keeps its place and selection.
void BufferWindow::Open(Memory memory, std::optional<qint64> address, qint64 count) {
    ShowMemory(memory);
    if (!isVisible()) show();
    raise();
    activateWindow();
    if (address) SelectBytes(*address, count);
}

void BufferWindow::OpenFromEditButton() {
    if (const std::optional<VerifyMismatch> mismatch = session_.verifyMismatch()) {
        // Shown once: the next 编辑 opens where the user left the view.
        session_.SetVerifyMismatch(std::nullopt);
        // Set before Open, whose ShowMemory call writes the note into the status line. The
        // mismatch is a local copy, so clearing it in the session leaves the address usable here.
        note_ = tr("校验不一致：第一个不同的地址是 %1").arg(AddressText(mismatch->address));
        Open(mismatch->memory, mismatch->address);
        return;
    }
    Open(session_.lastUsedMemory());
}

// Gives -1 when no cell is current, since 0 is a real address.
qint64 BufferWindow::currentAddress() const {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid()) return -1;
    return current.data(ImageTableModel::AddressRole).toLongLong();
}

// Puts the memory's model into the table and returns to the address last current there. If the
// model is already in place, the selection and scroll position are left alone and just the
// buttons, title and status are renewed.
void BufferWindow::ShowMemory(Memory memory) {
    ImageTableModel* model = models_[SlotOf(memory)].get();
    if (table_->model() != model) {
        // The address is stored under the old memory while shown_ still names it and before
        // setModel drops the current cell. With no current cell, -1 becomes 0, the start of the
        // memory.
        if (table_->model()) lastAddress_[SlotOf(shown_)] = std::max<qint64>(currentAddress(), 0);
        // setModel makes a new selection model and leaves the old one to its caller, so it is kept
        // here and deleted once the view has let go of it.
        QItemSelectionModel* old = table_->selectionModel();
        table_->setModel(model);
        delete old;
        const QFontMetrics metrics(table_->font());
        QHeaderView* columns = table_->horizontalHeader();
        // Widths are set after setModel, because the header has no sections to resize before it
        // has a model.
        columns->resizeSection(ImageTableModel::kAddressColumn,
                               metrics.horizontalAdvance(QStringLiteral("00000")) + 14);
        for (int c = ImageTableModel::kFirstByteColumn; c < ImageTableModel::kAsciiColumn; ++c)
            columns->resizeSection(c, metrics.horizontalAdvance(QStringLiteral("00")) + 16);
        columns->resizeSection(ImageTableModel::kAsciiColumn,
                               metrics.horizontalAdvance(QString(16, u'M')) + 14);
        // Each switch brings a new selection model, so the connection is made again; the old one
        // went with its sender.
        connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &BufferWindow::ShowStatus);
        const QModelIndex last = model->indexOfAddress(lastAddress_[SlotOf(memory)]);
        if (last.isValid()) {
            // NoUpdate moves the current cell without selecting it. The status refresh this sets
            // off still sees the old shown_, and the ShowStatus call at the end puts it right.
            table_->selectionModel()->setCurrentIndex(last, QItemSelectionModel::NoUpdate);
            table_->scrollTo(last);
        }
    }
    shown_ = memory;
    flashButton_->setChecked(memory == Memory::Flash);
    eepromButton_->setChecked(memory == Memory::Eeprom);
    setWindowTitle(tr("缓冲区 - %1").arg(MemoryName(memory)));
    session_.NoteMemoryUsed(memory);
    ShowStatus();
}

// Selects count bytes from address, makes the first one current and centres it. An address the
// model has no cell for changes nothing, a count below 1 is taken as 1, and a range past the end
// of the memory is cut there.
void BufferWindow::SelectBytes(qint64 address, qint64 count) {
    const ImageTableModel* model = models_[SlotOf(shown_)].get();
    const QModelIndex first = model->indexOfAddress(address);
    if (!first.isValid()) return;
    const qint64 end = std::min(address + std::max<qint64>(count, 1),
                                session_.buffer(shown_).image().memorySize());
    QItemSelection selection;
    // A selection range is a rectangle of cells, so bytes running over several rows need one range
    // a row. With 16 bytes a row, address 10 and count 20 give end 30: 10 to 15 in row 0 and 16 to
    // 29 in row 1.
    for (qint64 row = address / ImageTableModel::kBytesPerRow;
         row * ImageTableModel::kBytesPerRow < end; ++row) {
        const qint64 from = std::max(address, row * ImageTableModel::kBytesPerRow);
        const qint64 to = std::min(end, (row + 1) * ImageTableModel::kBytesPerRow) - 1;
        selection.select(model->indexOfAddress(from), model->indexOfAddress(to));
    }
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // NoUpdate again, since another flag could replace the selection just made. The move also
    // refreshes the status through currentChanged.
    table_->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    table_->scrollTo(first, QAbstractItemView::PositionAtCenter);
}

// A click on the radio buttons drops the note of the last action; Open keeps it, which
// OpenFromEditButton relies on.
void BufferWindow::OnMemoryClicked(Memory memory) {
    note_.clear();
    ShowMemory(memory);
}

void BufferWindow::OnAddressEntered() {
    // The size of the shown memory bounds the address, so one text can be valid for flash and
    // refused for EEPROM.
    const FieldValue<qint64> address = ParseAddressText(
        address_->text(), session_.buffer(shown_).image().memorySize(), tr("查看地址"));
    if (!address.ok()) {
        Refuse(address.error);
        return;
    }
    SelectBytes(address.value, 1);
}

BufferFormTexts BufferWindow::FormTexts() const {
    return {.address = address_->text(),
            .saveFirst = saveFirst_->text(),
            .saveLast = saveLast_->text(),
            .fillFirst = fillFirst_->text(),
            .fillLast = fillLast_->text(),
            .fillValue = fillValue_->text()};
}

// The whole form is checked before anything is done, so an error in the save range also stops the
// fill. The fill goes before the save so that the file holds the filled bytes, and the jump comes
// last so that its selection is the one left.
void BufferWindow::OnConfirmClicked() {
    const BufferFormPlan plan =
        PlanBufferForm(FormTexts(), session_.buffer(shown_).image().memorySize());
    if (!plan.ok()) {
        Refuse(plan.error);
        return;
    }
    if (plan.fill) {
        // Checked for a fill alone: saving and jumping do not change the buffer and stay possible
        // while editing is refused.
        if (const QString problem = BufferEditProblem(session_, shown_); !problem.isEmpty()) {
            Refuse(problem);
            return;
        }
        Fill(*plan.fill, plan.fillValue);
    }
    // A save that is refused, cancelled or fails skips the jump; a fill made just before it stays.
    if (plan.save && !Save(*plan.save)) return;
    if (plan.address) SelectBytes(*plan.address, 1);
    // The jump refreshes the status just when the current cell changes, so a note from the save
    // needs this call.
    ShowStatus();
}

void BufferWindow::Fill(ByteRange range, quint8 value) {
    session_.buffer(shown_).fill(range, value);
    // For 16 bytes from 0 with value 255 this reads 0 to 15, 255（0xFF）: end() is one past the last
    // byte. The note is set before SelectBytes, whose move of the current cell may already show
    // it.
    note_ = tr("已把 %1 到 %2 填充为 %3（0x%4）")
                .arg(range.first)
                .arg(range.end() - 1)
                .arg(value)
                .arg(HexDigits(value, 2));
    SelectBytes(range.first, range.count);
}

// Returns true when the file has been written. An empty range and a write error are reported
// first, while an empty path from the file dialog ends the save without a message.
bool BufferWindow::Save(ByteRange range) {
    ImageBuffer& buffer = session_.buffer(shown_);
    if (!AnySet(buffer.image(), range)) {
        Refuse(tr("保存范围 %1 到 %2 中没有数据，没有保存。")
                   .arg(range.first)
                   .arg(range.end() - 1));
        return false;
    }
    const QString origin = session_.image(shown_).originPath;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = tr("保存为Intel HEX文件");
    // The dialog opens beside the file the image came from; if that file is gone or there was
    // none, in the data folder.
    request.initialFolder = QFileInfo(origin).isFile()
                                ? QDir::toNativeSeparators(QFileInfo(origin).absolutePath())
                                : QDir::toNativeSeparators(session_.dataFolder());
    if (shown_ == Memory::Flash) {
        request.filters = {tr("hex文件(*.hex)")};
        request.defaultSuffix = QStringLiteral("hex");
    } else {
        request.filters = {tr("eep文件(*.eep)"), tr("hex文件(*.hex)")};
        request.defaultSuffix = QStringLiteral("eep");
    }
    request.confirmOverwrite = true;
    const QString path = services_.fileDialog(request);
    if (path.isEmpty()) return false;
    HexWriteOptions options;
    // Limits the file to the chosen addresses. A part saved over the image's own file therefore
    // does not by itself count as saving the image.
    options.range = range;
    if (const QString problem = SaveIntelHexFile(path, buffer.image(), options);
        !problem.isEmpty()) {
        services_.messageBox(problem, kStyleErrorOk, tr("文件出错"));
        return false;
    }
    // The slot's own file now holds every edit: nothing is left unsaved.
    if (SameFile(path, origin) && RangeHoldsImage(buffer.image(), range)) buffer.setModified(false);
    note_ = tr("已保存到 %1").arg(QDir::toNativeSeparators(path));
    return true;
}

void BufferWindow::ShowStatus() {
    const ImageBuffer& buffer = session_.buffer(shown_);
    const QString problem = BufferEditProblem(session_, shown_);
    // The triggers are set here so that the cells lock together with the message that says why,
    // and open again once the problem is gone.
    table_->setEditTriggers(problem.isEmpty() ? kEditTriggers : QAbstractItemView::NoEditTriggers);
    QStringList lines;
    lines << tr("%1缓冲区").arg(MemoryName(shown_)) +
                 (buffer.isModified() ? tr("（已修改，未保存）") : QString());
    lines << tr("已用 %1 / %2 字节")
                 .arg(buffer.image().usedSize())
                 .arg(buffer.image().memorySize());
    if (const qint64 address = currentAddress(); address >= 0)
        lines << tr("地址 %1").arg(AddressText(address));
    // A reason against editing takes the place of the note, which is kept and shows again when the
    // reason has passed.
    if (!problem.isEmpty())
        lines << problem;
    else if (!note_.isEmpty())
        lines << note_;
    status_->setText(lines.join(u'\n'));
}

void BufferWindow::Refuse(const QString& problem) {
    services_.messageBox(problem, kStyleErrorOk, tr("提示"));
}

}  // namespace avrpilot
