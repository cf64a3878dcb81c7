/*
 * Wraps a memory image so that changes to it are announced by signals. Edits within a range go
 * through edit(), which makes the change, reports the range and then reports the modified flag if
 * it flipped. Replacing the image or its memory size is instead bracketed by the two reset
 * signals, which must surround the change.
 */
#include "session/image_buffer.h"

#include <algorithm>
#include <cstdlib>

namespace avrpilot {

ImageBuffer::ImageBuffer(QObject* parent) : QObject(parent) {}

ImageBuffer::ImageBuffer(MemoryImage image, QObject* parent)
    : QObject(parent), image_(std::move(image)) {}

// The outcome is tested as a bool: false from an edit, or a count of 0 from replaceAll, sends no
// bytesChanged. It suits only results where zero means that nothing changed. The range must be
// worked out by the caller before the change.
template <typename Edit>
auto ImageBuffer::edit(ByteRange range, Edit change) {
    const bool wasModified = image_.isModified();
    auto outcome = change(image_);
    if (outcome && !range.isEmpty()) emit bytesChanged(range);
    announceModified(wasModified);
    return outcome;
}

// Compares with the state taken before the edit, so a second edit of an already modified image
// sends nothing.
void ImageBuffer::announceModified(bool before) {
    if (image_.isModified() != before) emit modifiedChanged(image_.isModified());
}

void ImageBuffer::setImage(MemoryImage image) {
    const bool wasModified = image_.isModified();
    // Sent while the old image is still in place, because a model has to begin its reset before
    // its data changes.
    emit imageAboutToBeReset();
    image_ = std::move(image);
    emit imageReset();
    announceModified(wasModified);
}

void ImageBuffer::setModified(bool modified) {
    const bool wasModified = image_.isModified();
    image_.setModified(modified);
    announceModified(wasModified);
}

bool ImageBuffer::setByte(qint64 address, quint8 value) {
    return edit({address, 1}, [&](MemoryImage& image) { return image.setByte(address, value); });
}

bool ImageBuffer::setBytes(qint64 address, QByteArrayView data) {
    const ByteRange range{address, data.size()};
    // Checked once for the whole span: the loop below ignores what setByte returns, so a late
    // refusal would leave part of the data written.
    if (!image_.contains(range)) return false;
    return edit(range, [&](MemoryImage& image) {
        for (qsizetype i = 0; i < data.size(); ++i) image.setByte(address + i, quint8(data[i]));
        return true;
    });
}

bool ImageBuffer::replaceAt(qint64 address, QByteArrayView pattern, QByteArrayView replacement) {
    return edit({address, pattern.size()},
                [&](MemoryImage& image) { return image.replaceAt(address, pattern, replacement); });
}

// Does not use edit(): here the result is an address, so 0 is a match and -1 is none, the reverse
// of a bool test. The changed range is also known only afterwards.
qint64 ImageBuffer::replaceNext(QByteArrayView pattern, QByteArrayView replacement, qint64 from) {
    const bool wasModified = image_.isModified();
    const qint64 at = image_.replaceNext(pattern, replacement, from);
    if (at >= 0) emit bytesChanged({at, pattern.size()});
    announceModified(wasModified);
    return at;
}

qint64 ImageBuffer::replaceAll(QByteArrayView pattern, QByteArrayView replacement) {
    // Matches may lie anywhere, so the whole memory is reported as changed.
    return edit({0, image_.memorySize()},
                [&](MemoryImage& image) { return image.replaceAll(pattern, replacement); });
}

bool ImageBuffer::fill(ByteRange range, quint8 value) {
    return edit(range, [&](MemoryImage& image) { return image.fill(range, value); });
}

void ImageBuffer::clear() {
    edit({0, image_.memorySize()}, [](MemoryImage& image) {
        image.clear();
        return true;
    });
}

bool ImageBuffer::resizeUsed(qint64 newUsed) {
    const qint64 used = image_.usedSize();
    // Covers the bytes between the old and the new end, whichever is larger: going from 100 to 80
    // or from 80 to 100 reports 20 bytes from 80.
    const ByteRange range{std::min(used, newUsed), std::abs(newUsed - used)};
    return edit(range, [&](MemoryImage& image) { return image.resizeUsed(newUsed); });
}

bool ImageBuffer::setMemorySize(qint64 memorySize) {
    // Refused before the first signal, so a failed call does not make views reset.
    if (memorySize < 0 || image_.usedSize() > memorySize) return false;
    emit imageAboutToBeReset();
    image_.setMemorySize(memorySize);
    emit imageReset();
    return true;
}

}  // namespace avrpilot
