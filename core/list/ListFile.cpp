#include "list/ListFile.h"

#include "io/AtomicFile.h"
#include "io/RegularFile.h"
#include "list/GameList.h"
#include "list/ListFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Two spellings of one file must meet the same guard.
QString guardKey(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// A SUB byte within the last 128 bytes ends what a reader sees; an append goes right after that.
constexpr std::size_t kSubSearchWindow = 128;

void cutAtTrailingSub(std::string& bytes)
{
    const std::size_t from = bytes.size() > kSubSearchWindow ? bytes.size() - kSubSearchWindow : 0;
    const std::size_t sub = bytes.find(ListFormat::kSUB, from);
    if (sub != std::string::npos)
        bytes.resize(sub);
}

// A file from elsewhere may lack its last line end; the new record must start on a line of its own.
bool endsWithLineEnd(const std::string& bytes)
{
    return bytes.ends_with(ListFormat::kCR) || bytes.ends_with("\r\n");
}

} // namespace

ListFile::ListFile(QString programFolder)
    : programFolder_(std::move(programFolder))
    , workingListPath_(primaryListPath())
    , boundListPath_(workingListPath_)
{}

QString ListFile::primaryListPath() const
{
    return QDir(programFolder_).filePath(QStringLiteral("Data.sav"));
}

ListFile::LoadOutcome ListFile::LoadListFile(GameList& list)
{
    // The new list is read into the room of the old one.
    GameStore games = list.takeAll();
    games.clear();
    boundListPath_ = workingListPath_;
    const FileReading reading = readRegularFile(boundListPath_, games.textBlock());
    if (reading.status == FileReading::Status::Missing) {
        // Created silently; a folder where nothing can be created shows its error at the first write.
        QFile file(boundListPath_);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.close();
        guarded_.erase(guardKey(boundListPath_));
        return LoadOutcome::Created;
    }
    if (!reading.ok() && games.textBlock().empty()) {
        guarded_.insert(guardKey(boundListPath_));
        return LoadOutcome::Unreadable;
    }
    // What was read before a read error still shows, but the file stays guarded.
    ListFormat::parseTextBlock(games);
    list.replaceAll(std::move(games));
    if (!reading.ok()) {
        guarded_.insert(guardKey(boundListPath_));
        return LoadOutcome::Unreadable;
    }
    guarded_.erase(guardKey(boundListPath_));
    return LoadOutcome::Loaded;
}

bool ListFile::isGuarded(const QString& path) const
{
    return guarded_.contains(guardKey(path));
}

IoResult ListFile::refuseGuarded(const QString& path) const
{
    return IoResult::failure(
        QStringLiteral("Файл списка «%1» не удалось прочитать, поэтому он не будет изменён: его содержимое "
                       "сохраняется.\nПроверьте файл и выберите «Обновить».")
            .arg(QDir::toNativeSeparators(path)));
}

IoResult ListFile::WriteListFile(const GameList& list, const QString& path)
{
    if (isGuarded(path))
        return refuseGuarded(path);
    return writeFileAtomically(path, ListFormat::serialize(list));
}

IoResult ListFile::RewriteListFile(GameList& list)
{
    if (isGuarded(boundListPath_))
        return refuseGuarded(boundListPath_);
    const std::string bytes = ListFormat::serialize(list);
    list.renumber();
    return writeFileAtomically(boundListPath_, bytes);
}

IoResult ListFile::AppendListRecord(const GameFields& fields)
{
    if (isGuarded(boundListPath_))
        return refuseGuarded(boundListPath_);
    QFile file(boundListPath_);
    if (!file.exists()) {
        return IoResult::failure(writeFailureMessage(boundListPath_, QStringLiteral("Файл не найден.")));
    }
    if (!file.open(QIODevice::ReadOnly))
        return IoResult::failure(writeFailureMessage(boundListPath_, file.errorString()));
    const QByteArray existing = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return IoResult::failure(writeFailureMessage(boundListPath_, file.errorString()));
    file.close();

    std::string bytes(existing.constData(), static_cast<std::size_t>(existing.size()));
    cutAtTrailingSub(bytes);
    if (!bytes.empty() && !endsWithLineEnd(bytes))
        bytes += "\r\n";
    ListFormat::appendRecord(bytes, fields);
    return writeFileAtomically(boundListPath_, bytes);
}

IoResult ListFile::ClearListFile()
{
    if (isGuarded(boundListPath_))
        return refuseGuarded(boundListPath_);
    return writeFileAtomically(boundListPath_, {});
}
