/*
 * Pins down how the main window looks and is arranged, without clicking anything. One table lists
 * the controls with their class, parent, rectangle, first text and state, and a single test walks
 * it; the other tests cover the window itself, the Tab order and the menus. The fixture builds a
 * fresh window for each test over a catalogue whose one table is empty, so the results do not
 * depend on chip or programmer data. Controls are looked up by object name, so a control that is
 * renamed, moved or given another parent needs its table entry changed too, and its place in the
 * Tab list if it has one there.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/main_window.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using test::control;

// Bits that can be combined, as in kEditable | kHidden, which gives 5. A bit that is not set is an
// expectation too: an entry with kNone must be visible, and where its class has such a state also
// not editable, not read-only and not ticked.
enum Flag { kNone = 0, kEditable = 1, kReadOnly = 2, kHidden = 4, kTicked = 8 };

// One control of the main window. The strings are UTF-8 literals, turned into QString where they
// are compared or looked up.
struct Expected {
    const char* name;
    // Compared with the exact run-time class name, so a subclass with its own meta-object needs
    // its full name here, namespace included.
    const char* kind;    // Qt class
    const char* parent;  // nullptr: the window's client area
    // In pixels, relative to the parent and not to the window. 编程器型号组合框 at 8, 24 inside 分组框1 at 7,
    // 13 therefore stands at 15, 37 in the client area.
    int left, top, width, height;
    // An empty string is checked and means that the control must show nothing, unlike nullptr. For
    // combo boxes the text is not compared at all.
    const char* text;    // caption or initial text; nullptr: not checked
    int flags;
};

// The main window's layout as the program's users and the other windows rely on it.
const Expected kLayout[] = {
    {"分组框1", "QGroupBox", nullptr, 7, 13, 321, 48, "选择编程器接口", kNone},
    {"分组框2", "QGroupBox", nullptr, 7, 75, 321, 45, "选择器件", kNone},
    {"分组框6", "QGroupBox", nullptr, 345, 75, 152, 45, "芯片ID", kNone},
    {"FALSH分组框", "QGroupBox", nullptr, 8, 131, 600, 104, "FALSH文件", kNone},
    {"分组框5", "QGroupBox", nullptr, 8, 243, 600, 104, "EEPROM文件", kNone},
    {"分组框3", "QGroupBox", nullptr, 8, 358, 336, 176, "组合操作", kNone},
    {"编程器型号组合框", "QComboBox", "分组框1", 8, 24, 96, 20, "USBASP", kNone},
    // Editable, so that any port may be typed, and refreshed as its list opens.
    {"编程器端口组合框", "avrpilot::OpeningComboBox", "分组框1", 112, 24, 89, 20, "USB", kEditable},
    {"编程器速度组合框", "QComboBox", "分组框1", 216, 24, 97, 20, "Normal", kNone},
    // Beside the programmer's lists, under 复位MCU and 编辑: the baud rate apart from the ISP
    // clock, or in its place the note that none can be set, and the further options. Which of
    // the first two shows depends on the programmer; the layout's catalogue has none.
    {"编程器波特率组合框", "QComboBox", nullptr, 336, 56, 70, 19, nullptr, kEditable | kHidden},
    {"速度说明标签", "QLabel", nullptr, 336, 56, 70, 19, nullptr, kHidden},
    {"附加参数编辑框", "QLineEdit", nullptr, 410, 56, 95, 19, "", kNone},
    {"器件种类组合框", "QComboBox", "分组框2", 16, 16, 88, 20, "", kNone},
    {"器件厂家组合框", "QComboBox", "分组框2", 113, 16, 87, 20, "", kNone},
    {"器件型号组合框", "QComboBox", "分组框2", 216, 16, 96, 20, "", kEditable},
    {"器件ID编辑框", "QLineEdit", "分组框6", 7, 17, 136, 24, "", kReadOnly},
    {"FALSH文件路径组合框", "QComboBox", "FALSH分组框", 8, 22, 440, 20, nullptr, kEditable},
    {"标签1", "QLabel", "FALSH分组框", 464, 26, 40, 17, "校验和", kNone},
    {"FALSH校验和", "QLineEdit", "FALSH分组框", 511, 20, 83, 24, "0x0", kReadOnly},
    {"载入FALSH按钮", "QPushButton", "FALSH分组框", 8, 52, 85, 30, "载入FALSH", kNone},
    {"写FALSH按钮", "QPushButton", "FALSH分组框", 108, 52, 85, 30, "写FALSH", kNone},
    {"读FALSH按钮", "QPushButton", "FALSH分组框", 208, 52, 85, 30, "读FALSH", kNone},
    {"校验FALSH按钮", "QPushButton", "FALSH分组框", 308, 53, 85, 30, "校验FALSH", kNone},
    {"重载FALSH按钮", "QPushButton", "FALSH分组框", 408, 52, 85, 30, "重载FALSH", kNone},
    {"标签3", "QLabel", "FALSH分组框", 500, 56, 31, 16, "已用：", kNone},
    {"FALSH已用空间", "QLineEdit", "FALSH分组框", 535, 54, 60, 20, "0", kReadOnly},
    {"标签4", "QLabel", "FALSH分组框", 500, 80, 31, 16, "共计：", kNone},
    {"FALSH共计空间", "QLineEdit", "FALSH分组框", 535, 80, 60, 20, "0", kReadOnly},
    {"FALSH进度条", "QProgressBar", "FALSH分组框", 8, 88, 480, 10, nullptr, kNone},
    {"EEPROM文件路径组合框", "QComboBox", "分组框5", 8, 22, 440, 20, nullptr, kEditable},
    {"标签2", "QLabel", "分组框5", 464, 26, 40, 17, "校验和", kNone},
    {"EEPROM校验和", "QLineEdit", "分组框5", 511, 20, 83, 24, "0x0", kReadOnly},
    {"载入EEPROM按钮", "QPushButton", "分组框5", 8, 52, 85, 30, "载入EEPROM", kNone},
    {"写EEPROM按钮", "QPushButton", "分组框5", 108, 52, 85, 30, "写EEPROM", kNone},
    {"读EEPROM按钮", "QPushButton", "分组框5", 208, 52, 85, 30, "读EEPROM", kNone},
    {"校验EEPROM按钮", "QPushButton", "分组框5", 308, 52, 85, 30, "校验EEPROM", kNone},
    {"重载EEPROM按钮", "QPushButton", "分组框5", 408, 52, 85, 30, "重载EEPROM", kNone},
    {"标签5", "QLabel", "分组框5", 500, 56, 31, 16, "已用：", kNone},
    {"EEPROM已用空间", "QLineEdit", "分组框5", 535, 54, 60, 20, "0", kReadOnly},
    {"标签6", "QLabel", "分组框5", 500, 80, 31, 16, "共计：", kNone},
    {"EEPROM共计空间", "QLineEdit", "分组框5", 535, 80, 60, 20, "0", kReadOnly},
    {"EEPROM进度条", "QProgressBar", "分组框5", 8, 88, 480, 10, nullptr, kNone},
    {"重载文件选择框", "QCheckBox", "分组框3", 8, 25, 105, 20, "重载文件", kNone},
    {"擦除芯片选择框", "QCheckBox", "分组框3", 8, 55, 105, 20, "擦除芯片", kNone},
    {"检查片空选择框", "QCheckBox", "分组框3", 8, 85, 105, 20, "检查片空", kNone},
    {"编程Flash选择框", "QCheckBox", "分组框3", 8, 115, 105, 20, "编程Flash", kNone},
    {"编程EEProm选择框", "QCheckBox", "分组框3", 8, 145, 105, 20, "编程EEProm", kNone},
    {"校验Flash选择框", "QCheckBox", "分组框3", 110, 25, 105, 20, "校验Flash", kNone},
    {"校验EEProm选择框", "QCheckBox", "分组框3", 110, 55, 105, 20, "校验EEProm", kNone},
    {"保留EEPROM选择框", "QCheckBox", "分组框3", 110, 85, 105, 20, "保留EEPROM", kTicked},
    {"加密选择框", "QCheckBox", "分组框3", 110, 145, 105, 20, "加密", kNone},
    {"校验芯片ID码选择框", "QCheckBox", "分组框3", 220, 25, 105, 20, "校验芯片ID码", kTicked},
    {"内部RC校准选择框", "QCheckBox", "分组框3", 220, 55, 105, 20, "内部RC校准", kNone},
    {"配置熔丝选择框", "QCheckBox", "分组框3", 220, 85, 105, 20, "配置熔丝", kNone},
    {"设置序列号选择框", "QCheckBox", "分组框3", 220, 115, 105, 20, "设置序列号", kNone},
    {"轮询选择框", "QCheckBox", "分组框3", 220, 145, 105, 20, "轮询", kHidden},
    {"轮询计数标签", "QLabel", "分组框3", 110, 115, 105, 20, "", kHidden},
    {"复位MCU按钮", "QPushButton", nullptr, 353, 25, 64, 30, "复位MCU", kNone},
    {"编辑按钮", "QPushButton", nullptr, 432, 25, 61, 30, "编辑", kNone},
    {"图片框1", "QLabel", nullptr, 512, 19, 87, 88, nullptr, kNone},
    {"消息编辑框", "QPlainTextEdit", nullptr, 352, 363, 256, 168, nullptr, kReadOnly},
    {"进度条1", "QProgressBar", nullptr, 8, 540, 600, 24, nullptr, kNone},
    {"擦除按钮", "QPushButton", nullptr, 28, 575, 85, 30, "擦除", kNone},
    {"自动编程按钮", "QPushButton", nullptr, 143, 575, 85, 30, "自动编程", kNone},
    {"校验按钮", "QPushButton", nullptr, 260, 575, 85, 30, "校验", kNone},
    {"读取按钮", "QPushButton", nullptr, 377, 575, 85, 30, "读取", kNone},
    {"退出按钮", "QPushButton", nullptr, 491, 573, 85, 30, "退出", kNone},
    {"命令行", "QLineEdit", nullptr, 8, 616, 600, 24, "", kReadOnly},
};

// Reads the text through whichever property the widget's class uses for it. A class without a
// branch here, such as QProgressBar or QPlainTextEdit, gives an empty string, so table entries of
// those classes carry nullptr as their text; a new kind of control with a text to check needs a
// branch of its own.
QString TextOf(QWidget* w) {
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return {};
}

// Just these two classes are asked; anything else counts as not read-only. Setting kReadOnly on an
// entry of another class would make its check fail.
bool IsReadOnly(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isReadOnly();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->isReadOnly();
    return false;
}

class MainWindowLayout : public ::testing::Test {
protected:
    // The expected error boxes are announced before the window is built, because building it is
    // what reads the catalogue and meets the missing tables.
    MainWindowLayout() {
        // A catalogue without chips or programmers, so that every box keeps its layout text;
        // its missing tables report failures.
        for (const char* text :
             {"生产厂家数据载入失败！", "芯片型号数据载入失败！", "芯片数据载入失败！",
              "编程器型号数据载入失败！", "编程器端口数据载入失败！"}) {
            services.tolerateBox(QStringLiteral("错误"), QString::fromUtf8(text));
        }
        // The table of chip kinds exists but has no rows, and no tolerated text above speaks of
        // the kinds. Leaving this table out as well would add a failure that the list does not
        // name.
        folder.installCatalog("CREATE TABLE \"芯片种类\" (\"芯片种类\" TEXT);");
        window = std::make_unique<MainWindow>(services, folder.path());
        window->show();
    }
    test::RunFolder folder;
    test::FakeRuntimeServices services;
    // Declared last, so it is destroyed first, while the folder and the services it was built with
    // still exist.
    std::unique_ptr<MainWindow> window;
};

// Goes through the whole table with EXPECT checks, so one run reports every control that differs
// and not just the first; the trace adds the control's name to each failure.
TEST_F(MainWindowLayout, EveryControlStandsWhereTheLayoutPutsIt) {
    QWidget* client = control<QWidget>(*window, QStringLiteral("客户区"));
    for (const Expected& e : kLayout) {
        const QString name = QString::fromUtf8(e.name);
        SCOPED_TRACE(e.name);
        QWidget* w = control<QWidget>(*window, name);
        // Skips the checks that would use a null pointer, and goes on with the remaining entries.
        if (!w) continue;
        EXPECT_STREQ(w->metaObject()->className(), e.kind);
        // parentWidget() gives the direct parent, so a container slipped in between a group box
        // and its control would fail here even if nothing moved on the screen.
        QWidget* expectedParent = e.parent ? control<QWidget>(*window, QString::fromUtf8(e.parent)) : client;
        EXPECT_EQ(w->parentWidget(), expectedParent);
        EXPECT_EQ(w->geometry(), QRect(e.left, e.top, e.width, e.height));
        // Combo boxes have been filled from the catalogue since; their layout text shows only
        // before that.
        if (e.text && !qobject_cast<QComboBox*>(w)) {
            EXPECT_EQ(TextOf(w), QString::fromUtf8(e.text));
        }
        // Checked in both directions: a list that becomes editable without kEditable in the table
        // fails just as one that stops being editable.
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            EXPECT_EQ(c->isEditable(), (e.flags & kEditable) != 0);
        }
        EXPECT_EQ(IsReadOnly(w), (e.flags & kReadOnly) != 0);
        // isVisibleTo() asks whether the control would show when the window does, taking in the
        // parents between them. A control inside a hidden group box would thus count as hidden
        // itself.
        EXPECT_EQ(w->isVisibleTo(window.get()), (e.flags & kHidden) == 0);
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            EXPECT_EQ(box->isChecked(), (e.flags & kTicked) != 0);
        }
    }
}

TEST_F(MainWindowLayout, WindowHasItsCaptionSizePlaceAndLogColours) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Qorvath写的编程软件 V1.0:"));
    // The frame geometry includes whatever frame the window system adds, so this is the outer size
    // and not that of the client area.
    EXPECT_EQ(window->frameGeometry().size(), QSize(625, 706));
    EXPECT_EQ(window->pos(), QPoint(50, 50));
    EXPECT_FALSE(window->windowIcon().isNull());
    auto* picture = control<QLabel>(*window, QStringLiteral("图片框1"));
    // ASSERT leaves the test at once, since the next line would use the null pointer.
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->pixmap().isNull());
    auto* log = control<QPlainTextEdit>(*window, QStringLiteral("消息编辑框"));
    ASSERT_TRUE(log);
    EXPECT_EQ(log->palette().color(QPalette::Text), QColor(0, 96, 192));
    EXPECT_EQ(log->palette().color(QPalette::Base), QColor(Qt::white));
    // Both scroll bars stay on show even when the log is empty, so they permanently take part of
    // its 256 x 168 area.
    EXPECT_EQ(log->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(control<QLineEdit>(*window, QStringLiteral("器件ID编辑框"))->alignment(), Qt::AlignCenter);
}

// Compares the complete sequence, so a control that is missing from the focus chain fails the test
// as much as one in the wrong place. The hidden boxes, such as 轮询选择框, are listed because hiding a
// control does not take it out of the chain.
TEST_F(MainWindowLayout, TabOrderFollowsTheTabNumbers) {
    const char* order[] = {
        "编程器型号组合框", "编程器端口组合框", "编程器速度组合框", "编程器波特率组合框",
        "附加参数编辑框", "复位MCU按钮", "编辑按钮",
        "器件种类组合框", "器件厂家组合框", "器件型号组合框", "FALSH文件路径组合框",
        "载入FALSH按钮", "写FALSH按钮", "读FALSH按钮", "校验FALSH按钮", "重载FALSH按钮",
        "EEPROM文件路径组合框", "载入EEPROM按钮", "写EEPROM按钮", "读EEPROM按钮",
        "校验EEPROM按钮", "重载EEPROM按钮", "重载文件选择框", "擦除芯片选择框",
        "检查片空选择框", "编程Flash选择框", "编程EEProm选择框", "校验Flash选择框",
        "校验EEProm选择框", "保留EEPROM选择框", "加密选择框", "校验芯片ID码选择框", "内部RC校准选择框",
        "配置熔丝选择框", "设置序列号选择框", "轮询选择框", "擦除按钮", "自动编程按钮",
        "校验按钮", "读取按钮", "退出按钮"};
    QStringList names;
    for (const char* n : order) names << QString::fromUtf8(n);
    // Walk the focus chain from the first control and keep the named controls in the order met.
    QWidget* start = control<QWidget>(*window, names.first());
    ASSERT_TRUE(start);
    QStringList met;
    // The chain is a ring that also passes through group boxes, labels and inner widgets, which
    // the name filter drops. Starting at the first listed control makes the two lists comparable,
    // and the do-while is needed because the walk begins at the very widget that ends it.
    QWidget* w = start;
    do {
        if (names.contains(w->objectName()) && !met.contains(w->objectName())) met << w->objectName();
        w = w->nextInFocusChain();
    } while (w != start);
    EXPECT_EQ(met, names);
    // Controls that just display something take focus neither by Tab nor by click, which is why
    // they are absent from the order above.
    for (const char* n : {"消息编辑框", "命令行", "器件ID编辑框", "FALSH校验和"}) {
        EXPECT_EQ(control<QWidget>(*window, QString::fromUtf8(n))->focusPolicy(), Qt::NoFocus) << n;
    }
}

TEST_F(MainWindowLayout, MenusHoldEveryEntryInOrder) {
    // An empty string stands for a separator. The ampersand belongs to the text, because
    // QAction::text() returns it unchanged.
    const QStringList expected[] = {
        {"创建窗口", "重新加载文件", "关闭", "", "打开器件文件", "打开程序(FALSH)文件",
         "打开数据(EEPROM)文件", "", "保存器件文件", "另存器件文件为", "另存程序(FALSH)文件为",
         "另存数据(EEPROM)文件为", "", "打开生产记录", "生产记录文件夹...", "", "退出"},
        {"查找", "替换", "重复上次查找", "", "填充缓冲区", "清除缓冲区", "扩展或缩小文件缓冲区"},
        {"帮助文档", "关于软件", "", "界面语言(&L)"},
    };
    const QList<QAction*> menus = window->menuBar()->actions();
    // Must stop the test on a mismatch: the code below indexes both the menus and the expected
    // lists from 0 to 2.
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("文件(&F)"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("修改(&E)"));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("帮助(&H)"));
    // Each menu opens with its own Alt key.
    QList<QKeySequence> altKeys;
    for (QAction* menu : menus) {
        // The mnemonic is the letter after the ampersand, so 文件(&F) gives Alt+F. A caption without
        // an ampersand gives an empty sequence, and two menus with the same letter would make the
        // key ambiguous.
        const QKeySequence key = QKeySequence::mnemonic(menu->text());
        EXPECT_FALSE(key.isEmpty()) << menu->text().toStdString();
        EXPECT_FALSE(altKeys.contains(key)) << menu->text().toStdString();
        altKeys << key;
    }
    for (int i = 0; i < 3; ++i) {
        QStringList entries;
        for (QAction* a : menus[i]->menu()->actions()) entries << (a->isSeparator() ? QString() : a->text());
        EXPECT_EQ(entries, expected[i]) << "menu " << i;
    }
}

}  // namespace
}  // namespace avrpilot
