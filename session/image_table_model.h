#pragma once

#include <QAbstractTableModel>
#include <QPointer>

#include "session/image_buffer.h"

namespace avrpilot {

// A hex view's table over an image buffer: one row per 16 addresses, the columns the row's
// address, its 16 bytes and their ASCII text. Nothing is kept per row: every answer is
// reckoned from the image when asked, so a 256 KiB image costs no more than a small one.
//
// Unset bytes are told apart from 0xFF data: "--" in a byte cell, a no-break space (U+00A0)
// in the ASCII text, where data that is no printable ASCII shows as a middle dot (U+00B7).
// Both stand-ins lie outside ASCII, so every character typed into the ASCII text is an edit
// of its own. ByteSetRole gives the set flags for painting.
class ImageTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kBytesPerRow = 16;
    static constexpr int kAddressColumn = 0;
    static constexpr int kFirstByteColumn = 1;
    static constexpr int kAsciiColumn = kFirstByteColumn + kBytesPerRow;
    static constexpr int kColumnCount = kAsciiColumn + 1;

    enum Role {
        // A byte cell: bool, whether the byte is set. The ASCII cell: uint, bit i set when
        // the row's byte i is set.
        ByteSetRole = Qt::UserRole + 1,
        // qint64: the address of a byte cell, the row's first address for the other columns.
        AddressRole,
    };

    static inline const QString kUnsetByteText = QStringLiteral("--");
    static constexpr QChar kUnsetAscii = QChar(0x00A0);
    static constexpr QChar kUnprintableAscii = QChar(0x00B7);

    // buffer is not owned; when it goes away the table is empty.
    explicit ImageTableModel(ImageBuffer* buffer, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A byte cell takes one or two hex digits. The ASCII cell takes a text of at most the
    // row's bytes: each printable ASCII character sets its byte, each character equal to the
    // one shown leaves its byte alone; any other character refuses the whole edit.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The byte cell of address; invalid outside the memory.
    QModelIndex indexOfAddress(qint64 address) const;
    // The address of a byte cell; -1 for any other index.
    qint64 addressOf(const QModelIndex& index) const;

private:
    qint64 memorySize() const;
    qint64 rowStart(int row) const { return qint64(row) * kBytesPerRow; }
    int bytesInRow(int row) const;
    QString addressText(int row) const;
    QString asciiText(int row) const;
    uint setBits(int row) const;
    bool setByteText(qint64 address, const QString& text);
    bool setAsciiText(int row, const QString& text);
    void onBytesChanged(ByteRange range);

    QPointer<ImageBuffer> buffer_;
    int addressDigits_ = 4;
};

}  // namespace avrpilot
