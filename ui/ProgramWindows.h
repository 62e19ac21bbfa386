#pragma once

#include "options/WindowAppearance.h"

#include <QString>

#include <memory>
#include <vector>

class Dialogs;
class QWidget;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class UrlOpener;

// The program's six windows over the files in a folder, created in the order of start-up and connected: the
// main window first, loading Data.sav, then the about window, the edit dialog, the statistics window and the
// add dialog, hidden until the main window opens them. The settings window, which reads Config.sav and
// applies it to the others as it is made, comes apart and last, so that a test can look at the others before
// it.
class ProgramWindows {
public:
    ProgramWindows(Dialogs& dialogs, UrlOpener& urlOpener, const QString& programFolder);
    ~ProgramWindows();

    // The settings window, last of all; from then on the main window opens the other five.
    void createSettingsWindow();

    // Every window created so far, in the order of creation.
    std::vector<QWidget*> windows() const;

private:
    Dialogs& dialogs_;
    QString programFolder_;

public:
    // The cursors and colours that the settings give the windows; it is handed the windows held here.
    WindowAppearance appearance;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm6> form6;
    std::unique_ptr<TForm5> form5;
};
