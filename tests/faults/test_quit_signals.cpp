#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// The program asked to end by a signal, as a logout or a kill does, ends as its exit command does: exit code
// 0, the list whole and nothing else left beside it.
namespace {

const std::string kList = "Doom\r\nFPS\r\nHard\r\n10.12.1993\r\n1\r\n";

// Waits until the file appears in the folder, for at most half a minute.
bool waitForFile(const QString& folder, const QString& name)
{
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0)
        return false;
    ::inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO);
    bool found = QFile::exists(QDir(folder).filePath(name));
    for (int rounds = 0; !found && rounds < 30; ++rounds) {
        pollfd ready{watch, POLLIN, 0};
        ::poll(&ready, 1, 1000);
        char events[4096];
        while (::read(watch, events, sizeof events) > 0) {
        }
        found = QFile::exists(QDir(folder).filePath(name));
    }
    ::close(watch);
    return found;
}

// A portable copy of the program in a folder of its own, started with the list given, its runtime folder
// private, so that it never meets another copy.
class PortableCopy {
public:
    explicit PortableCopy(const std::string& list)
    {
        const QString program = folder.filePath(QStringLiteral("Ludarium"));
        valid_ = folder.isValid() && runtime.isValid() &&
                 QFile::copy(QStringLiteral(LUDARIUM_EXECUTABLE), program) &&
                 QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner);
        if (valid_)
            writeBytes(dataSav(), list);
    }

    bool isValid() const { return valid_; }
    QString dataSav() const { return folder.filePath(QStringLiteral("Data.sav")); }
    QStringList files() const
    {
        QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        return left;
    }

    pid_t start() const
    {
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("Ludarium")));
        const QByteArray runtimePath = QFile::encodeName(runtime.path());
        const pid_t child = ::fork();
        if (child == 0) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::setenv("XDG_RUNTIME_DIR", runtimePath.constData(), 1);
            ::execl(path.constData(), path.constData(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return child;
    }

    QTemporaryDir folder;
    QTemporaryDir runtime;

private:
    bool valid_ = false;
};

// The wait status of the child once it has ended, or nothing when it still runs after half a minute; it is
// killed then.
std::optional<int> waitForEnd(pid_t child)
{
    const int ended = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    pollfd ready{ended, POLLIN, 0};
    const bool inTime = ended >= 0 && ::poll(&ready, 1, 30'000) == 1;
    if (ended >= 0)
        ::close(ended);
    if (!inTime)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return inTime ? std::optional(status) : std::nullopt;
}

// Waits until the program has read the file and closed it, for at most half a minute.
bool waitForReading(const QString& file)
{
    const int watch = ::inotify_init1(IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, QFile::encodeName(file).constData(), IN_CLOSE_NOWRITE) < 0)
        return false;
    pollfd ready{watch, POLLIN, 0};
    const bool read = ::poll(&ready, 1, 30'000) == 1;
    ::close(watch);
    return read;
}

TEST(QuitSignals, EachSignalEndsTheProgramAsItsExitDoes)
{
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        const PortableCopy copy(kList);
        ASSERT_TRUE(copy.isValid());
        const pid_t child = copy.start();
        ASSERT_GT(child, 0);
        // Config.sav is made by the last window, after the signals are taken.
        ASSERT_TRUE(waitForFile(copy.folder.path(), QStringLiteral("Config.sav")))
            << "the program did not start";
        ::kill(child, signalNumber);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "signal " << signalNumber;
        EXPECT_EQ(readBytes(copy.dataSav()), kList);
        EXPECT_EQ(copy.files(), (QStringList{QStringLiteral("Config.sav"), QStringLiteral("Data.sav"),
                                             QStringLiteral("Ludarium")}))
            << "signal " << signalNumber;
    }
}

// The question about bytes after the end mark comes while the main window is made, before the event loop
// runs: a signal then ends the question unanswered, which leaves the file as it is and keeps no copy, and
// the program ends.
TEST(QuitSignals, ASignalDuringTheStartUpQuestionEndsTheProgram)
{
    const std::string hidden = kList + "\x1A" + kList;
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        const PortableCopy copy(hidden);
        ASSERT_TRUE(copy.isValid());
        const pid_t child = copy.start();
        ASSERT_GT(child, 0);
        // Once the list is read the question is under way, and a signal is seen only inside it.
        ASSERT_TRUE(waitForReading(copy.dataSav())) << "the program did not read its list";
        ::kill(child, signalNumber);
        const std::optional<int> status = waitForEnd(child);
        ASSERT_TRUE(status) << "signal " << signalNumber << ": the question stays open";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "signal " << signalNumber;
        EXPECT_EQ(readBytes(copy.dataSav()), hidden);
        EXPECT_FALSE(copy.files().join(u' ').contains(QStringLiteral("полная-копия")))
            << "signal " << signalNumber;
        EXPECT_FALSE(copy.files().join(u' ').contains(QStringLiteral("ludarium")))
            << "signal " << signalNumber;
    }
}

} // namespace
