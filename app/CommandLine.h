#pragma once

#include <optional>

struct ProgramFiles;

// The questions that the program answers on the terminal: --help, --version and --paths. Answering needs no
// display, opens no window and leaves the single-instance marker alone, so it also works while a copy runs.
// Returns the exit code when the command line has been answered or refused, nothing when the program is to
// start. Qt's own options (-style, -display ...) are accepted and left to Qt.
std::optional<int> answerCommandLine(int argc, char* argv[], const ProgramFiles& files);
