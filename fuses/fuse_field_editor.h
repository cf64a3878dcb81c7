#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "fuses/fuse_byte_values.h"
#include "fuses/fuse_fields.h"

class QComboBox;
class QScrollArea;

namespace avrpilot {

// 设置导航: one drop-down per field of the chip's fuse table, listing the table's own texts.
// Choosing an entry asks for the whole field at once, so no setting on the way is ever passed
// through. It edits nothing itself: the fuse window takes the choice and shows the editor the
// bytes after every change, from whatever control it came.
class FuseFieldEditor : public QWidget {
    Q_OBJECT
public:
    using Choice = std::function<void(const FuseField& field, quint8 value)>;

    // table outlives the editor; only the fields of the bytes the table names get a drop-down.
    FuseFieldEditor(const FuseFieldTable& table, Choice choose, QWidget* parent);

    // Each drop-down shows its field's setting in bytes; a value no row lists leaves it on no
    // entry, with the bits in words.
    void ShowBytes(const FuseByteValues& bytes);

    // The drop-down of a field: "低熔丝位字段BF" for the low byte's field of mask BF.
    static QString FieldBoxName(const FuseField& field);
    QComboBox* fieldBox(const FuseField& field) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitToScreen();
    void ApplyFontPixels(int pixels);
    QSize ContentSize() const;

    struct Row {
        const FuseField* field;
        QComboBox* box;
    };
    std::vector<Row> rows_;
    QScrollArea* scroll_ = nullptr;
    int fontPixels_ = 0;  // the font the window was last fitted at; 0 before the first fit
    Choice choose_;
};

}  // namespace avrpilot
