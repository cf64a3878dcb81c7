/*
 * Builds a small chip catalogue and its fuse definition tables as SQL text, and drives the main
 * window and the fuse window that run on them. A test installs the SQL first, because the main
 * window is created at its first use and then kept. The fuse window is opened through the main
 * window's check box and is never stored: each helper that clicks or reads looks it up again among
 * the visible top-level windows. Those helpers therefore need it to be open already.
 */
#include "tests/fuses/fuse_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "tests/support/controls.h"

namespace avrpilot::test {

namespace {

// Turns a text into an SQL string literal by doubling the single quotes inside, so it's becomes
// 'it''s'. An empty text becomes '', which is not NULL.
QString Quoted(const QString& text) {
    QString inner = text;
    inner.replace(u'\'', QStringLiteral("''"));
    return u'\'' + inner + u'\'';
}

}  // namespace

QString ChipCatalogSql(const std::vector<FixtureChip>& chips, bool withTableField) {
    QString sql = QStringLiteral(
        "CREATE TABLE \"芯片种类\" (\"芯片种类\" TEXT);"
        "INSERT INTO \"芯片种类\" VALUES ('AVR');"
        "CREATE TABLE \"AVR厂商\" (\"生产厂商\" TEXT);"
        "INSERT INTO \"AVR厂商\" VALUES ('ATMEL');"
        "CREATE TABLE \"编程器型号\" (\"编程器型号\" TEXT, \"端口选择\" TEXT);"
        "INSERT INTO \"编程器型号\" VALUES ('usbasp', 'USB');"
        "CREATE TABLE \"USB端口\" (\"端口\" TEXT);"
        "INSERT INTO \"USB端口\" VALUES ('usb');"
        "CREATE TABLE \"USB端口速度\" (\"端口速度\" TEXT);"
        "INSERT INTO \"USB端口速度\" VALUES ('1'), ('2'), ('3'), ('Normal');");
    // The column list is left open here so that the optional last column can be added before the
    // bracket is closed.
    sql += QStringLiteral(
        "CREATE TABLE \"AVR\" (\"生产厂家\" TEXT, \"芯片型号\" TEXT, \"FALSH空间\" INTEGER, "
        "\"EPPROM空间\" INTEGER, \"芯片ID\" TEXT, \"代号\" TEXT, \"默认低熔丝位\" TEXT, "
        "\"默认高熔丝位\" TEXT, \"默认扩展熔丝位\" TEXT, \"默认保密位\" TEXT");
    sql += withTableField ? QStringLiteral(", \"熔丝位表\" TEXT);") : QStringLiteral(");");
    // The INSERT names no columns, so its values must follow the order and number of the table's
    // columns: ten, or eleven with the optional one. A column added above needs a value here as
    // well. Flash size, EEPROM size and chip ID are the same for each chip, whatever its model.
    for (const FixtureChip& chip : chips) {
        // All texts go into one arg() call, which fills the placeholders in a single pass; a text
        // that itself contains something like %2 is left as it is.
        sql += QStringLiteral(
                   "INSERT INTO \"AVR\" VALUES ('ATMEL', %1, 8192, 512, '1E 93 07', %2, "
                   "%3, %4, %5, %6")
                   .arg(Quoted(chip.model), Quoted(chip.code), Quoted(chip.low), Quoted(chip.high),
                        Quoted(chip.ext), Quoted(chip.lock));
        if (withTableField) {
            // A chip without a fuse table gets NULL, whereas one with an empty name gets an empty
            // string, so tests can tell the two cases apart.
            sql += QStringLiteral(", ") +
                   (chip.fuseTable ? Quoted(*chip.fuseTable) : QStringLiteral("NULL"));
        }
        sql += QStringLiteral(");");
    }
    return sql;
}

QString FuseTableSql(const QString& table, const std::vector<FixtureFuseRow>& rows) {
    QString sql = QStringLiteral(
                      "CREATE TABLE \"%1\" (\"熔丝保密位\" TEXT, \"操作位\" TEXT, \"选中值\" TEXT, "
                      "\"显示文本\" TEXT, \"信息\" TEXT);")
                      .arg(table);
    // Rows are inserted in the order given, and empty warnings are stored as empty strings rather
    // than NULL.
    for (const FixtureFuseRow& row : rows) {
        sql +=
            QStringLiteral("INSERT INTO \"%1\" VALUES (%2, %3, %4, %5, %6);")
                .arg(table, Quoted(row.recordClass), Quoted(row.operationBits),
                     Quoted(row.selectedValue), Quoted(row.displayText), Quoted(row.information));
    }
    return sql;
}

std::vector<FixtureFuseRow> Atmega8Rows() {
    std::vector<FixtureFuseRow> rows;
    // Writes one naming row per bit. The position in the list is the bit number, so the order of
    // the names matters: CKSEL0 is bit 0 and BODLEVEL bit 7 of LOW. LOCK lists six names, which
    // leaves bits 6 and 7 unnamed.
    const auto names = [&rows](const char* byte, std::initializer_list<const char*> bits) {
        int bit = 0;
        for (const char* name : bits) {
            rows.push_back({QStringLiteral("FUSE"),
                            QString::fromUtf8(byte),
                            QString::number(bit++),
                            QString::fromUtf8(name),
                            {}});
        }
    };
    names("LOW", {"CKSEL0", "CKSEL1", "CKSEL2", "CKSEL3", "SUT0", "SUT1", "BODEN", "BODLEVEL"});
    names("HIGH",
          {"BOOTRST", "BOOTSZ0", "BOOTSZ1", "EESAVE", "CKOPT", "SPIEN", "WDTON", "RSTDISBL"});
    names("LOCK", {"LB1", "LB2", "BLB01", "BLB02", "BLB11", "BLB12"});
    // Setting rows use the same columns differently: the first holds the byte's name instead of
    // FUSE, the second the mask and the third the value under that mask, both in hex.
    const auto setting = [&rows](const char* byte, const char* mask, const char* value,
                                 const char* text, const char* warning) {
        rows.push_back({QString::fromUtf8(byte), QString::fromUtf8(mask), QString::fromUtf8(value),
                        QString::fromUtf8(text), QString::fromUtf8(warning)});
    };
    // Matches the factory low byte of Atmega8(): 0xE1 & 0x0F = 0x01.
    setting("LOW", "0F", "01", "内部RC振荡器 1MHz", "");
    setting("LOW", "0F", "04", "内部RC振荡器 8MHz", "");
    setting("HIGH", "80", "00", "PC6作为I/O口", "复位引脚将被禁用，只有高压编程器才能恢复！");
    setting("HIGH", "80", "80", "PC6作为复位引脚", "");
    // The one row for this mask. The factory high byte 0xD9 has bit 3 set (0xD9 & 0x08 = 0x08), a
    // value that no row lists.
    setting("HIGH", "08", "00", "擦除时保留EEPROM内容", "");
    return rows;
}

// The chip table is built without its fuse table column, so the rows go into the table with the
// default name.
void FuseWindowFixture::installAtmega8Catalog(const std::vector<FixtureChip>& chips) {
    install(ChipCatalogSql(chips, false) + FuseTableSql(DefaultFuseTable(), Atmega8Rows()));
}

MainWindow& FuseWindowFixture::mainWindow() {
    // Created on first use, so the catalogue has to be installed before anything calls this.
    if (!main) main = std::make_unique<MainWindow>(services, folder.path());
    return *main;
}

void FuseWindowFixture::pickChip(const QString& kind, const QString& manufacturer,
                                 const QString& model) {
    const std::pair<const char*, QString> picks[] = {
        {"器件种类组合框", kind}, {"器件厂家组合框", manufacturer}, {"器件型号组合框", model}};
    // Each text is looked up only once the pick before it has been made, so a list that depends on
    // an earlier pick is searched in its new state.
    for (const auto& [name, text] : picks) {
        auto* box = control<QComboBox>(mainWindow(), QString::fromUtf8(name));
        const int position = box->findText(text);
        // Leaves the method at the first missing entry, so the boxes after it stay untouched.
        // ASSERT macros need a function that returns void.
        ASSERT_GE(position, 0) << name << " has no entry " << text.toStdString();
        box->setCurrentIndex(position);
        // Qt sends activated() only for a user's choice, not for setCurrentIndex(), so it is
        // emitted by hand.
        emit box->activated(position);
    }
}

void SelectChip(MainWindow& window, const QString& model, const QString& kind) {
    auto* kindBox = control<QComboBox>(window, QStringLiteral("器件种类组合框"));
    // A kind that the list lacks is added, because findText() would otherwise give -1 and clear
    // the selection.
    if (kindBox->findText(kind) < 0) kindBox->addItem(kind);
    kindBox->setCurrentIndex(kindBox->findText(kind));
    // Sets the text alone, so the model need not be an entry of the list.
    control<QComboBox>(window, QStringLiteral("器件型号组合框"))->setEditText(model);
    // What the fuse window and the operations go by.
    window.session().EditChip([&](ChipChoice& chip) {
        chip.kind = kind;
        chip.model = model;
    });
}

FuseWindow* FuseWindowFixture::shownFuseWindow() const {
    FuseWindow* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<FuseWindow*>(widget);
        // Qt's list of top-level widgets includes hidden ones, so a closed fuse window that still
        // exists must be passed over.
        if (window && window->isVisible()) {
            EXPECT_EQ(found, nullptr) << "two fuse windows are open";
            found = window;
        }
    }
    return found;
}

FuseWindow& FuseWindowFixture::openFuseWindow() {
    auto* option = control<QCheckBox>(mainWindow(), QStringLiteral("配置熔丝选择框"));
    // click() toggles the box, so the option is switched off first to make the click a tick rather
    // than an untick.
    mainWindow().session().EditOptions([](OptionBoxes& options) { options.fuses = false; });
    option->click();
    FuseWindow* window = shownFuseWindow();
    if (!window) ADD_FAILURE() << "配置熔丝选择框 opened no fuse window";
    return *window;
}

void FuseWindowFixture::click(const char* name) {
    control<QPushButton>(*shownFuseWindow(), QString::fromUtf8(name))->click();
}

// Clicks the box itself, so the change takes the same path as a user's click instead of being set
// in the model.
void FuseWindowFixture::clickBit(FuseByte byte, int bit) {
    shownFuseWindow()->model().box(byte, bit).click();
}

QString FuseWindowFixture::value(FuseByte byte) {
    return shownFuseWindow()->model().valueBox(byte).text();
}

QString FuseWindowFixture::origin() {
    return control<QLabel>(*shownFuseWindow(), QStringLiteral("来源标签"))->text();
}

QString FuseWindowFixture::message() {
    return control<QPlainTextEdit>(*shownFuseWindow(), QStringLiteral("消息编辑框"))->toPlainText();
}

}  // namespace avrpilot::test
