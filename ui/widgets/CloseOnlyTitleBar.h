#pragma once

#include <Qt>

class QWidget;

// A title bar with a close button and nothing else, as every child window has. Qt asks for it through the
// window's flags, which become the Motif hints that most window managers follow. Openbox ignores those hints
// for the minimise and maximise buttons and leaves the buttons off toolbar windows only; under Openbox the
// window is therefore described as a toolbar first and a dialog second. It still takes the focus when it is
// shown or clicked, since the program asks for that itself.
namespace CloseOnlyTitleBar {

inline constexpr Qt::WindowFlags kWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Sets the window's kind for the window manager; call it once its platform window exists, before it is
// mapped.
void describeToWindowManager(QWidget* window);

} // namespace CloseOnlyTitleBar
