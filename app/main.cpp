#include "Ludarium.h"

#include <csignal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char* argv[])
{
    // A write beyond the file size limit then fails as on a full disk and is reported; by default the signal
    // would end the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef __GLIBC__
    // A command on a long list works in buffers of megabytes: a sort's tables, the list's bytes for the file.
    // Kept by the program once freed, they serve the next command; handed back to the system, every page of
    // them would be faulted in again, which costs a sort on 65,535 games half its time.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
    return Ludarium(argc, argv);
}
