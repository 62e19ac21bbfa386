#include "SampleGames.h"
#include "TestFiles.h"
#include "document/ListDocument.h"
#include "io/AtomicFile.h"
#include "io/FileIdentity.h"
#include "io/InPlaceJournal.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "list/ListFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

// The list's writes, as the window's document makes them, against the world around them: another program
// that changes the file, a second writer, hard links, owners and extended attributes, and the files that
// killed writers leave behind.
namespace {

const std::string kOldList = "Doom\r\nFPS\r\nHard\r\n10.12.1993\r\n1\r\n";
const std::string kOtherGame = "Myst\r\nAdventure\r\nEasy\r\n01.09.1993\r\n1\r\n";

class SafeWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        writeBytes(dataSav(), kOldList);
        ASSERT_EQ(document.reload().outcome, ListFile::LoadOutcome::Loaded);
    }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QString dataSav() const { return path("Data.sav"); }
    QByteArray native(const QString& p) const { return QFile::encodeName(p); }
    struct stat status(const QString& p) const
    {
        struct stat s {};
        ::stat(native(p).constData(), &s);
        return s;
    }
    // Everything in the folder but the given files.
    QStringList strayFiles(const QStringList& expected = {QStringLiteral("Data.sav")}) const
    {
        QStringList files =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : expected)
            files.removeAll(name);
        return files;
    }
    // Deletes the first game, as the delete command does; the result once the write has ended.
    IoResult deleteFirst()
    {
        document.select(0);
        return settled(document.removeSelected());
    }
    // Moves the first game down: the whole list is written.
    IoResult moveFirstDown()
    {
        document.select(0);
        return settled(document.moveSelected(ListDocument::MoveDirection::Down));
    }
    IoResult add(const GameFields& game) { return settled(document.add(game)); }
    IoResult settled(const IoResult& started) { return started ? document.settle() : started; }
    // The list's file holds the list shown.
    std::string listShown() const { return ListFormat::serialize(document.list()); }

    QTemporaryDir folder;
    ListDocument document{folder.path()};
};

const GameFields kQuake{"Quake", "FPS", "Normal", "22.06.1996", "2"};
const GameFields kMyst{"Myst", "Adventure", "Easy", "01.09.1993", "1"};

// Each way another program can change the list between the load and the next write.
struct OutsideChange {
    const char* name;
    std::function<void(const QString& dataSav)> change;
};

const OutsideChange kOutsideChanges[] = {
    {"appended in place",
     [](const QString& p) {
         QFile file(p);
         ASSERT_TRUE(file.open(QIODevice::Append));
         file.write(kOtherGame.data(), static_cast<qint64>(kOtherGame.size()));
     }},
    {"replaced by a rename",
     [](const QString& p) {
         writeBytes(p + QStringLiteral(".sync"), kOldList);
         ASSERT_EQ(std::rename(QFile::encodeName(p + QStringLiteral(".sync")).constData(),
                               QFile::encodeName(p).constData()),
                   0);
     }},
    {"same size, written later",
     [](const QString& p) {
         struct stat s {};
         ::stat(QFile::encodeName(p).constData(), &s);
         const timespec later[2] = {s.st_atim, {s.st_mtim.tv_sec, s.st_mtim.tv_nsec + 1}};
         writeBytes(p, kOldList);
         ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), later, 0), 0);
     }},
    {"same size, modification time put back",
     [](const QString& p) {
         struct stat before {};
         ::stat(QFile::encodeName(p).constData(), &before);
         std::string edited = readBytes(p);
         edited[0] = 'X';
         // The status change time comes from the system's coarse clock: the edit is made again until the
         // clock has moved past the load, as an edit by hand always has.
         for (struct stat after = before; after.st_ctim.tv_sec == before.st_ctim.tv_sec &&
                                          after.st_ctim.tv_nsec == before.st_ctim.tv_nsec;) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.write(edited.data(), static_cast<qint64>(edited.size()));
             file.close();
             const timespec putBack[2] = {before.st_atim, before.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), putBack, 0), 0);
             ::stat(QFile::encodeName(p).constData(), &after);
             ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
             ASSERT_EQ(after.st_size, before.st_size);
         }
     }},
    {"removed", [](const QString& p) { ASSERT_TRUE(QFile::remove(p)); }},
};

TEST_F(SafeWriterTest, AChangeByAnotherProgramIsNeverWrittenOver)
{
    for (const OutsideChange& c : kOutsideChanges) {
        writeBytes(dataSav(), kOldList + kOtherGame);
        ASSERT_EQ(document.reload().outcome, ListFile::LoadOutcome::Loaded);
        EXPECT_FALSE(document.fileChangedOutside()) << c.name;
        c.change(dataSav());
        const bool existed = QFile::exists(dataSav());
        const std::string left = existed ? readBytes(dataSav()) : std::string();
        EXPECT_TRUE(document.fileChangedOutside()) << c.name;

        const IoResult rewrite = deleteFirst();
        EXPECT_FALSE(rewrite) << c.name;
        EXPECT_TRUE(rewrite.error.contains(QStringLiteral("другая программа"))) << c.name;
        EXPECT_TRUE(rewrite.error.contains(QDir::toNativeSeparators(dataSav()))) << c.name;
        EXPECT_FALSE(add(kQuake)) << c.name;
        EXPECT_FALSE(settled(document.clear())) << c.name;
        EXPECT_EQ(titles(document.list()), (std::vector<Text>{"Doom", "Myst"})) << c.name;
        EXPECT_FALSE(document.canUndo()) << c.name;
        EXPECT_EQ(QFile::exists(dataSav()), existed) << c.name;
        if (existed) {
            EXPECT_EQ(readBytes(dataSav()), left) << c.name << ": the other program's bytes stay";
        }

        // Written over only when the user says so.
        document.writeOverOutsideChange();
        EXPECT_FALSE(document.fileChangedOutside()) << c.name;
        ASSERT_TRUE(deleteFirst()) << c.name;
        EXPECT_EQ(readBytes(dataSav()), kOtherGame) << c.name;
        EXPECT_FALSE(document.fileChangedOutside()) << c.name << ": our own write is no change";
        EXPECT_TRUE(strayFiles().isEmpty()) << c.name;
    }
}

// Other rights, a new name or an attribute move the file's status change time as an edit does, but leave its
// bytes: that is no change, and writes go on without a question.
TEST_F(SafeWriterTest, NewRightsOrANewNameAloneAreNoChange)
{
    const struct stat before = status(dataSav());
    ASSERT_EQ(::link(native(dataSav()).constData(), native(path("backup.lu")).constData()), 0);
    // Rights given until the system's coarse clock has moved the status change time past the load.
    for (mode_t mode = 0640; status(dataSav()).st_ctim.tv_sec == before.st_ctim.tv_sec &&
                             status(dataSav()).st_ctim.tv_nsec == before.st_ctim.tv_nsec;
         mode ^= 0040) {
        ASSERT_EQ(::chmod(native(dataSav()).constData(), mode), 0);
    }
    EXPECT_FALSE(document.fileChangedOutside());
    ASSERT_TRUE(add(kQuake));
    ASSERT_TRUE(moveFirstDown());
    EXPECT_EQ(readBytes(path("backup.lu")), listShown());
    ASSERT_EQ(::chmod(native(dataSav()).constData(), 0600), 0);
    EXPECT_FALSE(document.fileChangedOutside()) << "the same after a write of ours";
    EXPECT_TRUE(add(kMyst));
}

TEST_F(SafeWriterTest, TheBackgroundWriterKeepsOrderAndReportsAChangeAsSoonAsItMeetsIt)
{
    document.writeInBackground();
    for (int i = 0; i < 20; ++i) {
        // Each change is shown at once; the next one waits for its write.
        ASSERT_TRUE(document.add({"Game " + std::to_string(i), "RPG", "Normal", "01.02.2003", "1"}));
        document.select(0);
        ASSERT_TRUE(document.moveSelected(ListDocument::MoveDirection::Down));
    }
    ASSERT_TRUE(document.settle());
    EXPECT_EQ(readBytes(dataSav()), listShown()) << "the last whole list";
    EXPECT_EQ(document.list().count(), 21u);
    EXPECT_FALSE(document.fileChangedOutside());

    // Another program writes while the window goes on: the write under way is refused on the writer's thread,
    // and the list is put back once that is known.
    writeBytes(dataSav(), kOtherGame);
    const std::vector<Text> shown = titles(document.list());
    const IoResult refused = deleteFirst();
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("изменила другая программа")))
        << refused.error.toStdString();
    EXPECT_TRUE(refused.error.contains(QStringLiteral("остались прежними"))) << refused.error.toStdString();
    EXPECT_EQ(titles(document.list()), shown);
    EXPECT_EQ(readBytes(dataSav()), kOtherGame);
    // A load takes the file as it is, and writes go on.
    ASSERT_EQ(document.reload().outcome, ListFile::LoadOutcome::Loaded);
    ASSERT_TRUE(deleteFirst());
    EXPECT_EQ(readBytes(dataSav()), "");
}

TEST_F(SafeWriterTest, ASecondWriterIsToldThatTheFileIsBusy)
{
    const int other = ::open(native(dataSav()).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(other, F_OFD_SETLK, &lock), 0);
    const IoResult refused = deleteFirst();
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("записывает другая программа")))
        << refused.error.toStdString();
    EXPECT_EQ(readBytes(dataSav()), kOldList);
    ::close(other);
    EXPECT_TRUE(deleteFirst()) << "free again once the other writer has ended";
    EXPECT_EQ(readBytes(dataSav()), "");
}

TEST_F(SafeWriterTest, EveryNameOfAHardLinkedListSeesTheNewList)
{
    ASSERT_EQ(::link(native(dataSav()).constData(), native(path("backup.lu")).constData()), 0);
    const ino_t inode = status(dataSav()).st_ino;
    ASSERT_TRUE(add(kQuake));
    ASSERT_TRUE(moveFirstDown());
    ASSERT_TRUE(add(kMyst));
    const std::string expected = "Quake\r\nFPS\r\nNormal\r\n22.06.1996\r\n2\r\n" + kOldList + kOtherGame;
    EXPECT_EQ(readBytes(dataSav()), expected);
    EXPECT_EQ(readBytes(path("backup.lu")), expected);
    EXPECT_EQ(status(dataSav()).st_ino, inode);
    EXPECT_EQ(status(dataSav()).st_nlink, 2u);
    EXPECT_TRUE(strayFiles({QStringLiteral("Data.sav"), QStringLiteral("backup.lu")}).isEmpty())
        << strayFiles().join(u' ').toStdString();
    EXPECT_FALSE(document.fileChangedOutside());
}

// An attribute that the write must carry over: a user attribute, and the ACL that grants another user access.
struct AttributeCase {
    const char* name;
    const char* attribute;
    std::function<bool(const QByteArray& file)> set;
};

std::string attributeOf(const QByteArray& file, const char* name)
{
    char value[4096];
    const ssize_t size = ::getxattr(file.constData(), name, value, sizeof value);
    return size < 0 ? std::string("<none>") : std::string(value, static_cast<std::size_t>(size));
}

TEST_F(SafeWriterTest, ExtendedAttributesAndACLsAreKept)
{
    const AttributeCase cases[] = {
        {"user attribute", "user.ludarium.note",
         [](const QByteArray& file) {
             return ::setxattr(file.constData(), "user.ludarium.note", "kept", 4, 0) == 0;
         }},
        {"ACL", "system.posix_acl_access",
         [](const QByteArray& file) {
             return std::system(("setfacl -m u:65534:rw '" + file.toStdString() + "' 2>/dev/null").c_str()) ==
                    0;
         }},
    };
    for (const AttributeCase& c : cases) {
        ASSERT_EQ(document.reload().outcome, ListFile::LoadOutcome::Loaded);
        if (!c.set(native(dataSav()))) {
            std::cout << c.name << ": the file system refuses it here\n";
            continue;
        }
        const std::string before = attributeOf(native(dataSav()), c.attribute);
        ASSERT_NE(before, "<none>") << c.name;
        const mode_t mode = status(dataSav()).st_mode;
        ASSERT_TRUE(add(kQuake)) << c.name;
        ASSERT_TRUE(moveFirstDown()) << c.name;
        EXPECT_EQ(attributeOf(native(dataSav()), c.attribute), before) << c.name;
        EXPECT_EQ(status(dataSav()).st_mode, mode) << c.name;
    }
}

TEST_F(SafeWriterTest, OwnerAndGroupAreKept)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user; the fault tests cover the group";
    ASSERT_EQ(::chown(native(dataSav()).constData(), 65534, 65534), 0);
    ASSERT_TRUE(deleteFirst());
    EXPECT_EQ(status(dataSav()).st_uid, 65534u);
    EXPECT_EQ(status(dataSav()).st_gid, 65534u);
}

TEST_F(SafeWriterTest, WritesCutOffByAKillAreCleanedUpAtStart)
{
    struct Leftover {
        const char* name;
        std::string bytes;
        bool ours;
    };
    // A rewrite in place cut off half-way: the list holds part of the new bytes over the old ones, the full
    // copy lies beside it.
    const std::string newList = kOtherGame + kOldList;
    ASSERT_EQ(::link(native(dataSav()).constData(), native(path("backup.lu")).constData()), 0);
    const FileIdentity target = FileIdentity::ofPath(dataSav());
    const std::string journal = InPlaceJournal::encode({newList, kOldList, target.device, target.inode});
    writeBytes(dataSav(), newList.substr(0, 10) + kOldList.substr(10));
    const Leftover leftovers[] = {
        {"Data.sav.ludarium-new-a1B2c3", "half", true},
        {"Config.sav.ludarium-new-ZZZZZZ", "\x01", true},
        {"Data.sav.ludarium-journal", journal, true},
        {"Data.sav.ludarium-new-toolong1", "someone else's", false},
        {"notes.txt", "someone else's", false},
    };
    for (const Leftover& l : leftovers)
        writeBytes(path(l.name), l.bytes);
    finishInterruptedWrites(folder.path());
    for (const Leftover& l : leftovers)
        EXPECT_EQ(QFile::exists(path(l.name)), !l.ours) << l.name;
    EXPECT_EQ(readBytes(dataSav()), newList);
    EXPECT_EQ(readBytes(path("backup.lu")), newList) << "finished in place, so both names see it";
}

// Data.sav a symbolic link to a list with a second name in another folder: the writes went beside the target,
// and so does the start, which finishes the rewrite cut off there and removes that file's new files, and
// only those; a writer that holds the target's lock is still at work, and its files stay.
TEST_F(SafeWriterTest, WritesCutOffBesideALinksTargetAreCleanedUpAtStart)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("lists/other")));
    const QString target = path("lists/list.lu");
    const QString secondName = path("lists/other/backup.lu");
    const std::string newList = kOldList + kOtherGame;
    writeBytes(target, newList.substr(0, 10));
    ASSERT_EQ(::link(native(target).constData(), native(secondName).constData()), 0);
    ASSERT_TRUE(QFile::remove(dataSav()));
    ASSERT_EQ(::symlink("lists/list.lu", native(dataSav()).constData()), 0);
    // Cut off after the first ten bytes, over a file that held no more.
    const FileIdentity identity = FileIdentity::ofPath(target);
    writeBytes(path("lists/list.lu.ludarium-journal"),
               InPlaceJournal::encode({newList, newList.substr(0, 5), identity.device, identity.inode}));
    writeBytes(path("lists/list.lu.ludarium-new-a1B2c3"), "half");
    writeBytes(path("lists/notes.lu.ludarium-new-a1B2c3"), "another file's writer");

    // Another writer at work on the target.
    const int other = ::open(native(target).constData(), O_WRONLY);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(other, F_OFD_SETLK, &lock), 0);
    finishInterruptedWritesBeside(dataSav());
    EXPECT_TRUE(QFile::exists(path("lists/list.lu.ludarium-journal")));
    EXPECT_TRUE(QFile::exists(path("lists/list.lu.ludarium-new-a1B2c3")));
    ::close(other);

    finishInterruptedWrites(folder.path());
    finishInterruptedWritesBeside(dataSav());
    EXPECT_EQ(readBytes(target), newList);
    EXPECT_EQ(readBytes(secondName), newList) << "finished in place, so both names see it";
    EXPECT_TRUE(QFileInfo(dataSav()).isSymLink());
    QStringList left = QDir(path("lists")).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("list.lu"), QStringLiteral("notes.lu.ludarium-new-a1B2c3")}));
}

} // namespace
