// The 修改 menu over the buffers, its dialogs answered by the test's runtime services.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "tests/app/buffer_view_fixture.h"
#include "tests/image/hex_records.h"
#include "tests/session/image_fixtures.h"

namespace avrpilot {
namespace {

using test::control;

// Runs the 修改 menu's commands against the FLASH and EEPROM buffers. A test fills a buffer by hand
// or by a load, queues what the user would answer in the find dialog, the form or the message box,
// and triggers the entry by its text. Results are read from the buffer, from the cells selected in
// the view and from the texts the fake services recorded. Which buffer a command changes depends
// on the memory last used and on what an open view shows, and the later tests cover both.
class EditMenuTest : public test::BufferViewTest {
protected:
    // Finds the entry by its exact text and runs it. The handler runs inside trigger(), so any
    // answers it needs must be queued beforehand. An unknown text fails the test.
    void trigger(const char* entry) {
        auto* menu = control<QMenu>(*window, QStringLiteral("修改(&E)"));
        for (QAction* action : menu->actions()) {
            if (action->text() == QString::fromUtf8(entry)) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << entry;
    }
    // The pattern is taken as hex digits unless hex is false, in which case the characters
    // themselves are searched for.
    static FindAnswer Answer(FindAnswer::Action action, const char* pattern, bool hex = true,
                             const char* replacement = "") {
        return {action, QString::fromUtf8(pattern), QString::fromUtf8(replacement), hex};
    }
    // The FLASH buffer holding bytes at their addresses, as if loaded.
    void flashHolds(const test::Runs& runs) {
        // Starts from an empty image of the ATmega8's size, so that addresses outside the runs are
        // unset. The window must have been started, since the buffer belongs to its session.
        MemoryImage image(8192);
        for (const auto& [address, bytes] : runs)
            for (qsizetype i = 0; i < bytes.size(); ++i)
                image.setByte(address + i, quint8(bytes[i]));
        // Clears the mark left by setting the bytes, so that a later isModified() reflects what
        // the menu command did.
        image.setModified(false);
        buffer(Memory::Flash).setImage(image);
    }
    // The bytes the view has selected, as (first, count).
    std::pair<qint64, qint64> selected() {
        // The selection does not promise address order, so the lowest address is searched for.
        // With nothing selected the result is (-1, 0).
        const QModelIndexList cells = view().table().selectionModel()->selectedIndexes();
        qint64 first = -1, count = 0;
        for (const QModelIndex& cell : cells) {
            const qint64 address = cell.data(ImageTableModel::AddressRole).toLongLong();
            if (first < 0 || address < first) first = address;
            ++count;
        }
        return {first, count};
    }
};

// Follows one pattern through the first find, two repeats and the wrap, then turns to a search
// without a match and to a malformed pattern.
TEST_F(EditMenuTest, FindShowsEachMatchInTurnWrapsAndSaysWhenThereIsNone) {
    start();
    // The second match occupies 8190 and 8191, so a search that stopped short of the memory's end
    // would miss it.
    flashHolds({{0x10, "\xDE\xAD"}, {0x1FFE, "\xDE\xAD"}});
    // Lower-case digits and the space between bytes are accepted: "de ad" stands for the two bytes
    // DE AD.
    services.answerNextFind(Answer(FindAnswer::Action::FindNext, "de ad"));
    trigger("查找");
    ASSERT_EQ(services.finds.size(), 1u);
    EXPECT_FALSE(services.finds[0].replace);
    EXPECT_TRUE(view().isVisible());
    EXPECT_EQ(view().shownMemory(), Memory::Flash);
    EXPECT_EQ(selected(), std::make_pair(qint64(0x10), qint64(2)));

    // No find answer is queued, because a repeat reuses the last pattern without a dialog and goes
    // on after the current match.
    trigger("重复上次查找");
    EXPECT_EQ(selected(), std::make_pair(qint64(0x1FFE), qint64(2))) << "the memory's last bytes";
    trigger("重复上次查找");
    EXPECT_EQ(selected(), std::make_pair(qint64(0x10), qint64(2))) << "wrapped to the start";

    // The dialog opens with the last search; text is looked for as its own bytes.
    services.answerNextFind(Answer(FindAnswer::Action::FindNext, "DEAD", false));
    // As text, DEAD is the four bytes 44 45 41 44. These are not in the buffer, though the bytes
    // DE AD are, so a box is expected.
    services.answerNextBox(kAnswerOk);
    trigger("查找");
    EXPECT_EQ(services.finds[1].pattern, QStringLiteral("de ad"));
    EXPECT_TRUE(services.finds[1].hex);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QStringLiteral("在FALSH缓冲区中找不到“DEAD”"));
    EXPECT_EQ(services.messages[0].style, kStyleInformationOk);

    // Digits are paired within each group: 12 is one byte, but 345 has three digits, and the
    // message names that group alone.
    services.answerNextFind(Answer(FindAnswer::Action::FindNext, "12 345"));
    services.answerNextBox(kAnswerOk);
    trigger("查找");
    EXPECT_EQ(services.messages.back().text, QStringLiteral("“345”的十六进制数字个数不是偶数"))
        << services.messages.back().text.toStdString();
}

TEST_F(EditMenuTest, RepeatWithoutAnEarlierFindAsksWhatToFindAndACancelDoesNothing) {
    start();
    // An empty answer stands for a cancelled dialog. The dialog is asked for once, and the view
    // stays closed.
    services.answerNextFind({});
    trigger("重复上次查找");
    EXPECT_EQ(services.finds.size(), 1u);
    EXPECT_FALSE(view().isVisible());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(EditMenuTest, ReplaceChangesTheNextMatchOrAllOfThemAndNeedsAsManyBytes) {
    start();
    // The text abc stands at 0, 4, 8 and 8189, the last one filling the memory's final three
    // bytes.
    flashHolds({{0, "abcXabcXabc"}, {8189, "abc"}});
    services.answerNextFind(Answer(FindAnswer::Action::ReplaceNext, "abc", false, "xyz"));
    trigger("替换");
    EXPECT_TRUE(services.finds[0].replace);
    // The single replace changes the match at 0 and leaves those at 4 and 8. The replaced bytes
    // are then selected.
    EXPECT_EQ(QByteArrayView(buffer(Memory::Flash).image().bytes()).first(11), "xyzXabcXabc");
    EXPECT_EQ(selected(), std::make_pair(qint64(0), qint64(3)));

    services.answerNextBox(kAnswerOk);
    // The match at 0 now reads xyz, so three are left for this command: 4, 8 and 8189.
    services.answerNextFind(Answer(FindAnswer::Action::ReplaceAll, "abc", false, "ABC"));
    trigger("替换");
    EXPECT_EQ(services.messages.back().text, QStringLiteral("在FALSH缓冲区中替换了 3 处"));
    EXPECT_EQ(QByteArrayView(buffer(Memory::Flash).image().bytes()).first(11), "xyzXABCXABC");
    EXPECT_EQ(QByteArrayView(buffer(Memory::Flash).image().bytes()).sliced(8189, 3), "ABC");
    EXPECT_TRUE(buffer(Memory::Flash).isModified());

    const MemoryImage before = buffer(Memory::Flash).image();
    services.answerNextBox(kAnswerOk);
    // AB is one byte in hex and the replacement has three. The byte 0xAB is not in the buffer
    // either, yet the box speaks of the length, so that check comes before the search.
    services.answerNextFind(Answer(FindAnswer::Action::ReplaceAll, "AB", true, "01 02 03"));
    trigger("替换");
    EXPECT_EQ(services.messages.back().text,
              QStringLiteral("替换内容必须与查找内容一样长（1 字节），现在是 3 字节"));
    EXPECT_EQ(buffer(Memory::Flash).image(), before);
}

// Takes one buffer through fill, shrink, grow and clear; each step starts from what the step
// before left.
TEST_F(EditMenuTest, FillClearAndResizeChangeTheBufferOfTheSlotUsedLast) {
    start();
    // The load makes EEPROM the memory used last, which is what directs the commands below to it.
    load("载入EEPROM按钮",
         writeImage(QStringLiteral("e.eep"),
                    test::HexData(0, {1, 2, 3, 4}) + "\r\n" + test::kHexEnd + "\r\n"));
    ImageBuffer& eeprom = buffer(Memory::Eeprom);

    // The form takes decimal numbers as well as hexadecimal ones with 0x, here mixed in one
    // answer.
    services.answerNextFields(QStringList{"500", "511", "0x5A"});
    trigger("填充缓冲区");
    ASSERT_EQ(services.forms.size(), 1u);
    // The form proposes the whole memory, 0 to 511, and the value 255.
    EXPECT_EQ(services.forms[0].initial, (QStringList{"0", "511", "255"}));
    EXPECT_TRUE(services.forms[0].label.startsWith(QStringLiteral("EEPROM缓冲区，共 512 字节")));
    EXPECT_EQ(eeprom.image().byteAt(511), 0x5A);
    // The used size runs to the last set byte, so it is 512 although 4 to 499 are still unset.
    EXPECT_EQ(eeprom.image().usedSize(), 512);
    EXPECT_EQ(control<QLineEdit>(*window, QStringLiteral("EEPROM已用空间"))->text(),
              QStringLiteral("512"));

    // Shrinking to 2 takes the bytes from address 2 on out of the image: they read as 0xFF and are
    // no longer set.
    services.answerNextFields(QStringList{"2"});
    trigger("扩展或缩小文件缓冲区");
    EXPECT_EQ(services.forms[1].initial, QStringList{"512"});
    EXPECT_EQ(eeprom.image().usedSize(), 2);
    EXPECT_EQ(eeprom.image().byteAt(2), 0xFF);
    EXPECT_FALSE(eeprom.image().isSet(2));
    // Growing to 8 adds 2 to 7 as real data with the value 0xFF. They read as before but are now
    // set, which is the difference isSet() shows.
    services.answerNextFields(QStringList{"8"});
    trigger("扩展或缩小文件缓冲区");
    EXPECT_EQ(eeprom.image().usedSize(), 8);
    EXPECT_TRUE(eeprom.image().isSet(7));
    EXPECT_EQ(eeprom.image().byteAt(7), 0xFF);

    // The clear is confirmed first, and a cancel leaves the eight bytes as they are.
    services.answerNextBox(kAnswerCancel);
    trigger("清除缓冲区");
    EXPECT_EQ(
        services.messages.back().text,
        QStringLiteral("清除EEPROM缓冲区：所有字节都将不再属于映像（读出为 0xFF）。\r\n继续吗？"));
    EXPECT_EQ(services.messages.back().style, kStyleWarningOkCancel);
    EXPECT_EQ(eeprom.image().usedSize(), 8);
    services.answerNextBox(kAnswerOk);
    trigger("清除缓冲区");
    EXPECT_EQ(eeprom.image().setCount(), 0);
    EXPECT_EQ(control<QLineEdit>(*window, QStringLiteral("EEPROM已用空间"))->text(),
              QStringLiteral("0"));
    EXPECT_EQ(buffer(Memory::Flash).image().setCount(), 0) << "FLASH was not touched";
}

TEST_F(EditMenuTest, TheFormsRefuseWhatIsNoRangeOrSizeAndAMemoryThatCannotBeEdited) {
    start();
    const MemoryImage before = buffer(Memory::Flash).image();
    // Each row gives a menu entry, the texts typed into its form and the single message that must
    // follow. The limits are exceeded by one: address 8192 and size 8193 in a memory of 8192
    // bytes.
    const struct {
        const char* entry;
        QStringList texts;
        const char* message;
    } cases[] = {
        {"填充缓冲区", {"10", "5", "0"}, "填充范围的结束地址 5 小于起始地址 10"},
        {"填充缓冲区", {"0", "8192", "0"}, "填充范围的结束地址 8192 超出了存储空间（0 到 8191）"},
        {"填充缓冲区", {"0", "1", ""}, "没有填写填充值"},
        {"扩展或缩小文件缓冲区", {"8193"}, "已用大小 8193 超出了存储空间（8192 字节）"},
        {"扩展或缩小文件缓冲区",
         {"-1"},
         "已用大小“-1”不是一个数（请输入十进制数，或以 0x 开头的十六进制数）"},
    };
    for (const auto& c : cases) {
        // Emptied in each round so that the comparison sees this case's message alone.
        services.messages.clear();
        services.answerNextFields(c.texts);
        services.answerNextBox(kAnswerOk);
        trigger(c.entry);
        EXPECT_EQ(services.messageTexts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
    }
    // No value stands for a cancelled form, which changes nothing and shows no message.
    services.answerNextFields(std::nullopt);
    trigger("填充缓冲区");
    EXPECT_EQ(buffer(Memory::Flash).image(), before);
    EXPECT_FALSE(buffer(Memory::Flash).isModified());

    // A load that failed leaves nothing to edit.
    const QString failed = QStringLiteral("FALSH文件出错!\r\n找不到文件结束标志");
    services.tolerateBox(QStringLiteral("文件出错"), failed);
    // The data record has no end record after it, so the load fails and puts up the box tolerated
    // above.
    load("载入FALSH按钮", writeImage(QStringLiteral("open.hex"), test::HexData(0, {1}) + "\r\n"));
    services.messages.clear();
    // Each command answers with the load's failure text in place of its form or question, hence
    // three equal messages.
    for (const char* entry : {"填充缓冲区", "清除缓冲区", "扩展或缩小文件缓冲区"}) {
        services.answerNextBox(kAnswerOk);
        trigger(entry);
    }
    EXPECT_EQ(services.messageTexts(), QStringList(3, failed));
    // Five forms from the cases and the cancelled one make six; the three refused commands added
    // none.
    EXPECT_TRUE(services.forms.size() == std::size(cases) + 1) << "no form was shown";
}

TEST_F(EditMenuTest, TheMenuWorksOnTheMemoryTheOpenViewShows) {
    start();
    load("载入FALSH按钮", writeImage(QStringLiteral("f.hex"),
                                     test::HexData(0, {7}) + "\r\n" + test::kHexEnd + "\r\n"));
    clickEdit();
    viewControl<QRadioButton>("EEPROM单选框")->click();
    // This second load makes FLASH the memory used last while the open view still shows EEPROM, so
    // the two rules for choosing a buffer now disagree.
    load("载入FALSH按钮", imagePath(QStringLiteral("f.hex")));
    ASSERT_EQ(view().shownMemory(), Memory::Eeprom);
    // Fills address 0 alone with 1. It must land in the EEPROM, and FLASH must keep its 7.
    services.answerNextFields(QStringList{"0", "0", "1"});
    trigger("填充缓冲区");
    EXPECT_EQ(buffer(Memory::Eeprom).image().byteAt(0), 1);
    EXPECT_EQ(buffer(Memory::Flash).image().byteAt(0), 7);
}

}  // namespace
}  // namespace avrpilot
