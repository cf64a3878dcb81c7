/*
 * Turns serial number and calibration settings into text and back, in two forms: key and value
 * pairs for storage, and ordered field texts for a dialog. Reading stored items is lenient, so a
 * value that does not read leaves the default in place. Reading fields is strict and stops at the
 * first wrong one with a problem text. Both directions share MemoryKeyword, MemoryFromKeyword and
 * NumberFromText, and the field functions depend on labels and texts having the same order.
 */
#include "session/production_settings_text.h"

#include <QCoreApplication>

namespace avrpilot {

namespace {

// These words are stored as they stand, whatever the language of the program, so that a stored
// setting still reads after the language changes.
const QString kLittleEndian = QStringLiteral("低位在前");
const QString kBigEndian = QStringLiteral("高位在前");

// Leaves value untouched when the key is absent, its text is no number or the number exceeds
// largest. The caller must choose a largest that fits T, because the cast does not check it.
template <typename T>
void ReadNumber(const SettingLookup& lookup, const QString& key, T& value, quint64 largest) {
    if (const auto number = NumberFromText(lookup(key)); number && *number <= largest)
        value = T(*number);
}

QString FieldProblem(const QString& label) {
    return QCoreApplication::translate("ProductionSettings", "“%1”不是有效的值。").arg(label);
}

// The labels of the two fields that place a serial number or a calibration byte.
QStringList PlaceFieldLabels() {
    return {
        QCoreApplication::translate("ProductionSettings", "存储器（FLASH 或 EEPROM）"),
        QCoreApplication::translate("ProductionSettings", "地址（十进制，或 0x 开头的十六进制）")};
}

// An address as its field shows it: 0x and at least four upper-case hexadecimal digits.
QString AddressText(qint64 address) {
    // The digits are padded to four and grow beyond that when needed. Address 31 becomes 0x001f,
    // then 0X001F, and the last step restores the small x.
    return QStringLiteral("0x%1")
        .arg(address, 4, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QLatin1String("0X"), QLatin1String("0x"));
}

// The memory and address of the first two fields; the problem of the first that is wrong, or
// nothing.
QString ReadPlaceFields(const QStringList& texts, const QStringList& labels, Memory& memory,
                        qint64& address) {
    // Callers check the number of texts first, as both are read by index here. memory may already
    // be written when the address turns out wrong, so the callers drop their settings on a
    // problem.
    const auto keyword = MemoryFromKeyword(texts[0]);
    if (!keyword) return FieldProblem(labels[0]);
    memory = *keyword;
    const auto number = NumberFromText(texts[1]);
    // This bound is only a general ceiling. Whether the address suits the chip is decided later,
    // once the size of the chosen memory is known.
    if (!number || *number > 0x7FFFFFFF) return FieldProblem(labels[1]);
    address = qint64(*number);
    return {};
}

}  // namespace

QString MemoryKeyword(Memory memory) {
    return memory == Memory::Flash ? QStringLiteral("FLASH") : QStringLiteral("EEPROM");
}

// Surrounding spaces and letter case are ignored, so " flash " gives Memory::Flash.
std::optional<Memory> MemoryFromKeyword(const QString& text) {
    const QString word = text.trimmed();
    if (word.compare(QLatin1String("FLASH"), Qt::CaseInsensitive) == 0) return Memory::Flash;
    if (word.compare(QLatin1String("EEPROM"), Qt::CaseInsensitive) == 0) return Memory::Eeprom;
    return std::nullopt;
}

std::optional<quint64> NumberFromText(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    // The base is always given, so a leading zero does not mean octal: 010 is ten and 0x10 is
    // sixteen. A bare 0x leaves no digits and, like a number beyond 64 bits, yields nothing.
    const quint64 value = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                              ? t.mid(2).toULongLong(&ok, 16)
                              : t.toULongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

// The keys must match those SerialNumberFromItems looks up. The address is stored in decimal
// although the dialog shows it in hexadecimal, and NumberFromText reads both.
SettingItems SerialNumberItems(const SerialNumberSettings& s) {
    return {{QStringLiteral("序列号存储器"), MemoryKeyword(s.memory)},
            {QStringLiteral("序列号地址"), QString::number(s.address)},
            {QStringLiteral("序列号长度"), QString::number(s.size)},
            {QStringLiteral("序列号字节顺序"), s.bigEndian ? kBigEndian : kLittleEndian},
            {QStringLiteral("序列号起始值"), QString::number(s.start)},
            {QStringLiteral("序列号步长"), QString::number(s.step)},
            {QStringLiteral("序列号下一个值"), QString::number(s.next)}};
}

SettingItems CalibrationItems(const CalibrationSettings& s) {
    return {{QStringLiteral("校准存储器"), MemoryKeyword(s.memory)},
            {QStringLiteral("校准地址"), QString::number(s.address)},
            {QStringLiteral("校准字节序号"), QString::number(s.byteIndex)}};
}

// Nothing here checks the settings against a chip's memory size, since none is known at this
// point.
SerialNumberSettings SerialNumberFromItems(const SettingLookup& lookup) {
    SerialNumberSettings s;
    if (const auto memory = MemoryFromKeyword(lookup(QStringLiteral("序列号存储器"))))
        s.memory = *memory;
    ReadNumber(lookup, QStringLiteral("序列号地址"), s.address, 0x7FFFFFFF);
    ReadNumber(lookup, QStringLiteral("序列号长度"), s.size, 4);
    // ReadNumber has only an upper limit, so a stored 0 gets through and is raised to 1. A stored
    // 9 is above the limit and keeps the default length.
    if (s.size < 1) s.size = 1;
    // Any text other than the stored big-endian word, an absent one included, gives little-endian.
    s.bigEndian = lookup(QStringLiteral("序列号字节顺序")).trimmed() == kBigEndian;
    ReadNumber(lookup, QStringLiteral("序列号起始值"), s.start, 0xFFFFFFFF);
    ReadNumber(lookup, QStringLiteral("序列号步长"), s.step, 0xFFFFFFFF);
    // This must follow the reading of start and precede the reading of next, so that a missing or
    // unreadable next value falls back to the start value. With start 500 and no next stored, next
    // is 500.
    s.next = s.start;
    ReadNumber(lookup, QStringLiteral("序列号下一个值"), s.next, 0xFFFFFFFF);
    return s;
}

CalibrationSettings CalibrationFromItems(const SettingLookup& lookup) {
    CalibrationSettings s;
    if (const auto memory = MemoryFromKeyword(lookup(QStringLiteral("校准存储器"))))
        s.memory = *memory;
    ReadNumber(lookup, QStringLiteral("校准地址"), s.address, 0x7FFFFFFF);
    ReadNumber(lookup, QStringLiteral("校准字节序号"), s.byteIndex, kMaxCalibrationIndex);
    return s;
}

// SerialNumberFromFields reads by this order: memory 0, address 1, length 2, byte order 3, then
// start, step and next at 4 to 6. A field moved here must also move there and in
// SerialNumberFieldTexts.
QStringList SerialNumberFieldLabels() {
    return PlaceFieldLabels() +
           QStringList{QCoreApplication::translate("ProductionSettings", "长度（1 到 4 个字节）"),
                       QCoreApplication::translate("ProductionSettings",
                                                   "字节顺序（低位在前 或 高位在前）"),
                       QCoreApplication::translate("ProductionSettings", "起始值"),
                       QCoreApplication::translate("ProductionSettings", "步长"),
                       QCoreApplication::translate("ProductionSettings", "下一个值")};
}

// The byte order is shown translated, and SerialNumberFromFields accepts that word as well as the
// stored one.
QStringList SerialNumberFieldTexts(const SerialNumberSettings& s) {
    return {MemoryKeyword(s.memory),
            AddressText(s.address),
            QString::number(s.size),
            s.bigEndian ? QCoreApplication::translate("ProductionSettings", "高位在前")
                        : QCoreApplication::translate("ProductionSettings", "低位在前"),
            QString::number(s.start),
            QString::number(s.step),
            QString::number(s.next)};
}

QStringList CalibrationFieldLabels() {
    return PlaceFieldLabels() +
           QStringList{QCoreApplication::translate("ProductionSettings",
                                                   "第几个校准字节（从 0 起；ATmega8 有 4 个）")};
}

QStringList CalibrationFieldTexts(const CalibrationSettings& s) {
    return {MemoryKeyword(s.memory), AddressText(s.address), QString::number(s.byteIndex)};
}

SerialNumberForm SerialNumberFromFields(const QStringList& texts, qint64 flashSize,
                                        qint64 eepromSize) {
    SerialNumberForm form;
    const QStringList labels = SerialNumberFieldLabels();
    // The texts are read by fixed index below, so a list of another length is refused before any
    // access.
    if (texts.size() != labels.size()) {
        form.problem = FieldProblem(labels.first());
        return form;
    }
    SerialNumberSettings s;
    if (const QString problem = ReadPlaceFields(texts, labels, s.memory, s.address);
        !problem.isEmpty())
        return {std::nullopt, problem};
    const auto size = NumberFromText(texts[2]);
    if (!size || *size < 1 || *size > 4) return {std::nullopt, FieldProblem(labels[2])};
    s.size = int(*size);
    const QString order = texts[3].trimmed();
    if (order == kBigEndian ||
        order == QCoreApplication::translate("ProductionSettings", "高位在前"))
        s.bigEndian = true;
    else if (order == kLittleEndian ||
             order == QCoreApplication::translate("ProductionSettings", "低位在前"))
        s.bigEndian = false;
    else
        return {std::nullopt, FieldProblem(labels[3])};
    // The targets stand in the order of fields 4 to 6, so texts[5] goes to step.
    quint32* values[] = {&s.start, &s.step, &s.next};
    for (int i = 0; i < 3; ++i) {
        const auto value = NumberFromText(texts[4 + i]);
        if (!value || *value > 0xFFFFFFFF) return {std::nullopt, FieldProblem(labels[4 + i])};
        *values[i] = quint32(*value);
    }
    // The place is checked last, because it needs the chosen memory, the address and the length
    // together.
    const qint64 memorySize = s.memory == Memory::Flash ? flashSize : eepromSize;
    if (const QString problem = SerialNumberProblem(s, memorySize); !problem.isEmpty())
        return {std::nullopt, problem};
    form.settings = s;
    return form;
}

CalibrationForm CalibrationFromFields(const QStringList& texts, qint64 flashSize,
                                      qint64 eepromSize) {
    const QStringList labels = CalibrationFieldLabels();
    if (texts.size() != labels.size()) return {std::nullopt, FieldProblem(labels.first())};
    CalibrationSettings s;
    if (const QString problem = ReadPlaceFields(texts, labels, s.memory, s.address);
        !problem.isEmpty())
        return {std::nullopt, problem};
    const auto index = NumberFromText(texts[2]);
    // The index counts from 0, so kMaxCalibrationIndex itself is still accepted.
    if (!index || *index > quint64(kMaxCalibrationIndex))
        return {std::nullopt, FieldProblem(labels[2])};
    s.byteIndex = int(*index);
    const qint64 memorySize = s.memory == Memory::Flash ? flashSize : eepromSize;
    if (const QString problem = CalibrationProblem(s, memorySize); !problem.isEmpty())
        return {std::nullopt, problem};
    return {s, {}};
}

}  // namespace avrpilot
