#pragma once

#include "io/IoResult.h"
#include "list/ListFile.h"

#include <QString>

class GameList;

// The four commands that choose the working list: export, import, make primary and back to primary. The
// window shows the dialogs and passes on the chosen file or the user's answer; this class changes the list
// paths, writes through the ListFile and keeps whether "Сделать основным" and "Основной список" are enabled.
// The two are always enabled or disabled together: from an import until the next make primary or back to
// primary.
class WorkingList {
public:
    // Starts on the primary list, with the two commands disabled.
    WorkingList(GameList& list, ListFile& listFile);

    bool primaryCommandsEnabled() const { return primaryCommandsEnabled_; }

    // Writes every game, in the order shown (sorted or not), to the chosen file; an empty list gives an empty
    // file. The paths and the enabled state stay as they are.
    IoResult exportList(const QString& path) const;

    // Names the chosen file as the one that the next load (refresh) reads, and enables the two commands. The
    // file is not read: the list shown and every write stay with the file loaded before until that load.
    void importList(const QString& path);

    // The paths and the two commands as a make primary leaves them, and as it found them; nothing is written.
    // Making the list shown primary binds it to Data.sav and writes it there; the external file is left alone
    // and nothing is reloaded.
    void bindToPrimary();
    // Data.sav is the working and the bound list file; the two commands stay as they are.
    void bindToPrimaryFile();
    void bindToExternal(const QString& working, const QString& bound);

    // Loads Data.sav as the working list and disables the two commands; the result tells what to report.
    ListFile::LoadResult backToPrimary();

private:
    GameList& list_;
    ListFile& listFile_;
    bool primaryCommandsEnabled_ = false;
};
