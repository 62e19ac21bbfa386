// The main window's tray icon and the hooks on minimising and restoring the program.
#include "TForm1.h"
#include "TrayIcon.h"
#include "options/TForm5.h"

void TForm1::createTray()
{
    tray_ = new TrayIcon(*this, {[this] { N9Click(); }, [this] { N12Click(); }, [this] { N10Click(); },
                                 [this] { N2Click(); }});
}

// The hooks read "Иконка в TaskBar" of the settings window as it is ticked at that moment; it is ticked as
// designed until the settings window exists.
void TForm1::installWindowStateHooks()
{
    tray_->installWindowStateHooks(
        [this] { return !children_.settings || children_.settings->taskbarButtonTicked(); });
}
