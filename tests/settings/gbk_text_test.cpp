/*
 * Checks the conversion between QString and GBK bytes, first by calling EncodeGbk and DecodeGbk on
 * fixed pairs of text and bytes, then by sending a full set of settings through a SettingsFile and
 * examining the file it leaves. One list of items drives both the writes and the checks, so a new
 * item is added in one place. The last test feeds in damaged bytes and characters outside GBK, and
 * expects one replacement mark for each while the text beside it stays intact.
 */
#include "settings/gbk_text.h"

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>
#include <utility>
#include <vector>

#include "settings/settings_file.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using test::RunFolder;

// Every section and key the program writes to program.ini, each with a value of its kind.
std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> EveryWrittenItem() {
    std::vector<std::pair<QString, QString>> files;
    for (int n = 0; n < 10; ++n) {
        files.emplace_back(QStringLiteral("FALSH文件路径%1").arg(n),
                           QStringLiteral("D:\\工程\\电机控制%1\\固件.hex").arg(n));
        // The tenth EEPROM path is left empty, so that an empty value also makes the trip through
        // the file.
        files.emplace_back(QStringLiteral("EEPROM文件路径%1").arg(n),
                           n == 9 ? QString() : QStringLiteral("/home/用户/数据 %1.eep").arg(n));
    }
    files.emplace_back(QStringLiteral("FALSH文件类型"), QStringLiteral("hex"));
    files.emplace_back(QStringLiteral("EEPROM件类型"), QStringLiteral("eep"));
    return {
        {QStringLiteral("文件"), files},
        {QStringLiteral("窗口"), {{QStringLiteral("窗口风格"), QStringLiteral("2")}}},
        {QStringLiteral("芯片选择"),
         {{QStringLiteral("器件类型"), QStringLiteral("1")},
          {QStringLiteral("生产厂家"), QStringLiteral("0")},
          {QStringLiteral("型号"), QStringLiteral("-1")}}},
        {QStringLiteral("编程器接口"),
         {{QStringLiteral("编程器"), QStringLiteral("4")},
          {QStringLiteral("端口"), QStringLiteral("12")},
          {QStringLiteral("速度"), QStringLiteral("3")},
          {QStringLiteral("端口类型"), QStringLiteral("serial")}}},
        {QStringLiteral("熔丝位"),
         {{QStringLiteral("低熔丝位"), QStringLiteral("E1")},
          {QStringLiteral("高熔丝位"), QStringLiteral("D9")},
          {QStringLiteral("扩展熔丝位"), QStringLiteral("")},
          {QStringLiteral("保密位"), QStringLiteral("3F")},
          {QStringLiteral("MCU"), QStringLiteral("ATmega8")}}},
    };
}

// Each row is used in both directions. The expected bytes are constants, so a mistake shared by
// the encoder and the decoder can't cancel out.
TEST(GbkText, WritesTheSettingsNamesInTheBytesOfCodePage936) {
    const struct {
        const char* label;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"文件", QStringLiteral("文件"), QByteArray::fromHex("cec4bcfe")},
        {"窗口", QStringLiteral("窗口"), QByteArray::fromHex("b4b0bfda")},
        {"芯片选择", QStringLiteral("芯片选择"), QByteArray::fromHex("d0bec6acd1a1d4f1")},
        {"编程器接口", QStringLiteral("编程器接口"), QByteArray::fromHex("b1e0b3ccc6f7bdd3bfda")},
        {"熔丝位", QStringLiteral("熔丝位"), QByteArray::fromHex("c8dbcbbfcebb")},
        {"a path", QStringLiteral("D:\\固件\\灯.hex"),
         QByteArray::fromHex("443a5cb9ccbcfe5cb5c62e686578")},
        {"ASCII only", QStringLiteral("usb"), QByteArrayLiteral("usb")},
        {"empty", QString(), QByteArray()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeGbk(c.text).toHex(), c.bytes.toHex()) << c.label;
        EXPECT_EQ(DecodeGbk(c.bytes), c.text) << c.label;
    }
}

TEST(GbkText, EveryItemTheProgramWritesReadsBackFromTheFileExactly) {
    RunFolder folder;
    SettingsFile settings(folder.path());
    const auto items = EveryWrittenItem();
    for (const auto& [section, keys] : items) {
        for (const auto& [key, value] : keys) settings.WriteSetting(section, key, value);
    }
    for (const auto& [section, keys] : items) {
        for (const auto& [key, value] : keys) {
            // The default tells a lost item from an empty one: EEPROM文件路径9 has to come back as
            // empty text, and would read as "absent" if its line were missing.
            EXPECT_EQ(settings.ReadSetting(section, key, QStringLiteral("absent")), value)
                << qPrintable(section) << " / " << qPrintable(key);
        }
    }

    // The file itself is GBK throughout: an independent GBK decoder (Qt's, through ICU) reads
    // every name and value in it, and nothing was written as '?'.
    const QByteArray bytes = folder.read(QStringLiteral("program.ini"));
    // No item holds a question mark, and 0x3F is not a valid second byte in GBK, so a '?' here can
    // only stand for a character that failed to encode.
    EXPECT_FALSE(bytes.contains('?'));
    QStringDecoder icuGbk("GBK");
    ASSERT_TRUE(icuGbk.isValid()) << "Qt has no GBK codec (ICU) to cross-check the file with";
    const QString text = icuGbk.decode(bytes);
    EXPECT_FALSE(icuGbk.hasError());
    for (const auto& [section, keys] : items) {
        EXPECT_TRUE(text.contains(QLatin1Char('[') + section + QStringLiteral("]\r\n")))
            << qPrintable(section);
        for (const auto& [key, value] : keys) {
            // The line end is part of the search, so a value with something extra after it does
            // not match: 端口=12 has to be followed directly by CR LF.
            EXPECT_TRUE(text.contains(key + QLatin1Char('=') + value + QStringLiteral("\r\n")))
                << qPrintable(key);
        }
    }
}

TEST(GbkText, BadBytesAndCharactersGbkLacksCostOnlyThemselves) {
    const QByteArray port = EncodeGbk(QStringLiteral("端口"));
    const struct {
        const char* label;
        QByteArray bytes;
        QString text;
    } decodes[] = {
        {"a lead byte without a valid second byte", "\xC3(" + port, QStringLiteral("\uFFFD(端口")},
        {"a lone byte above the table", "\xFF" + port, QStringLiteral("\uFFFD端口")},
        {"a character cut off at the end", port + "\xB6", QStringLiteral("端口\uFFFD")},
    };
    // In the first row 0xC3 is a lead byte, but '(' can't be its second byte. Only 0xC3 turns into
    // U+FFFD, and '(' is kept as a character of its own.
    for (const auto& c : decodes) EXPECT_EQ(DecodeGbk(c.bytes), c.text) << c.label;

    const struct {
        const char* label;
        QString text;
        QByteArray bytes;
    } encodes[] = {
        {"a character outside the basic plane", QStringLiteral("A\U0001F600B"), "A?B"},
        {"a script GBK lacks", QStringLiteral("ก端口"), "?" + port},
    };
    // U+1F600 takes two QChar units in a QString, yet it has to give a single '?', so the first
    // row ends up three bytes long.
    for (const auto& c : encodes) EXPECT_EQ(EncodeGbk(c.text), c.bytes) << c.label;
}

}  // namespace
}  // namespace avrpilot
