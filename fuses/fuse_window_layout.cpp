#include "fuses/fuse_window_layout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "fuses/fuse_bits.h"

namespace avrpilot {

namespace {

struct Geometry {
    int left, top, width, height;
};

template <typename T>
T* Add(QWidget* parent, const QString& name, Geometry g) {
    auto* control = new T(parent);
    control->setObjectName(name);
    control->setGeometry(g.left, g.top, g.width, g.height);
    return control;
}

struct ByteEdges {
    FuseByte byte;
    Geometry group;
    const char* caption;
    Geometry prefix;
    Geometry value;
    Geometry factoryDefault;
};

// The group box of each byte, and its value and prefix boxes on the group's top edge, just
// behind the caption, so that caption, "0x" and the value read as one title.
const std::array<ByteEdges, 4> kByteEdges{{
    {FuseByte::Low,
     {8, 95, 460, 80},
     QT_TRANSLATE_NOOP("FuseWindowLayout", "时钟及启动时间设置 —      "),
     {190, 93, 16, 18},
     {206, 93, 20, 18},
     {415, 94, 40, 18}},
    {FuseByte::High,
     {8, 186, 460, 80},
     QT_TRANSLATE_NOOP("FuseWindowLayout", "BOOT区设置 —      "),
     {126, 184, 20, 18},
     {146, 184, 20, 18},
     {415, 186, 40, 18}},
    {FuseByte::Ext,
     {8, 273, 460, 80},
     QT_TRANSLATE_NOOP("FuseWindowLayout", "其它设置 —      "),
     {112, 272, 20, 18},
     {132, 272, 20, 18},
     {415, 272, 40, 18}},
    {FuseByte::Lock,
     {8, 361, 460, 80},
     QT_TRANSLATE_NOOP("FuseWindowLayout", "保密位设置 —      "),
     {124, 360, 20, 18},
     {144, 360, 20, 18},
     {415, 361, 40, 18}},
}};

// Bit n sits in row "bits 7..4" or "bits 3..0", column 3 - n mod 4. The LOW group places its
// boxes and top-row labels one unit lower and its bit 0 label one unit further left.
Geometry CheckBoxGeometry(FuseByte byte, int bit) {
    const int shift = byte == FuseByte::Low ? 1 : 0;
    const int left = 15 + 110 * (3 - bit % 4);
    return {left, (bit >= 4 ? 19 : 49) + shift, 100, 25};
}

Geometry BitLabelGeometry(FuseByte byte, int bit) {
    const bool low = byte == FuseByte::Low;
    int left = 11 + 110 * (3 - bit % 4);
    if (low && bit == 0) left -= 1;
    const int top = bit >= 4 ? 22 + (low ? 1 : 0) : 53;
    return {left, top, 20, 20};
}

QLineEdit* EdgeBox(QWidget& window, const QString& name, Geometry g, const QString& text,
                   Qt::Alignment alignment) {
    auto* edit = Add<QLineEdit>(&window, name, g);
    edit->setText(text);
    edit->setFrame(false);
    edit->setAlignment(alignment);
    edit->setEnabled(false);
    edit->setTextMargins(0, 0, 0, 0);
    return edit;
}

QGroupBox* BuildByte(QWidget& window, const ByteEdges& edges, FuseByteControls& controls) {
    const FuseByteFacts& facts = Facts(edges.byte);
    auto* group = Add<QGroupBox>(&window, facts.group, edges.group);
    group->setTitle(QCoreApplication::translate("FuseWindowLayout", edges.caption));
    for (int bit = kBitsPerByte - 1; bit >= 0; --bit) {
        auto* box = Add<QCheckBox>(group, facts.checkBox(bit), CheckBoxGeometry(edges.byte, bit));
        box->setText(QStringLiteral("NA"));
        box->setEnabled(false);
        controls.boxes[static_cast<size_t>(bit)] = box;
    }
    // Labels after the boxes, so that each lies over the check mark of its box.
    for (int bit = kBitsPerByte - 1; bit >= 0; --bit) {
        auto* label = Add<QLabel>(group, facts.bitLabel(bit), BitLabelGeometry(edges.byte, bit));
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::black);
        label->setPalette(palette);
        label->setEnabled(false);
        controls.labels[static_cast<size_t>(bit)] = label;
    }
    return group;
}

// How far a translated caption moves the boxes behind it: its width less the Chinese one's, so
// that "0x" and the value follow it as closely as they follow the Chinese caption.
int CaptionShift(const QWidget& window, const ByteEdges& edges) {
    const QString chinese = QString::fromUtf8(edges.caption).trimmed();
    const QString shown = QCoreApplication::translate("FuseWindowLayout", edges.caption).trimmed();
    if (shown == chinese) return 0;
    // The layout's positions are drawn for a 12-pixel font, and scaled with it.
    QFont font = window.font();
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(shown) - metrics.horizontalAdvance(chinese);
}

Geometry Shifted(Geometry g, int by) { return {g.left + by, g.top, g.width, g.height}; }

void BuildEdgeBoxes(QWidget& window, const ByteEdges& edges, FuseByteControls& controls) {
    const FuseByteFacts& facts = Facts(edges.byte);
    const int shift = CaptionShift(window, edges);
    controls.prefix = EdgeBox(window, facts.prefixBox(), Shifted(edges.prefix, shift),
                              QStringLiteral("0x"), Qt::AlignRight);
    auto* value = EdgeBox(window, facts.valueBox(), Shifted(edges.value, shift),
                          QStringLiteral("FF"), Qt::AlignCenter);
    // At most two hexadecimal digits: a typed value goes into the avrdude command as it stands.
    value->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,2}")), value));
    controls.value = value;
    controls.factoryDefault = Add<QLineEdit>(&window, facts.defaultBox(), edges.factoryDefault);
    controls.factoryDefault->setVisible(false);
}

QLabel* HiddenLabel(QWidget* parent, const char* name, Geometry g) {
    auto* label = Add<QLabel>(parent, QString::fromUtf8(name), g);
    label->setText(QCoreApplication::translate("FuseWindowLayout", "出厂值"));
    label->setVisible(false);
    return label;
}

QPushButton* Button(QWidget& window, const char* name, Geometry g, const QString& caption) {
    auto* button = Add<QPushButton>(&window, QString::fromUtf8(name), g);
    button->setText(caption);
    return button;
}

// The buttons under the message box, in their order on the window.
struct ButtonPlace {
    QPushButton* FuseWindowControls::*button;
    const char* name;
    Geometry geometry;
    const char* caption;
};
using C = FuseWindowControls;
const ButtonPlace kButtons[] = {
    {&C::read, "读取按钮", {55, 537, 85, 30}, QT_TRANSLATE_NOOP("FuseWindowLayout", "读取")},
    {&C::write, "写入按钮", {186, 537, 85, 30}, QT_TRANSLATE_NOOP("FuseWindowLayout", "写入")},
    {&C::erase, "擦除按钮", {331, 537, 85, 30}, QT_TRANSLATE_NOOP("FuseWindowLayout", "擦除")},
    {&C::factory, "工厂按钮", {21, 582, 85, 30}, QT_TRANSLATE_NOOP("FuseWindowLayout", "工厂设置")},
    {&C::navigate,
     "导航按钮",
     {135, 582, 85, 30},
     QT_TRANSLATE_NOOP("FuseWindowLayout", "设置导航")},
    {&C::ok, "确定按钮", {253, 581, 85, 30}, QT_TRANSLATE_NOOP("FuseWindowLayout", "确定")},
    {&C::cancel, "取消按钮", {367, 581, 85, 30}, QT_TRANSLATE_NOOP("FuseWindowLayout", "取消")},
};

}  // namespace

FuseWindowControls BuildFuseWindowLayout(QWidget& window) {
    FuseWindowControls controls;
    const auto of = [&](FuseByte byte) -> FuseByteControls& {
        return controls.bytes[static_cast<size_t>(byte)];
    };
    auto* notes = Add<QGroupBox>(&window, QStringLiteral("注意分组框"), {8, 6, 456, 80});
    notes->setTitle(QCoreApplication::translate("FuseWindowLayout", "注意事项"));
    // The frame is otherwise empty; 消息编辑框 is replaced by every click's description.
    controls.origin = Add<QLabel>(notes, QStringLiteral("来源标签"), {10, 20, 436, 54});
    controls.origin->setWordWrap(true);
    controls.origin->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QGroupBox* lowGroup = nullptr;
    for (const ByteEdges& edges : kByteEdges) {
        QGroupBox* group = BuildByte(window, edges, of(edges.byte));
        if (edges.byte == FuseByte::Low) lowGroup = group;
    }
    // The edge boxes come after every group box so that they lie on top of the frames.
    for (const ByteEdges& edges : kByteEdges) BuildEdgeBoxes(window, edges, of(edges.byte));

    HiddenLabel(lowGroup, "标签1", {355, 1, 48, 16});
    HiddenLabel(&window, "标签3", {362, 187, 48, 16});
    HiddenLabel(&window, "标签4", {361, 274, 48, 16});
    HiddenLabel(&window, "标签2", {360, 362, 46, 16});

    controls.message =
        Add<QPlainTextEdit>(&window, QStringLiteral("消息编辑框"), {8, 449, 460, 80});

    for (const ButtonPlace& place : kButtons)
        controls.*place.button =
            Button(window, place.name, place.geometry,
                   QCoreApplication::translate("FuseWindowLayout", place.caption));

    controls.commandLine =
        Add<QLineEdit>(&window, QStringLiteral("命令行编辑框"), {7, 618, 464, 26});

    // Interval 0 and never started: the timer never fires.
    auto* timer = new QTimer(&window);
    timer->setObjectName(QStringLiteral("时钟1"));
    timer->setInterval(0);
    return controls;
}

}  // namespace avrpilot
