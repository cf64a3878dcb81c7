/*
 * Checks the table model that shows an image buffer as rows of an address, sixteen byte cells and
 * an ASCII text. The fixture loads an image into the buffer, reads cells through the model's roles
 * and writes them through setData(), then looks at the buffer's image for the result. Changes made
 * directly on the buffer must come out of the model as changed cells or as a reset. Qt's model
 * tester watches the same model throughout the fixture tests. The last test covers a model that
 * outlives its buffer.
 */
#include "session/image_table_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <memory>

#include "tests/session/image_fixtures.h"

namespace avrpilot {
namespace {

using test::Bytes;
using test::ImageWith;

constexpr int kAscii = ImageTableModel::kAsciiColumn;

// The text expected for n unset bytes, which the ASCII column shows with a character of their own
// so that they differ from a real space.
QString Nbsp(int n) { return QString(n, ImageTableModel::kUnsetAscii); }

class ImageTableModelTest : public ::testing::Test {
protected:
    // Clears the modified flag after loading, so a later isModified() tells only about the test's
    // own edits.
    void use(MemoryImage image) {
        buffer_.setImage(std::move(image));
        buffer_.setModified(false);
    }
    QVariant cell(int row, int column, int role = Qt::DisplayRole) {
        return model_.data(model_.index(row, column), role);
    }
    QVariant byte(qint64 address, int role = Qt::DisplayRole) {
        return model_.data(model_.indexOfAddress(address), role);
    }
    bool edit(int row, int column, const QString& text) {
        return model_.setData(model_.index(row, column), text);
    }

    // The order of these members matters: the model takes the buffer's address and the tester the
    // model's. They are built in this order and destroyed in reverse.
    ImageBuffer buffer_;
    ImageTableModel model_{&buffer_};
    // Fails the test on any breach of the model contract, reset and change signals included.
    QAbstractItemModelTester tester_{&model_,
                                     QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ImageTableModelTest, HasARowOfSixteenBytesForEveryPartOfTheMemory) {
    struct Case {
        qint64 size;
        int rows;
        const char* lastAddress;
    };
    // The last address is (rows - 1) * 16, in at least four hex digits: 16383 * 16 = 0x3FFF0 takes
    // five, 31 * 16 is padded to 01F0. Twenty bytes need a second, partly filled row.
    for (const Case& c : {Case{262144, 16384, "3FFF0"}, Case{8192, 512, "1FF0"},
                          Case{512, 32, "01F0"}, Case{20, 2, "0010"}, Case{0, 0, ""}}) {
        use(MemoryImage(c.size));
        EXPECT_EQ(model_.rowCount(), c.rows) << c.size;
        EXPECT_EQ(model_.columnCount(), 18);
        if (c.rows > 0) {
            EXPECT_EQ(cell(c.rows - 1, 0).toString(), QLatin1String(c.lastAddress)) << c.size;
        }
    }
}

TEST_F(ImageTableModelTest, ShowsUnsetBytesApartFromErasedData) {
    use(ImageWith(64, {{0, Bytes({0xFF, 0x41, 0x0A, 0x7E, 0x20})}}));
    EXPECT_EQ(cell(0, 1).toString(), QStringLiteral("FF"));
    EXPECT_EQ(cell(0, 2).toString(), QStringLiteral("41"));
    EXPECT_EQ(cell(0, 6).toString(), QStringLiteral("--"));
    EXPECT_EQ(cell(0, 1, ImageTableModel::ByteSetRole).toBool(), true);
    EXPECT_EQ(cell(0, 6, ImageTableModel::ByteSetRole).toBool(), false);
    EXPECT_EQ(cell(0, 6, Qt::EditRole).toString(), QString()) << "an unset byte edits from empty";
    // 0xFF and 0x0A are not printable and share the dot; 0x41, 0x7E and 0x20 show as themselves,
    // and the other eleven bytes are unset.
    EXPECT_EQ(cell(0, kAscii).toString(), QStringLiteral("·A·~ ") + Nbsp(11));
    // For the ASCII column this role gives a bit mask with one bit per byte of the row: five set
    // bytes make 0x1F.
    EXPECT_EQ(cell(0, kAscii, ImageTableModel::ByteSetRole).toUInt(), 0x1Fu);
    EXPECT_EQ(cell(1, kAscii).toString(), Nbsp(16));
}

TEST_F(ImageTableModelTest, EndsTheLastRowAtTheEndOfTheMemory) {
    use(ImageWith(20, {{19, "z"}}));
    // Column c of row r holds address r * 16 + c - 1, so column 4 is byte 19, the last one, and
    // column 5 would be 20. Cells past the end stay in the grid but have no data, flags or
    // address.
    EXPECT_EQ(cell(1, 4).toString(), QStringLiteral("7A"));
    EXPECT_FALSE(cell(1, 5).isValid());
    EXPECT_EQ(model_.flags(model_.index(1, 5)), Qt::NoItemFlags);
    EXPECT_EQ(cell(1, kAscii).toString(), Nbsp(3) + QStringLiteral("z"));
    EXPECT_FALSE(model_.indexOfAddress(20).isValid());
    EXPECT_EQ(model_.addressOf(model_.indexOfAddress(19)), 19);
    EXPECT_EQ(model_.addressOf(model_.index(1, 5)), -1);
    EXPECT_FALSE(edit(1, 5, QStringLiteral("00")));
    // The row has only four bytes, so five characters do not fit.
    EXPECT_FALSE(edit(1, kAscii, QStringLiteral("abcde")));
    EXPECT_FALSE(buffer_.isModified());
}

TEST_F(ImageTableModelTest, TakesAByteTypedInHex) {
    struct Case {
        const char* typed;
        bool accepted;
        int value;
    };
    const Case cases[] = {
        {"3c", true, 0x3C}, {" F ", true, 0x0F}, {"00", true, 0x00}, {"", false, 0},
        {"100", false, 0},  {"g1", false, 0},    {"--", false, 0},
    };
    for (const Case& c : cases) {
        // A new image for each case, so a byte set by an earlier one cannot make isSet() true. Row
        // 2, column 3 is address 2 * 16 + 3 - 1 = 0x22.
        use(MemoryImage(64));
        EXPECT_EQ(edit(2, 3, QString::fromLatin1(c.typed)), c.accepted) << c.typed;
        EXPECT_EQ(buffer_.image().isSet(0x22), c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(buffer_.image().byteAt(0x22), c.value) << c.typed;
        }
        EXPECT_EQ(buffer_.isModified(), c.accepted) << c.typed;
    }
    EXPECT_FALSE(edit(0, 0, QStringLiteral("00"))) << "the address column";
}

TEST_F(ImageTableModelTest, TakesTypedAsciiAndLeavesEveryUntypedByteAsItWas) {
    // Row 0: 'A', 0x01, unset, 'C', unset ...
    use(ImageWith(32, {{0, Bytes({'A', 0x01})}, {3, "C"}}));
    // The edit starts from the text as shown, dot and unset characters included, and changes three
    // positions. The others go back as they came and must not be written as bytes.
    const QString shown = cell(0, kAscii, Qt::EditRole).toString();
    QString typed = shown;
    typed[0] = u'.';  // a real full stop over 'A'
    typed[3] = u' ';  // a real space over 'C'
    typed[5] = u'x';  // over an unset byte
    EXPECT_TRUE(edit(0, kAscii, typed));
    // Refers to the buffer's own image, so the checks below also see the edits made later.
    const MemoryImage& image = buffer_.image();
    EXPECT_EQ(image.byteAt(0), '.');
    EXPECT_EQ(image.byteAt(1), 0x01) << "the stand-in shown for it was left alone";
    EXPECT_FALSE(image.isSet(2)) << "an unset byte between edits stays unset";
    EXPECT_EQ(image.byteAt(3), ' ');
    EXPECT_EQ(image.byteAt(5), 'x');
    // Bytes 0, 1, 3 and 5 are set; byte 5 was unset before, which also moves the used size to 6.
    EXPECT_EQ(image.setCount(), 4);
    EXPECT_EQ(image.usedSize(), 6);

    // A shorter text edits its own part; a character outside printable ASCII refuses it all.
    EXPECT_TRUE(edit(1, kAscii, QStringLiteral("hi")));
    EXPECT_EQ(image.byteAt(16), 'h');
    EXPECT_EQ(image.byteAt(17), 'i');
    // The valid "ab" in front must not be written either: byte 16 still holds 'h' afterwards.
    EXPECT_FALSE(edit(1, kAscii, QStringLiteral("ab温")));
    EXPECT_FALSE(edit(1, kAscii, QStringLiteral("a\tb")));
    EXPECT_EQ(image.byteAt(16), 'h');
    EXPECT_FALSE(edit(1, kAscii, QString(17, u'a')));
}

TEST_F(ImageTableModelTest, RedrawsTheRowsAnEditTouched) {
    use(MemoryImage(256));
    QSignalSpy changed(&model_, &QAbstractItemModel::dataChanged);
    // Bytes 30 to 49 lie in rows 30 / 16 = 1 to 49 / 16 = 3. The changed block runs from the first
    // byte column to the ASCII column; the address column is left out because addresses do not
    // change.
    buffer_.fill({30, 20}, 0x00);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), model_.index(1, 1));
    EXPECT_EQ(changed.at(0).at(1).toModelIndex(), model_.index(3, kAscii));
    EXPECT_EQ(cell(3, 1 + 1).toString(), QStringLiteral("00"));

    QSignalSpy reset(&model_, &QAbstractItemModel::modelReset);
    buffer_.setImage(MemoryImage(1024));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model_.rowCount(), 64);
}

TEST(ImageTableModel, IsEmptyOnceItsBufferIsGone) {
    auto buffer = std::make_unique<ImageBuffer>(MemoryImage(64));
    ImageTableModel model(buffer.get());
    EXPECT_EQ(model.rowCount(), 4);
    // Destroys the buffer while the model still points to it. The model does not own it and has to
    // notice, giving no rows and no data.
    buffer.reset();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.data(model.index(0, 1)).isValid());
}

}  // namespace
}  // namespace avrpilot
