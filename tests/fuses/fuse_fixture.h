#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "app/main_window.h"
#include "fuses/fuse_window.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/run_folder.h"

namespace avrpilot::test {

// One chip of the fixture's chip table "AVR".
struct FixtureChip {
    QString model;
    QString code;
    QString low, high, ext, lock;      // factory values
    std::optional<QString> fuseTable;  // 熔丝位表, when the table has the field
};

// One row of a fuse definition table.
struct FixtureFuseRow {
    QString recordClass;  // 熔丝保密位
    QString operationBits;
    QString selectedValue;
    QString displayText;
    QString information;
};

// A catalogue the main window starts with: kind "AVR" by "ATMEL", one programmer and port,
// and the chips given. The chip table gets the field 熔丝位表 when withTableField is set.
QString ChipCatalogSql(const std::vector<FixtureChip>& chips, bool withTableField);
QString FuseTableSql(const QString& table, const std::vector<FixtureFuseRow>& rows);

// The bit-name rows of the ATmega8 (LOW, HIGH and LOCK named, EXT not) and a few setting rows:
// CKSEL 0F = 1 and = 4, RSTDISBL (HIGH 80) with a warning, and EESAVE without one.
std::vector<FixtureFuseRow> Atmega8Rows();

inline FixtureChip Atmega8() {
    return {
        QStringLiteral("ATmega8"), QStringLiteral("m8"), QStringLiteral("E1"), QStringLiteral("D9"),
        QStringLiteral("FF"),      QStringLiteral("FF"), std::nullopt};
}

inline FixtureChip Atmega88() {
    return {QStringLiteral("ATmega88"),
            QStringLiteral("m88"),
            QStringLiteral("62"),
            QStringLiteral("DF"),
            QStringLiteral("F9"),
            QStringLiteral("FF"),
            std::nullopt};
}

// Selects the chip in the main window as a pick would, without running any handler.
void SelectChip(MainWindow& window, const QString& model,
                const QString& kind = QStringLiteral("AVR"));

// A run folder with a catalogue, the main window on it and the fuse window opened from it.
class FuseWindowFixture : public ::testing::Test {
protected:
    void install(const QString& sql) { folder.installCatalog(sql); }
    void installAtmega8Catalog(const std::vector<FixtureChip>& chips = {Atmega8()});

    // The main window, started on the installed catalogue with its own first pick.
    MainWindow& mainWindow();
    void selectChip(const QString& model) { SelectChip(mainWindow(), model); }
    // Picks kind, manufacturer and model from their lists as a user does.
    void pickChip(const QString& kind, const QString& manufacturer, const QString& model);
    // Ticks 配置熔丝选择框 as a user does and returns the fuse window it opened.
    FuseWindow& openFuseWindow();
    // The open fuse window, or nothing.
    FuseWindow* shownFuseWindow() const;
    void click(const char* name);
    void clickBit(FuseByte byte, int bit);
    QString value(FuseByte byte);
    QString message();
    // What the window says of where its bytes come from.
    QString origin();

    RunFolder folder;
    FakeRuntimeServices services;
    std::unique_ptr<MainWindow> main;
};

}  // namespace avrpilot::test
