#include "list/ListFile.h"

#include "io/AtomicFile.h"
#include "io/FileIdentity.h"
#include "io/FreeName.h"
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

// The bytes after the first SUB, unless all of them are padding: further SUB bytes, or NUL bytes, with which
// older editors filled the file's last block. 0 when there is no mark or only padding follows it.
std::size_t bytesHiddenAfterEnd(const std::string& bytes, std::size_t mark)
{
    if (mark == std::string::npos)
        return 0;
    constexpr std::string_view kPadding("\x1A\0", 2);
    const bool onlyPadding = bytes.find_first_not_of(kPadding, mark + 1) == std::string::npos;
    return onlyPadding ? 0 : bytes.size() - mark - 1;
}

// Lines that end with LF alone all run into one field: a file of several such lines, and no CR at all, was
// written by another program and loads as one game.
bool endsLinesWithLineFeedsAlone(std::string_view bytes, std::size_t mark)
{
    bytes = bytes.substr(0, mark);
    const std::size_t lineFeed = bytes.find(ListFormat::kLF);
    return bytes.find(ListFormat::kCR) == std::string_view::npos && lineFeed != std::string_view::npos &&
           lineFeed + 1 < bytes.size();
}

// Whether the list's bytes (those before its end mark) end right after a whole game: five fields, each ended
// by its line end, the last one of the file perhaps by the file's end instead, which an append then adds.
// Only there does an appended game start where a reader looks for the next one; after a torn last game, or
// bytes that a reader takes for the start of one more (NUL bytes, an empty line, lines ended by LF alone), it
// would run into that game's fields.
bool endsAfterWholeGame(std::string_view list)
{
    std::size_t at = 0;
    while (at < list.size()) {
        for (int field = 0; field < kFieldCount; ++field) {
            const std::size_t lineEnd = list.find(ListFormat::kCR, at);
            if (lineEnd == std::string_view::npos)
                return field == kFieldCount - 1;
            at = lineEnd + 1;
            if (at < list.size() && list[at] == ListFormat::kLF)
                ++at;
        }
    }
    return true;
}

// A free name beside the file that says what it holds: "Data.sav.полная-копия", then "-2", "-3" and so on.
QString freeFullCopyPath(const QString& path)
{
    return freeNameBeside(path, QStringLiteral(".полная-копия"));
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
    // The hash of the bytes is made while they are read.
    ContentHasher hasher;
    const FileReading reading = readRegularFile(boundListPath_, games.textBlock(), 0, &hasher);
    // A symbolic link to nowhere is no missing list: its list lies elsewhere, on a drive not mounted or
    // moved away, and nothing may be written through the link until it is found.
    if (reading.status == FileReading::Status::Missing && QFileInfo(boundListPath_).isSymLink()) {
        guarded_.insert(guardKey(boundListPath_));
        const QString problem = QStringLiteral(
            "Список игр не загружен: файл «%1» — символическая ссылка на «%2», а этого файла нет.\n"
            "Файл не будет изменён: верните файл, на который указывает ссылка, и выберите "
            "«Обновить» (F5).");
        return {LoadOutcome::Unreadable,
                problem.arg(QDir::toNativeSeparators(boundListPath_),
                            QDir::toNativeSeparators(QFileInfo(boundListPath_).symLinkTarget())),
                0,
                {}};
    }
    if (reading.status == FileReading::Status::Missing) {
        // Created silently; a folder where nothing can be created shows its error at the first write.
        QFile file(boundListPath_);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.close();
        writer_.remember(boundListPath_, FileIdentity::ofPath(boundListPath_));
        writer_.rememberContent(boundListPath_, contentHash({}));
        writer_.rememberListEnd(boundListPath_, std::nullopt, true);
        guarded_.erase(guardKey(boundListPath_));
        return {LoadOutcome::Created, {}, 0, {}};
    }
    if (!reading.ok() && games.textBlock().empty())
        return refuseToLoad(reading, false);
    // The end mark is looked for once, in one pass over the bytes.
    const std::size_t mark = games.textBlock().find(ListFormat::kSUB);
    const std::size_t hiddenBytes = reading.ok() ? bytesHiddenAfterEnd(games.textBlock(), mark) : 0;
    const bool lineFeedsAlone = reading.ok() && endsLinesWithLineFeedsAlone(games.textBlock(), mark);
    if (reading.ok())
        writer_.rememberContent(boundListPath_, hasher.value());
    writer_.rememberListEnd(boundListPath_, mark == std::string::npos ? std::nullopt : std::optional(mark),
                            endsAfterWholeGame(std::string_view(games.textBlock()).substr(0, mark)));
    // What was read before a read error still shows, but the file stays guarded.
    ListFormat::parseTextBlock(games, mark);
    list.replaceAll(std::move(games));
    if (!reading.ok())
        return refuseToLoad(reading, true);
    LoadResult result{LoadOutcome::Loaded, {}, 0, {}};
    if (hiddenBytes > 0)
        result = guardHiddenBytes(hiddenBytes);
    else
        guarded_.erase(guardKey(boundListPath_));
    if (lineFeedsAlone) {
        result.notice =
            QStringLiteral(
                "Строки файла списка «%1» кончаются одним байтом LF, а строки списка — парой байтов "
                "CR LF. Поэтому весь файл показан как одна игра, в названии которой все его строки.\n"
                "Первое изменение списка запишет файл заново, с концами строк CR LF после каждого "
                "поля. Чтобы увидеть игры по отдельности, замените в файле концы строк на CR LF "
                "(например, программой unix2dos) и выберите «Обновить» (F5).")
                .arg(QDir::toNativeSeparators(boundListPath_));
    }
    return result;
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
                               "выберите «Обновить» (F5)."),
            0,
            {}};
}

ListFile::LoadResult ListFile::guardHiddenBytes(std::size_t hiddenBytes)
{
    guarded_.insert(guardKey(boundListPath_));
    LoadResult result;
    result.outcome = LoadOutcome::HiddenAfterEnd;
    result.hiddenBytes = hiddenBytes;
    result.fullCopyPath = freeFullCopyPath(boundListPath_);
    result.problem =
        QStringLiteral(
            "В файле списка «%1» после метки конца списка (байт 0x1A) идут ещё данные (байтов: %2). "
            "Они не показаны: показаны только игры до метки.\n"
            "Пока вы не решите, файл не будет изменён.\n\n"
            "Продолжить работу с показанными играми? Тогда сначала рядом будет сохранена полная "
            "копия файла, «%3», а следующее изменение запишет в файл только показанные игры.\n"
            "«Нет» оставит файл нетронутым.")
            .arg(QDir::toNativeSeparators(boundListPath_))
            .arg(hiddenBytes)
            .arg(QDir::toNativeSeparators(result.fullCopyPath));
    return result;
}

IoResult ListFile::keepFullCopy(const QString& path, const QString& copyPath)
{
    std::string bytes;
    const FileReading reading = readRegularFile(path, bytes);
    if (!reading.ok()) {
        return IoResult::failure(
            QStringLiteral("Полную копию файла «%1» сделать не удалось: %2\nФайл не будет изменён.")
                .arg(QDir::toNativeSeparators(path), readFailureReason(reading)));
    }
    // An existing file of that name is never replaced.
    if (QFileInfo(copyPath).exists() || QFileInfo(copyPath).isSymLink()) {
        return IoResult::failure(
            QStringLiteral("Полную копию файла «%1» сделать не удалось: файл «%2» уже есть.\nФайл не будет "
                           "изменён.")
                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(copyPath)));
    }
    IoResult copied = writeFileAtomically(copyPath, bytes);
    if (!copied) {
        copied.error += QStringLiteral("\nФайл «%1» не будет изменён.").arg(QDir::toNativeSeparators(path));
        return copied;
    }
    guarded_.erase(guardKey(path));
    return IoResult::success();
}

bool ListFile::isGuarded(const QString& path) const
{
    return guarded_.contains(guardKey(path));
}

IoResult ListFile::refuseGuarded(const QString& path) const
{
    return IoResult::failure(
        QStringLiteral("Файл списка «%1» показан не целиком, поэтому он не будет изменён: его содержимое "
                       "сохраняется.\nПроверьте файл и выберите «Обновить».")
            .arg(QDir::toNativeSeparators(path)));
}

IoResult ListFile::WriteListFile(const GameList& list, const QString& path)
{
    if (isGuarded(path))
        return refuseGuarded(path);
    return writer_.write(
        {ListWrite::Kind::Replace, path, ListFormat::serialize(list), ListWrite::Target::ChosenFile});
}

PendingWrite ListFile::startRewrite(GameList& list)
{
    PendingWrite pending = startReplace(list, boundListPath_);
    list.renumber();
    return pending;
}

PendingWrite ListFile::startReplace(const GameList& list, const QString& path)
{
    if (isGuarded(path))
        return PendingWrite::finished(refuseGuarded(path));
    return writer_.submit(ownWrite(ListWrite::Kind::Replace, path, ListFormat::serialize(list)));
}

PendingWrite ListFile::startRestore(const QString& path, std::string bytes)
{
    if (isGuarded(path))
        return PendingWrite::finished(refuseGuarded(path));
    return writer_.submit(ownWrite(ListWrite::Kind::Replace, path, std::move(bytes)));
}

PendingWrite ListFile::startAppend(const GameList& list, std::span<const GameFields> records)
{
    if (isGuarded(boundListPath_))
        return PendingWrite::finished(refuseGuarded(boundListPath_));
    ListWrite write = ownWrite(ListWrite::Kind::Append, boundListPath_, recordBytes(records));
    // After a torn tail the games would run into the fields of the last one; the file takes the list as
    // shown.
    if (!writer_.appendsAfterWholeGame(boundListPath_))
        write.wholeList = ListFormat::serialize(list);
    return writer_.submit(std::move(write));
}

PendingWrite ListFile::startClear()
{
    if (isGuarded(boundListPath_))
        return PendingWrite::finished(refuseGuarded(boundListPath_));
    return writer_.submit(ownWrite(ListWrite::Kind::Replace, boundListPath_, {}));
}

ListWrite ListFile::ownWrite(ListWrite::Kind kind, const QString& path, std::string bytes)
{
    ++writesStarted_[guardKey(path)];
    return {kind, path, std::move(bytes), ListWrite::Target::OwnFile};
}

std::uint64_t ListFile::writesStarted(const QString& path) const
{
    const auto found = writesStarted_.find(guardKey(path));
    return found == writesStarted_.end() ? 0 : found->second;
}

std::string ListFile::recordBytes(std::span<const GameFields> records)
{
    std::string bytes;
    for (const GameFields& fields : records)
        ListFormat::appendRecord(bytes, fields);
    return bytes;
}
