#pragma once

#include <QString>

// Where Data.sav and Config.sav live. A portable copy (the build folder, a folder the user unpacked) keeps
// them beside its executable, also when that folder cannot be written: the list there is shown, and the user
// is told that changes cannot be saved. An installed copy keeps them in the user's data folder
// (~/.local/share/Ludarium), since its own folder belongs to the system; so does a copy in a folder that
// cannot be written and holds no Data.sav. The program never shows another list than the one the user may
// expect without saying so.
struct ProgramFiles {
    // The files of the running executable.
    static ProgramFiles locate();

    QString dataSav() const;
    QString configSav() const;
    // Creates the user's data folder on the first start; the files in it are created by their owners.
    void createFolder() const;

    // The folder of both files.
    QString folder;
    // What the user is told at start about where the list lives, when it is not the usual place; empty
    // otherwise.
    QString notice;
};
