#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "app/output_window.h"
#include "app/run_presenter.h"
#include "run/run_scheduler.h"
#include "tests/support/controls.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/run_folder.h"

namespace avrpilot::test {

// The 17 operation buttons and 14 option boxes that a locked run disables.
inline const char* const kInterlockedControls[] = {
    "载入FALSH按钮",    "写FALSH按钮",        "读FALSH按钮",      "校验FALSH按钮",
    "重载FALSH按钮",    "复位MCU按钮",        "编辑按钮",         "载入EEPROM按钮",
    "写EEPROM按钮",     "读EEPROM按钮",       "校验EEPROM按钮",   "重载EEPROM按钮",
    "擦除按钮",         "自动编程按钮",       "校验按钮",         "读取按钮",
    "退出按钮",         "重载文件选择框",     "擦除芯片选择框",   "检查片空选择框",
    "编程Flash选择框",  "编程EEProm选择框",   "校验Flash选择框",  "校验EEProm选择框",
    "加密选择框",       "校验芯片ID码选择框", "内部RC校准选择框", "配置熔丝选择框",
    "设置序列号选择框", "轮询选择框",         "保留EEPROM选择框",
};

// A main window on the fixture catalogue in a fresh run folder whose tools/avrdude is the
// compiled fake. The window keeps the selection it restored: without a stored one that is the
// catalogue's first chip and programmer, ATmega328P (m328p, 32768 and 1024 bytes) on usbasp
// and usb.
class ProgrammerWindowTest : public ::testing::Test {
protected:
    ProgrammerWindowTest() {
        folder.installCatalog(FixtureCatalogSql());
        folder.installFakeAvrdude();
    }

    MainWindow& start() {
        window = std::make_unique<MainWindow>(services, folder.path());
        return *window;
    }

    void pick(const char* list, const QString& entry) { Pick(*window, list, entry); }

    RunScheduler& runner() { return window->runner(); }
    OutputWindow& output() { return window->runPresenter().outputWindow(); }
    QString shownOutput() { return output().outputBox().toPlainText(); }
    QString commandLineText() {
        return control<QLineEdit>(*window, QStringLiteral("命令行"))->text();
    }

    void steer(const char* name, const QByteArray& content) {
        folder.write(QStringLiteral("tools/") + QString::fromUtf8(name), content);
    }
    // What the fake avrdude's chip holds in a memory, kept as avrdude writes it in format h.
    void chipHolds(const char* memory, const QByteArray& bytes) {
        QByteArrayList numbers;
        for (char byte : bytes) numbers << "0x" + QByteArray::number(quint8(byte), 16);
        steer((QByteArray("fake-read-") + memory).constData(), numbers.join(',') + '\n');
    }
    QByteArray chipMemory(const char* memory) {
        QByteArray bytes;
        const QByteArray text =
            folder.read(QStringLiteral("tools/fake-read-") + QString::fromUtf8(memory)).trimmed();
        for (const QByteArray& number : text.split(','))
            bytes.append(char(number.mid(2).toUInt(nullptr, 16)));
        return bytes;
    }

    // Waits for the requested run and the tick after it, which logs "完成！" and unlocks.
    bool runToTheEnd(int timeoutMs = 10000) {
        QSignalSpy finished(&runner(), &RunScheduler::runFinished);
        return QTest::qWaitFor(
            [&] { return finished.count() > 0 && runner().idle(); }, timeoutMs);
    }

    QStringList lockedControls() {
        QStringList locked;
        for (const char* name : kInterlockedControls)
            if (!control<QWidget>(*window, QString::fromUtf8(name))->isEnabled())
                locked << QString::fromUtf8(name);
        return locked;
    }
    QStringList allInterlocked() {
        QStringList all;
        for (const char* name : kInterlockedControls) all << QString::fromUtf8(name);
        return all;
    }

    RunFolder folder;
    FakeRuntimeServices services;
    std::unique_ptr<MainWindow> window;
};

}  // namespace avrpilot::test
