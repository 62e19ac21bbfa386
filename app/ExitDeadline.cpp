#include "ExitDeadline.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace ExitDeadline {

void endNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

void arm(std::chrono::milliseconds grace)
{
    // Detached: when the process ends first, the thread simply ends with it.
    std::thread([grace] {
        std::this_thread::sleep_for(grace);
        endNow();
    }).detach();
}

} // namespace ExitDeadline
