#pragma once

#include <chrono>

// Bounds the time the program takes to end once its work is done. Tearing down the windows and the toolkit
// takes a few tens of milliseconds that the user waits for (font tables, the display connection, threads the
// toolkit joins), and parts of it wait on others: a clipboard manager that is handed the program's clipboard.
// Call these only when nothing is left to save.
namespace ExitDeadline {

// Ends the process at once with exit code 0, its standard streams flushed; the system frees the rest.
[[noreturn]] void endNow();

// Once armed, the deadline ends the process as endNow() does if it is still running when the grace has
// passed.
void arm(std::chrono::milliseconds grace);

} // namespace ExitDeadline
