#pragma once

#include <chrono>

// Bounds the time the program takes to end once its work is done. Tearing down the windows and the toolkit
// normally takes a few tens of milliseconds, but parts of it wait on others: a clipboard manager that is
// handed the program's selection, threads that the toolkit joins, also after main has returned. Once armed,
// the deadline ends the process with exit code 0 if it is still running when the grace has passed. Arm it
// only when nothing is left to save.
namespace ExitDeadline {

void arm(std::chrono::milliseconds grace);

} // namespace ExitDeadline
