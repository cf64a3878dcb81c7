#include "run/child_process.h"

#include <QProcess>

#ifdef Q_OS_LINUX
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#elif defined(Q_OS_UNIX)
#include <signal.h>

#include <cerrno>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace avrpilot {

#ifdef Q_OS_LINUX

void TieChildToProgram(QProcess& child) {
    const pid_t program = getpid();
    // Runs in the child between fork and exec, where only async-signal-safe calls may be made.
    child.setChildProcessModifier([program] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The program may have died before the signal was asked for; then nobody sends it.
        if (getppid() != program) _exit(127);
    });
}

bool ProcessIsRunning(qint64 pid) {
    if (pid <= 0) return false;
    if (kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    // "pid (name) S ...": the state follows the name, which may itself hold ") ".
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray text = stat.read(4096);
    const qsizetype nameEnd = text.lastIndexOf(") ");
    if (nameEnd < 0 || nameEnd + 2 >= text.size()) return true;
    const char state = text[nameEnd + 2];
    return state != 'Z' && state != 'X';
}

#elif defined(Q_OS_WIN)

namespace {

// One job for the program's whole life. Its handle is not inherited, so only the program holds
// it, and the system ends every process in the job when the program's handle goes.
HANDLE ProgramJob() {
    static const HANDLE job = [] {
        HANDLE made = CreateJobObjectW(nullptr, nullptr);
        if (!made) return HANDLE(nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits,
                                     sizeof limits)) {
            CloseHandle(made);
            return HANDLE(nullptr);
        }
        return made;
    }();
    return job;
}

}  // namespace

void TieChildToProgram(QProcess& child) {
    // The child runs from its creation; it joins the job at once after, which leaves it free
    // only if the program dies in those few instructions.
    QObject::connect(&child, &QProcess::started, &child, [&child] {
        const HANDLE job = ProgramJob();
        if (!job) return;
        const HANDLE process = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE,
                                           static_cast<DWORD>(child.processId()));
        if (!process) return;
        AssignProcessToJobObject(job, process);
        CloseHandle(process);
    });
}

bool ProcessIsRunning(qint64 pid) {
    if (pid <= 0) return false;
    const HANDLE process =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

#else

void TieChildToProgram(QProcess&) {}

bool ProcessIsRunning(qint64 pid) {
#ifdef Q_OS_UNIX
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
#else
    return pid > 0;
#endif
}

#endif

}  // namespace avrpilot
