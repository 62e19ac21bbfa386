#include "ExitDeadline.h"

#include <cstdlib>
#include <thread>

namespace ExitDeadline {

void arm(std::chrono::milliseconds grace)
{
    // Detached: when the process ends first, the thread simply ends with it.
    std::thread([grace] {
        std::this_thread::sleep_for(grace);
        std::_Exit(0);
    }).detach();
}

} // namespace ExitDeadline
