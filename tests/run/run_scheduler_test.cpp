#include "run/run_scheduler.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "shell/ui_language.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

// Records what the run core tells the user, in order, as short lines.
class RecordingView : public RunView {
public:
    // Kept apart from the events, so an event list can be compared whole without the long command
    // line in it. Only the latest text is held.
    void ShowCommandText(const QString& text) override { commandText = text; }
    void SetControlsLocked(bool locked) override { events << (locked ? "lock" : "unlock"); }
    void LogMessage(int number) override { events << QStringLiteral("log %1").arg(number); }
    void WarnBeforeRun() override { events << "warn"; }
    void ShowRefusal(const QString& problem) override { events << "refused: " + problem; }
    void OperationStarting() override { events << "open"; }
    void SetRunActive(bool active) override { events << (active ? "active" : "inactive"); }
    // Output arrives in pieces and is joined here. It is not cleared between runs of one test.
    void ShowOutput(const QString& text) override { output += text; }
    // Progress is dropped on purpose: how often it is reported depends on how the output is cut
    // into pieces, which would make the exact event lists unstable.
    void SetProgress(int) override {}
    void ShowRunEnd(const QString& line, const QString&, bool) override { events << line; }
    // An empty text means the stall has ended. It also overwrites stallText, so a test must check
    // the wording before it cancels the run.
    void ShowStall(const QString& text) override {
        events << (text.isEmpty() ? QStringLiteral("stall over") : QStringLiteral("stalled"));
        stallText = text;
    }
    void ShowNote(const QString& text) override { events << "note: " + text; }
    void LogLine(const QString& line) override { events << "log: " + line; }
    void OfferSlowerRetry(bool offered) override {
        events << (offered ? QStringLiteral("retry offered") : QStringLiteral("retry withdrawn"));
    }

    QStringList events;
    QString commandText;
    QString output;
    QString stallText;
};

// Gives each test its own folder, settings, recording view and scheduler. The settings are plain
// members that a test may change at any time before the run that should see them.
class RunSchedulerTest : public ::testing::Test {
protected:
    RunSchedulerTest() {
        folder.installFakeAvrdude();
        // These six values are the starting point for every test. The last two stay empty here, so
        // by default the command has no -B option.
        values = {folder.path(), QStringLiteral("m8"), QStringLiteral("usb"),
                  QStringLiteral("usbasp"), QString(), QString()};
        RunEnvironment environment;
        // The callbacks capture the fixture and return the members as they are when called, so a
        // change made after construction still reaches the next run.
        environment.values = [this] { return values; };
        environment.recordPath = [this] { return folder.file(QStringLiteral("avrdude.log")); };
        environment.autoSpeed = [this] { return autoSpeed; };
        // An entry that is missing from the map yields an empty list, which means that nothing
        // slower is left to try.
        environment.slowerSpeeds = [this](const QString& entry) { return slower.value(entry); };
        scheduler = std::make_unique<RunScheduler>(view, std::move(environment));
    }

    // Requests a locked operation and waits for its completion.
    std::optional<RunOutcome> runLocked(RunSequence sequence, int logNumber) {
        std::optional<RunOutcome> outcome;
        scheduler->RequestLockedRun(std::move(sequence), logNumber,
                                    [&](const RunOutcome& o) { outcome = o; });
        // Having the outcome is not enough: the tests also look at the closing messages and the
        // unlock, so this waits for idle too. After 10 seconds without both it returns no value,
        // which the callers' ASSERT_TRUE turns into a failure.
        if (!QTest::qWaitFor([&] { return outcome && scheduler->idle(); }, 10000)) return {};
        return outcome;
    }

    test::RunFolder folder;
    CommandValues values;
    std::optional<RunSpeed> autoSpeed;
    // The lists are looked up by the entry a run used, so a test can give the slowest entry of one
    // list a list of its own.
    QMap<QString, QStringList> slower;  // by entry, the slower ones
    RecordingView view;
    // Declared last so that it is destroyed first, while the view and the members its callbacks
    // read still exist.
    std::unique_ptr<RunScheduler> scheduler;
};

TEST_F(RunSchedulerTest, ARunGetsItsValuesAsOneArgumentEachAndLogsOnceOnTheTickAfterIt) {
    // The space and the quotation marks would split or change the value if it ever passed through
    // shell-like parsing; it must come out as one unchanged argument.
    values.portName = QStringLiteral("/dev/serial/by-id/usb-FTDI adapter\"1\"");
    const auto outcome = runLocked(ErasePart(), 5);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->succeeded());
    EXPECT_EQ(folder.fakeAvrdudeArguments(),
              (QStringList{"-p", "m8", "-P", values.portName, "-c", "usbasp", "-v", "-e"}));
    // The whole order is fixed here: locking and the start message come before the run opens, and
    // the final message comes after the run is inactive but before the controls unlock.
    EXPECT_EQ(view.events, (QStringList{"lock", "log 5", "warn", "open", "active",
                                        "avrdude 已结束（退出码 0）", "inactive", "log 1",
                                        "unlock"}));
    // The shown text keeps the extra spaces between -v and -e, while the argument list above has
    // no empty argument in that place.
    EXPECT_TRUE(view.commandText.endsWith(QStringLiteral(" -v    -e")));
}

TEST_F(RunSchedulerTest, ASequenceThatFailsInItsSecondRunRunsNothingAfterItAndEndsOnce) {
    int stepsAfterTheFailure = 0;
    RunSequence sequence;
    // The first run succeeds because the exit code file does not exist yet. The step after it
    // writes the file, so the second run exits with 1, and neither the second step nor the reset
    // may follow.
    sequence.Run(ReadFlashPart(folder.file(QStringLiteral("first.hex"))))
        .Then([&] {
            // The second run fails.
            folder.write(QStringLiteral("tools/fake-exit"), "1");
            return QString();
        })
        .Run(ErasePart())
        .Then([&] {
            ++stepsAfterTheFailure;
            return QString();
        })
        .Run(ResetPart());
    const auto outcome = runLocked(std::move(sequence), 21);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->end, RunEnd::Exited);
    EXPECT_EQ(outcome->exitCode, 1);
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 2);
    EXPECT_EQ(stepsAfterTheFailure, 0);
    // Message 21 is the start number the caller passed and 2 reports the failure. The two runs
    // share this single pair.
    EXPECT_EQ(view.events.filter(QStringLiteral("log ")), (QStringList{"log 21", "log 2"}));
    // Opening and going inactive belong to the operation, not to its runs, so two runs still give
    // one of each.
    EXPECT_EQ(view.events.count(QStringLiteral("open")), 1);
    EXPECT_EQ(view.events.count(QStringLiteral("inactive")), 1);
    // The run record keeps both runs, each with its own outcome.
    const QString record = QString::fromUtf8(folder.read(QStringLiteral("avrdude.log")));
    EXPECT_EQ(record.count(QStringLiteral("avrdude 已结束（退出码 0）")), 1);
    EXPECT_EQ(record.count(QStringLiteral("avrdude 失败（退出码 1）")), 1);
}

TEST_F(RunSchedulerTest, AStepOfTheProgramThatFailsEndsTheOperationWithWhatWentWrong) {
    RunSequence sequence;
    // A step returns an empty string to let the sequence go on. Any other text ends the operation
    // and becomes the outcome's problem, so the erase is never started and the run count stays at
    // 1.
    sequence.Run(ResetPart()).Then([] { return QStringLiteral("读出的文件已损坏"); }).Run(ErasePart());
    const auto outcome = runLocked(std::move(sequence), 18);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->end, RunEnd::StepFailed);
    EXPECT_EQ(outcome->problem, QStringLiteral("读出的文件已损坏"));
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 1);
    EXPECT_TRUE(view.events.contains(QStringLiteral("读出的文件已损坏")));
    EXPECT_TRUE(view.events.contains(QStringLiteral("log 2")));
}

TEST_F(RunSchedulerTest, ARunMadeWhenItStartsSeesWhatTheStepsBeforeItFound) {
    QString found;
    RunSequence sequence;
    // The item's name is only known once this step has run. A part built while the sequence is put
    // together would take the empty name; RunMade calls its function when the run's turn comes.
    sequence.Then([&] {
                found = QStringLiteral("lfuse");
                return QString();
            })
        .RunMade([&] { return ReadMemoryItem(found, folder.file(found)); });
    ASSERT_TRUE(runLocked(std::move(sequence), 18));
    EXPECT_TRUE(folder.fakeAvrdudeArguments().contains(
        QStringLiteral("lfuse:r:%1:h").arg(folder.file(QStringLiteral("lfuse")))));
}

TEST_F(RunSchedulerTest, ACatalogueValueThatWouldBecomeAnOptionRefusesTheRunAndStartsNothing) {
    // With its leading dash, this value could be read by avrdude as an option of its own instead
    // of as the chip's name.
    values.chipCode = QStringLiteral("-F");
    const auto outcome = runLocked(ErasePart(), 5);
    // A refused run still reports to its completion, so callers don't wait for an outcome that
    // never comes.
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->end, RunEnd::Refused);
    EXPECT_EQ(folder.fakeAvrdudeRuns(), 0);
    ASSERT_EQ(view.events.filter(QStringLiteral("refused: ")).size(), 1);
    EXPECT_FALSE(view.events.contains(QStringLiteral("open")));
    // The controls were locked for the request, so a refusal has to release them as well.
    EXPECT_EQ(view.events.last(), QStringLiteral("unlock"));
}

TEST_F(RunSchedulerTest, ACommandOfFortyThousandCharactersReachesAvrdudeWhole) {
    CommandPart part;
    QStringList expected;
    // Grows the command until its text has at least 40000 characters. The file names contain a
    // space and non-ASCII characters, so quoting and encoding are tested along with the length.
    for (int i = 0; part.text.size() < 40000; ++i) {
        const QString file = folder.file(QStringLiteral("读出 %1.hex").arg(i));
        part += VerifyFlashPart(file);
        expected << QStringLiteral("-U") << QStringLiteral("flash:v:%1:a").arg(file);
    }
    ASSERT_TRUE(runLocked(part, 9));
    // Skips the seven arguments in front of the part: -p m8, -P usb, -c usbasp and -v.
    EXPECT_EQ(folder.fakeAvrdudeArguments().mid(7), expected);
    EXPECT_TRUE(view.commandText.endsWith(part.text));
    EXPECT_GT(view.commandText.size(), 40000);
}

TEST_F(RunSchedulerTest, CancelEndsTheRunningChildAndTheOperationAsCancelled) {
    // Keeps the child alive until it is cancelled; without this file it could finish before Cancel
    // is called.
    folder.write(QStringLiteral("tools/fake-hang"), "");
    std::optional<RunOutcome> outcome;
    QSignalSpy started(scheduler.get(), &RunScheduler::runStarted);
    scheduler->RequestRun(ErasePart(), [&](const RunOutcome& o) { outcome = o; });
    // Waits for a live child, so that Cancel ends a process and not merely a request that has yet
    // to start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheduler->running(); }, 5000));
    scheduler->Cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
    EXPECT_EQ(outcome->end, RunEnd::Cancelled);
    EXPECT_TRUE(view.events.contains(QStringLiteral("已取消")));
}

TEST_F(RunSchedulerTest, AnAvrdudeThatStopsGettingAnywhereIsToldOnceAndNotedInTheRecord) {
    // A phase whose marks stop: the short limit. The complaints that follow are no progress.
    scheduler->SetStallLimits(300, 60000);
    // The bar breaks off after seven marks with no closing share, which leaves the phase open.
    folder.write(QStringLiteral("tools/fake-output"),
                 "avrdude: writing 16384 bytes flash ...\n\nWriting | #######");
    folder.write(QStringLiteral("tools/fake-stderr"), "avrdude stk500v2_recv() error: timeout\n");
    folder.write(QStringLiteral("tools/fake-hang"), "");
    std::optional<RunOutcome> outcome;
    scheduler->RequestLockedRun(WriteFlashPart(folder.file(QStringLiteral("Falsh.hex"))), 7,
                                [&](const RunOutcome& o) { outcome = o; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.events.contains("stalled"); }, 5000));
    // The text takes whole seconds, so the 300 ms limit comes out as 0.
    EXPECT_EQ(view.stallText, StallText(0));
    // A stall is only reported; ending the run is left to the user.
    EXPECT_TRUE(scheduler->running());
    scheduler->Cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome && scheduler->idle(); }, 5000));
    EXPECT_EQ(outcome->end, RunEnd::Cancelled);
    // Cancelling does not erase the fact that the run had stalled. The outcome carries both, which
    // goes with the closing message 24 below.
    EXPECT_TRUE(outcome->stalled);
    const qsizetype stalled = view.events.indexOf(QStringLiteral("stalled"));
    // The stall notice is withdrawn before the end is shown, so it doesn't stay on screen after
    // the run.
    EXPECT_EQ(view.events.mid(stalled),
              (QStringList{"stalled", "stall over", "已取消", "inactive", "log 24", "unlock"}));
    const QString record = QString::fromUtf8(folder.read(QStringLiteral("avrdude.log")));
    EXPECT_TRUE(record.contains(StallText(0) + QStringLiteral("\n已取消\n") + StallHint() + "\n"))
        << record.toStdString();
}

TEST_F(RunSchedulerTest, InAPhaseTwentySecondsWithoutProgressAreAStallOnTheClockItIsGiven) {
    qint64 now = 0;
    // The clock stands still until the test moves it, so the default 20 second limit can be
    // checked without waiting that long.
    scheduler->SetStallClock([&] { return now; });
    folder.write(QStringLiteral("tools/fake-output"), "Writing | ##");
    folder.write(QStringLiteral("tools/fake-hang"), "");
    scheduler->RequestRun(ResetPart());
    // The marks must have arrived before the clock jumps. Marks read after the jump would count as
    // progress at 20000, and with the clock standing still no stall would ever follow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.output.endsWith("##"); }, 5000));
    EXPECT_FALSE(view.events.contains("stalled"));
    // Exactly the limit is already enough for a stall.
    now += 20000;
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.events.contains("stalled"); }, 5000));
    EXPECT_EQ(view.stallText, StallText(20));
    scheduler->Cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheduler->idle(); }, 5000));
}

TEST_F(RunSchedulerTest, MarksThatKeepComingAreNoStallAndOutsideAPhaseTheLongerLimitHolds) {
    scheduler->SetStallLimits(600, 1000);
    // A character every 20 ms: the marks end 1.2 s in, the phase closed at 100 %, then nothing.
    folder.write(QStringLiteral("tools/fake-output"),
                 "Writing | " + QByteArray(50, '#') + " | 100% 1.20s\n");
    // The heading's 10 characters and the 50 marks take 60 times 20 ms, or 1200 ms. That is twice
    // the phase limit of 600 ms, so a watch that counted from the phase's start instead of from
    // the last mark would report too early.
    folder.write(QStringLiteral("tools/fake-chunk"), "1");
    folder.write(QStringLiteral("tools/fake-delay-ms"), "20");
    folder.write(QStringLiteral("tools/fake-hang"), "");
    QElapsedTimer sinceStart;
    sinceStart.start();
    qint64 stalledAt = -1;
    scheduler->RequestRun(ResetPart());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Notes the time at the first poll that finds the event; later polls leave it alone.
            if (stalledAt < 0 && view.events.contains("stalled")) stalledAt = sinceStart.elapsed();
            return stalledAt >= 0;
        },
        20000));
    // Not before the marks ended and the longer limit passed after them.
    EXPECT_GE(stalledAt, 1200 + 1000);
    // One second is the limit outside a phase. The 600 ms limit would have given 0.
    EXPECT_EQ(view.stallText, StallText(1));
    EXPECT_TRUE(view.output.endsWith(QStringLiteral("| 100% 1.20s\n")));
    scheduler->Cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheduler->idle(); }, 5000));
}

}  // namespace
}  // namespace avrpilot

namespace avrpilot {
namespace {

// avrdude.log is read later, on any machine: the program's lines in it (the outcome, the hint)
// are its source words whatever the language the screen shows.
TEST_F(RunSchedulerTest, TheRunRecordIsTheSameInEveryLanguageWhileTheScreenFollowsTheLanguage) {
    folder.write(QStringLiteral("tools/fake-output"),
                 "avrdude: stk500_recv(): programmer is not responding\n");
    folder.write(QStringLiteral("tools/fake-exit"), "1");
    folder.write(QStringLiteral("Falsh.hex"), ":00000001FF\n");
    const QString log = QStringLiteral("avrdude.log");
    // The time a record starts with is the one part that differs between two runs.
    const auto recordOfARun = [&] {
        // Runs append to the record, so the previous one has to go before two single runs can be
        // compared.
        QFile::remove(folder.file(log));
        EXPECT_TRUE(runLocked(WriteFlashPart(folder.file(QStringLiteral("Falsh.hex"))), 7));
        return QString::fromUtf8(folder.read(log))
            .replace(QRegularExpression(QStringLiteral("^==== [0-9 :-]+ ====$"),
                                        QRegularExpression::MultilineOption),
                     QStringLiteral("==== time ===="));
    };
    const QString chinese = recordOfARun();
    EXPECT_TRUE(view.events.contains(QStringLiteral("avrdude 失败（退出码 1）")));
    QString english;
    {
        // The translation object lives only in this block, and the whole run takes place inside
        // it.
        const UiTranslation translation(*QCoreApplication::instance(), UiLanguage::English);
        english = recordOfARun();
    }
    // Shows that the language really changed for the second run; otherwise two equal records would
    // prove nothing.
    EXPECT_TRUE(view.events.contains(QStringLiteral("avrdude failed (exit code 1)")));
    EXPECT_TRUE(chinese.contains(QStringLiteral("avrdude 失败（退出码 1）\n编程器无应答")))
        << chinese.toStdString();
    EXPECT_EQ(english, chinese);
}

// avrdude 7.1's words when the chip does not answer at the ISP clock.
const QByteArray kNoAnswer = "avrdude: initialization failed, rc=-1\n";

// The slower retry: offered only when the chip did not answer and slower entries are left, and
// then the operation goes on from its failed run, at the first entry the chip answers.
TEST_F(RunSchedulerTest, ASilentChipIsOfferedTheSlowerEntriesAndTheRetryGoesOnFromItsFailedRun) {
    // Only the first case meets both conditions. The second fails for another reason, and the
    // third has no -B option whose value could be lowered.
    const struct {
        const char* label;
        QByteArray output;
        QString speedOption;
        bool offered;
    } cases[] = {
        {"the chip did not answer", kNoAnswer, QStringLiteral("-B"), true},
        {"another failure", "avrdude: can't open device\n", QStringLiteral("-B"), false},
        {"no ISP clock set", kNoAnswer, QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one folder. Leftover run counts and arguments would spoil the indexes
        // below, and a leftover exit code would make the reset fail before its turn.
        QFile::remove(folder.file(QStringLiteral("tools/fake-runs.txt")));
        QFile::remove(folder.file(QStringLiteral("tools/fake-all-args.txt")));
        QFile::remove(folder.file(QStringLiteral("tools/fake-output")));
        QFile::remove(folder.file(QStringLiteral("tools/fake-exit")));
        view.events.clear();
        values.speedOption = c.speedOption;
        values.speedText = QStringLiteral("1500kHz");
        slower = {{QStringLiteral("1500kHz"), {QStringLiteral("750kHz"), QStringLiteral("375kHz")}},
                  {QStringLiteral("750kHz"), {QStringLiteral("375kHz")}}};
        RunSequence sequence;
        // The reset succeeds and the step then makes later runs fail, so the operation breaks at
        // its second run. That lets the test tell resuming apart from starting over.
        sequence.Run(ResetPart())
            .Then([&] {
                folder.write(QStringLiteral("tools/fake-output"), c.output);
                folder.write(QStringLiteral("tools/fake-exit"), "1");
                return QString();
            })
            .Run(ErasePart());
        // The retry hands its outcome to the same completion.
        auto outcomes = std::make_shared<std::vector<RunOutcome>>();
        // The callback holds the vector by shared ownership because the scheduler calls it again
        // for the retry and may keep it beyond this pass of the loop.
        scheduler->RequestLockedRun(std::move(sequence), 21,
                                    [outcomes](const RunOutcome& o) { outcomes->push_back(o); });
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !outcomes->empty() && scheduler->idle(); }, 10000));
        EXPECT_EQ(scheduler->canRetrySlower(), c.offered);
        EXPECT_EQ(view.events.contains(QStringLiteral("retry offered")), c.offered);
        if (!c.offered) continue;

        // 750kHz gets no answer either; 375kHz does.
        folder.write(QStringLiteral("tools/fake-exit-4"), "0");
        view.events.clear();
        scheduler->RetrySlower();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return outcomes->size() == 2 && scheduler->idle(); }, 10000));
        EXPECT_TRUE(outcomes->back().succeeded());
        const std::vector<QStringList> runs = folder.fakeAvrdudeArgumentsOfEveryRun();
        ASSERT_EQ(runs.size(), 4u);  // the reset is not repeated
        EXPECT_TRUE(runs[2].join(' ').contains(QStringLiteral("-B 750kHz -v -e")));
        EXPECT_TRUE(runs[3].join(' ').contains(QStringLiteral("-B 375kHz -v -e")));
        EXPECT_TRUE(view.events.contains(QStringLiteral("log: 以 375kHz 重试成功")));
        // The retry is its operation again: its start message first, its outcome last.
        EXPECT_EQ(view.events.filter(QStringLiteral("log ")),
                  (QStringList{QStringLiteral("log 21"), QStringLiteral("log 1")}));
        EXPECT_TRUE(view.events.contains(QStringLiteral("retry withdrawn")));
        EXPECT_FALSE(scheduler->canRetrySlower());
        QFile::remove(folder.file(QStringLiteral("tools/fake-exit-4")));
    }
}

// With 自动 the slower entries are tried once by itself; the run's -B is never 自动 itself.
TEST_F(RunSchedulerTest, AutoSettlesEachRunsEntryAndRetriesASilentChipByItself) {
    values.speedOption = QStringLiteral("-B");
    values.speedText = kAutoSpeedEntry;
    autoSpeed = RunSpeed{QStringLiteral("187.5kHz"), QStringLiteral("自动：1 MHz 时钟 → 187.5kHz")};
    // The entry 16kHz is listed only under 32kHz. The automatic pass takes the list of 187.5kHz
    // and so stops after 32kHz, leaving 16kHz for the button.
    slower = {{QStringLiteral("187.5kHz"), {QStringLiteral("93.75kHz"), QStringLiteral("32kHz")}},
              {QStringLiteral("32kHz"), {QStringLiteral("16kHz")}}};
    folder.write(QStringLiteral("tools/fake-output"), kNoAnswer);
    folder.write(QStringLiteral("tools/fake-exit"), "1");
    const auto outcome = runLocked(ErasePart(), 5);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(RunLogNumber(*outcome), kLogProgrammingModeFailed);
    const std::vector<QStringList> runs = folder.fakeAvrdudeArgumentsOfEveryRun();
    // One run at the settled entry and one for each of its two slower entries, all without an
    // answer.
    ASSERT_EQ(runs.size(), 3u);
    // Six arguments for chip, port and programmer come first, so -B and its value are at positions
    // 6 and 7.
    for (size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(runs[i].mid(6, 2),
                  (QStringList{"-B", QStringList{"187.5kHz", "93.75kHz", "32kHz"}[qsizetype(i)]}));
    // The settled speed is announced once for the operation; the automatic retries do not repeat
    // it.
    EXPECT_EQ(view.events.filter(QStringLiteral("log: ")),
              QStringList{QStringLiteral("log: 自动：1 MHz 时钟 → 187.5kHz")});
    EXPECT_TRUE(view.events.contains(QStringLiteral("note: 更慢的速度芯片也无应答")));
    // The button offers what is left below the slowest entry tried.
    EXPECT_TRUE(scheduler->canRetrySlower());

    // No entry from 自动: avrdude keeps its own clock.
    autoSpeed.reset();
    QFile::remove(folder.file(QStringLiteral("tools/fake-output")));
    QFile::remove(folder.file(QStringLiteral("tools/fake-exit")));
    ASSERT_TRUE(runLocked(ErasePart(), 5));
    // The option goes together with its value: a -B left alone would take the next argument as its
    // speed.
    EXPECT_FALSE(folder.fakeAvrdudeArguments().contains(QStringLiteral("-B")));
    EXPECT_FALSE(folder.fakeAvrdudeArguments().contains(kAutoSpeedEntry));
}

// 轮询's looks at the socket: the command line shows them, nothing else does.
TEST_F(RunSchedulerTest, AQuietRunTellsItsOutcomeAndShowsNothingButItsCommandLine) {
    // No chip in the socket: silence, which a poll is never retried slower for, even at 自动.
    values.speedOption = QStringLiteral("-B");
    values.speedText = kAutoSpeedEntry;
    autoSpeed = RunSpeed{QStringLiteral("187.5kHz"), QStringLiteral("自动：1 MHz 时钟 → 187.5kHz")};
    slower = {{QStringLiteral("187.5kHz"), {QStringLiteral("93.75kHz"), QStringLiteral("32kHz")}}};
    folder.write(QStringLiteral("tools/fake-output"), kNoAnswer);
    folder.write(QStringLiteral("tools/fake-exit"), "1");
    std::optional<RunOutcome> outcome;
    // The request has no message number, unlike a locked run, and the outcome reaches only the
    // completion.
    scheduler->RequestQuietRun(RunSequence(ResetPart()), [&](const RunOutcome& o) { outcome = o; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome && scheduler->idle(); }, 10000));

    EXPECT_EQ(outcome->exitCode, 1);
    // Not even locking or opening may be recorded, since a repeated poll would make the controls
    // flicker.
    EXPECT_TRUE(view.events.isEmpty()) << view.events.join(" / ").toStdString();
    EXPECT_TRUE(view.output.isEmpty());
    EXPECT_FALSE(view.commandText.isEmpty());
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("avrdude.log"))));
    // A single run shows that the automatic slower pass was skipped, although the settings above
    // would allow two more tries.
    EXPECT_EQ(folder.fakeAvrdudeArgumentsOfEveryRun().size(), 1u);
    EXPECT_FALSE(scheduler->canRetrySlower());
}

}  // namespace
}  // namespace avrpilot
