#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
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

TEST(QuitSignals, EachSignalEndsTheProgramAsItsExitDoes)
{
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        QTemporaryDir folder;
        QTemporaryDir runtime;
        ASSERT_TRUE(folder.isValid() && runtime.isValid());
        // A portable copy keeps its files beside itself.
        const QString program = folder.filePath(QStringLiteral("Ludarium"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(LUDARIUM_EXECUTABLE), program));
        ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner));
        writeBytes(folder.filePath(QStringLiteral("Data.sav")), kList);
        const QByteArray path = QFile::encodeName(program);
        const QByteArray runtimePath = QFile::encodeName(runtime.path());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::setenv("XDG_RUNTIME_DIR", runtimePath.constData(), 1);
            ::execl(path.constData(), path.constData(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Config.sav is made by the last window, after the signals are taken.
        ASSERT_TRUE(waitForFile(folder.path(), QStringLiteral("Config.sav"))) << "the program did not start";
        ::kill(child, signalNumber);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "signal " << signalNumber;
        EXPECT_EQ(readBytes(folder.filePath(QStringLiteral("Data.sav"))), kList);
        QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        EXPECT_EQ(left, (QStringList{QStringLiteral("Config.sav"), QStringLiteral("Data.sav"),
                                     QStringLiteral("Ludarium")}))
            << "signal " << signalNumber;
    }
}

} // namespace
