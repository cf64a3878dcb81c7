#include "tests/support/layout_check.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

namespace avrpilot::test {

namespace {

// QLineEdit keeps this many pixels free on each side of its text.
constexpr int kLineEditMargin = 2;

template <typename T>
void MeasureCaptions(QWidget& top, QString (T::*caption)() const, std::vector<Misfit>& misfits) {
    for (T* widget : top.findChildren<T*>()) MeasureText(*widget, (widget->*caption)(), misfits);
}

}  // namespace

int TextRoom(QWidget& widget) {
    QStyle* style = widget.style();
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        if (combo->lineEdit()) return TextRoom(*combo->lineEdit());
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        // The label is drawn one pixel in from each side of the edit field.
        return style
                   ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                    combo)
                   .width() -
               2;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        const QMargins margins = edit->textMargins();
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        return style->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
               2 * kLineEditMargin - margins.left() - margins.right();
    }
    if (auto* box = qobject_cast<QCheckBox*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    }
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The caption may run to the frame's right edge.
        return group->width() - label.left();
    }
    return widget.contentsRect().width();
}

int InkWidth(const QWidget& widget, const QString& text) {
    return widget.fontMetrics().tightBoundingRect(text).right() + 1;
}

void MeasureText(QWidget& widget, const QString& text, std::vector<Misfit>& misfits) {
    const int width = InkWidth(widget, text);
    const int room = TextRoom(widget);
    if (width > room) misfits.push_back({widget.objectName(), text, width, room});
}

std::vector<Misfit> CaptionMisfits(QWidget& window) {
    std::vector<Misfit> misfits;
    // Labels that show a picture, or rich text laid out in lines, have no caption to cut.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->wordWrap() && label->pixmap().isNull())
            MeasureText(*label, label->text(), misfits);
    }
    MeasureCaptions(window, &QAbstractButton::text, misfits);
    MeasureCaptions(window, &QGroupBox::title, misfits);
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        // The edit field of a list is measured as the list.
        if (qobject_cast<QComboBox*>(edit->parentWidget())) continue;
        MeasureText(*edit, edit->text(), misfits);
    }
    for (QComboBox* combo : window.findChildren<QComboBox*>()) {
        MeasureText(*combo, combo->currentText(), misfits);
    }
    return misfits;
}

QStringList ControlsOffScreen(QWidget& window) {
    QStringList off;
    const QRect screen = window.screen()->availableGeometry();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_") ||
            control->isWindow() || !control->isVisibleTo(&window))
            continue;
        const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
        const auto where = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        if (!screen.contains(global)) {
            off << QStringLiteral("%1 (%2) off the screen")
                       .arg(control->objectName(), where(global));
            continue;
        }
        // Each widget it lies in, up to the window, must show all of it.
        for (QWidget* in = control->parentWidget(); in; in = in->parentWidget()) {
            const QRect shown(in->mapToGlobal(QPoint(0, 0)), in->size());
            if (!shown.contains(global)) {
                off << QStringLiteral("%1 (%2) cut by %3 (%4)")
                           .arg(control->objectName(), where(global), in->objectName(),
                                where(shown));
                break;
            }
            if (in->isWindow()) break;
        }
    }
    return off;
}

QString MisfitReport(const std::vector<Misfit>& misfits) {
    QString text;
    for (const Misfit& m : misfits) {
        text += QStringLiteral("%1: \"%2\" %3 px in %4 px\n")
                    .arg(m.control, m.text)
                    .arg(m.width)
                    .arg(m.room);
    }
    return text;
}

}  // namespace avrpilot::test
