#include "fuses/fuse_field_editor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "fuses/catalog_text.h"
#include "fuses/fuse_write_plan.h"
#include "shell/program_appearance.h"
#include "shell/window_geometry.h"

namespace avrpilot {

namespace {

constexpr int kShownCharacters = 56;

QComboBox* FieldBox(QWidget* parent, const FuseField& field) {
    auto* box = new QComboBox(parent);
    box->setObjectName(FuseFieldEditor::FieldBoxName(field));
    for (const FuseFieldValue& value : field.values) {
        const QString text = ShownCatalogText(value.text);
        box->addItem(text);
        box->setItemData(box->count() - 1, text, Qt::ToolTipRole);
    }
    // The table's texts are long: the box shows their start, its list the whole of each.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(kShownCharacters);
    box->view()->setTextElideMode(Qt::ElideNone);
    box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 24);
    return box;
}

}  // namespace

QString FuseFieldEditor::FieldBoxName(const FuseField& field) {
    return Facts(field.byte).stem + QStringLiteral("字段") +
           QString::number(field.mask, 16).toUpper().rightJustified(2, u'0');
}

FuseFieldEditor::FuseFieldEditor(const FuseFieldTable& table, Choice choose, QWidget* parent)
    : QWidget(parent, Qt::Window), choose_(std::move(choose)) {
    setObjectName(QStringLiteral("设置导航窗口"));
    setWindowTitle(tr("设置导航"));
    // The fields of a large chip are more than a small screen holds: they scroll.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("FieldScrollArea"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    outer->addWidget(scroll_);
    auto* content = new QWidget(scroll_);
    auto* layout = new QVBoxLayout(content);
    for (FuseByte byte : kApplyOrder) {
        const std::vector<const FuseField*> fields = table.FieldsOf(byte);
        if (!table.Names(byte) || fields.empty()) continue;
        auto* group = new QGroupBox(FuseByteTitle(byte), content);
        group->setObjectName(Facts(byte).stem + QStringLiteral("字段组"));
        auto* form = new QFormLayout(group);
        for (const FuseField* field : fields) {
            QComboBox* box = FieldBox(group, *field);
            auto* name = new QLabel(FieldName(*field), group);
            // A margin of one pixel: the ink of a caption's last letter may reach past its width.
            name->setMargin(1);
            form->addRow(name, box);
            connect(box, &QComboBox::activated, this, [this, field](int index) {
                if (index >= 0 && size_t(index) < field->values.size())
                    choose_(*field, field->values[size_t(index)].value);
            });
            rows_.push_back({field, box});
        }
        layout->addWidget(group);
    }
    if (rows_.empty()) {
        auto* none = new QLabel(
            tr("此芯片的熔丝位表没有可按含义选择的设置，请用熔丝位窗口的选择框逐位设置。"),
            content);
        none->setWordWrap(true);
        layout->addWidget(none);
    }
    layout->addStretch();
    scroll_->setWidget(content);
}

void FuseFieldEditor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitToScreen();
}

// At the desktop's font size when the fields fit the screen's room, frame included; at a smaller
// one, down to the smallest that reads easily, when they do not; what still does not fit
// scrolls. The window is moved as far as it must to lie wholly on the screen.
void FuseFieldEditor::FitToScreen() {
    const ScreenRoom room = RoomOf(*this);
    if (!room.available.isValid()) return;
    const QSize frame = frameGeometry().size() - size();
    const QSize innerRoom = room.available.size() - frame;
    const int smallest =
        int(std::ceil(kSmallestFontDevicePixels / std::max(room.devicePixelRatio, 1.0)));
    QSize content;
    for (int pixels = std::max(room.wantedFontPixels, smallest);; --pixels) {
        ApplyFontPixels(pixels);
        content = ContentSize();
        if ((content.width() <= innerRoom.width() && content.height() <= innerRoom.height()) ||
            pixels <= smallest)
            break;
    }
    const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    QSize inner = content;
    // A scroll bar along one side takes room from the other.
    if (inner.height() > innerRoom.height()) inner.rwidth() += bar;
    if (inner.width() > innerRoom.width()) inner.rheight() += bar;
    inner = inner.boundedTo(innerRoom);
    resize(inner);
    const QSize whole = inner + frame;
    const QRect& r = room.available;
    QPoint at = pos();
    at.setX(std::max(r.left(), std::min(at.x(), r.right() + 1 - whole.width())));
    at.setY(std::max(r.top(), std::min(at.y(), r.bottom() + 1 - whole.height())));
    if (at != pos()) move(at);
}

// The window at the application's font when that is the size asked for, else at a font of its
// own.
void FuseFieldEditor::ApplyFontPixels(int pixels) {
    if (pixels == fontPixels_) return;
    if (fontPixels_ == 0 && QFontInfo(QApplication::font()).pixelSize() == pixels) {
        fontPixels_ = pixels;
        return;
    }
    // The style sheet first: setting one gives the window its parent's font again.
    setStyleSheet(ProgramStyleSheet(pixels));
    setFont(ProgramFontAt(pixels));
    fontPixels_ = pixels;
}

QSize FuseFieldEditor::ContentSize() const {
    QWidget* content = scroll_->widget();
    content->layout()->invalidate();
    content->layout()->activate();
    return content->sizeHint();
}

void FuseFieldEditor::ShowBytes(const FuseByteValues& bytes) {
    for (const Row& row : rows_) {
        const std::optional<quint8> byte = bytes[row.field->byte];
        const std::optional<size_t> index = byte ? row.field->IndexIn(*byte) : std::nullopt;
        row.box->setCurrentIndex(index ? int(*index) : -1);
        row.box->setPlaceholderText(byte ? SettingWords(*row.field, *byte) : QString());
        row.box->setToolTip(index ? ShownCatalogText(row.field->values[*index].text)
                                  : row.box->placeholderText());
    }
}

QComboBox* FuseFieldEditor::fieldBox(const FuseField& field) const {
    for (const Row& row : rows_)
        if (row.field == &field) return row.box;
    return nullptr;
}

}  // namespace avrpilot
