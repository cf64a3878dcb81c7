/*
 * Builds the main window's controls at fixed positions, with their names, captions, tab order,
 * menus and shortcuts, and draws the chip picture. BuildMainWindowLayout makes the client area,
 * then adds group boxes and controls through a local Builder, which keeps the groups by name and
 * the focus order by number. The names given here are how other code finds the controls, so they
 * are never translated, while captions are marked in the source and translated when set. The
 * groups must exist before their contents, and the tab order and shortcuts come last, when the
 * controls are there.
 */
#include "app/main_window_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTreeView>
#include <map>
#include <vector>

#include "app/main_window_shortcuts.h"
#include "shell/opening_combo_box.h"

namespace avrpilot {

namespace {

// The captions are marked where they are written and shown in the user's language.
QString Translated(const char* caption) {
    // The context must match the one in the QT_TRANSLATE_NOOP marks; otherwise no translation is
    // found and the caption shows in its source language.
    return QCoreApplication::translate("MainWindowLayout", caption);
}

struct Geometry {
    int left, top, width, height;
};

// Parent lookup by objectName while the layout is being built.
class Builder {
public:
    explicit Builder(QWidget* client) : client_(client) {}

    // A null name means the client area. A group that has not been added yet makes at throw
    // std::out_of_range, so groups come before their contents.
    QWidget* parent(const char* name) const {
        if (!name) return client_;
        return groups_.at(name);
    }

    // Without a tab number the control takes no focus at all, unless setTabKey gives it a key
    // before applyTabOrder runs. The returned pointer is owned by the parent widget.
    template <typename T>
    T* add(const char* name, const char* parentName, Geometry g, int tab = -1) {
        auto* control = new T(parent(parentName));
        control->setObjectName(QString::fromUtf8(name));
        control->setGeometry(g.left, g.top, g.width, g.height);
        if (tab >= 0) {
            // Keys are spaced by ten so that setTabKey can put a control in between: tabs 2 and 3
            // become 20 and 30, and the baud box takes 21. A number used twice replaces the
            // earlier control in the chain.
            tabs_[tab * 10] = control;
        } else {
            control->setFocusPolicy(Qt::NoFocus);
        }
        return control;
    }

    QGroupBox* group(const char* name, const char* caption, Geometry g) {
        auto* box = add<QGroupBox>(name, nullptr, g);
        box->setTitle(Translated(caption));
        groups_[name] = box;
        return box;
    }

    QComboBox* combo(const char* name, const char* parentName, Geometry g, int tab, bool editable,
                     const char* initial) {
        auto* box = add<QComboBox>(name, parentName, g, tab);
        box->setEditable(editable);
        // A null or empty initial leaves the list empty. The text is data, not a caption, so it is
        // not translated.
        if (initial && *initial) box->addItem(QString::fromUtf8(initial));
        return box;
    }

    QLineEdit* readOnlyEdit(const char* name, const char* parentName, Geometry g,
                            const char* initial) {
        auto* edit = add<QLineEdit>(name, parentName, g);
        edit->setReadOnly(true);
        edit->setText(QString::fromUtf8(initial));
        return edit;
    }

    QLabel* label(const char* name, const char* parentName, Geometry g, const char* caption) {
        auto* label = add<QLabel>(name, parentName, g);
        label->setText(Translated(caption));
        return label;
    }

    QPushButton* button(const char* name, const char* parentName, Geometry g, int tab,
                        const char* caption) {
        auto* button = add<QPushButton>(name, parentName, g, tab);
        button->setText(Translated(caption));
        return button;
    }

    QProgressBar* progress(const char* name, const char* parentName, Geometry g) {
        auto* bar = add<QProgressBar>(name, parentName, g);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }

    QCheckBox* option(const char* name, int left, int top, int tab, const char* caption,
                      bool visible, bool ticked = false) {
        auto* box = add<QCheckBox>(name, "分组框3", {left, top, 105, 20}, tab);
        box->setText(Translated(caption));
        box->setChecked(ticked);
        // A hidden box keeps its key in the tab chain; Qt passes over hidden widgets when the
        // focus moves on.
        box->setVisible(visible);
        return box;
    }

    // The key is on the finer scale, where add stores tab * 10: key 21 is just behind tab 2 and
    // has nothing to do with tab 21, which is key 210.
    void setTabKey(QWidget* control, int key) { tabs_[key] = control; }

    // Chains the focus order along the tab numbers.
    void applyTabOrder() {
        QWidget* previous = nullptr;
        // The map runs through its keys in ascending order, so the chain follows the numbers and
        // not the order of creation. StrongFocus replaces the NoFocus of controls that came in
        // through setTabKey alone.
        for (auto& [tab, control] : tabs_) {
            control->setFocusPolicy(Qt::StrongFocus);
            if (previous) QWidget::setTabOrder(previous, control);
            previous = control;
        }
    }

private:
    QWidget* client_;
    // Keyed by std::string, so a lookup compares the text of the name and not the address of the
    // literal.
    std::map<std::string, QGroupBox*> groups_;
    std::map<int, QWidget*> tabs_;
};

// The port list: editable, since any port the system has may be typed, and refreshed when it
// opens. Its list shows beside each port, in a column of its own, what the system says of it.
void BuildPortBox(Builder& b) {
    auto* box = b.add<OpeningComboBox>("编程器端口组合框", "分组框1", {112, 24, 89, 20}, 1);
    // Column 0 holds the port and column 1 what is said of it. The closed box shows column 0, the
    // default model column, so the second appears in the list only.
    box->setModel(new QStandardItemModel(0, 2, box));
    // A tree view, since the default list view shows a single column. The settings below make it
    // look like a flat table.
    auto* list = new QTreeView(box);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    box->setView(list);
    box->setEditable(true);
    box->addItem(QStringLiteral("USB"));
}

// Under 复位MCU and 编辑, right of the programmer's lists: the baud rate of a serial link
// whose speed list sets the ISP clock, or in its place the note that no ISP clock can be set,
// and the further avrdude options.
void BuildProgrammerExtras(Builder& b) {
    auto* baud = b.combo("编程器波特率组合框", nullptr, {336, 56, 70, 19}, -1, true, nullptr);
    // Keys 21 and 22 put these two behind the speed list (tab 2, key 20) and before 复位MCU (tab 3,
    // key 30).
    b.setTabKey(baud, 21);
    baud->setVisible(false);
    // Takes the same rectangle as the baud box, so only one of the two may be visible at a time;
    // both start hidden.
    b.label("速度说明标签", nullptr, {336, 56, 70, 19}, "")->setVisible(false);
    auto* options = b.add<QLineEdit>("附加参数编辑框", nullptr, {410, 56, 95, 19});
    b.setTabKey(options, 22);
    options->setPlaceholderText(Translated(QT_TRANSLATE_NOOP("MainWindowLayout", "附加参数")));
    options->setToolTip(
        Translated(QT_TRANSLATE_NOOP("MainWindowLayout",
                                     "更多 avrdude 参数，如 -V（不校验）、-D、-x 参数；"
                                     "-p、-c、-P、-U、-C 由程序设置")));
}

void BuildFileGroup(Builder& b, const char* group, bool flash) {
    // The two file groups share their inner layout; only names, captions and tabs differ.
    const char* path = flash ? "FALSH文件路径组合框" : "EEPROM文件路径组合框";
    // Each group uses five tabs for its buttons: 8 to 12 for flash and 13 to 17 for EEPROM. The
    // option boxes start at 18, so a sixth button would need new numbers.
    const int tabBase = flash ? 8 : 13;
    // Its tab index 0 counts inside the group: it takes the focus before the group's buttons.
    auto* pathBox = b.combo(path, group, {8, 22, 440, 20}, -1, true, nullptr);
    // For flash 8 * 10 - 5 = 75, between the chip model list at 70 and the load button at 80. For
    // EEPROM it is 125, between 120 and 130.
    b.setTabKey(pathBox, tabBase * 10 - 5);
    b.label(flash ? "标签1" : "标签2", group, {464, 26, 40, 17}, QT_TRANSLATE_NOOP("MainWindowLayout", "校验和"));
    b.readOnlyEdit(flash ? "FALSH校验和" : "EEPROM校验和", group, {511, 20, 83, 24}, "0x0");
    b.button(flash ? "载入FALSH按钮" : "载入EEPROM按钮", group, {8, 52, 85, 30}, tabBase,
             flash ? QT_TRANSLATE_NOOP("MainWindowLayout", "载入FALSH")
                   : QT_TRANSLATE_NOOP("MainWindowLayout", "载入EEPROM"));
    b.button(flash ? "写FALSH按钮" : "写EEPROM按钮", group, {108, 52, 85, 30}, tabBase + 1,
             flash ? QT_TRANSLATE_NOOP("MainWindowLayout", "写FALSH")
                   : QT_TRANSLATE_NOOP("MainWindowLayout", "写EEPROM"));
    b.button(flash ? "读FALSH按钮" : "读EEPROM按钮", group, {208, 52, 85, 30}, tabBase + 2,
             flash ? QT_TRANSLATE_NOOP("MainWindowLayout", "读FALSH")
                   : QT_TRANSLATE_NOOP("MainWindowLayout", "读EEPROM"));
    b.button(flash ? "校验FALSH按钮" : "校验EEPROM按钮", group, {308, flash ? 53 : 52, 85, 30},
             tabBase + 3, flash ? QT_TRANSLATE_NOOP("MainWindowLayout", "校验FALSH")
                   : QT_TRANSLATE_NOOP("MainWindowLayout", "校验EEPROM"));
    b.button(flash ? "重载FALSH按钮" : "重载EEPROM按钮", group, {408, 52, 85, 30}, tabBase + 4,
             flash ? QT_TRANSLATE_NOOP("MainWindowLayout", "重载FALSH")
                   : QT_TRANSLATE_NOOP("MainWindowLayout", "重载EEPROM"));
    b.label(flash ? "标签3" : "标签5", group, {500, 56, 31, 16}, QT_TRANSLATE_NOOP("MainWindowLayout", "已用："));
    b.readOnlyEdit(flash ? "FALSH已用空间" : "EEPROM已用空间", group, {535, 54, 60, 20}, "0");
    b.label(flash ? "标签4" : "标签6", group, {500, 80, 31, 16}, QT_TRANSLATE_NOOP("MainWindowLayout", "共计："));
    b.readOnlyEdit(flash ? "FALSH共计空间" : "EEPROM共计空间", group, {535, 80, 60, 20}, "0");
    b.progress(flash ? "FALSH进度条" : "EEPROM进度条", group, {8, 88, 480, 10});
}

void BuildMenus(QMainWindow& window) {
    struct Menu {
        const char* title;
        std::vector<const char*> entries;  // nullptr is a separator
    };
    // Renaming an entry here also changes the name it is looked up by. MakeBufferView stops the
    // program if one of its six entries is missing.
    const std::vector<Menu> menus = {
        {QT_TRANSLATE_NOOP("MainWindowLayout", "文件(&F)"),
         {QT_TRANSLATE_NOOP("MainWindowLayout", "创建窗口"),
          QT_TRANSLATE_NOOP("MainWindowLayout", "重新加载文件"),
          QT_TRANSLATE_NOOP("MainWindowLayout", "关闭"),
          nullptr,
          QT_TRANSLATE_NOOP("MainWindowLayout", "打开器件文件"),
          QT_TRANSLATE_NOOP("MainWindowLayout", "打开程序(FALSH)文件"),
          QT_TRANSLATE_NOOP("MainWindowLayout", "打开数据(EEPROM)文件"),
          nullptr,
          QT_TRANSLATE_NOOP("MainWindowLayout", "保存器件文件"),
          QT_TRANSLATE_NOOP("MainWindowLayout", "另存器件文件为"),
          QT_TRANSLATE_NOOP("MainWindowLayout", "另存程序(FALSH)文件为"),
          QT_TRANSLATE_NOOP("MainWindowLayout", "另存数据(EEPROM)文件为"),
          nullptr,
          QT_TRANSLATE_NOOP("MainWindowLayout", "退出")}},
        {QT_TRANSLATE_NOOP("MainWindowLayout", "修改(&E)"),
         {QT_TRANSLATE_NOOP("MainWindowLayout", "查找"),
          QT_TRANSLATE_NOOP("MainWindowLayout", "替换"),
          QT_TRANSLATE_NOOP("MainWindowLayout", "重复上次查找"),
          nullptr,
          QT_TRANSLATE_NOOP("MainWindowLayout", "填充缓冲区"),
          QT_TRANSLATE_NOOP("MainWindowLayout", "清除缓冲区"),
          QT_TRANSLATE_NOOP("MainWindowLayout", "扩展或缩小文件缓冲区")}},
        {QT_TRANSLATE_NOOP("MainWindowLayout", "帮助(&H)"),
         {QT_TRANSLATE_NOOP("MainWindowLayout", "帮助文档"),
          QT_TRANSLATE_NOOP("MainWindowLayout", "关于软件")}},
    };
    // Menus and entries keep their source caption as objectName: the presenters find them by
    // it whatever the language shown.
    for (const Menu& menu : menus) {
        QMenu* qmenu = window.menuBar()->addMenu(Translated(menu.title));
        // The name includes the ampersand and the letter, so a lookup must spell it 文件(&F), not
        // 文件.
        qmenu->setObjectName(QString::fromUtf8(menu.title));
        for (const char* entry : menu.entries) {
            if (entry) {
                qmenu->addAction(Translated(entry))->setObjectName(QString::fromUtf8(entry));
            } else {
                qmenu->addSeparator();
            }
        }
    }
}

}  // namespace

// The outlines are fractions of the size, so the same code serves the 32 by 32 icon and the 87 by
// 88 picture. The pen width and the corner radius are fixed.
QPixmap DrawChipPicture(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = pixmap.width();
    const int h = pixmap.height();
    // A DIP chip seen from above: a dark body with a notch and silver pins on both sides.
    const QRectF body(w * 0.22, h * 0.06, w * 0.56, h * 0.88);
    painter.setPen(QPen(QColor(150, 150, 155), 2));
    for (int i = 0; i < 6; ++i) {
        // Spaces six pins evenly with equal margins: the first lies at 0.75 / 6.5, about 0.115 of
        // the body's height, and the last at 5.75 / 6.5, about 0.885.
        const double y = body.top() + body.height() * (i + 0.75) / 6.5;
        painter.drawLine(QPointF(w * 0.08, y), QPointF(body.left(), y));
        painter.drawLine(QPointF(body.right(), y), QPointF(w * 0.92, y));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 45));
    painter.drawRoundedRect(body, 3, 3);
    painter.setBrush(QColor(90, 90, 95));
    painter.drawEllipse(QPointF(w * 0.5, body.top()), w * 0.07, w * 0.07);
    painter.setPen(QColor(230, 230, 230));
    QFont font = painter.font();
    font.setBold(true);
    // A sixth of the width, but at least 8 pixels so the letters can be read: 87 gives 14, while
    // 32 would give 5 and is raised to 8.
    font.setPixelSize(qMax(8, w / 6));
    painter.setFont(font);
    painter.drawText(body, Qt::AlignCenter, QStringLiteral("AVR"));
    painter.end();
    return pixmap;
}

void FitChipPicture(QMainWindow& window) {
    auto* picture = window.findChild<QLabel*>(QStringLiteral("图片框1"));
    if (!picture) return;
    // Drawn for the box's size as it stands and for the screen's pixels, so it stays sharp.
    const qreal ratio = picture->devicePixelRatioF();
    // With a ratio of 2 an 87 by 88 box gets a picture of 174 by 176 pixels. Setting the ratio on
    // the pixmap makes it count as 87 by 88 again; without that it would be drawn twice too large.
    QPixmap pixmap = DrawChipPicture((QSizeF(picture->size()) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    picture->setPixmap(pixmap);
}

void BuildMainWindowLayout(QMainWindow& window) {
    window.setObjectName(QStringLiteral("MainWindow"));
    // The client area scrolls when the window is smaller than its controls: when the user makes
    // it so, or when the screen is too small for the layout at a readable font size.
    auto* area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("客户区滚动框"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    // The client is made without a parent because setWidget takes ownership of it; the window in
    // turn owns the area.
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("客户区"));
    area->setWidget(client);
    window.setCentralWidget(area);
    Builder b(client);

    b.group("分组框1", QT_TRANSLATE_NOOP("MainWindowLayout", "选择编程器接口"), {7, 13, 321, 48});
    b.group("分组框2", QT_TRANSLATE_NOOP("MainWindowLayout", "选择器件"), {7, 75, 321, 45});
    b.group("分组框6", QT_TRANSLATE_NOOP("MainWindowLayout", "芯片ID"), {345, 75, 152, 45});
    b.group("FALSH分组框", QT_TRANSLATE_NOOP("MainWindowLayout", "FALSH文件"), {8, 131, 600, 104});
    b.group("分组框5", QT_TRANSLATE_NOOP("MainWindowLayout", "EEPROM文件"), {8, 243, 600, 104});
    b.group("分组框3", QT_TRANSLATE_NOOP("MainWindowLayout", "组合操作"), {8, 358, 336, 176});

    b.combo("编程器型号组合框", "分组框1", {8, 24, 96, 20}, 0, false, "USBASP");
    BuildPortBox(b);
    b.combo("编程器速度组合框", "分组框1", {216, 24, 97, 20}, 2, false, "Normal");
    BuildProgrammerExtras(b);
    b.combo("器件种类组合框", "分组框2", {16, 16, 88, 20}, 5, false, nullptr);
    b.combo("器件厂家组合框", "分组框2", {113, 16, 87, 20}, 6, false, nullptr);
    b.combo("器件型号组合框", "分组框2", {216, 16, 96, 20}, 7, true, nullptr);
    b.readOnlyEdit("器件ID编辑框", "分组框6", {7, 17, 136, 24}, "")
        ->setAlignment(Qt::AlignCenter);

    BuildFileGroup(b, "FALSH分组框", true);
    BuildFileGroup(b, "分组框5", false);

    // Three columns at 8, 110 and 220, with rows 30 apart. Tabs 18 to 30 run down each column in
    // turn; 保留EEPROM takes key 245, between 校验EEProm at 240 and 加密 at 250.
    b.option("重载文件选择框", 8, 25, 18, QT_TRANSLATE_NOOP("MainWindowLayout", "重载文件"), true);
    b.option("擦除芯片选择框", 8, 55, 19, QT_TRANSLATE_NOOP("MainWindowLayout", "擦除芯片"), true);
    b.option("检查片空选择框", 8, 85, 20, QT_TRANSLATE_NOOP("MainWindowLayout", "检查片空"), true);
    b.option("编程Flash选择框", 8, 115, 21, QT_TRANSLATE_NOOP("MainWindowLayout", "编程Flash"), true);
    b.option("编程EEProm选择框", 8, 145, 22, QT_TRANSLATE_NOOP("MainWindowLayout", "编程EEProm"), true);
    b.option("校验Flash选择框", 110, 25, 23, QT_TRANSLATE_NOOP("MainWindowLayout", "校验Flash"), true);
    b.option("校验EEProm选择框", 110, 55, 24, QT_TRANSLATE_NOOP("MainWindowLayout", "校验EEProm"), true);
    // Beside the boxes it belongs with, in the one free place; between them in the tab order.
    b.setTabKey(b.option("保留EEPROM选择框", 110, 85, -1, QT_TRANSLATE_NOOP("MainWindowLayout", "保留EEPROM"), true, true), 245);
    b.option("加密选择框", 110, 145, 25, QT_TRANSLATE_NOOP("MainWindowLayout", "加密"), true);
    b.option("校验芯片ID码选择框", 220, 25, 26, QT_TRANSLATE_NOOP("MainWindowLayout", "校验芯片ID码"), true, true);
    b.option("内部RC校准选择框", 220, 55, 27, QT_TRANSLATE_NOOP("MainWindowLayout", "内部RC校准"), true);
    b.option("配置熔丝选择框", 220, 85, 28, QT_TRANSLATE_NOOP("MainWindowLayout", "配置熔丝"), true);
    b.option("设置序列号选择框", 220, 115, 29, QT_TRANSLATE_NOOP("MainWindowLayout", "设置序列号"), true);
    b.option("轮询选择框", 220, 145, 30, QT_TRANSLATE_NOOP("MainWindowLayout", "轮询"), false);
    // The counts of a 轮询 series, in the free place of the middle column.
    b.label("轮询计数标签", "分组框3", {110, 115, 105, 20}, "")->setVisible(false);

    b.button("复位MCU按钮", nullptr, {353, 25, 64, 30}, 3, QT_TRANSLATE_NOOP("MainWindowLayout", "复位MCU"));
    b.button("编辑按钮", nullptr, {432, 25, 61, 30}, 4, QT_TRANSLATE_NOOP("MainWindowLayout", "编辑"));
    // A first picture at one pixel per unit; FitChipPicture finds the label by this name and
    // replaces the picture when the window is shown.
    b.add<QLabel>("图片框1", nullptr, {512, 19, 87, 88})->setPixmap(DrawChipPicture({87, 88}));

    auto* log = b.add<QPlainTextEdit>("消息编辑框", nullptr, {352, 363, 256, 168});
    log->setReadOnly(true);
    log->setLineWrapMode(QPlainTextEdit::NoWrap);
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Both text and background are set, so the log's contrast does not depend on the desktop's
    // colours.
    QPalette logPalette = log->palette();
    logPalette.setColor(QPalette::Text, QColor(0, 96, 192));
    logPalette.setColor(QPalette::Base, Qt::white);
    log->setPalette(logPalette);

    b.progress("进度条1", nullptr, {8, 540, 600, 24});
    b.button("擦除按钮", nullptr, {28, 575, 85, 30}, 31, QT_TRANSLATE_NOOP("MainWindowLayout", "擦除"));
    b.button("自动编程按钮", nullptr, {143, 575, 85, 30}, 32, QT_TRANSLATE_NOOP("MainWindowLayout", "自动编程"));
    b.button("校验按钮", nullptr, {260, 575, 85, 30}, 33, QT_TRANSLATE_NOOP("MainWindowLayout", "校验"));
    b.button("读取按钮", nullptr, {377, 575, 85, 30}, 34, QT_TRANSLATE_NOOP("MainWindowLayout", "读取"));
    b.button("退出按钮", nullptr, {491, 573, 85, 30}, 35, QT_TRANSLATE_NOOP("MainWindowLayout", "退出"));

    auto* commandLine = b.readOnlyEdit("命令行", nullptr, {8, 616, 600, 24}, "");
    QPalette linePalette = commandLine->palette();
    linePalette.setColor(QPalette::Base, Qt::white);
    commandLine->setPalette(linePalette);

    // Runs once over the keys gathered so far, so a control added after it would miss the chain.
    // The Builder's maps end with this function; the controls live on under their parents.
    b.applyTabOrder();
    BuildMenus(window);
    AssignOperationShortcuts(window);
}

}  // namespace avrpilot
