#include "ProgramFiles.h"

#include "list/ListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// Installing puts the menu entry into share/applications beside the bin folder (its path from there is
// fixed when building), whatever the prefix; a portable copy has none. This holds for root too, who could
// write to /usr/bin.
bool installedWithMenuEntry(const QString& executableFolder)
{
    return QFileInfo::exists(QDir(executableFolder).filePath(QStringLiteral(LUDARIUM_MENU_ENTRY_FROM_BIN)));
}

// The files are replaced through a new file beside them, so the folder itself must be writable.
bool userCanWrite(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

} // namespace

ProgramFiles ProgramFiles::locate()
{
    // The executable's own folder, whatever the current folder and however it was started.
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QString executableFolder = QFileInfo(executable).absolutePath();
    if (installedWithMenuEntry(executableFolder) || !userCanWrite(executableFolder))
        return {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
    return {QDir::cleanPath(executableFolder)};
}

QString ProgramFiles::dataSav() const
{
    return ListFile(folder).primaryListPath();
}

QString ProgramFiles::configSav() const
{
    return QDir(folder).filePath(QStringLiteral("Config.sav"));
}

void ProgramFiles::createFolder() const
{
    // A folder that cannot be made shows its error at the first write of a file in it.
    QDir().mkpath(folder);
}
