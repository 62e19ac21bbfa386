#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// The real program on a disk that is full for any file above a few bytes (a file size limit): its first
// write, Config.sav made with the defaults at start-up, fails part-way. The program must throw that new file
// away and go on to report the failure, not be ended by the signal that the system sends for a file over the
// limit.
namespace {

constexpr rlim_t kFileSizeLimit = 4;

// Starts the program with the file size limit and the signal's default action, whatever the test's own.
pid_t startUnderLimit(const QByteArray& program, const std::vector<QByteArray>& environment)
{
    std::vector<char*> envp;
    for (const QByteArray& variable : environment)
        envp.push_back(const_cast<char*>(variable.constData()));
    envp.push_back(nullptr);
    char* const argv[] = {const_cast<char*>(program.constData()), nullptr};
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{kFileSizeLimit, kFileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    return child;
}

// Waits until the new file is thrown away, or until the process ends, for at most a minute: a named new file
// whose name begins with prefix is removed; an unnamed one (the system calls it "#" and its inode number) is
// closed without ever getting a name. True when the file was thrown away first.
bool waitForRemovalOrEnd(int watch, int process, const QString& prefix)
{
    for (;;) {
        pollfd events[] = {{watch, POLLIN, 0}, {process, POLLIN, 0}};
        if (::poll(events, 2, 60000) <= 0 || events[1].revents != 0)
            return false;
        alignas(inotify_event) char buffer[4096];
        const ssize_t got = ::read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const QString name = event->len > 0 ? QFile::decodeName(event->name) : QString();
            if (((event->mask & IN_DELETE) != 0 && name.startsWith(prefix)) ||
                ((event->mask & IN_CLOSE_WRITE) != 0 && name.startsWith(QLatin1Char('#'))))
                return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

TEST(FileSizeLimit, TheProgramReportsAWriteOverTheLimitInsteadOfDying)
{
    QTemporaryDir programFolder;
    QTemporaryDir runtimeFolder;
    const QString executable = programFolder.filePath(QStringLiteral("Ludarium"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUDARIUM_EXECUTABLE), executable));
    const QString configSav = programFolder.filePath(QStringLiteral("Config.sav"));

    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(programFolder.path()).constData(),
                                  IN_DELETE | IN_CLOSE_WRITE),
              0);
    std::vector<QByteArray> environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
        environment.emplace_back(*variable);
    environment.emplace_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back("XDG_RUNTIME_DIR=" + QFile::encodeName(runtimeFolder.path()));
    const pid_t program = startUnderLimit(QFile::encodeName(executable), environment);
    ASSERT_GT(program, 0);
    const int process = static_cast<int>(::syscall(SYS_pidfd_open, program, 0));
    ASSERT_GE(process, 0);

    const bool removed = waitForRemovalOrEnd(watch, process, QStringLiteral("Config.sav."));
    // Still running, it shows the failure and waits for the user; ending it is the test's part.
    ::kill(program, SIGKILL);
    int status = 0;
    ::waitpid(program, &status, 0);
    ::close(process);
    ::close(watch);

    EXPECT_TRUE(removed) << "the program did not throw away its new Config.sav";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL) << "the program ended by itself, by signal " << WTERMSIG(status);
    EXPECT_FALSE(QFileInfo::exists(configSav));
    EXPECT_EQ(QDir(programFolder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Data.sav"), QStringLiteral("Ludarium")}));
}

} // namespace
