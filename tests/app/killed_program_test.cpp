#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "app/main_window.h"
#include "tests/support/fake_runtime_services.h"
#include "tests/support/fixture_catalog.h"
#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

// The state letter in /proc/PID/stat, read apart from the code under test; 0 when there is no
// such process.
char ProcessState(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray text = stat.readAll();
    const qsizetype nameEnd = text.lastIndexOf(") ");
    return nameEnd < 0 ? 0 : text[nameEnd + 2];
}

// Ended, whether or not its new parent has collected it yet.
bool Ended(qint64 pid) {
    const char state = ProcessState(pid);
    return state == 0 || state == 'Z' || state == 'X';
}

QStringList ReadFoldersIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("avrpilot-read-*")},
                                  QDir::Dirs | QDir::NoDotAndDotDot);
}

// The program's temporary folder is this one while the object lives.
class TemporaryFolderIs {
public:
    explicit TemporaryFolderIs(const QString& path) : saved_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    ~TemporaryFolderIs() {
        if (saved_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", saved_);
    }

private:
    QByteArray saved_;
};

// A copy of the program starting in a run folder of its own, as far as its start-up goes.
void StartAnotherCopy(const QString& temporaryFolder) {
    const TemporaryFolderIs temporary(temporaryFolder);
    test::RunFolder folder;
    folder.installCatalog(test::FixtureCatalogSql());
    test::FakeRuntimeServices services;
    MainWindow window(services, folder.path());
}

TEST(KilledProgram, LeavesNoAvrdudeAndItsReadFolderGoesAtTheNextStart) {
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "the kill and the process states are Linux's";
#endif
    test::RunFolder folder;
    folder.installCatalog(test::FixtureCatalogSql());
    folder.installFakeAvrdude();
    folder.write(QStringLiteral("tools/fake-output"), "avrdude: reading signature\n");
    folder.write(QStringLiteral("tools/fake-hang"), "");
    test::RunFolder temporary;

    // The copy reads the chip's signature with an avrdude that never ends.
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::ForwardedChannels);
    copy.start(QStringLiteral(AVRPILOT_PROGRAM_COPY), {folder.path(), QStringLiteral("读取按钮")});
    ASSERT_TRUE(copy.waitForStarted());
    const qint64 copyPid = copy.processId();
    qint64 avrdude = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            avrdude = folder.read(QStringLiteral("tools/fake-pid.txt")).trimmed().toLongLong();
            return avrdude > 0;
        },
        20000))
        << "the copy never started avrdude";
    const QStringList readFolders = ReadFoldersIn(temporary.path());
    ASSERT_EQ(readFolders.size(), 1) << readFolders.join(u' ').toStdString();
    EXPECT_TRUE(readFolders[0].startsWith(QStringLiteral("avrpilot-read-%1-").arg(copyPid)))
        << readFolders[0].toStdString();

    StartAnotherCopy(temporary.path());
    EXPECT_EQ(ReadFoldersIn(temporary.path()), readFolders) << "a live copy's folder was removed";

    ASSERT_EQ(::kill(static_cast<pid_t>(copyPid), SIGKILL), 0);
    ASSERT_TRUE(copy.waitForFinished());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ended(avrdude); }, 2000))
        << "avrdude outlived the program that started it";
    if (!Ended(avrdude)) ::kill(static_cast<pid_t>(avrdude), SIGKILL);
    EXPECT_EQ(ReadFoldersIn(temporary.path()), readFolders) << "a kill leaves the folder";

    StartAnotherCopy(temporary.path());
    EXPECT_TRUE(ReadFoldersIn(temporary.path()).isEmpty())
        << ReadFoldersIn(temporary.path()).join(u' ').toStdString();
}

}  // namespace
}  // namespace avrpilot
