/*
 * Presents an image buffer as a table for a hex view and turns typed text back into byte edits.
 * Cells are computed from the image on request, with addressOf and indexOfAddress mapping between
 * cells and addresses. An edit passes from setData through a text check to the buffer; its
 * bytesChanged signal then comes back to onBytesChanged, which tells the views what to redraw.
 * Buffer resets are passed on as model resets.
 */
#include "session/image_table_model.h"

#include <QCoreApplication>
#include <QList>
#include <algorithm>
#include <utility>

namespace avrpilot {

namespace {

// Accepts ASCII digits and letters only; full-width or other Unicode digits give -1.
int HexDigit(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

bool IsPrintableAscii(uint code) { return code >= 0x20 && code <= 0x7E; }

// The set flag is asked first, since the value alone can't tell an unset byte from 0xFF data.
QChar AsciiOf(const MemoryImage& image, qint64 address) {
    if (!image.isSet(address)) return ImageTableModel::kUnsetAscii;
    const quint8 value = image.byteAt(address);
    return IsPrintableAscii(value) ? QChar(char16_t(value)) : ImageTableModel::kUnprintableAscii;
}

// Hex digits enough for the highest address, four at least.
int AddressDigits(qint64 memorySize) {
    // For 256 KiB the last address is 0x3FFFF; shifted right by 16 it is still 3, so a fifth digit
    // is added. An empty memory gives -1, which is not above 0, and keeps four.
    int digits = 4;
    for (qint64 last = memorySize - 1; (last >> (4 * digits)) > 0;) ++digits;
    return digits;
}

}  // namespace

ImageTableModel::ImageTableModel(ImageBuffer* buffer, QObject* parent)
    : QAbstractTableModel(parent), buffer_(buffer) {
    // Without a buffer there is nothing to connect, and the table stays at zero rows.
    if (!buffer) return;
    addressDigits_ = AddressDigits(memorySize());
    connect(buffer, &ImageBuffer::bytesChanged, this, &ImageTableModel::onBytesChanged);
    connect(buffer, &ImageBuffer::imageAboutToBeReset, this, &ImageTableModel::beginResetModel);
    connect(buffer, &ImageBuffer::imageReset, this, [this] {
        // The memory size may have changed, so the width is renewed before endResetModel lets
        // views ask for address texts.
        addressDigits_ = AddressDigits(memorySize());
        endResetModel();
    });
    // The QPointer already reads null when destroyed is sent, so memorySize() is 0 and the reset
    // leaves views with no rows.
    connect(buffer, &QObject::destroyed, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

qint64 ImageTableModel::memorySize() const { return buffer_ ? buffer_->image().memorySize() : 0; }

// A valid parent has no children, as the table is flat.
int ImageTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // Rounds up so that a partly filled last row counts: 100 bytes need 7 rows.
    return int((memorySize() + kBytesPerRow - 1) / kBytesPerRow);
}

int ImageTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// Sixteen except at the end of the memory: with 100 bytes, row 6 starts at 96 and has 4. A row
// beyond the end gives 0, not a negative count.
int ImageTableModel::bytesInRow(int row) const {
    return int(std::clamp<qint64>(memorySize() - rowStart(row), 0, kBytesPerRow));
}

QString ImageTableModel::addressText(int row) const {
    return QStringLiteral("%1").arg(rowStart(row), addressDigits_, 16, QLatin1Char('0')).toUpper();
}

// Reads buffer_ without a null test; data() makes that test before it calls this or setBits.
QString ImageTableModel::asciiText(int row) const {
    const MemoryImage& image = buffer_->image();
    const int count = bytesInRow(row);
    QString text(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i) text[i] = AsciiOf(image, rowStart(row) + i);
    return text;
}

uint ImageTableModel::setBits(int row) const {
    const MemoryImage& image = buffer_->image();
    uint bits = 0;
    for (int i = 0; i < bytesInRow(row); ++i) {
        if (image.isSet(rowStart(row) + i)) bits |= 1u << i;
    }
    return bits;
}

// Address 0x25 is row 2, byte 5, and so column 6, as the address column comes first.
QModelIndex ImageTableModel::indexOfAddress(qint64 address) const {
    if (address < 0 || address >= memorySize()) return {};
    return index(int(address / kBytesPerRow), kFirstByteColumn + int(address % kBytesPerRow));
}

// Inverse of indexOfAddress. Cells after the last byte in a short final row also give -1, and
// callers use that to treat them as blank.
qint64 ImageTableModel::addressOf(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return -1;
    const int column = index.column();
    if (column < kFirstByteColumn || column >= kAsciiColumn) return -1;
    const qint64 address = rowStart(index.row()) + (column - kFirstByteColumn);
    return address < memorySize() ? address : -1;
}

QVariant ImageTableModel::data(const QModelIndex& index, int role) const {
    if (!buffer_ || !index.isValid() || index.row() >= rowCount()) return {};
    const int row = index.row();
    const int column = index.column();
    if (role == AddressRole) {
        // The address and ASCII columns have no byte of their own and fall back to the row's
        // start.
        const qint64 address = addressOf(index);
        return address >= 0 ? address : rowStart(row);
    }
    if (column == kAddressColumn) {
        return role == Qt::DisplayRole ? QVariant(addressText(row)) : QVariant();
    }
    if (column == kAsciiColumn) {
        if (role == Qt::DisplayRole || role == Qt::EditRole) return asciiText(row);
        if (role == ByteSetRole) return setBits(row);
        return {};
    }
    const qint64 address = addressOf(index);
    if (address < 0) return {};
    const MemoryImage& image = buffer_->image();
    const bool set = image.isSet(address);
    switch (role) {
        case Qt::DisplayRole:
            if (!set) return kUnsetByteText;
            [[fallthrough]];
        case Qt::EditRole:
            if (!set) return QString();
            return QStringLiteral("%1")
                .arg(image.byteAt(address), 2, 16, QLatin1Char('0'))
                .toUpper();
        case ByteSetRole:
            return set;
        default:
            return {};
    }
}

QVariant ImageTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section == kAddressColumn) return QCoreApplication::translate("ImageTableModel", "地址");
    if (section == kAsciiColumn) return QStringLiteral("ASCII");
    // Columns 1 to 16 are headed 00 to 0F, the low digit of the address.
    if (section > kAddressColumn && section < kAsciiColumn) {
        return QStringLiteral("%1")
            .arg(section - kFirstByteColumn, 2, 16, QLatin1Char('0'))
            .toUpper();
    }
    return {};
}

Qt::ItemFlags ImageTableModel::flags(const QModelIndex& index) const {
    if (!buffer_ || !index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == kAsciiColumn) return shown | Qt::ItemIsEditable;
    if (addressOf(index) >= 0) return shown | Qt::ItemIsEditable;
    // The address column, and the cells past the end of a memory that ends inside a row.
    return index.column() == kAddressColumn ? shown : Qt::NoItemFlags;
}

// Sends no dataChanged itself; the buffer's bytesChanged signal leads to it through
// onBytesChanged.
bool ImageTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!buffer_ || role != Qt::EditRole || !index.isValid() || index.model() != this) {
        return false;
    }
    if (index.column() == kAsciiColumn) return setAsciiText(index.row(), value.toString());
    const qint64 address = addressOf(index);
    return address >= 0 && setByteText(address, value.toString());
}

// One digit is taken as the low one: "7" is 0x07, while "a5" is 10 * 16 + 5 = 165. The limit of
// two digits keeps the value within a byte.
bool ImageTableModel::setByteText(qint64 address, const QString& text) {
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 2) return false;
    int value = 0;
    for (QChar c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) return false;
        value = value * 16 + digit;
    }
    return buffer_->setByte(address, quint8(value));
}

// A text shorter than the row changes only the bytes it covers; the rest keep their values.
bool ImageTableModel::setAsciiText(int row, const QString& text) {
    if (row < 0 || row >= rowCount() || text.size() > bytesInRow(row)) return false;
    const MemoryImage& image = buffer_->image();
    // The whole text is checked before any byte changes, so a refused edit changes nothing;
    // a byte whose character was left as shown keeps its value and its set flag.
    QList<std::pair<qint64, quint8>> typed;
    for (int i = 0; i < text.size(); ++i) {
        const qint64 address = rowStart(row) + i;
        const QChar c = text[i];
        if (c == AsciiOf(image, address)) continue;
        if (!IsPrintableAscii(c.unicode())) return false;
        typed.append({address, quint8(c.unicode())});
    }
    // Each setByte sends its own bytesChanged, so three typed characters cause three updates of
    // the row.
    for (const auto& [address, value] : typed) buffer_->setByte(address, value);
    return true;
}

// Clips the range to the memory before mapping it to rows; an empty one is dropped. Bytes 30 to 33
// give rows 1 and 2.
void ImageTableModel::onBytesChanged(ByteRange range) {
    const qint64 first = std::max<qint64>(range.first, 0);
    const qint64 last = std::min(range.end(), memorySize()) - 1;
    if (last < first) return;
    // Whole rows are reported up to the ASCII column, since a changed byte also changes its row's
    // text. The address column is left out because it does not depend on the data.
    emit dataChanged(index(int(first / kBytesPerRow), kFirstByteColumn),
                     index(int(last / kBytesPerRow), kAsciiColumn));
}

}  // namespace avrpilot
