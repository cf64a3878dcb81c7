/*
 * Checks with a forked child that a process counts as running until it has ended, whether or not
 * its parent has collected it.
 */
#include "run/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTest>

namespace avrpilot {
namespace {

// The state letter in /proc/PID/stat, read apart from the code under test; 0 when there is no
// such process.
char ProcessState(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray text = stat.readAll();
    // The process name stands in parentheses and may itself hold blanks or parentheses, so the
    // state is sought after the last ") ".
    const qsizetype nameEnd = text.lastIndexOf(") ");
    return nameEnd < 0 ? 0 : text[nameEnd + 2];
}

TEST(ChildProcess, AProcessIsRunningUntilItHasEndedCollectedOrNot) {
    const pid_t child = fork();
    // The child must not go on into the test runner; it waits for the signal.
    if (child == 0) {
        pause();
        _exit(0);
    }
    ASSERT_GT(child, 0);
    EXPECT_TRUE(ProcessIsRunning(child));
    EXPECT_TRUE(ProcessIsRunning(QCoreApplication::applicationPid()));
    ::kill(child, SIGKILL);
    // The kill takes effect after some delay, and the child then stays a zombie, state Z, until
    // waitpid collects it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ProcessState(child) == 'Z'; }, 5000));
    EXPECT_FALSE(ProcessIsRunning(child)) << "ended, not yet collected";
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_FALSE(ProcessIsRunning(child)) << "collected";
    EXPECT_FALSE(ProcessIsRunning(0));
    EXPECT_FALSE(ProcessIsRunning(-1));
}

}  // namespace
}  // namespace avrpilot
