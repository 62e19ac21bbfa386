#pragma once

#include "settings/Settings.h"

// The settings window's controls, which hold the current settings, together with what each setting does to
// the windows. Reading Config.sav at start-up and storing it on OK go through these operations only.
class SettingsControls {
public:
    virtual ~SettingsControls() = default;

    // Loads the cursor images; done before the file is touched.
    virtual void LoadCursors() = 0;
    // Chooses the item of the cursor list (-1: none) and applies that cursor set.
    virtual void chooseCursorSet(int index) = 0;
    // Ticks or unticks "Сетка в списках" and switches the grid lines of both list views.
    virtual void setGridLines(bool on) = 0;
    // Gives the tray icon and the preview picture number (0 to 6) and moves the slider there.
    virtual void setTrayPicture(int number) = 0;
    // Ticks or unticks "Иконка в SysTray", then shows or removes the tray icon.
    virtual void setTrayIconShown(bool shown) = 0;
    // Ticks or unticks "Развернуть окно", then maximises the main window or sets it to normal.
    virtual void setWindowMaximised(bool maximised) = 0;
    // Chooses the item of the scheme list (-1: none) and applies that colour scheme.
    virtual void chooseColourScheme(int index) = 0;
    // Shows or hides the taskbar button, then ticks or unticks "Иконка в TaskBar".
    virtual void setTaskbarButtonShown(bool shown) = 0;

    // The settings as the controls show them now.
    virtual Settings current() const = 0;
};
