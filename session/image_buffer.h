#pragma once

#include <QObject>

#include "session/memory_image.h"

namespace avrpilot {

// One slot's memory image with signals, so that views and the slot's statistics follow every
// edit. Reading goes through image(); every change goes through the functions here.
class ImageBuffer : public QObject {
    Q_OBJECT

public:
    explicit ImageBuffer(QObject* parent = nullptr);
    explicit ImageBuffer(MemoryImage image, QObject* parent = nullptr);

    const MemoryImage& image() const { return image_; }
    bool isModified() const { return image_.isModified(); }

    // A new image altogether (a file loaded, a chip read): views start over.
    void setImage(MemoryImage image);
    void setModified(bool modified);

    // As MemoryImage's functions of the same names.
    bool setByte(qint64 address, quint8 value);
    // The bytes of data from address on, one change; false (and nothing changes) when they
    // do not all lie inside the memory.
    bool setBytes(qint64 address, QByteArrayView data);
    bool replaceAt(qint64 address, QByteArrayView pattern, QByteArrayView replacement);
    qint64 replaceNext(QByteArrayView pattern, QByteArrayView replacement, qint64 from = 0);
    qint64 replaceAll(QByteArrayView pattern, QByteArrayView replacement);
    bool fill(ByteRange range, quint8 value);
    void clear();
    bool resizeUsed(qint64 newUsed);
    bool setMemorySize(qint64 memorySize);

signals:
    // Values or set flags in range may have changed.
    void bytesChanged(avrpilot::ByteRange range);
    // Around setImage and setMemorySize, whose changes reach every address.
    void imageAboutToBeReset();
    void imageReset();
    void modifiedChanged(bool modified);

private:
    // Runs an edit over range and tells who listens what it changed.
    template <typename Edit>
    auto edit(ByteRange range, Edit change);
    void announceModified(bool before);

    MemoryImage image_;
};

}  // namespace avrpilot
