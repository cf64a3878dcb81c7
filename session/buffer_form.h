#pragma once

#include <QString>
#include <optional>

#include "session/memory_image.h"

namespace avrpilot {

// A number typed into one of the buffer's fields: decimal ("1024"), or hexadecimal with 0x
// ("0x400"); blanks around it are dropped. Nothing for any other text or a negative number.
std::optional<qint64> ParseNumberText(const QString& text);

// What one field of a form gave: a value, or the sentence that says why not.
template <typename T>
struct FieldValue {
    T value{};
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The addresses first to last, both included, inside a memory of memorySize bytes. what
// names the field pair in a message ("保存范围").
FieldValue<ByteRange> ParseRangeTexts(const QString& first, const QString& last, qint64 memorySize,
                                      const QString& what);
// A byte value, 0 to 255.
FieldValue<quint8> ParseByteValueText(const QString& text, const QString& what);
// An address inside a memory of memorySize bytes.
FieldValue<qint64> ParseAddressText(const QString& text, qint64 memorySize, const QString& what);
// A used size, 0 to memorySize.
FieldValue<qint64> ParseUsedSizeText(const QString& text, qint64 memorySize);

// The buffer view's four frames as typed: which frames ask for something and what.
struct BufferFormTexts {
    QString address{};    // 查看地址
    QString saveFirst{};  // 保存设置
    QString saveLast{};
    QString fillFirst{};  // 填充设置
    QString fillLast{};
    QString fillValue{};
};

// What 确定 does with them, in this order: fill, save, go to the address. A frame whose
// fields are all empty asks for nothing; one field of a frame left empty is a fault.
struct BufferFormPlan {
    std::optional<ByteRange> fill;
    quint8 fillValue = 0xFF;
    std::optional<ByteRange> save;
    std::optional<qint64> address;
    QString error;  // the first fault; nothing is done when it is set

    bool ok() const { return error.isEmpty(); }
    bool isEmpty() const { return !fill && !save && !address; }
};
BufferFormPlan PlanBufferForm(const BufferFormTexts& texts, qint64 memorySize);

// Whether range holds every set byte of image, so that a file saved from it holds the image.
bool RangeHoldsImage(const MemoryImage& image, ByteRange range);

}  // namespace avrpilot
