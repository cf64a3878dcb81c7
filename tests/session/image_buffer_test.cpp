/*
 * Checks the signals that an image buffer sends around edits to its memory image. Edits go through
 * the buffer, which is expected to report one changed byte range for a real change and none for a
 * refused or empty one. The modified flag has its own signal, sent when the flag turns. Replacing
 * the image or its memory size is announced as a reset instead, so that views start over. Signal
 * spies attached before the edit record what was sent.
 */
#include "session/image_buffer.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "tests/session/image_fixtures.h"

namespace avrpilot {
namespace {

using test::ImageWith;

// A spy keeps signal arguments as QVariants; the range is the first one.
ByteRange RangeOf(const QList<QVariant>& arguments) { return arguments.at(0).value<ByteRange>(); }

TEST(ImageBuffer, TellsWhichBytesAnEditChangedAndWhenTheImageBecomesModified) {
    struct Case {
        const char* label;
        std::function<bool(ImageBuffer&)> edit;
        ByteRange changed;  // empty: no bytesChanged
        bool modified;
    };
    // Each edit returns whether the call answered as expected, so refusals are negated. The image
    // has 64 bytes with "xy" at 10 and 20, a used size of 22. Growing to 40 therefore changes 22
    // to 39, and shrinking to 11 clears 11 to 21. Replacing all matches reports the whole memory,
    // not the single matches.
    const Case cases[] = {
        {"one byte", [](ImageBuffer& b) { return b.setByte(5, 1); }, {5, 1}, true},
        {"a byte outside", [](ImageBuffer& b) { return !b.setByte(64, 1); }, {}, false},
        {"bytes", [](ImageBuffer& b) { return b.setBytes(62, "ab"); }, {62, 2}, true},
        {"bytes past the end", [](ImageBuffer& b) { return !b.setBytes(63, "ab"); }, {}, false},
        {"a fill",
         [](ImageBuffer& b) {
             return b.fill({8, 8}, 0);
         },
         {8, 8},
         true},
        {"a refused fill",
         [](ImageBuffer& b) {
             return !b.fill({60, 8}, 0);
         },
         {},
         false},
        {"replace next",
         [](ImageBuffer& b) { return b.replaceNext("xy", "zz", 0) == 10; },
         {10, 2},
         true},
        {"replace all",
         [](ImageBuffer& b) { return b.replaceAll("xy", "zz") == 2; },
         {0, 64},
         true},
        {"replace nothing",
         [](ImageBuffer& b) { return b.replaceAll("qq", "zz") == 0; },
         {},
         false},
        {"clear",
         [](ImageBuffer& b) {
             b.clear();
             return true;
         },
         {0, 64},
         true},
        {"grow the used range", [](ImageBuffer& b) { return b.resizeUsed(40); }, {22, 18}, true},
        {"shrink the used range", [](ImageBuffer& b) { return b.resizeUsed(11); }, {11, 11}, true},
    };
    for (const Case& c : cases) {
        ImageBuffer buffer(ImageWith(64, {{10, "xy"}, {20, "xy"}}));
        QSignalSpy bytes(&buffer, &ImageBuffer::bytesChanged);
        QSignalSpy modified(&buffer, &ImageBuffer::modifiedChanged);
        EXPECT_TRUE(c.edit(buffer)) << c.label;
        if (c.changed.isEmpty()) {
            EXPECT_EQ(bytes.count(), 0) << c.label;
        } else {
            // Must stop here on a wrong count, since the next line reads the first recorded
            // signal.
            ASSERT_EQ(bytes.count(), 1) << c.label;
            EXPECT_EQ(RangeOf(bytes.at(0)), c.changed) << c.label;
        }
        EXPECT_EQ(buffer.isModified(), c.modified) << c.label;
        EXPECT_EQ(modified.count(), c.modified ? 1 : 0) << c.label;
    }
}

TEST(ImageBuffer, AnnouncesTheModifiedFlagOnlyWhenItTurns) {
    ImageBuffer buffer(ImageWith(16, {}));
    QSignalSpy modified(&buffer, &ImageBuffer::modifiedChanged);
    buffer.setByte(0, 1);
    buffer.setByte(1, 2);
    buffer.setModified(false);
    buffer.setModified(false);
    // Four calls, two signals: the second setByte() finds the flag already on, and the second
    // setModified(false) finds it off.
    ASSERT_EQ(modified.count(), 2);
    EXPECT_TRUE(modified.at(0).at(0).toBool());
    EXPECT_FALSE(modified.at(1).at(0).toBool());
}

TEST(ImageBuffer, StartsViewsOverWhenANewImageComes) {
    ImageBuffer buffer(ImageWith(16, {}));
    // Turns the flag on before the spies exist, so the only modified signal they can record is the
    // one from loading the new image.
    buffer.setByte(0, 1);
    QSignalSpy aboutToReset(&buffer, &ImageBuffer::imageAboutToBeReset);
    QSignalSpy reset(&buffer, &ImageBuffer::imageReset);
    QSignalSpy modified(&buffer, &ImageBuffer::modifiedChanged);
    buffer.setImage(ImageWith(32, {{31, "z"}}));
    EXPECT_EQ(aboutToReset.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(buffer.image().usedSize(), 32);
    ASSERT_EQ(modified.count(), 1) << "a freshly loaded image is not modified";
    EXPECT_FALSE(buffer.isModified());

    // Byte 31 is set, so a 16-byte memory would cut data off: the call is refused and no reset is
    // sent.
    EXPECT_FALSE(buffer.setMemorySize(16));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_TRUE(buffer.setMemorySize(64));
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(buffer.image().memorySize(), 64);
}

}  // namespace
}  // namespace avrpilot
