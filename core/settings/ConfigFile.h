#pragma once

#include "io/IoResult.h"

#include <QString>

class SettingsControls;

// Config.sav beside the executable: read and applied once at start-up, stored by the settings window's OK.
class ConfigFile {
public:
    // programFolder is the folder of the executable.
    explicit ConfigFile(const QString& programFolder);

    const QString& path() const { return path_; }

    // Loads the cursors, then reads the file and applies it byte by byte. A file that cannot be opened for
    // reading and writing is made anew with the defaults first, silently. The error report of a failure that
    // ended the sequence is returned; what was applied before it stays applied.
    IoResult applyAtStartup(SettingsControls& controls) const;

    // Stores the settings that the controls show as the first seven bytes, keeping any bytes after them, in
    // one step. Only when the file is written are grid lines, tray icon, window state and taskbar button
    // applied, in that order; a failed write applies nothing.
    IoResult storeAndApply(SettingsControls& controls) const;

private:
    QString path_;
};
