/*
 * Checks that a SingleInstanceMarker name in one folder has only one holder at a time, that
 * withdraw frees it, and that a holder killed by SIGKILL, which runs no cleanup, does not block a
 * later tryRegister.
 */
#include "SingleInstanceMarker.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

TEST(SingleInstanceMarker, OnlyOneHolderAtATime)
{
    QTemporaryDir folder;
    SingleInstanceMarker first(QStringLiteral("MyProgram"), folder.path());
    SingleInstanceMarker second(QStringLiteral("MyProgram"), folder.path());
    EXPECT_TRUE(first.tryRegister());
    EXPECT_FALSE(second.tryRegister());
    first.withdraw();
    EXPECT_TRUE(second.tryRegister());
}

TEST(SingleInstanceMarker, AKilledHolderDoesNotBlockLaterStarts)
{
    QTemporaryDir folder;
    // The child reports its registration result through this pipe, so the parent tests only after
    // the marker is held.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstanceMarker held(QStringLiteral("MyProgram"), folder.path());
        const char ok = held.tryRegister() ? '1' : '0';
        (void)!write(ready[1], &ok, 1);
        // Keeps the child holding the marker until SIGKILL ends it.
        pause();
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    SingleInstanceMarker later(QStringLiteral("MyProgram"), folder.path());
    EXPECT_FALSE(later.tryRegister()) << "the marker is held while the copy runs";
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(later.tryRegister());
}
