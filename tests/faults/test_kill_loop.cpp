#include "DocumentSteps.h"
#include "RecordingControls.h"
#include "TestFiles.h"
#include "document/ListDocument.h"
#include "io/AtomicFile.h"
#include "list/ListFormat.h"
#include "settings/ConfigFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <memory>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

// A writer killed with SIGKILL at random moments while it rewrites a file again and again with two contents
// in turn: after each kill, and the clean-up that the next start makes, the file holds one of the two whole
// contents, never a mix or a part, and nothing else is left in the folder. Data.sav takes the largest list
// through the window's document: the list of another file made primary, that step undone and redone again
// and again, written at once or by the background writer, also with a second hard link; Config.sav two sets
// of settings with bytes after the seventh, which every write keeps.
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKills = 200;

// The two lists differ in every title, so that no mix of them could pass for either.
GameStore largestList(const std::string& variant)
{
    GameStore games;
    for (std::size_t i = 0; i < GameList::kMaxGames; ++i) {
        games.append(i + 1, {"Game " + std::to_string(i) + variant, "RPG", "Normal", "01.02.2003",
                             std::to_string(i % 50)});
    }
    return games;
}

// The two largest lists as their files hold them.
struct TwoLargestLists {
    std::string first;
    std::string second;

    TwoLargestLists()
    {
        GameList list;
        list.replaceAll(largestList(" first"));
        first = ListFormat::serialize(list);
        list.replaceAll(largestList(" second"));
        second = ListFormat::serialize(list);
    }
};

// Waits until the pipe has a byte, for at most the given time.
void waitOnPipe(int pipe, std::chrono::nanoseconds atMost)
{
    pollfd readable{pipe, POLLIN, 0};
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(atMost);
    const timespec timeout{static_cast<time_t>(seconds.count()),
                           static_cast<long>((atMost - seconds).count())};
    ::ppoll(&readable, 1, &timeout, nullptr);
}

bool transfer(int pipe, void* bytes, std::size_t size, bool send)
{
    return static_cast<std::size_t>(send ? ::write(pipe, bytes, size) : ::read(pipe, bytes, size)) == size;
}

// One whole write of the file, with the other of the two contents each time, as the program does it; false
// when the write failed.
using WriteOnce = std::function<bool()>;
// Made in the writer's own process, before its first write: what the program has done by then.
using StartWriting = std::function<WriteOnce()>;
// Made once before any writer is forked, so that each starts from it without doing it again: a list loaded.
using PrepareWriting = std::function<StartWriting()>;

// Writers are forked by a small process of their own that prepares, once, what each writer starts from, and
// touches no other memory. A fork marks every page of the forking process to be copied when next written;
// were the test to fork the writers itself, each load after a kill would pay a fault for every page it fills.
class WriterSpawner {
public:
    explicit WriterSpawner(const PrepareWriting& prepareWriting)
    {
        int requests[2];
        int replies[2];
        int progress[2];
        valid_ = ::pipe(requests) == 0 && ::pipe(replies) == 0 && ::pipe(progress) == 0;
        spawner_ = valid_ ? ::fork() : -1;
        if (spawner_ == 0) {
            ::close(requests[1]);
            ::close(replies[0]);
            ::close(progress[0]);
            serve(requests[0], replies[1], progress[1], prepareWriting());
        }
        ::close(requests[0]);
        ::close(replies[1]);
        ::close(progress[1]);
        requests_ = requests[1];
        replies_ = replies[0];
        progress_ = progress[0];
        ::fcntl(progress_, F_SETFL, O_NONBLOCK);
        valid_ = valid_ && spawner_ > 0;
    }

    ~WriterSpawner()
    {
        // Without requests the spawner ends.
        ::close(requests_);
        ::close(replies_);
        ::close(progress_);
        if (spawner_ > 0)
            ::waitpid(spawner_, nullptr, 0);
    }
    WriterSpawner(const WriterSpawner&) = delete;
    WriterSpawner& operator=(const WriterSpawner&) = delete;

    bool isValid() const { return valid_; }

    // A new writer; a byte comes down the progress pipe once it is ready to write, and one after each of its
    // writes.
    pid_t start()
    {
        char request = 's';
        pid_t writer = -1;
        if (!transfer(requests_, &request, 1, true) || !transfer(replies_, &writer, sizeof writer, false))
            return -1;
        return writer;
    }

    // Waits until the writer has ended; its wait status.
    int reap()
    {
        int status = 0;
        return transfer(replies_, &status, sizeof status, false) ? status : -1;
    }

    int progressPipe() const { return progress_; }

    // Waits until the writer just started is ready to write; false when it did not get there in a minute.
    bool waitUntilReady()
    {
        waitOnPipe(progress_, std::chrono::minutes(1));
        char ready = 0;
        return ::read(progress_, &ready, 1) == 1 && ready == kReady;
    }

    // The writes that the progress pipe tells of so far.
    long takeProgress()
    {
        long writes = 0;
        char bytes[256];
        for (ssize_t got; (got = ::read(progress_, bytes, sizeof bytes)) > 0;)
            writes += got;
        return writes;
    }

private:
    static constexpr char kReady = 'r';

    [[noreturn]] static void serve(int requests, int replies, int progress, const StartWriting& startWriting)
    {
        char request = 0;
        while (::read(requests, &request, 1) == 1) {
            pid_t writer = ::fork();
            if (writer == 0)
                writeForever(startWriting, progress);
            int status = 0;
            if (!transfer(replies, &writer, sizeof writer, true) || ::waitpid(writer, &status, 0) != writer ||
                !transfer(replies, &status, sizeof status, true))
                break;
        }
        ::_exit(0);
    }

    // Writes the two contents in turn and sends a byte down the pipe after each write that succeeded.
    [[noreturn]] static void writeForever(const StartWriting& startWriting, int progress)
    {
        const WriteOnce writeOnce = startWriting();
        if (::write(progress, &kReady, 1) != 1)
            ::_exit(1);
        for (;;) {
            const char done = 'w';
            if (!writeOnce() || ::write(progress, &done, 1) != 1)
                ::_exit(1);
        }
    }

    bool valid_ = false;
    pid_t spawner_ = -1;
    int requests_ = -1;
    int replies_ = -1;
    int progress_ = -1;
};

struct KillLoop {
    QString folder;
    // The file written; anything else left in the folder is a new file that a kill cut off.
    QString fileName;
    PrepareWriting prepareWriting;
    // Whether the file holds one of the two whole contents.
    std::function<testing::AssertionResult()> fileIsWhole;
    // Other names that belong in the folder.
    QStringList otherFiles = {};
    // What the next start does after a kill; by default it cleans up the folder.
    std::function<void()> finishAsTheStartDoes = {};
};

// Starts a writer kKills times and kills it at a random moment of its writing; checks the file after each
// kill. Reports the writes per second of the writers.
void killWhileWriting(const KillLoop& loop)
{
    // One write's duration, within which the random moments fall. The writer ends before any is forked.
    std::chrono::nanoseconds oneWrite{};
    {
        const WriteOnce writeOnce = loop.prepareWriting()();
        const auto timed = Clock::now();
        ASSERT_TRUE(writeOnce());
        oneWrite = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - timed);
    }

    WriterSpawner spawner(loop.prepareWriting);
    ASSERT_TRUE(spawner.isValid());
    std::mt19937 random(std::random_device{}());
    long writes = 0;
    // Files that a kill left behind; an unnamed new file leaves none, so these come from the short moment
    // after its naming, or from a rewrite in place.
    int leftovers = 0;
    Clock::duration running{};
    for (int kill = 0; kill < kKills; ++kill) {
        const auto started = Clock::now();
        const pid_t writer = spawner.start();
        ASSERT_GT(writer, 0);
        ASSERT_TRUE(spawner.waitUntilReady()) << "the writer did not come to its first write";

        // A random moment: after no write or after one, then anywhere within the time of a write. The pipe
        // tells when a write has ended; the time within a write is drawn at random.
        if (std::bernoulli_distribution(0.5)(random)) {
            // Bounded only so that a writer that fails at once cannot hold the test up.
            waitOnPipe(spawner.progressPipe(), std::chrono::seconds(10) + 100 * oneWrite);
            writes += spawner.takeProgress();
        }
        waitOnPipe(spawner.progressPipe(), std::chrono::nanoseconds(std::uniform_int_distribution<long long>(
                                               0, oneWrite.count())(random)));
        ::kill(writer, SIGKILL);
        const int status = spawner.reap();
        running += Clock::now() - started;
        writes += spawner.takeProgress();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer failed before the kill";

        // What the kill cut off is finished or removed as the next start does; nothing else is touched.
        const QStringList expected = QStringList{loop.fileName} + loop.otherFiles;
        QStringList found = QDir(loop.folder).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : expected)
            found.removeAll(name);
        leftovers += static_cast<int>(found.size());
        if (loop.finishAsTheStartDoes)
            loop.finishAsTheStartDoes();
        else
            finishInterruptedWrites(loop.folder);
        ASSERT_TRUE(loop.fileIsWhole()) << "kill " << kill;
        QStringList remaining = QDir(loop.folder).entryList(QDir::Files | QDir::Hidden);
        remaining.sort();
        QStringList wanted = expected;
        wanted.sort();
        ASSERT_EQ(remaining, wanted) << "kill " << kill << " left " << found.join(u' ').toStdString();
    }
    const double seconds = std::chrono::duration<double>(running).count();
    const double writesPerSecond = static_cast<double>(writes) / seconds;
    testing::Test::RecordProperty("writes_per_second", std::to_string(writesPerSecond));
    testing::Test::RecordProperty("leftovers_cleaned", std::to_string(leftovers));
    std::cout << loop.fileName.toStdString() << ": " << kKills << " kills, " << writes << " whole writes in "
              << seconds << " s of writing (" << writesPerSecond << " writes per second), " << leftovers
              << " files left behind and cleaned up\n";
}

// The window's document on the program folder, with the list of ext.lu made primary: Data.sav takes that
// list, and the list that it held before as the step is undone, and again as it is redone, and so on. The
// list is written at once, or on a thread of its own as in the program; each write is on the disk before
// the next begins. ext.lu is loaded once, before the writers are forked; each writer starts with the make
// primary, which reads Data.sav as the last kill left it.
PrepareWriting makePrimaryUndoAndRedo(const QString& programFolder, bool inBackground)
{
    return [programFolder, inBackground]() -> StartWriting {
        const auto document = std::make_shared<ListDocument>(programFolder);
        document->chooseWorkingList(QDir(programFolder).filePath(QStringLiteral("ext.lu")));
        (void)document->reload();
        return [document, inBackground] {
            if (inBackground)
                DocumentSteps::writeInBackground(*document);
            return [document, writes = std::make_shared<long>(0)]() {
                const long write = (*writes)++;
                const IoResult result = write == 0       ? document->makePrimary()
                                        : write % 2 == 1 ? document->undo()
                                                         : document->redo();
                return result && document->settle();
            };
        };
    };
}

// The two lists in the program folder: the one of Data.sav, the other in ext.lu to be made primary.
void placeLists(const QString& dataSav, const QString& programFolder, const TwoLargestLists& lists)
{
    writeBytes(dataSav, lists.first);
    writeBytes(QDir(programFolder).filePath(QStringLiteral("ext.lu")), lists.second);
}

testing::AssertionResult holdsOneList(const QString& path, const TwoLargestLists& lists)
{
    const std::string held = readBytes(path);
    if (held != lists.first && held != lists.second)
        return testing::AssertionFailure() << "Data.sav holds neither list";
    return testing::AssertionSuccess();
}

TEST(KillLoop, AWriterKilledAtRandomMomentsLeavesOneOfTheWholeLists)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const TwoLargestLists lists;
    const QString dataSav = QDir(folder.path()).filePath(QStringLiteral("Data.sav"));
    placeLists(dataSav, folder.path(), lists);
    killWhileWriting({folder.path(),
                      QStringLiteral("Data.sav"),
                      makePrimaryUndoAndRedo(folder.path(), false),
                      [&] { return holdsOneList(dataSav, lists); },
                      {QStringLiteral("ext.lu")}});
}

// The path of the main window: each write handed to the background writer, which checks that the file is
// still the one it last wrote, locks it and replaces it; with a second hard link it is rewritten in place.
TEST(KillLoop, ABackgroundWriterKilledAtRandomMomentsLeavesOneOfTheWholeLists)
{
    for (const bool hardLinked : {false, true}) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const TwoLargestLists lists;
        const QString dataSav = QDir(folder.path()).filePath(QStringLiteral("Data.sav"));
        const QString link = QDir(folder.path()).filePath(QStringLiteral("backup.lu"));
        placeLists(dataSav, folder.path(), lists);
        QStringList otherFiles{QStringLiteral("ext.lu")};
        if (hardLinked) {
            ASSERT_EQ(::link(QFile::encodeName(dataSav).constData(), QFile::encodeName(link).constData()), 0);
            otherFiles.append(QStringLiteral("backup.lu"));
        }
        killWhileWriting({folder.path(), QStringLiteral("Data.sav"),
                          makePrimaryUndoAndRedo(folder.path(), true),
                          [&]() -> testing::AssertionResult {
                              if (testing::AssertionResult whole = holdsOneList(dataSav, lists); !whole)
                                  return whole;
                              if (hardLinked && readBytes(link) != readBytes(dataSav))
                                  return testing::AssertionFailure() << "the other name sees another list";
                              return testing::AssertionSuccess();
                          },
                          otherFiles});
    }
}

// Data.sav a symbolic link to a list in another folder that has a second hard link in a third: the rewrite
// goes in place, its full copy beside the target, and the start finishes it there.
TEST(KillLoop, AWriterThroughALinkKilledAtRandomMomentsLeavesOneOfTheWholeLists)
{
    QTemporaryDir programFolder;
    QTemporaryDir listFolder;
    QTemporaryDir otherFolder;
    ASSERT_TRUE(programFolder.isValid() && listFolder.isValid() && otherFolder.isValid());
    const TwoLargestLists lists;
    const QString dataSav = QDir(programFolder.path()).filePath(QStringLiteral("Data.sav"));
    const QString target = QDir(listFolder.path()).filePath(QStringLiteral("games.lu"));
    const QString secondName = QDir(otherFolder.path()).filePath(QStringLiteral("backup.lu"));
    placeLists(target, programFolder.path(), lists);
    ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(secondName).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(dataSav).constData()), 0);
    killWhileWriting({listFolder.path(),
                      QStringLiteral("games.lu"),
                      makePrimaryUndoAndRedo(programFolder.path(), true),
                      [&]() -> testing::AssertionResult {
                          if (testing::AssertionResult whole = holdsOneList(dataSav, lists); !whole)
                              return whole;
                          if (readBytes(secondName) != readBytes(dataSav))
                              return testing::AssertionFailure() << "the other name sees another list";
                          return testing::AssertionSuccess();
                      },
                      {},
                      [&] {
                          finishInterruptedWrites(programFolder.path());
                          finishInterruptedWritesBeside(dataSav);
                      }});
}

// A rewrite in place killed at random moments, and another program that writes its own list to the file right
// after each kill, before the next start: the start never finishes the cut-off rewrite over it. The file
// keeps the other program's list under both names, and the list that was being written, where the kill left
// its full copy, is kept beside it whole and told of.
TEST(KillLoop, ACutOffRewriteInPlaceNeverGoesOverWhatAnotherProgramWroteAfterTheKill)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const TwoLargestLists lists;
    const std::string contents[] = {lists.first, lists.second};
    // The other program's two lists, written in turn, so that each differs from the one it writes over.
    std::string theirLists[2];
    for (const char* title : {"A", "B", "C", "D", "E", "F", "G"}) {
        theirLists[0] += std::string(title) + "\r\nRPG\r\nHard\r\n01.01.2024\r\n1\r\n";
        theirLists[1] += std::string(title) + "\r\nRPG\r\nEasy\r\n01.01.2024\r\n1\r\n";
    }
    std::string theirs = theirLists[0];
    const QString dataSav = QDir(folder.path()).filePath(QStringLiteral("Data.sav"));
    const QString link = QDir(folder.path()).filePath(QStringLiteral("backup.lu"));
    const QString journal = dataSav + QStringLiteral(".ludarium-journal");
    const QString copy = dataSav + QStringLiteral(".прерванная-запись");
    writeBytes(dataSav, theirs);
    ASSERT_EQ(::link(QFile::encodeName(dataSav).constData(), QFile::encodeName(link).constData()), 0);
    int keptBeside = 0;
    std::string problem;
    killWhileWriting({folder.path(),
                      QStringLiteral("Data.sav"),
                      [&] {
                          return StartWriting([&] {
                              return WriteOnce([&, useFirst = std::make_shared<bool>(true)] {
                                  ListWriter writer;
                                  writer.remember(dataSav, FileIdentity::ofPath(dataSav));
                                  const bool written =
                                      writer
                                          .submit({ListWrite::Kind::Replace, dataSav,
                                                   contents[*useFirst ? 0 : 1], ListWrite::Target::OwnFile})
                                          .result()
                                          .ok();
                                  *useFirst = !*useFirst;
                                  return written;
                              });
                          });
                      },
                      [&]() -> testing::AssertionResult {
                          if (!problem.empty())
                              return testing::AssertionFailure() << problem;
                          if (readBytes(dataSav) != theirs || readBytes(link) != theirs)
                              return testing::AssertionFailure() << "the other program's list is gone";
                          return testing::AssertionSuccess();
                      },
                      {QStringLiteral("backup.lu")},
                      [&] {
                          const bool cutOff = QFile::exists(journal);
                          // As an editor that saves over the file does.
                          theirs = theirs == theirLists[0] ? theirLists[1] : theirLists[0];
                          writeBytes(dataSav, theirs);
                          const QStringList told = finishInterruptedWrites(folder.path());
                          if (!cutOff) {
                              if (!told.isEmpty() || QFile::exists(copy))
                                  problem = "a copy was kept where no write was cut off";
                              return;
                          }
                          const std::string kept = readBytes(copy);
                          if (told.size() != 1 || (kept != contents[0] && kept != contents[1]))
                              problem = "the list of the cut-off write was not kept whole and told";
                          QFile::remove(copy);
                          ++keptBeside;
                      }});
    testing::Test::RecordProperty("cut_off_writes_kept_beside", std::to_string(keptBeside));
}

TEST(KillLoop, AWriterKilledAtRandomMomentsLeavesOneOfTheWholeSettings)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const ConfigFile configFile(folder.path());
    // The two differ in every one of the seven bytes.
    const Settings settings[] = {{0, false, 0, true, false, 0, true}, {1, true, 6, false, true, 3, false}};
    const std::string trailingBytes = "\xAB\xCD\xEF";
    const std::string contents[] = {encodeSettings(settings[0]) + trailingBytes,
                                    encodeSettings(settings[1]) + trailingBytes};
    writeBytes(configFile.path(), contents[1]);
    killWhileWriting({folder.path(), QStringLiteral("Config.sav"),
                      [&] {
                          return StartWriting([&] {
                              // Stores the settings in turn as the settings window's OK does.
                              return WriteOnce([&, useFirst = std::make_shared<bool>(true)] {
                                  RecordingControls controls;
                                  controls.shown = settings[*useFirst ? 0 : 1];
                                  *useFirst = !*useFirst;
                                  return configFile.storeAndApply(controls).ok();
                              });
                          });
                      },
                      [&]() -> testing::AssertionResult {
                          const std::string held = readBytes(configFile.path());
                          if (held != contents[0] && held != contents[1]) {
                              return testing::AssertionFailure()
                                     << "Config.sav holds "
                                     << QByteArray::fromStdString(held).toHex(' ').toStdString();
                          }
                          return testing::AssertionSuccess();
                      }});
}

} // namespace
