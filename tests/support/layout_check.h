#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace avrpilot::test {

// A text wider than the room its control leaves for it.
struct Misfit {
    QString control, text;
    int width, room;
};

// The width a control leaves for one line of text, as its style lays the control out.
int TextRoom(QWidget& widget);

// How far the text's ink reaches from where it starts in the widget's font: what a narrower
// control cuts off.
int InkWidth(const QWidget& widget, const QString& text);

// Adds a misfit when text does not fit the room widget leaves for it.
void MeasureText(QWidget& widget, const QString& text, std::vector<Misfit>& misfits);

// Every caption of the window's labels, buttons, check boxes, group boxes and line edits, and
// the current text of its lists, measured against its control.
std::vector<Misfit> CaptionMisfits(QWidget& window);

// The visible controls of the window (by objectName) that are not wholly on the screen's
// available area, or are cut off by a control or scroll area they lie in.
QStringList ControlsOffScreen(QWidget& window);

// One line per misfit: control, text, its width and the room.
QString MisfitReport(const std::vector<Misfit>& misfits);

}  // namespace avrpilot::test
