#pragma once

class QMenuBar;

// Alt pressed and let go alone takes the keyboard to the menu bar, its first menu highlighted, as on the
// desktop the program was made for: a keyboard user can browse the menus without knowing their letters.
// Alt again, Escape or a click leave it.
namespace AltKeyMenuBar {

void enable(QMenuBar* bar);

} // namespace AltKeyMenuBar
