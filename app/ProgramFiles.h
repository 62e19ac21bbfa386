#pragma once

#include <QString>

// Where Data.sav and Config.sav live. A portable copy (the build folder, a folder the user unpacked) keeps
// them beside its executable. An installed copy keeps them in the user's data folder
// (~/.local/share/Ludarium), since its own folder belongs to the system.
struct ProgramFiles {
    // The files of the running executable.
    static ProgramFiles locate();

    QString dataSav() const;
    QString configSav() const;
    // Creates the user's data folder on the first start; the files in it are created by their owners.
    void createFolder() const;

    // The folder of both files.
    QString folder;
};
