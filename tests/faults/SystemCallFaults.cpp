/*
 * Defines fsync, fdatasync, write, pwrite, renameat2, renameat and rename with C linkage, so the
 * program's calls land here. Each one either fails with the chosen errno or goes straight to the
 * kernel through syscall(), since calling the library function by name would call itself.
 * InjectedFault sets the shared atomic state while it lives. beforeNextFlush leaves a one-shot
 * hook that only fsync runs.
 */
#include "SystemCallFaults.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace {

// SystemCall values start at 0, so -1 never matches a call.
constexpr int kNoFault = -1;

std::atomic<int> faultyCall{kNoFault};
std::atomic<int> faultError{0};
std::atomic<int> failed{0};

std::mutex hookMutex;
std::function<void()> flushHook;

// Whether this call is to fail; sets errno when it is.
bool fails(SystemCall call)
{
    if (faultyCall.load() != static_cast<int>(call))
        return false;
    ++failed;
    errno = faultError.load();
    return true;
}

bool isRegularFile(int descriptor)
{
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

InjectedFault::InjectedFault(SystemCall call, int errorNumber)
{
    failed = 0;
    faultError = errorNumber;
    // The call kind is stored after the count and the error, so a call that sees it also sees its
    // errno.
    faultyCall = static_cast<int>(call);
}

InjectedFault::~InjectedFault()
{
    faultyCall = kNoFault;
}

int InjectedFault::failedCalls() const
{
    return failed.load();
}

void beforeNextFlush(std::function<void()> hook)
{
    const std::lock_guard lock(hookMutex);
    flushHook = std::move(hook);
}

extern "C" int fsync(int descriptor)
{
    std::function<void()> hook;
    {
        const std::lock_guard lock(hookMutex);
        // Taking the hook under the lock means it runs once; running it outside the lock lets it
        // call beforeNextFlush.
        hook = std::exchange(flushHook, {});
    }
    if (hook)
        hook();
    if (fails(SystemCall::Flush))
        return -1;
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

extern "C" int fdatasync(int descriptor)
{
    if (fails(SystemCall::Flush))
        return -1;
    return static_cast<int>(::syscall(SYS_fdatasync, descriptor));
}

extern "C" ssize_t write(int descriptor, const void* bytes, size_t size)
{
    // Only regular files fail, so the process can still write to pipes and terminals; fstat runs
    // only while write faults are set.
    if (faultyCall.load() == static_cast<int>(SystemCall::Write) && isRegularFile(descriptor) &&
        fails(SystemCall::Write))
        return -1;
    return ::syscall(SYS_write, descriptor, bytes, size);
}

extern "C" ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset)
{
    if (faultyCall.load() == static_cast<int>(SystemCall::Write) && isRegularFile(descriptor) &&
        fails(SystemCall::Write))
        return -1;
    return ::syscall(SYS_pwrite64, descriptor, bytes, size, offset);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned int flags) noexcept
{
    if (fails(SystemCall::Rename))
        return -1;
    return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    // Both forward with no flags, so each rename counts as a Rename fault.
    return renameat2(fromFolder, from, toFolder, to, 0);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, 0);
}
