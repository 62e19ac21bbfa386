#pragma once

// Not Qt::WindowModal: a click on the main window leaves the child behind; a second child blocks the first.

class QWidget;

// A window that refuses input the way a disabled window does on Windows: no mouse button, wheel, key, context
// menu or shortcut reaches it or its menus, and its title bar cannot close it, while it keeps its look. Qt's
// own disabling would grey every control, picture and menu title of it; here nothing changes on screen, and
// controls that are really disabled still look disabled. The main window refuses input while a child window
// is open. Other windows, the tray menu among them, stay usable.
namespace WindowInput {

// The window refuses input while inFront is open over it. A click on it, or the window manager making it the
// active window, brings inFront to the front with the focus instead, as the owner of a modal dialog does; so
// keys never go to a window that refuses them. Called again for the same window, the window now in front
// takes over.
void refuse(QWidget* window, QWidget* inFront);
void restore(QWidget* window);
bool isRefused(const QWidget* window);

} // namespace WindowInput
