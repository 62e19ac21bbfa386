#pragma once

// The program: the answers on the terminal, one copy per user, the six windows in their order, the event
// loop. Returns 0, or 1 for a command line that it refuses.
int Ludarium(int argc, char* argv[]);
