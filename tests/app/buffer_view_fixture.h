#pragma once

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "app/buffer_window.h"
#include "session/image_table_model.h"
#include "tests/programmer/programmer_fixture.h"

namespace avrpilot::test {

// A main window with the ATmega8 picked (8192 bytes of FLASH, 512 of EEPROM), images to load
// and the buffer view reached as the user reaches it.
class BufferViewTest : public ProgrammerWindowTest {
protected:
    BufferViewTest() { QDir(folder.path()).mkpath(QStringLiteral("images")); }

    MainWindow& start() {
        ProgrammerWindowTest::start();
        pick("器件型号组合框", QStringLiteral("ATmega8"));
        EXPECT_EQ(window->session().chip().flashSize, 8192);
        return *window;
    }

    QString imagePath(const QString& name) { return folder.file(QStringLiteral("images/") + name); }
    QString writeImage(const QString& name, const QByteArray& content) {
        folder.write(QStringLiteral("images/") + name, content);
        return imagePath(name);
    }
    void load(const char* loadButton, const QString& path) {
        services.chooseFile(path);
        control<QPushButton>(*window, QString::fromUtf8(loadButton))->click();
    }
    BufferWindow& clickEdit() {
        control<QPushButton>(*window, QStringLiteral("编辑按钮"))->click();
        return window->bufferWindow();
    }
    BufferWindow& view() { return window->bufferWindow(); }
    template <typename T>
    T* viewControl(const char* name) {
        return control<T>(view(), QString::fromUtf8(name));
    }
    // Types text into one of the view's fields, replacing what it held.
    void type(const char* field, const QString& text) {
        QLineEdit* edit = viewControl<QLineEdit>(field);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void confirm() { viewControl<QPushButton>("按钮1")->click(); }
    QString status() { return viewControl<QLabel>("缓冲区状态")->text(); }
    ImageBuffer& buffer(Memory memory) { return window->session().buffer(memory); }
};

}  // namespace avrpilot::test
