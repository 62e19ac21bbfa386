#include "io/ListFileGuard.h"

#include "io/FileIdentity.h"

#include <QDir>
#include <QFileInfo>

namespace {

// More links in a row than this are taken as a loop, as the system itself does.
constexpr int kMostLinks = 40;

// The path with every symbolic link resolved, also where the file itself (or the end of a chain of links)
// does not exist yet: its folder is resolved and its name kept.
QString resolvedPath(const QString& path)
{
    QFileInfo file(QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(path)));
    for (int links = 0; file.isSymLink() && links < kMostLinks; ++links)
        file = QFileInfo(QDir::cleanPath(file.absoluteDir().absoluteFilePath(file.symLinkTarget())));
    const QString folder = file.absoluteDir().canonicalPath();
    return folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName());
}

bool sameFile(const QString& first, const QString& second)
{
    const FileIdentity one = FileIdentity::ofPath(first);
    const FileIdentity other = FileIdentity::ofPath(second);
    if (one.exists && other.exists)
        return one.device == other.device && one.inode == other.inode;
    if (one.exists != other.exists)
        return false;
    return resolvedPath(first) == resolvedPath(second);
}

} // namespace

bool namesListFile(const QString& chosen, const std::vector<QString>& listFiles)
{
    for (const QString& listFile : listFiles) {
        if (!listFile.isEmpty() && sameFile(chosen, listFile))
            return true;
    }
    return false;
}

std::optional<QString> refusalToOverwriteList(const QString& chosen, const std::vector<QString>& listFiles)
{
    if (!namesListFile(chosen, listFiles))
        return std::nullopt;
    return QStringLiteral("В файле «%1» хранится список игр, сохранить в него нельзя.\nВыберите другой файл.")
        .arg(QDir::toNativeSeparators(chosen));
}
