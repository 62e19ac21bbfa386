#include "list/ListWriter.h"

#include "io/AtomicFile.h"
#include "io/FreeName.h"
#include "io/RegularFile.h"
#include "list/ListFormat.h"

#include <QDir>

namespace {

// How long a replaced file is watched after the write that replaced it, unless the next write comes sooner.
constexpr std::chrono::seconds kWatchTime(5);

// In a file not read here, a SUB byte within the last 128 bytes ends what a reader sees; an append goes right
// after that.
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

// A free name beside the list for what another program wrote to it: "Data.sav.записанное-другой-программой",
// then "-2", "-3" and so on.
QString freeOutsideWritePath(const QString& path)
{
    return freeNameBeside(path, QStringLiteral(".записанное-другой-программой"));
}

} // namespace

ListWriter::~ListWriter()
{
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ListWriter::runInBackground()
{
    if (thread_.joinable())
        return;
    thread_ = std::thread([this] { run(); });
}

PendingWrite ListWriter::submit(ListWrite write)
{
    if (!thread_.joinable())
        return PendingWrite::finished(perform(write));
    const auto result = std::make_shared<std::promise<IoResult>>();
    PendingWrite pending(result->get_future().share());
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back({std::move(write), result});
    }
    wake_.notify_all();
    return pending;
}

IoResult ListWriter::write(ListWrite write)
{
    return submit(std::move(write)).result();
}

void ListWriter::setWrittenHandler(WrittenHandler onWritten)
{
    const std::lock_guard lock(mutex_);
    onWritten_ = std::move(onWritten);
}

void ListWriter::waitUntilWritten()
{
    {
        std::unique_lock lock(mutex_);
        drained_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }
    // A load or the program's end comes next: what other programs wrote to the replaced files so far is
    // kept now.
    lookAtReplacedFiles({});
}

std::optional<ListWriter::Clock::time_point> ListWriter::endOfWatch() const
{
    const std::lock_guard lock(watchMutex_);
    std::optional<Clock::time_point> earliest;
    for (const Watched& watched : watched_) {
        if (!earliest || watched.until < *earliest)
            earliest = watched.until;
    }
    return earliest;
}

void ListWriter::lookAtReplacedFiles(const std::optional<QString>& path)
{
    std::vector<std::pair<QString, WrittenMeanwhile>> found;
    {
        const std::lock_guard lock(watchMutex_);
        const Clock::time_point now = Clock::now();
        for (auto watched = watched_.begin(); watched != watched_.end();) {
            if (std::optional<WrittenMeanwhile> since = watched->file.writtenSince())
                found.emplace_back(watched->path, std::move(*since));
            if (watched->until <= now || (path && watched->path == *path))
                watched = watched_.erase(watched);
            else
                ++watched;
        }
    }
    for (const auto& [written, since] : found)
        keepOutsideWrite(written, since, OutsideWriteTime::AfterOurs);
}

void ListWriter::remember(const QString& path, const FileIdentity& identity)
{
    const std::lock_guard lock(mutex_);
    known_[path] = identity;
    contentHashes_.erase(path);
}

void ListWriter::rememberContent(const QString& path, std::uint64_t hash)
{
    const std::lock_guard lock(mutex_);
    contentHashes_[path] = hash;
}

bool ListWriter::changedOutside(const QString& path) const
{
    const std::lock_guard lock(mutex_);
    if (busy_ || !queue_.empty())
        return false;
    const auto known = known_.find(path);
    if (known == known_.end())
        return false;
    const FileIdentity now = FileIdentity::ofPath(path);
    const auto hash = contentHashes_.find(path);
    return known->second != now &&
           !(hash != contentHashes_.end() && holdsTheSameBytes(path, known->second, hash->second, now));
}

// A new link, another owner or other rights move the status change time alone; so does an edit of the same
// size whose modification time was put back. A FAT stick keeps modification times to two seconds, which the
// file system shows only once it has forgotten the exact time of our own write. Only the bytes tell them
// apart.
bool ListWriter::holdsTheSameBytes(const QString& path, const FileIdentity& known, std::uint64_t knownHash,
                                   const FileIdentity& now)
{
    if (!known.exists || !now.exists || known.device != now.device || known.inode != now.inode ||
        known.size != now.size)
        return false;
    std::string bytes;
    return readRegularFile(path, bytes).ok() && contentHash(bytes) == knownHash &&
           FileIdentity::ofPath(path) == now;
}

FileIdentity ListWriter::lastKnown(const QString& path) const
{
    const std::lock_guard lock(mutex_);
    const auto known = known_.find(path);
    return known == known_.end() ? FileIdentity{} : known->second;
}

void ListWriter::takeAsItIs(const QString& path)
{
    remember(path, FileIdentity::ofPath(path));
    const std::lock_guard lock(mutex_);
    endMarks_.erase(path);
    // What the other program left is not the list shown: the next change writes the whole list over it.
    tornTails_.insert(path);
}

void ListWriter::rememberListEnd(const QString& path, std::optional<std::size_t> mark,
                                 bool endsAfterWholeGame)
{
    const std::lock_guard lock(mutex_);
    if (mark)
        endMarks_[path] = *mark;
    else
        endMarks_.erase(path);
    if (endsAfterWholeGame)
        tornTails_.erase(path);
    else
        tornTails_.insert(path);
}

bool ListWriter::appendsAfterWholeGame(const QString& path) const
{
    const std::lock_guard lock(mutex_);
    return !tornTails_.contains(path);
}

void ListWriter::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto woken = [this] { return stopping_ || !queue_.empty(); };
        if (const auto until = endOfWatch())
            wake_.wait_until(lock, *until, woken);
        else
            wake_.wait(lock, woken);
        if (queue_.empty()) {
            if (stopping_)
                return;
            // The time of a replaced file is up.
            lock.unlock();
            lookAtReplacedFiles({});
            lock.lock();
            continue;
        }
        Pending pending = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        IoResult result = perform(pending.write);
        lock.lock();
        // The writer is idle again in the same instant that the result can be seen: whoever collects it and
        // then asks whether the file changed elsewhere gets a true answer, not the one for a write under way.
        busy_ = false;
        pending.result->set_value(std::move(result));
        if (queue_.empty())
            drained_.notify_all();
        if (onWritten_) {
            const WrittenHandler onWritten = onWritten_;
            lock.unlock();
            onWritten();
            lock.lock();
        }
    }
}

IoResult ListWriter::perform(const ListWrite& write)
{
    std::optional<FileIdentity> expected;
    std::optional<std::size_t> endMark;
    std::optional<std::uint64_t> knownHash;
    if (write.target == ListWrite::Target::OwnFile) {
        const std::lock_guard lock(mutex_);
        if (const auto known = known_.find(write.path); known != known_.end())
            expected = known->second;
        // Only while the file is still the one read, which the check makes sure of.
        if (const auto mark = endMarks_.find(write.path); expected && mark != endMarks_.end())
            endMark = mark->second;
        if (const auto hash = contentHashes_.find(write.path); hash != contentHashes_.end())
            knownHash = hash->second;
    }
    // The same bytes under a new status change time are still the file read.
    if (const FileIdentity now = FileIdentity::ofPath(write.path);
        expected && knownHash && *expected != now &&
        holdsTheSameBytes(write.path, *expected, *knownHash, now))
        expected = now;
    std::string appended;
    if (write.kind == ListWrite::Kind::Append) {
        // Room for the record and for a line end that a file from elsewhere may lack.
        const FileReading reading = readRegularFile(write.path, appended, write.bytes.size() + 2);
        if (!reading.ok()) {
            return IoResult::failure(writeFailureMessage(write.path, readFailureReason(reading)));
        }
        if (!write.wholeList.empty()) {
            appended = write.wholeList;
        } else {
            if (endMark && *endMark <= appended.size())
                appended.resize(*endMark);
            else
                cutAtTrailingSub(appended);
            if (!appended.empty() && !endsWithLineEnd(appended))
                appended += "\r\n";
            appended += write.bytes;
        }
    }
    // The file that the last write replaced is let go, once what landed in it is kept.
    lookAtReplacedFiles(write.path);
    AtomicFile file(write.path);
    const std::string_view bytes = write.kind == ListWrite::Kind::Append ? appended : write.bytes;
    IoResult result = file.open(expected);
    if (result)
        result = file.write(bytes);
    if (result)
        result = file.commit();
    if (!result) {
        // The old bytes put back are still the file read, not another program's change.
        if (file.restored()) {
            const std::lock_guard lock(mutex_);
            known_[write.path] = *file.restored();
        }
        return result;
    }
    const std::uint64_t hash = contentHash(bytes);
    {
        const std::lock_guard lock(mutex_);
        known_[write.path] = file.written();
        contentHashes_[write.path] = hash;
        endMarks_.erase(write.path);
        tornTails_.erase(write.path);
    }
    if (file.writtenMeanwhile())
        keepOutsideWrite(write.path, *file.writtenMeanwhile(), OutsideWriteTime::DuringOurs);
    if (std::optional<ReplacedFile> replaced = file.takeReplacedFile()) {
        const std::lock_guard lock(watchMutex_);
        watched_.push_back({write.path, std::move(*replaced), Clock::now() + kWatchTime});
    }
    return result;
}

// The check before a write cannot see what another program writes while it runs; what it wrote is read from
// the old file and kept beside the list, and the user is told at once.
void ListWriter::keepOutsideWrite(const QString& path, const WrittenMeanwhile& meanwhile,
                                  OutsideWriteTime time) const
{
    OutsideWrite kept{path, freeOutsideWritePath(path), meanwhile.appended, meanwhile.bytes, {}};
    const QString shownPath = QDir::toNativeSeparators(path);
    QString text =
        time == OutsideWriteTime::AfterOurs
            ? (meanwhile.appended
                   ? QStringLiteral("Программа записала файл списка «%1» заново, а другая программа, которая "
                                    "держала прежний файл открытым, дописала в него байтов: %2. В список они "
                                    "не вошли.")
                         .arg(shownPath)
                         .arg(meanwhile.bytes.size())
                   : QStringLiteral("Программа записала файл списка «%1» заново, а другая программа, которая "
                                    "держала прежний файл открытым, изменила его. Её изменения в список не "
                                    "вошли.")
                         .arg(shownPath))
        : meanwhile.appended
            ? QStringLiteral("Пока программа записывала файл списка «%1», другая программа дописала "
                             "в него байтов: %2. В записанный файл они не вошли.")
                  .arg(shownPath)
                  .arg(meanwhile.bytes.size())
            : QStringLiteral("Пока программа записывала файл списка «%1», другая программа изменила "
                             "его. Её изменения в записанный файл не вошли.")
                  .arg(shownPath);
    const IoResult copied = writeFileAtomically(kept.copyPath, meanwhile.bytes);
    if (copied) {
        text +=
            (meanwhile.appended
                 ? QStringLiteral("\nДописанное сохранено рядом со списком, в файле «%1»; его можно открыть "
                                  "через «Данные» → «Импорт списка».")
                 : QStringLiteral("\nФайл в том виде, в каком его оставила другая программа, сохранён "
                                  "рядом со списком, в файле «%1»."))
                .arg(QDir::toNativeSeparators(kept.copyPath));
    } else {
        kept.copyPath.clear();
        text += QStringLiteral("\nСохранить их рядом со списком не удалось.\n") + copied.error;
    }
    kept.message = text;
    if (onOutsideWrite_)
        onOutsideWrite_(kept);
}
