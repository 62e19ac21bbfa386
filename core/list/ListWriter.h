#pragma once

#include "io/AtomicFile.h"
#include "io/FileIdentity.h"
#include "io/IoResult.h"
#include "list/PendingWrite.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// One write of a list file.
struct ListWrite {
    enum class Kind { Replace, Append };

    // The list's own file must still be the one last read or written here; a file that the user chose to
    // export to is written whatever it holds.
    enum class Target { OwnFile, ChosenFile };

    Kind kind = Kind::Replace;
    QString path;
    // The whole list, or the record to append.
    std::string bytes;
    Target target = Target::OwnFile;
    // For an append to a file whose list does not end right after a whole game: the whole list, which the
    // file, still required to exist, takes instead.
    std::string wholeList = {};
};

// What another program wrote to a list file while a write of ours replaced it; kept beside the list.
struct OutsideWrite {
    QString path;
    // Where the bytes were kept; empty when they could not be.
    QString copyPath;
    // The bytes were added at the end of the file, as games are; otherwise they are the whole file as the
    // other program left it.
    bool appended = false;
    std::string bytes;
    // What the user is told.
    QString message;
};

// Carries out every write of a list file, one after the other in the order given: each replaces the file in
// one step, and a checked write first makes sure that the file is still what the program last read or wrote,
// leaving a file that another program changed as it is. By default each write runs at once on the calling
// thread; in the background a thread of its own writes, while the window goes on, and each write's result
// comes back through its pending write.
class ListWriter {
public:
    using WrittenHandler = std::function<void()>;
    using OutsideWriteHandler = std::function<void(const OutsideWrite& kept)>;

    ListWriter() = default;
    // Waits for the last write.
    ~ListWriter();
    ListWriter(const ListWriter&) = delete;
    ListWriter& operator=(const ListWriter&) = delete;

    // From now on submit() hands its writes to a thread of their own.
    void runInBackground();
    bool inBackground() const { return thread_.joinable(); }
    // Told, before the first write, on the writing thread, as soon as a write of ours has replaced a file
    // that another program wrote to meanwhile, or that it writes to within a few seconds after, holding the
    // replaced file open (then also on the thread that waits for the writes); its bytes are kept beside the
    // file whether told or not.
    void onOutsideWrite(OutsideWriteHandler handler) { onOutsideWrite_ = std::move(handler); }

    // Told on the writing thread whenever a submitted write has ended, once its result can be collected and
    // the writer counts as idle (unless more writes wait).
    void setWrittenHandler(WrittenHandler onWritten);

    // In the background, queues the write and returns at once; otherwise writes first. The result comes
    // back through the pending write.
    PendingWrite submit(ListWrite write);
    // Writes after every write before it, and returns the result.
    IoResult write(ListWrite write);
    // Returns once every write given so far has ended.
    void waitUntilWritten();

    // What the file at path was when it was last read; each write of ours updates it.
    void remember(const QString& path, const FileIdentity& identity);
    // The content hash of the bytes just read from the file at path, kept after remember(): a later change of
    // the file's status change time alone, such as a new link, owner or rights, is then no change while the
    // bytes are the same.
    void rememberContent(const QString& path, std::uint64_t hash);
    // Whether another program changed the file since we last read or wrote it. Unknown while a write of ours
    // is under way (the writer checks before it writes), and for a file that was never read.
    bool changedOutside(const QString& path) const;
    // What the file at path was when last read or written here; a missing file's identity when never.
    FileIdentity lastKnown(const QString& path) const;
    // The user chose to write over the other program's change: the file as it is now is taken as ours.
    void takeAsItIs(const QString& path);
    // Where the list ends in the file at path as it was just read: at its first end mark (SUB), or nowhere.
    // Until the next write of that file, an append goes to the mark, whatever follows it, so that the new
    // games never land where a reader stops before them. A file that was not read here keeps the rule of the
    // last 128 bytes. endsAfterWholeGame says whether the list's bytes end right after a whole game.
    void rememberListEnd(const QString& path, std::optional<std::size_t> mark, bool endsAfterWholeGame);
    // Whether games appended to the file at path start where a reader expects the next game: false after a
    // load found a torn last game or stray bytes after the last one, and after the user chose to write over
    // another program's change, until the next write of ours.
    bool appendsAfterWholeGame(const QString& path) const;

private:
    struct Pending {
        ListWrite write;
        // Where the write leaves its result.
        std::shared_ptr<std::promise<IoResult>> result;
    };

    using Clock = std::chrono::steady_clock;
    enum class OutsideWriteTime { DuringOurs, AfterOurs };
    // A file that a write of ours replaced, still open, and until when it is looked at.
    struct Watched {
        QString path;
        ReplacedFile file;
        Clock::time_point until;
    };

    IoResult perform(const ListWrite& write);
    // Keeps what landed in the replaced files since, and lets go of those whose time is up, and of those of
    // path, whose next write is about to replace the file again.
    void lookAtReplacedFiles(const std::optional<QString>& path);
    std::optional<Clock::time_point> endOfWatch() const;
    static bool holdsTheSameBytes(const QString& path, const FileIdentity& known, std::uint64_t knownHash,
                                  const FileIdentity& now);
    void keepOutsideWrite(const QString& path, const WrittenMeanwhile& meanwhile,
                          OutsideWriteTime time) const;
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::deque<Pending> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    WrittenHandler onWritten_;
    OutsideWriteHandler onOutsideWrite_;
    std::map<QString, FileIdentity> known_;
    std::map<QString, std::size_t> endMarks_;
    // Files whose list does not end right after a whole game.
    std::set<QString> tornTails_;
    std::map<QString, std::uint64_t> contentHashes_;
    // Only ever taken alone or after mutex_.
    mutable std::mutex watchMutex_;
    std::vector<Watched> watched_;
    std::thread thread_;
};
