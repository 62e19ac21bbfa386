#pragma once

#include "FileBytes.h"
#include "ScriptedDialogs.h"
#include "SubstituteDesktopShell.h"
#include "TestProgramWindows.h"
#include "Unit1/TrayIcon.h"

#include <QTemporaryDir>

inline QByteArray twoFieldRecord(const QByteArray& title, const QByteArray& genre)
{
    return title + "\r\n" + genre + "\r\nNormal\r\n01.01.2000\r\n1\r\n";
}

// Two games in Data.sav and the first start's Config.sav, in which the program starts.
struct TwoGameFolder {
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    SubstituteDesktopShell shell;

    TwoGameFolder()
    {
        writeFileBytes(folder.filePath(QStringLiteral("Data.sav")),
                       twoFieldRecord("Alpha", "RPG") + twoFieldRecord("Beta", "Quest"));
    }
};

// The program's six windows over that folder, built and connected as at start-up.
struct TwoGameProgram : TwoGameFolder, TestProgramWindows {
    TwoGameProgram()
        : TestProgramWindows(dialogs, folder.path())
    {
        form1->tray().setDesktopShell(shell);
        createSettingsWindow();
    }
};
