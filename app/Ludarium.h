#pragma once

// The program: one copy per user, the six windows in their order, the event loop. Always returns 0.
int Ludarium(int argc, char* argv[]);
