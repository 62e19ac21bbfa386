/*
 * Runs a program in a forked child whose stdout goes into a pipe, reads that pipe until every
 * writer has closed it, then reaps the child and turns its status into an exit code.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

ChildOutcome runProgram(const std::vector<std::string>& arguments)
{
    int output[2];
    if (::pipe(output) != 0)
        return {};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(output[0]);
        ::close(output[1]);
        // A failed pipe or fork gives the default outcome: exit code -1 and no output.
        return {};
    }
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        ::close(output[1]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        // execvp needs the argument list to end with a null pointer.
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(output[1]);
    ChildOutcome outcome;
    char buffer[4096];
    // read returns 0 only once every copy of the write end is closed, which is why the parent
    // closes its own first; an interrupted read is retried, and any other error ends reading.
    for (;;) {
        const ssize_t got = ::read(output[0], buffer, sizeof buffer);
        if (got > 0)
            outcome.output.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(output[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}
