#pragma once

#include <functional>

class QWidget;

// Tells a window of the program when it becomes the program's active window: when it is shown, and whenever
// the focus comes to it from another of the program's windows. Message boxes and file dialogs are not such
// windows, nor is a window while it refuses input (it passes the focus on), and coming back from another
// program is no activation, since the active window has not changed.
namespace FormActivation {

void track(QWidget* window, std::function<void()> onActivate = {});

} // namespace FormActivation
