#include "fuses/fuse_field_editor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "fuses/fuse_write_plan.h"

namespace avrpilot {

namespace {

constexpr int kShownCharacters = 56;

QComboBox* FieldBox(QWidget* parent, const FuseField& field) {
    auto* box = new QComboBox(parent);
    box->setObjectName(FuseFieldEditor::FieldBoxName(field));
    for (const FuseFieldValue& value : field.values) {
        box->addItem(value.text);
        box->setItemData(box->count() - 1, value.text, Qt::ToolTipRole);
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
    setWindowTitle(QStringLiteral("设置导航"));
    auto* layout = new QVBoxLayout(this);
    for (FuseByte byte : kApplyOrder) {
        const std::vector<const FuseField*> fields = table.FieldsOf(byte);
        if (!table.Names(byte) || fields.empty()) continue;
        auto* group = new QGroupBox(Facts(byte).stem, this);
        group->setObjectName(Facts(byte).stem + QStringLiteral("字段组"));
        auto* form = new QFormLayout(group);
        for (const FuseField* field : fields) {
            QComboBox* box = FieldBox(group, *field);
            form->addRow(FieldName(*field), box);
            connect(box, &QComboBox::activated, this, [this, field](int index) {
                if (index >= 0 && size_t(index) < field->values.size())
                    choose_(*field, field->values[size_t(index)].value);
            });
            rows_.push_back({field, box});
        }
        layout->addWidget(group);
    }
    if (rows_.empty()) {
        layout->addWidget(new QLabel(
            QStringLiteral(
                "此芯片的熔丝位表没有可按含义选择的设置，请用熔丝位窗口的选择框逐位设置。"),
            this));
    }
    layout->addStretch();
}

void FuseFieldEditor::ShowBytes(const FuseByteValues& bytes) {
    for (const Row& row : rows_) {
        const std::optional<quint8> byte = bytes[row.field->byte];
        const std::optional<size_t> index = byte ? row.field->IndexIn(*byte) : std::nullopt;
        row.box->setCurrentIndex(index ? int(*index) : -1);
        row.box->setPlaceholderText(byte ? SettingWords(*row.field, *byte) : QString());
        row.box->setToolTip(index ? row.field->values[*index].text : row.box->placeholderText());
    }
}

QComboBox* FuseFieldEditor::fieldBox(const FuseField& field) const {
    for (const Row& row : rows_)
        if (row.field == &field) return row.box;
    return nullptr;
}

}  // namespace avrpilot
