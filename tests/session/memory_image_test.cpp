/*
 * Checks the memory image itself: a fixed number of bytes, each with a value and a mark telling
 * whether it is set. Used size, set count and checksum follow from the set bytes, and unset ones
 * read as 0xFF. The tests build an unmodified image from runs of bytes, apply one operation and
 * compare its return value, the contents and the modified flag. A refused operation must leave all
 * of these as they were, and one that alters nothing must not turn the flag on. Search and
 * replace, filling, clearing and both kinds of resizing are covered this way.
 */
#include "session/memory_image.h"

#include <gtest/gtest.h>

#include "tests/session/image_fixtures.h"

namespace avrpilot {
namespace {

using test::Bytes;
using test::ImageWith;
using test::Runs;

constexpr qint64 kSize = 64;

TEST(MemoryImage, StartsWithEveryByteUnsetAndErased) {
    const MemoryImage image(kSize);
    EXPECT_EQ(image.memorySize(), kSize);
    EXPECT_EQ(image.bytes(), QByteArray(kSize, char(0xFF)));
    EXPECT_EQ(image.setMask(), QByteArray(kSize, 0));
    EXPECT_EQ(image.usedSize(), 0);
    EXPECT_EQ(image.checksum(), 0u);
    EXPECT_FALSE(image.isModified());
    // A negative size gives an empty memory.
    EXPECT_EQ(MemoryImage(-5).memorySize(), 0);
}

TEST(MemoryImage, SetsBytesOnlyInsideTheMemory) {
    struct Case {
        const char* label;
        qint64 address;
        bool accepted;
    };
    // The used size is the highest set address plus one, so setting byte 63 gives 64. Reading
    // outside the memory answers 0xFF, the same as an unset byte.
    const Case cases[] = {
        {"first byte", 0, true},
        {"last byte", kSize - 1, true},
        {"one past the end", kSize, false},
        {"negative", -1, false},
    };
    for (const Case& c : cases) {
        MemoryImage image(kSize);
        EXPECT_EQ(image.setByte(c.address, 0x5A), c.accepted) << c.label;
        EXPECT_EQ(image.isModified(), c.accepted) << c.label;
        EXPECT_EQ(image.usedSize(), c.accepted ? c.address + 1 : 0) << c.label;
        EXPECT_EQ(image.setCount(), c.accepted ? 1 : 0) << c.label;
        EXPECT_EQ(image.byteAt(c.address), c.accepted ? 0x5A : 0xFF) << c.label;
    }
}

TEST(MemoryImage, WritingTheValueAByteAlreadyHoldsIsNoChange) {
    MemoryImage image = ImageWith(kSize, {{4, Bytes({0x12})}});
    image.setByte(4, 0x12);
    EXPECT_FALSE(image.isModified());
    // Setting an unset byte to 0xFF makes it part of the image: a change.
    image.setByte(5, 0xFF);
    EXPECT_TRUE(image.isModified());
}

TEST(MemoryImage, MeasuresUsedSizeAndChecksumOverTheSetBytesAlone) {
    // Set 0xFF bytes count, unset ones do not; gaps do not shorten the used size.
    const MemoryImage image = ImageWith(kSize, {{2, Bytes({0x01, 0x02})}, {40, Bytes({0xFF})}});
    // The last set byte is at 40, so the used size is 41 although only three bytes are set.
    EXPECT_EQ(image.usedSize(), 41);
    EXPECT_EQ(image.checksum(), 0x01u + 0x02u + 0xFFu);
    EXPECT_EQ(image.setCount(), 3);
    // Sizes that end inside an eight-byte word, and sums past 16 bits.
    for (qint64 size : {1, 13, 4099, 262144}) {
        MemoryImage full(size);
        full.fill({0, size}, 0xFF);
        // A last byte unlike the others shows whether the end of the memory is summed properly,
        // and not merely whether the count is right.
        full.setByte(size - 1, 0x01);
        EXPECT_EQ(full.checksum(), quint64(size - 1) * 0xFF + 1) << size;
        EXPECT_EQ(full.usedSize(), size) << size;
    }
}

TEST(MemoryImage, FindsAPatternForwardAndWrapsAtTheEnd) {
    const QByteArray ab = Bytes({0xAB, 0xCD});
    struct Case {
        const char* label;
        Runs runs;
        QByteArray pattern;
        qint64 from;
        qint64 expected;
    };
    // The search runs from the start address to the end, then once more from 0: with matches at 10
    // and 30, starting at 11 finds 30, and with 10 alone it comes back to 10. A match must lie in
    // one piece, so 0xAB in byte 63 and 0xCD in byte 0 do not count. It must also lie on set
    // bytes: the 0xFF at 20 is followed by an unset byte that only reads as 0xFF, so the result is
    // 40.
    const Case cases[] = {
        {"at address 0", {{0, ab}}, ab, 0, 0},
        {"ending on the last byte", {{kSize - 2, ab}}, ab, 0, kSize - 2},
        {"from the match itself", {{10, ab}}, ab, 10, 10},
        {"the next one after from", {{10, ab}, {30, ab}}, ab, 11, 30},
        {"wraps to a match before from", {{10, ab}}, ab, 11, 10},
        {"wraps from the last byte", {{0, ab}}, ab, kSize - 1, 0},
        {"from beyond the memory starts at 0", {{5, ab}}, ab, kSize + 100, 5},
        {"from negative starts at 0", {{5, ab}}, ab, -3, 5},
        {"a single byte", {{7, Bytes({0x00})}}, Bytes({0x00}), 0, 7},
        {"none at all", {{10, ab}}, Bytes({0xAB, 0xCE}), 0, -1},
        {"not across the end to the start",
         {{kSize - 1, Bytes({0xAB})}, {0, Bytes({0xCD})}},
         ab,
         kSize - 1,
         -1},
        {"unset bytes read 0xFF but are never found", {}, Bytes({0xFF, 0xFF}), 0, -1},
        {"a match half on unset bytes is skipped",
         {{20, Bytes({0xFF})}, {40, Bytes({0xFF, 0xFF})}},
         Bytes({0xFF, 0xFF}),
         0,
         40},
        {"empty pattern", {{0, ab}}, QByteArray(), 0, -1},
        {"pattern longer than the memory", {}, QByteArray(kSize + 1, 'x'), 0, -1},
        {"text", {{33, "serial"}}, "serial", 0, 33},
    };
    for (const Case& c : cases) {
        const MemoryImage image = ImageWith(kSize, c.runs);
        EXPECT_EQ(image.find(c.pattern, c.from), c.expected) << c.label;
    }
}

TEST(MemoryImage, FindsAPatternFillingTheWholeMemory) {
    const MemoryImage image = ImageWith(4, {{0, "abcd"}});
    EXPECT_EQ(image.find("abcd", 0), 0);
    // The pattern fits only at 0, so a start at 3 has to wrap to find it.
    EXPECT_EQ(image.find("abcd", 3), 0);
}

TEST(MemoryImage, ReplacesTheNextMatchInPlace) {
    struct Case {
        const char* label;
        Runs runs;
        qint64 from;
        qint64 expectedAt;
        QByteArray expectedBytes;  // the first 8 bytes afterwards
    };
    // In the first case the search starts at 3, inside the match at 2, and so takes the one at 5.
    // In the second nothing follows 5, and the match at 2 is found after wrapping. The third has
    // no two adjacent 'A's, so the bytes and the flag stay as they were.
    const Case cases[] = {
        {"forward", {{0, "xxAAxAA?"}}, 3, 5, "xxAAxBB?"},
        {"wrapping", {{0, "xxAAx???"}}, 5, 2, "xxBBx???"},
        {"none", {{0, "xxAxAx??"}}, 0, -1, "xxAxAx??"},
    };
    for (const Case& c : cases) {
        MemoryImage image = ImageWith(8, c.runs);
        EXPECT_EQ(image.replaceNext("AA", "BB", c.from), c.expectedAt) << c.label;
        EXPECT_EQ(image.bytes(), c.expectedBytes) << c.label;
        EXPECT_EQ(image.isModified(), c.expectedAt >= 0) << c.label;
    }
}

TEST(MemoryImage, ReplacesEveryMatchWithoutOverlapsUpToTheLastByte) {
    MemoryImage image = ImageWith(10, {{0, "AAAAxyAAAA"}});
    // After the match at 0 the search goes on at 3, where a lone 'A' is left, and then finds 6.
    // The fourth 'A' of each group stays, which gives "BCDA" twice. Overlapping matches would have
    // counted four.
    EXPECT_EQ(image.replaceAll("AAA", "BCD"), 2);
    EXPECT_EQ(image.bytes(), QByteArray("BCDAxyBCDA"));
    // The first replacement altered the image, so the single-byte case starts from a new one. Its
    // eighth match is the last byte of the memory.
    image = ImageWith(10, {{0, "AAAAxyAAAA"}});
    EXPECT_EQ(image.replaceAll("A", "z"), 8);
    EXPECT_EQ(image.bytes(), QByteArray("zzzzxyzzzz"));
    EXPECT_EQ(image.usedSize(), 10);
}

TEST(MemoryImage, RefusesAReplacementOfAnotherLength) {
    MemoryImage image = ImageWith(8, {{0, "AAxAAxAA"}});
    // Replacing never moves bytes, so pattern and replacement must have equal lengths. A refusal
    // is -1 where an address is returned, 0 for a count and false for a yes or no. Two empty texts
    // have equal lengths but match nothing.
    EXPECT_EQ(image.replaceNext("AA", "B", 0), -1);
    EXPECT_EQ(image.replaceAll("AA", "BBB"), 0);
    EXPECT_FALSE(image.replaceAt(0, "AA", "B"));
    EXPECT_EQ(image.replaceAll("", ""), 0);
    EXPECT_EQ(image.bytes(), QByteArray("AAxAAxAA"));
    EXPECT_FALSE(image.isModified());
}

TEST(MemoryImage, ReplacesAtAnAddressOnlyWhereThePatternStillLies) {
    MemoryImage image = ImageWith(8, {{0, "AAxx"}, {6, "AA"}});
    // Byte 1 is 'A' but byte 2 is 'x'. Unlike replaceNext(), this call does not search further and
    // leaves the 'A's at 0 and 6 alone.
    EXPECT_FALSE(image.replaceAt(1, "AA", "BB"));
    EXPECT_FALSE(image.replaceAt(7, "AA", "BB")) << "runs past the end";
    EXPECT_FALSE(image.replaceAt(4, Bytes({0xFF, 0xFF}), "BB")) << "unset bytes";
    EXPECT_FALSE(image.isModified());
    EXPECT_TRUE(image.replaceAt(6, "AA", "BB"));
    EXPECT_EQ(image.bytes().sliced(6), QByteArray("BB"));
    // The same bytes again change nothing.
    image.setModified(false);
    // The call succeeds because the pattern is there; success and modification are separate
    // answers.
    EXPECT_TRUE(image.replaceAt(0, "AA", "AA"));
    EXPECT_FALSE(image.isModified());
}

TEST(MemoryImage, FillsARangeInsideTheMemoryOnly) {
    struct Case {
        const char* label;
        ByteRange range;
        bool accepted;
        qint64 usedAfter;
    };
    // Byte 19 is set beforehand, so the used size is 20 unless the fill reaches further. An empty
    // range is accepted even at the very end, address 64, and changes nothing. {60, 5} would end
    // at 65 and is refused as a whole: bytes 60 to 63 stay unset.
    const Case cases[] = {
        {"the whole memory", {0, kSize}, true, kSize},
        {"the last byte", {kSize - 1, 1}, true, kSize},
        {"the first byte", {0, 1}, true, 20},
        {"an empty range", {10, 0}, true, 20},
        {"an empty range at the end", {kSize, 0}, true, 20},
        {"one byte past the end", {kSize - 4, 5}, false, 20},
        {"starting past the end", {kSize, 1}, false, 20},
        {"a negative start", {-1, 4}, false, 20},
        {"a negative count", {4, -1}, false, 20},
    };
    for (const Case& c : cases) {
        MemoryImage image = ImageWith(kSize, {{19, Bytes({0x11})}});
        EXPECT_EQ(image.fill(c.range, 0x00), c.accepted) << c.label;
        EXPECT_EQ(image.usedSize(), c.usedAfter) << c.label;
        // An accepted fill is a change only if it covers at least one byte.
        const bool changes = c.accepted && !c.range.isEmpty();
        EXPECT_EQ(image.isModified(), changes) << c.label;
        if (changes) {
            EXPECT_EQ(image.bytes().sliced(c.range.first, c.range.count),
                      QByteArray(c.range.count, 0))
                << c.label;
            // The mask holds one byte per address, 1 for set and 0 for unset.
            EXPECT_EQ(image.setMask().sliced(c.range.first, c.range.count),
                      QByteArray(c.range.count, 1))
                << c.label;
        } else {
            EXPECT_EQ(image.setCount(), 1) << c.label;
        }
    }
}

TEST(MemoryImage, FillingBytesWithTheValuesTheyHoldIsNoChange) {
    MemoryImage image = ImageWith(kSize, {{0, QByteArray(8, char(0x42))}});
    image.fill({0, 8}, 0x42);
    EXPECT_FALSE(image.isModified());
    // The ninth byte was unset; setting it is a change even though the first eight keep their
    // value.
    image.fill({0, 9}, 0x42);
    EXPECT_TRUE(image.isModified());
}

TEST(MemoryImage, ClearsToEveryByteUnsetAndErased) {
    MemoryImage image = ImageWith(kSize, {{0, "abc"}, {kSize - 1, "z"}});
    image.clear();
    // Equality compares the images without the modified flag: the cleared image is modified, the
    // new one is not.
    EXPECT_EQ(image, MemoryImage(kSize));
    EXPECT_TRUE(image.isModified());
    MemoryImage empty(kSize);
    empty.clear();
    EXPECT_FALSE(empty.isModified()) << "nothing was set";
}

TEST(MemoryImage, GrowsOrShrinksTheUsedRange) {
    struct Case {
        const char* label;
        qint64 newUsed;
        bool accepted;
        qint64 usedAfter;
        qint64 setCount;  // starting from 3 set bytes at 2, 3 and 10
        bool modified;
    };
    // The used size starts at 11. Growing to 64 sets the 53 bytes from 11 to 63. Shrinking to 5
    // drops the byte at 10, and since the last byte left is at 3, the used size ends at 4 and not
    // at the 5 asked for.
    const Case cases[] = {
        {"grow to the end of the memory", kSize, true, kSize, 3 + (kSize - 11), true},
        {"grow by one", 12, true, 12, 4, true},
        {"keep", 11, true, 11, 3, false},
        {"shrink into the gap", 5, true, 4, 2, true},
        {"shrink to nothing", 0, true, 0, 0, true},
        {"past the end", kSize + 1, false, 11, 3, false},
        {"negative", -1, false, 11, 3, false},
    };
    for (const Case& c : cases) {
        MemoryImage image = ImageWith(kSize, {{2, "ab"}, {10, "c"}});
        EXPECT_EQ(image.resizeUsed(c.newUsed), c.accepted) << c.label;
        EXPECT_EQ(image.usedSize(), c.usedAfter) << c.label;
        EXPECT_EQ(image.setCount(), c.setCount) << c.label;
        EXPECT_EQ(image.isModified(), c.modified) << c.label;
        // Growing sets 0xFF from the old used size on and never fills a gap below it.
        EXPECT_FALSE(image.isSet(4)) << c.label;
        for (qint64 a = 11; a < c.usedAfter; ++a) {
            ASSERT_EQ(image.byteAt(a), 0xFF) << c.label;
            ASSERT_TRUE(image.isSet(a)) << c.label;
        }
        // Whatever lies past the used size is unset and erased.
        for (qint64 a = c.usedAfter; a < kSize; ++a) {
            ASSERT_FALSE(image.isSet(a)) << c.label;
            ASSERT_EQ(image.byteAt(a), 0xFF) << c.label << " at " << a;
        }
    }
}

TEST(MemoryImage, TakesANewMemorySizeOnlyWhenNoSetByteLiesBeyondIt) {
    MemoryImage image = ImageWith(kSize, {{0, "ab"}, {20, "c"}});
    // Byte 20 is set, so the memory needs at least 21 bytes; a refused size leaves the old one in
    // place.
    EXPECT_FALSE(image.setMemorySize(20));
    EXPECT_EQ(image.memorySize(), kSize);
    EXPECT_TRUE(image.setMemorySize(21));
    EXPECT_EQ(image.memorySize(), 21);
    EXPECT_TRUE(image.setMemorySize(100));
    EXPECT_EQ(image.usedSize(), 21);
    EXPECT_FALSE(image.isSet(99));
    EXPECT_EQ(image.byteAt(99), 0xFF);
    // Resizing the memory adds or removes only unset bytes, so it does not count as a
    // modification.
    EXPECT_FALSE(image.isModified());
}

}  // namespace
}  // namespace avrpilot
