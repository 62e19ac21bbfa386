#include "list/ListFile.h"

#include "io/FileIdentity.h"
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

ListFile::LoadResult ListFile::LoadListFile(GameList& list)
{
    // The new list is read into the room of the old one.
    GameStore games = list.takeAll();
    games.clear();
    boundListPath_ = workingListPath_;
    // What our own writes left is read, and the file as it was before the reading is what later writes
    // expect.
    writer_.waitUntilWritten();
    writer_.remember(boundListPath_, FileIdentity::ofPath(boundListPath_));
    const FileReading reading = readRegularFile(boundListPath_, games.textBlock());
    if (reading.status == FileReading::Status::Missing) {
        // Created silently; a folder where nothing can be created shows its error at the first write.
        QFile file(boundListPath_);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.close();
        writer_.remember(boundListPath_, FileIdentity::ofPath(boundListPath_));
        guarded_.erase(guardKey(boundListPath_));
        return {LoadOutcome::Created, {}};
    }
    if (!reading.ok() && games.textBlock().empty())
        return refuseToLoad(reading, false);
    // What was read before a read error still shows, but the file stays guarded.
    ListFormat::parseTextBlock(games);
    list.replaceAll(std::move(games));
    if (!reading.ok())
        return refuseToLoad(reading, true);
    guarded_.erase(guardKey(boundListPath_));
    return {LoadOutcome::Loaded, {}};
}

ListFile::LoadResult ListFile::refuseToLoad(const FileReading& reading, bool partly)
{
    guarded_.insert(guardKey(boundListPath_));
    const QString path = QDir::toNativeSeparators(boundListPath_);
    const QString problem =
        partly
            ? QStringLiteral("Файл списка «%1» прочитан не полностью.\n%2\nПоказаны только прочитанные игры.")
            : QStringLiteral("Список игр не загружен: файл «%1» не удалось прочитать.\n%2");
    return {LoadOutcome::Unreadable,
            problem.arg(path, readFailureReason(reading)) +
                QStringLiteral("\nФайл не будет изменён, пока он не прочитается целиком: исправьте его и "
                               "выберите «Обновить» (F5).")};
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
    return writer_.write({ListWrite::Kind::Replace, path, ListFormat::serialize(list), false, {}});
}

IoResult ListFile::RewriteListFile(GameList& list)
{
    const QString differs =
        QStringLiteral("\nСписок на экране и файл теперь различаются: в файле осталось то, что было до этого "
                       "изменения. «Обновить» (F5) снова покажет список из файла.");
    // The window goes on with the bytes handed over; the writer adds the note to a failure of its own.
    IoResult result = isGuarded(boundListPath_) ? refuseGuarded(boundListPath_)
                                                : writer_.queue({ListWrite::Kind::Replace, boundListPath_,
                                                                 ListFormat::serialize(list), true, differs});
    list.renumber();
    if (!result && !result.error.endsWith(differs))
        result.error += differs;
    return result;
}

IoResult ListFile::AppendListRecord(const GameFields& fields)
{
    if (isGuarded(boundListPath_))
        return refuseGuarded(boundListPath_);
    std::string record;
    ListFormat::appendRecord(record, fields);
    // In the background the game shows before the file takes it; a failure then says that they differ.
    QString note;
    if (writer_.inBackground())
        note = QStringLiteral("\nИгра показана в списке, но в файл не записана: список на экране и файл "
                              "различаются. «Обновить» (F5) снова покажет список из файла.");
    return writer_.queue({ListWrite::Kind::Append, boundListPath_, std::move(record), true, note});
}

IoResult ListFile::ClearListFile()
{
    if (isGuarded(boundListPath_))
        return refuseGuarded(boundListPath_);
    return writer_.write({ListWrite::Kind::Replace, boundListPath_, {}, true, {}});
}
