// The main window's tray icon and the hooks on minimising and restoring the program.
#include "TForm1.h"
#include "TrayIcon.h"

void TForm1::createTray()
{
    tray_ = new TrayIcon(*this, {[this] { N9Click(); }, [this] { N12Click(); }, [this] { N10Click(); },
                                 [this] { N2Click(); }});
}

void TForm1::installWindowStateHooks()
{
    tray_->installWindowStateHooks([this] { return !taskbarBoxTicked_ || taskbarBoxTicked_(); });
}
