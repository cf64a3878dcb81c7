/*
 * Checks how the programmer list is fetched from avrdude and kept in a cache file in the data
 * folder. The version is asked first with -?; a usable cache for that version is taken as it is,
 * otherwise the listing is asked for again. FakeMachine answers in avrdude's place and records the
 * questions, so the tests can tell a cached list from a fresh one by what was asked as well as by
 * the result.
 */
#include "run/avrdude_programmer_list.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/fake_machine.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

using test::AvrdudeListingFixture;
using test::FakeMachine;

const QString kProgram = QStringLiteral("/run/tools/avrdude");

// One string per listing asked for, in order, so a comparison covers both the questions and their
// sequence.
QStringList Asked(const FakeMachine& machine) {
    QStringList asked;
    for (const QStringList& arguments : machine.listingsAsked) asked << arguments.join(u' ');
    return asked;
}

TEST(AvrdudeProgrammerList, TheFirstStartAsksAvrdudeAndTheNextWithTheSameVersionOnlyItsVersion) {
    QTemporaryDir data;
    FakeMachine first;
    first.answerAsAvrdude71();
    const AvrdudeProgrammers listed = LoadAvrdudeProgrammers(first, kProgram, data.path());
    EXPECT_EQ(listed.size(), 126u);
    EXPECT_EQ(Asked(first), (QStringList{"-?", "-c */St"}));
    EXPECT_TRUE(QFile::exists(ProgrammerCachePath(data.path())));

    FakeMachine second;
    second.answerAsAvrdude71();
    EXPECT_EQ(LoadAvrdudeProgrammers(second, kProgram, data.path()), listed);
    EXPECT_EQ(Asked(second), QStringList{"-?"});

    // Another avrdude is asked again, and its list kept in place of the old one.
    FakeMachine upgraded;
    upgraded.answerListing(QStringLiteral("-?"), "avrdude version 7.2, URL: <x>\n");
    upgraded.answerListing(QStringLiteral("-c */St"),
                           ".prog\tusbasp\tid\t\"usbasp\"\n.prog\tusbasp\ttype\t\"usbasp\"\n");
    const AvrdudeProgrammers newer = LoadAvrdudeProgrammers(upgraded, kProgram, data.path());
    ASSERT_EQ(newer.size(), 1u);
    EXPECT_EQ(Asked(upgraded), (QStringList{"-?", "-c */St"}));
    // This machine has an answer for the version alone, so the one-entry list has to come from the
    // cache that replaced the 7.1 one.
    FakeMachine again;
    again.answerListing(QStringLiteral("-?"), "avrdude version 7.2, URL: <x>\n");
    EXPECT_EQ(LoadAvrdudeProgrammers(again, kProgram, data.path()), newer);
}

TEST(AvrdudeProgrammerList, AnAvrdudeWithoutTheDeveloperListingStillGivesItsProgrammerNames) {
    QTemporaryDir data;
    FakeMachine machine;
    machine.answerListing(QStringLiteral("-?"), "avrdude version 6.3, URL: <x>\n");
    machine.answerListing(QStringLiteral("-c */St"), "avrdude: cannot find programmer id */St\n");
    machine.answerListing(QStringLiteral("-c ?"), AvrdudeListingFixture("programmer_names.txt"));
    const AvrdudeProgrammers listed = LoadAvrdudeProgrammers(machine, kProgram, data.path());
    ASSERT_EQ(listed.size(), 126u);
    EXPECT_TRUE(listed.front().type.isEmpty());
    // The names are kept as names.
    FakeMachine next;
    next.answerListing(QStringLiteral("-?"), "avrdude version 6.3, URL: <x>\n");
    EXPECT_EQ(LoadAvrdudeProgrammers(next, kProgram, data.path()), listed);
    EXPECT_EQ(Asked(next), QStringList{"-?"});
}

TEST(AvrdudeProgrammerList, NoAvrdudeOrABrokenCacheGivesNothingOrAFreshList) {
    QTemporaryDir data;
    FakeMachine none;
    // With no answers set the version stays unknown, so nothing further is asked and no cache is
    // written that a later start might take for a real list.
    EXPECT_TRUE(LoadAvrdudeProgrammers(none, kProgram, data.path()).empty());
    EXPECT_EQ(Asked(none), QStringList{"-?"});
    EXPECT_FALSE(QFile::exists(ProgrammerCachePath(data.path())));

    // A cache of the right version that lists nothing is not believed.
    QFile cache(ProgrammerCachePath(data.path()));
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
    // The version line matches the 7.1 answered below, so the rejection rests on the unusable line
    // after it.
    cache.write("avrpilot programmer list of avrdude 7.1\ngarbage\n");
    cache.close();
    FakeMachine machine;
    machine.answerAsAvrdude71();
    EXPECT_EQ(LoadAvrdudeProgrammers(machine, kProgram, data.path()).size(), 126u);
    EXPECT_EQ(Asked(machine), (QStringList{"-?", "-c */St"}));
}

TEST(AvrdudeProgrammerList, AFolderThatCannotBeWrittenOnlyMeansAskingAgain) {
    // A file where the folder should be: nothing can be made in it, not even by root.
    test::RunFolder folder;
    folder.write(QStringLiteral("blocked"), "a file");
    // Two rounds, because a cache kept by the first would show in the second as a lone -?
    // question.
    for (int start = 0; start < 2; ++start) {
        FakeMachine machine;
        machine.answerAsAvrdude71();
        EXPECT_EQ(LoadAvrdudeProgrammers(machine, kProgram, folder.file(QStringLiteral("blocked")))
                      .size(),
                  126u);
        EXPECT_EQ(Asked(machine), (QStringList{"-?", "-c */St"}));
    }
}

}  // namespace
}  // namespace avrpilot
