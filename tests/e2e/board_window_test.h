#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

#include "e2e_support.h"
#include "fuses/fuse_window.h"
#include "shell/system_machine.h"
#include "simulated_board.h"
#include "tests/programmer/programmer_fixture.h"
#include "tests/support/system_tools.h"

namespace avrpilot::e2e {

// The speed list a pseudo-terminal's stk500v1 offers: 19200 is what the ArduinoISP sketch
// talks at; the pseudo-terminal itself ignores the rate.
inline const QString kPtySpeedRows = QStringLiteral("('9600'), ('19200'), ('57600'), ('115200')");

// Catalogue rows that offer avrdude's stk500v1 on port, its speeds (SQL value rows) passed as -b.
inline QString Stk500v1OnPortSql(QString port, const QString& speedRows = kPtySpeedRows) {
    port.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral(R"sql(
ALTER TABLE "编程器型号" ADD COLUMN "速度参数" TEXT;
INSERT INTO "编程器型号" VALUES ('stk500v1', 'pty', '-b');
CREATE TABLE "pty端口" ("端口" TEXT);
INSERT INTO "pty端口" VALUES ('%1');
CREATE TABLE "pty端口速度" ("端口速度" TEXT);
INSERT INTO "pty端口速度" VALUES %2;
)sql")
        .arg(port, speedRows);
}

// The main window with the real avrdude as its run folder's tools/avrdude and a simulated
// board to program, driven as the user drives it.
class BoardWindowTest : public test::ProgrammerWindowTest {
protected:
    void SetUp() override { ASSERT_TRUE(test::IsExecutable(Avrdude())); }

    bool startBoard(avrsim::SimulatedBoard::Options options) {
        board = std::make_unique<avrsim::SimulatedBoard>(std::move(options));
        const bool started = board->start();
        EXPECT_TRUE(started) << "the simulator did not publish its port";
        return started;
    }
    bool useRealAvrdude() {
        const QString tool = folder.file(QStringLiteral("tools/avrdude"));
        QFile::remove(tool);
        const bool linked = QFile::link(Avrdude(), tool);
        EXPECT_TRUE(linked) << "no link to the real avrdude";
        return linked;
    }
    // The fixture catalogue with stk500v1 on the board's port, then extraSql, and the real
    // avrdude.
    bool installBoardCatalog(const QString& extraSql, const QString& speedRows = kPtySpeedRows) {
        folder.installCatalog(test::FixtureCatalogSql() + Stk500v1OnPortSql(board->port(), speedRows) +
                              extraSql);
        return useRealAvrdude();
    }
    // A main window on the run folder with an ATmega of ATMEL and the programmer picked.
    MainWindow& openOn(const QString& runFolder, const QString& chipModel,
                       const QString& programmer = QStringLiteral("stk500v1")) {
        window = std::make_unique<MainWindow>(services, runFolder);
        window->show();
        pick("器件种类组合框", QStringLiteral("ATmega"));
        pick("器件厂家组合框", QStringLiteral("ATMEL"));
        pick("器件型号组合框", chipModel);
        pick("编程器型号组合框", programmer);
        return *window;
    }

    void click(const char* name) { test::Click(*window, name); }
    void setTicked(const char* name, bool ticked) { test::SetTicked(*window, name, ticked); }
    // Ticks an option box as the user does, by clicking it when it is not ticked yet.
    void tick(const char* name) {
        setTicked(name, true);
        EXPECT_TRUE(test::control<QAbstractButton>(*window, QString::fromUtf8(name))->isChecked())
            << name;
    }
    void load(const char* button, const QString& path) {
        services.chooseFile(path);
        click(button);
    }
    // Triggers an entry of the 文件 menu.
    void trigger(const char* caption) {
        for (QAction* entry : test::control<QMenu>(*window, QStringLiteral("文件(&F)"))->actions())
            if (entry->text() == QString::fromUtf8(caption)) return entry->trigger();
        ADD_FAILURE() << "no entry " << caption;
    }
    QString firmware(const char* name, const char* chip, const char* extension) {
        return Firmware(QLatin1String(name), QLatin1String(chip), QLatin1String(extension));
    }
    // The fuse window on screen, or nothing.
    FuseWindow* shownFuseWindow() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<FuseWindow*>(top); shown && shown->isVisible())
                return shown;
        return nullptr;
    }
    // Waits for the requested run to end; one that does not fails the test with what it shows.
    bool waitForTheEnd() {
        const bool ended = runToTheEnd(runTimeoutMs);
        if (!ended)
            ADD_FAILURE() << "log: " << window->log().text().toStdString()
                          << "\ncommand line: " << commandLineText().toStdString()
                          << "\noutput: " << shownOutput().toStdString()
                          << "\nmessages: " << services.messageTexts().join(" / ").toStdString();
        return ended;
    }
    // Runs the request of one click to its end, as the user waits for it.
    bool clickAndWait(const char* name) {
        click(name);
        return waitForTheEnd();
    }

    int runTimeoutMs = 30000;
    QTemporaryDir dir;
    std::unique_ptr<avrsim::SimulatedBoard> board;
};

// The bundled catalogue, the real avrdude, and the machine's own listings asked of the avrdude
// installed here.
class BundledCatalogBoardTest : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        if (HasFatalFailure()) return;
        folder.installBundledCatalog();
        ASSERT_TRUE(useRealAvrdude());
        services.fakeMachine.system = &system;
    }

    SystemMachine system;
};

}  // namespace avrpilot::e2e
