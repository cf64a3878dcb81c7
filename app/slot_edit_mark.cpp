/*
 * Follows a buffer's modified state and shows it on the path box through an icon, an italic font
 * and a tool tip.
 */
#include "app/slot_edit_mark.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

#include "session/image_buffer.h"

namespace avrpilot {

namespace {

// A small orange dot, drawn by the program.
QIcon EditedIcon() {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 120, 0));
    painter.drawEllipse(QRectF(2, 2, 8, 8));
    // Painting must end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

SlotEditMark::SlotEditMark(QComboBox& pathBox, const ImageBuffer& buffer)
    : pathBox_(pathBox), mark_(new QAction(EditedIcon(), tr("缓冲区已修改，尚未保存到文件"), this)) {
    connect(&buffer, &ImageBuffer::modifiedChanged, this, &SlotEditMark::Show);
    // The signal reports later changes, so the present state is shown once here.
    Show(buffer.isModified());
}

void SlotEditMark::Show(bool modified) {
    // Keeps a repeated state from touching the box again.
    if (modified == shown_) return;
    shown_ = modified;
    // A combo box has a line edit only while it is editable, so pathBox_ must be.
    QLineEdit* edit = pathBox_.lineEdit();
    if (modified)
        edit->addAction(mark_, QLineEdit::TrailingPosition);
    else
        edit->removeAction(mark_);
    QFont font = edit->font();
    font.setItalic(modified);
    edit->setFont(font);
    pathBox_.setToolTip(modified ? tr("缓冲区已修改，尚未保存到文件") : QString());
}

}  // namespace avrpilot
