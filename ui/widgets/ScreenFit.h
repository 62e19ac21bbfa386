#pragma once

#include <QSize>

class QWidget;

// Windows on a screen whose available area is smaller than they were designed for (a small screen, or a
// large scale factor): such a window may be as small as that area, its areas that follow the window's size
// giving way, and it is kept where its title bar can be reached. A window that fits is left as it is.
namespace ScreenFit {

// The window's client area, the widget sized, is designed at least this large. Where the frame around it does
// not leave that much of the screen's available area, the least size becomes what is left, and the window
// shrinks to it. This is done again once the window manager has framed the window, when the frame's size is
// known, and the window is then kept on the screen.
void fitToScreen(QWidget* window, QWidget* sized, QSize designed);

// A dialog that Qt sizes by its contents (a file dialog, a message box) is made no larger than the available
// area of the screen that its parent is on, the parent's frame taken for its own until the window manager has
// framed it; it is kept on that screen each time it shows. A message whose text would not fit shows the text
// in a scrolled area.
void fitDialog(QWidget* dialog, const QWidget* parent);

// The room inside the frame of a window on the screen of parent (or of the primary screen): the available
// area less the frame that the window manager draws around a window, as it drew it around parent.
QSize roomInside(const QWidget* parent);

// Moves the window as far as needed for its frame to lie within its screen's available area; a frame larger
// than the area keeps its top left corner, and with it the title bar, in the area.
void keepOnScreen(QWidget* window);

} // namespace ScreenFit
