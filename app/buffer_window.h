#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "session/buffer_form.h"
#include "session/session.h"
#include "shell/runtime_services.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace avrpilot {

class ImageTableModel;

// The buffer view: a hex view (address, 16 bytes, ASCII) of a slot's buffer, in a window laid
// out as the output window, whose four frames here do what their captions say: 查看区域 picks
// FLASH or EEPROM, 查看地址 goes to an address, 保存设置 saves a range as Intel HEX, 填充设置
// fills a range; 确定 does what the frames ask, 取消 closes the window. Bytes are typed in hex
// in their cells or as text in the ASCII column. The images live in the session.
class BufferWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kOuterSize{716, 509};

    BufferWindow(Session& session, RuntimeServices& services);
    ~BufferWindow() override;

    // Shows the window, or raises it when it is open, on memory, with count bytes from address
    // selected and in sight when an address is given.
    void Open(Memory memory, std::optional<qint64> address = {}, qint64 count = 1);
    // 编辑: where the last failed verify first differed, when one did, else the memory of the
    // slot used last.
    void OpenFromEditButton();

    Memory shownMemory() const { return shown_; }
    // The address of the current byte cell (the start of the row for the other columns); -1
    // when there is none.
    qint64 currentAddress() const;
    QTableView& table() { return *table_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void BuildFrames();
    void ShowMemory(Memory memory);
    void SelectBytes(qint64 address, qint64 count);
    void OnMemoryClicked(Memory memory);
    void OnAddressEntered();
    void OnConfirmClicked();
    void Fill(ByteRange range, quint8 value);
    // False when the user cancelled or the save failed (after its message).
    bool Save(ByteRange range);
    BufferFormTexts FormTexts() const;
    void ShowStatus();
    void Refuse(const QString& problem);

    Session& session_;
    RuntimeServices& services_;
    std::array<std::unique_ptr<ImageTableModel>, 2> models_;
    std::array<qint64, 2> lastAddress_{0, 0};
    Memory shown_ = Memory::Flash;
    QString note_;  // what the status line says of the last thing done
    QTableView* table_ = nullptr;
    QRadioButton* flashButton_ = nullptr;
    QRadioButton* eepromButton_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLineEdit* saveFirst_ = nullptr;
    QLineEdit* saveLast_ = nullptr;
    QLineEdit* fillFirst_ = nullptr;
    QLineEdit* fillLast_ = nullptr;
    QLineEdit* fillValue_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace avrpilot
