/*
 * Checks how a run is cut in two right after its fuse bytes, so that a step can be placed between
 * writing the fuses and whatever follows them. SplitAfter cuts a finished part, FuseBytesWrittenBy
 * reads the values back out of the items, and SplitAtFuseBytes makes the cut inside a sequence
 * whose part is made when the step runs.
 */
#include "run/auto_speed_split.h"

#include <gtest/gtest.h>

namespace avrpilot {
namespace {

CommandPart FuseItems() {
    return FuseWriteItem(QStringLiteral("efuse"), QStringLiteral("FF")) +
           FuseWriteItem(QStringLiteral("hfuse"), QStringLiteral("D9")) +
           FuseWriteItem(QStringLiteral("lfuse"), QStringLiteral("E3"));
}
const CommandPart kWrite = AutoEraseItem() + WriteFlashPart(QStringLiteral("/run/Falsh.hex"));
const CommandPart kLock = FuseWriteItem(QStringLiteral("lock"), QStringLiteral("FC"));

TEST(AutoSpeedSplit, CutsARunRightAfterItsFuseBytesWhenSomethingFollowsThem) {
    // Halves are expected only when the fuse items are found in the run and something comes after
    // them; otherwise the result is empty.
    const struct {
        const char* label;
        CommandPart part;
        CommandPart fuseItems;
        std::optional<std::pair<CommandPart, CommandPart>> halves;
    } cases[] = {
        {"the lock byte follows", kWrite + FuseItems() + kLock, FuseItems(),
         std::pair{kWrite + FuseItems(), kLock}},
        {"nothing follows", kWrite + FuseItems(), FuseItems(), std::nullopt},
        {"no fuse bytes in the run", kWrite + kLock, FuseItems(), std::nullopt},
        {"no fuse bytes written", kWrite + kLock, CommandPart(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(SplitAfter(c.part, c.fuseItems), c.halves);
    }
}

TEST(AutoSpeedSplit, ReadsTheFuseBytesTheItemsWriteAndNothingElse) {
    const auto written = FuseBytesWrittenBy(FuseItems() + kLock + kWrite);
    // The index runs lfuse, hfuse, efuse, the reverse of the order in which FuseItems writes them;
    // the lock byte has no place in it.
    EXPECT_EQ(written[0], quint8(0xE3));
    EXPECT_EQ(written[1], quint8(0xD9));
    EXPECT_EQ(written[2], quint8(0xFF));
    EXPECT_EQ(FuseBytesWrittenBy(kLock + kWrite), (std::array<std::optional<quint8>, 3>{}));
}

// The halves of a run made when it starts are made once, with the note between them.
TEST(AutoSpeedSplit, SplitsARunMadeWhenItStartsOnceItIsMade) {
    int made = 0;
    int noted = 0;
    RunSequence sequence;
    sequence.Then([] { return QString(); }).RunMade([&] {
        ++made;
        return kWrite + FuseItems() + kLock;
    });
    const RunSequence split =
        SplitAtFuseBytes(sequence, FuseItems(), [&] { return ++noted, QString(); });

    const std::vector<RunSequence::Step>& steps = split.steps();
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_TRUE(steps[0].work);
    // Asked in the order of the steps: this call makes the whole part, and the last step then
    // hands out the rest without making it again, which is why made stays at 1.
    EXPECT_EQ(steps[1].makePart(), kWrite + FuseItems());
    EXPECT_EQ(steps[2].work(), QString());
    EXPECT_EQ(steps[3].makePart(), kLock);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(noted, 1);
}

}  // namespace
}  // namespace avrpilot
