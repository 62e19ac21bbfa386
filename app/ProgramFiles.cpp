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

// A Data.sav that is there, a symbolic link to nowhere included: its loading tells what is wrong with it.
bool holdsList(const QString& folder)
{
    const QFileInfo list(ListFile(folder).primaryListPath());
    return list.exists() || list.isSymLink();
}

bool holdsGames(const QString& folder)
{
    return QFileInfo(ListFile(folder).primaryListPath()).size() > 0;
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

ProgramFiles ProgramFiles::locate()
{
    // The executable's own folder, whatever the current folder and however it was started.
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QString executableFolder = QDir::cleanPath(QFileInfo(executable).absolutePath());
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (installedWithMenuEntry(executableFolder))
        return {dataFolder, {}};
    if (!userCanWrite(executableFolder)) {
        if (holdsList(executableFolder)) {
            const QString text =
                QStringLiteral("Папка программы «%1» закрыта для записи. Показан список из неё, «%2», но "
                               "изменения списка и настроек сохранить там нельзя.\nЧтобы сохранять их, "
                               "разрешите запись в эту папку или перенесите программу вместе со списком в "
                               "папку, открытую для записи.");
            return {executableFolder,
                    text.arg(shown(executableFolder), shown(ListFile(executableFolder).primaryListPath()))};
        }
        const QString text =
            QStringLiteral("Папка программы «%1» закрыта для записи, поэтому список и настройки хранятся в "
                           "папке данных «%2».\nКогда папка программы откроется для записи, программа будет "
                           "хранить их в ней и покажет список оттуда.");
        return {dataFolder, text.arg(shown(executableFolder), shown(dataFolder))};
    }
    // Games kept in the data folder while this folder was closed are not shown from now on; say so once,
    // before the empty Data.sav is made here.
    if (!holdsList(executableFolder) && holdsGames(dataFolder)) {
        return {executableFolder,
                QStringLiteral("Список хранится рядом с программой, в «%1», где его ещё не было. Список из "
                               "папки данных, «%2», не показан; его можно открыть через «Данные» → «Импорт "
                               "списка».")
                    .arg(shown(ListFile(executableFolder).primaryListPath()),
                         shown(ListFile(dataFolder).primaryListPath()))};
    }
    return {executableFolder, {}};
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
