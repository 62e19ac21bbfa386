#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A save to a file that the user chose (a list export, a table, a report, a picture) never writes over a file
// that holds the list: Data.sav, the list shown or the file it was loaded from. The same file reached through
// another name (a symbolic or a hard link, "..", a second slash) counts as that file: an existing file is
// known by its device and inode, a missing one by its path with every link resolved.
bool namesListFile(const QString& chosen, const std::vector<QString>& listFiles);

// Asks for the list's files at the moment of a save, since a load or an import changes them.
using ListFilePaths = std::function<std::vector<QString>()>;

// What the user is told when the chosen file holds the list; nothing when it may be written.
std::optional<QString> refusalToOverwriteList(const QString& chosen, const std::vector<QString>& listFiles);
