#pragma once

#include <functional>

// The system calls through which the writers of this test program put a file on the disk, with faults put
// into them on a test's request. The writers are linked into the program, so each of their calls of these
// functions comes here first; while no fault is set, it goes on to the system unchanged.
enum class SystemCall {
    // A write to a regular file, at its position or at an offset.
    Write,
    // A flush of a file or folder to the disk, with its status or without.
    Flush,
    // A rename of a file, an exchange of two names among them.
    Rename,
};

// While it lives, every call of that kind fails with the error number given, and reaches nothing.
class InjectedFault {
public:
    InjectedFault(SystemCall call, int errorNumber);
    ~InjectedFault();
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;

    // How many calls failed so far.
    int failedCalls() const;
};

// Run once, inside the next flush, before it reaches the system: a write flushes its new file just before it
// gives it the file's name.
void beforeNextFlush(std::function<void()> hook);
