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

// The whole list, streamed into the new file piece by piece.
IoResult writeList(const GameList& list, const QString& path)
{
    AtomicFile file(path);
    IoResult result = file.open();
    if (!result)
        return result;
    ListFormat::serialize(list, [&file, &result](std::string_view piece) {
        result = file.write(piece);
        return result.ok();
    });
    return result ? file.commit() : result;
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
    const FileReading reading = readRegularFile(boundListPath_, games.textBlock());
    if (reading.status == FileReading::Status::Missing) {
        // Created silently; a folder where nothing can be created shows its error at the first write.
        QFile file(boundListPath_);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.close();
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
    return writeList(list, path);
}

IoResult ListFile::RewriteListFile(GameList& list)
{
    IoResult result =
        isGuarded(boundListPath_) ? refuseGuarded(boundListPath_) : writeList(list, boundListPath_);
    list.renumber();
    if (!result) {
        result.error +=
            QStringLiteral("\nСписок на экране и файл теперь различаются: в файле осталось то, что было "
                           "до этого изменения. «Обновить» (F5) снова покажет список из файла.");
    }
    return result;
}

IoResult ListFile::AppendListRecord(const GameFields& fields)
{
    return AppendListRecords({&fields, 1});
}

IoResult ListFile::AppendListRecords(std::span<const GameFields> records)
{
    if (isGuarded(boundListPath_))
        return refuseGuarded(boundListPath_);
    std::size_t recordsSize = 0;
    for (const GameFields& fields : records) {
        for (const Text& field : fields)
            recordsSize += field.size() + 2;
    }
    // Room for the records and for a line end that a file from elsewhere may lack.
    std::string bytes;
    const FileReading reading = readRegularFile(boundListPath_, bytes, recordsSize + 2);
    if (!reading.ok())
        return IoResult::failure(writeFailureMessage(boundListPath_, readFailureReason(reading)));
    cutAtTrailingSub(bytes);
    if (!bytes.empty() && !endsWithLineEnd(bytes))
        bytes += "\r\n";
    for (const GameFields& fields : records)
        ListFormat::appendRecord(bytes, fields);
    return writeFileAtomically(boundListPath_, bytes);
}

IoResult ListFile::ClearListFile()
{
    if (isGuarded(boundListPath_))
        return refuseGuarded(boundListPath_);
    return writeFileAtomically(boundListPath_, {});
}
