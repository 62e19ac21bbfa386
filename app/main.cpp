#include "BufferReuse.h"
#include "Ludarium.h"

#include <csignal>

int main(int argc, char* argv[])
{
    // A write beyond the file size limit then fails as on a full disk and is reported; by default the signal
    // would end the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    KeepFreedBuffersForReuse();
    return Ludarium(argc, argv);
}
