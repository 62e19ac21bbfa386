#pragma once

// Gives the program its name, version and menu entry id before anything else runs: the user's data folder,
// --version and the desktop's matching of windows to the menu entry all follow from them.
void describeProgram();
