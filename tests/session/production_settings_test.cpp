// The settings of 设置序列号 and 内部RC校准: what the dialogs accept, how program.ini keeps them,
// and the calibration byte put into an image.
#include <gtest/gtest.h>

#include <QMap>

#include "session/calibration_patch.h"
#include "session/production_settings_text.h"

namespace avrpilot {
namespace {

// The limit cases below are built on these two sizes: 8190 plus 2 bytes ends exactly at 8192 and
// fits, while 511 plus 2 gives 513 and does not fit in 512.
constexpr qint64 kFlash = 8192;
constexpr qint64 kEeprom = 512;

// The texts stand in the same order as the members of SerialNumberSettings: memory, address, size,
// byte order, start, step, next. They are matched by position, so a field moved in one list has to
// move in the other. The first row also fixes that the memory's name is taken in lower case and
// that an address may be written as 0x1F0.
TEST(SerialNumberForm, TakesWhatTheUserTypedAndNamesTheFieldThatIsWrong) {
    const struct {
        const char* label;
        QStringList texts;
        std::optional<SerialNumberSettings> settings;
        // Only a piece of the message, enough to show which field is blamed, so the rest of the
        // wording may change without touching the table.
        const char* problemHolds;
    } cases[] = {
        {"hexadecimal address, big endian",
         {"eeprom", "0x1F0", "4", "高位在前", "7", "2", "9"},
         SerialNumberSettings{Memory::Eeprom, 0x1F0, 4, true, 7, 2, 9},
         ""},
        {"decimal address, FLASH",
         {"FLASH", "8190", "2", "低位在前", "0", "1", "65535"},
         SerialNumberSettings{Memory::Flash, 8190, 2, false, 0, 1, 65535},
         ""},
        {"no such memory", {"SRAM", "0", "2", "低位在前", "1", "1", "1"}, std::nullopt, "存储器"},
        {"a size of five", {"EEPROM", "0", "5", "低位在前", "1", "1", "1"}, std::nullopt, "长度"},
        {"no byte order", {"EEPROM", "0", "2", "middle", "1", "1", "1"}, std::nullopt, "字节顺序"},
        {"beyond the EEPROM",
         {"EEPROM", "511", "2", "低位在前", "1", "1", "1"},
         std::nullopt,
         "超出了存储器"},
        {"a next value too large for its bytes",
         {"EEPROM", "0", "1", "低位在前", "1", "1", "256"},
         std::nullopt,
         "放不进"},
        {"a step of 0", {"EEPROM", "0", "2", "低位在前", "1", "0", "1"}, std::nullopt, "步长"},
        {"a number that is no number",
         {"EEPROM", "0x", "2", "低位在前", "1", "1", "1"},
         std::nullopt,
         "地址"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const SerialNumberForm form = SerialNumberFromFields(c.texts, kFlash, kEeprom);
        EXPECT_EQ(form.settings, c.settings);
        EXPECT_TRUE(form.problem.contains(QString::fromUtf8(c.problemHolds)))
            << form.problem.toStdString();
        // A form holds either settings or a problem, so a caller may test either one.
        EXPECT_EQ(form.problem.isEmpty(), c.settings.has_value());
    }
}

// The address 0x1FFC is 8188, and 4 bytes from there end at 8192, so the round trip also runs at
// the very end of FLASH.
TEST(SerialNumberForm, OpensWithTheSettingsItWouldTakeBackUnchanged) {
    const SerialNumberSettings settings{Memory::Flash, 0x1FFC, 4, true, 1000, 10, 1230};
    const SerialNumberForm form =
        SerialNumberFromFields(SerialNumberFieldTexts(settings), kFlash, kEeprom);
    EXPECT_EQ(form.settings, settings) << form.problem.toStdString();
    // The dialog's texts and labels are two separate lists; a field added to only one of them
    // fails here.
    EXPECT_EQ(SerialNumberFieldTexts(settings).size(), SerialNumberFieldLabels().size());
}

// The last field is an index counted from 0, so 3 picks the fourth byte and 4 is refused. 0x1FF is
// 511, the last EEPROM address, and 512 is one too many.
TEST(CalibrationForm, TakesMemoryAddressAndWhichByte) {
    const struct {
        const char* label;
        QStringList texts;
        std::optional<CalibrationSettings> settings;
    } cases[] = {
        {"EEPROM's last byte",
         {"EEPROM", "0x1FF", "0"},
         CalibrationSettings{Memory::Eeprom, 511, 0}},
        {"the fourth byte into FLASH",
         {"FLASH", "100", "3"},
         CalibrationSettings{Memory::Flash, 100, 3}},
        {"a fifth byte", {"FLASH", "100", "4"}, std::nullopt},
        {"beyond the EEPROM", {"EEPROM", "512", "0"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const CalibrationForm form = CalibrationFromFields(c.texts, kFlash, kEeprom);
        EXPECT_EQ(form.settings, c.settings);
        EXPECT_EQ(form.problem.isEmpty(), c.settings.has_value());
    }
}

TEST(ProductionSettingsItems, ReadBackAsWrittenAndKeepTheDefaultsForWhatIsAbsentOrBroken) {
    const SerialNumberSettings serial{Memory::Flash, 0x100, 3, true, 5, 3, 17};
    const CalibrationSettings calibration{Memory::Flash, 0x200, 2};
    // Both groups of settings go into one map, as they share one ini file. If they used the same
    // key for different values, the later loop would overwrite the serial number's value and the
    // comparison below would fail.
    QMap<QString, QString> ini;
    for (const auto& [key, value] : SerialNumberItems(serial)) ini[key] = value;
    for (const auto& [key, value] : CalibrationItems(calibration)) ini[key] = value;
    // The map is captured by reference, so the broken values put in further down are seen through
    // this same lookup.
    const SettingLookup lookup = [&](const QString& key) { return ini.value(key); };
    EXPECT_EQ(SerialNumberFromItems(lookup), serial);
    EXPECT_EQ(CalibrationFromItems(lookup), calibration);

    // An absent key reads as a null string, and each group then has to come out as its defaults.
    const SettingLookup nothing = [](const QString&) { return QString(); };
    EXPECT_EQ(SerialNumberFromItems(nothing), SerialNumberSettings{});
    EXPECT_EQ(CalibrationFromItems(nothing), CalibrationSettings{});

    // A size of 9 is a proper number but outside 1 to 4, so it is dropped just like text that is
    // no number.
    ini[QStringLiteral("序列号长度")] = QStringLiteral("9");
    ini[QStringLiteral("序列号下一个值")] = QStringLiteral("abc");
    EXPECT_EQ(SerialNumberFromItems(lookup).size, SerialNumberSettings{}.size);
    // A broken next value falls back to the start that was read, here 5, and not to the default
    // settings' next value.
    EXPECT_EQ(SerialNumberFromItems(lookup).next, serial.start) << "a broken next starts over";
}

TEST(CalibrationPatch, PutsTheChosenByteAtItsAddressOrLeavesTheImageAlone) {
    const std::vector<quint8> fourBytes{0xA8, 0xA6, 0xA4, 0xA2};
    // Index 2 is the third byte, 0xA4. Index 1 of a one-byte list has nothing to give, and the
    // answer is nullopt instead of the byte that is there.
    EXPECT_EQ(ChosenCalibrationByte(fourBytes, 2), quint8(0xA4));
    EXPECT_EQ(ChosenCalibrationByte({0x9C}, 1), std::nullopt) << "a chip of one byte";

    // Addresses run from 0 to 15, so 15 is the last that can be patched and 16 the first refused.
    // The neighbour at 14 stays unset, which shows that one byte is written and no more.
    MemoryImage image(16);
    EXPECT_TRUE(PatchCalibration(image, {Memory::Eeprom, 15, 0}, 0x5A));
    EXPECT_EQ(image.byteAt(15), 0x5A);
    EXPECT_FALSE(image.isSet(14));
    EXPECT_FALSE(PatchCalibration(image, {Memory::Eeprom, 16, 0}, 0x11));
    EXPECT_EQ(image.usedSize(), 16);
}

}  // namespace
}  // namespace avrpilot
