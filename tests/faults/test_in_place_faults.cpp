#include "SampleGames.h"
#include "TestFiles.h"
#include "document/ListDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// A list with a second hard link is rewritten in place. When a step of that fails (the disk reports an error
// on flushing, on cutting the file to size, or fills up part-way), the old bytes go back at once: the file is
// the old list under both names, the list shown is the file, nothing is left beside it, and the one message
// tells of the failure alone, not of another program's change.
namespace {

enum class Call { Write, Truncate, Flush };

struct Fault {
    Call call;
    int error;
    // How many calls on the list's file fail.
    int times = 1;
};

// The fault armed for the list's file, which the inode tells apart from the new file and the journal.
std::optional<Fault> armed;
ino_t listInode = 0;

// Whether the next call of this kind on the descriptor fails; counts the failure.
bool failsNow(Call call, int descriptor)
{
    struct stat status {};
    if (!armed || armed->call != call || ::fstat(descriptor, &status) != 0 || status.st_ino != listInode)
        return false;
    errno = armed->error;
    if (--armed->times == 0)
        armed.reset();
    return true;
}

} // namespace

// Every flush, cut and positioned write of the writers in this program passes here.
extern "C" int fsync(int descriptor)
{
    if (failsNow(Call::Flush, descriptor))
        return -1;
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

extern "C" int ftruncate(int descriptor, off_t length)
{
    if (failsNow(Call::Truncate, descriptor))
        return -1;
    return static_cast<int>(::syscall(SYS_ftruncate, descriptor, length));
}

// A full disk part-way: the first write on the list's file takes half of its bytes, the next one fails.
extern "C" ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset)
{
    static bool halfTaken = false;
    if (armed && armed->call == Call::Write && !halfTaken) {
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && status.st_ino == listInode && size > 1) {
            halfTaken = true;
            size /= 2;
        }
    } else if (halfTaken && failsNow(Call::Write, descriptor)) {
        halfTaken = false;
        return -1;
    }
    return static_cast<ssize_t>(::syscall(SYS_pwrite64, descriptor, bytes, size, offset));
}

namespace {

const std::string kOld = records({"D", "C", "B", "A"});

struct HardLinkedList {
    QTemporaryDir folder;
    ListDocument document{folder.path()};

    QString path(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }

    HardLinkedList()
    {
        writeBytes(path("Data.sav"), kOld);
        ::link(QFile::encodeName(path("Data.sav")).constData(),
               QFile::encodeName(path("backup.lu")).constData());
        struct stat status {};
        ::stat(QFile::encodeName(path("Data.sav")).constData(), &status);
        listInode = status.st_ino;
        document.reload();
    }

    QStringList files() const
    {
        QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.sort();
        return names;
    }
};

TEST(InPlaceFaults, AFailedRewriteInPlaceLeavesTheOldListInTheFileAndOnTheScreen)
{
    struct Case {
        const char* name;
        Fault fault;
    };
    const Case cases[] = {
        {"flush fails (EIO)", {Call::Flush, EIO}},
        {"cut to size fails (EIO)", {Call::Truncate, EIO}},
        {"disk full part-way", {Call::Write, ENOSPC}},
        // Putting the old bytes back cannot be flushed either; the file reads as them all the same.
        {"flush fails twice (EIO)", {Call::Flush, EIO, 2}},
    };
    for (const Case& c : cases) {
        HardLinkedList f;
        f.document.select(1);
        armed = c.fault;
        const IoResult result = f.document.removeSelected();
        armed.reset();
        ASSERT_FALSE(result) << c.name;
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("Не удалось записать файл"))) << c.name;
        EXPECT_TRUE(result.error.contains(QStringLiteral("список и файл остались прежними"))) << c.name;
        EXPECT_FALSE(result.error.contains(QStringLiteral("другая программа"))) << c.name;
        EXPECT_FALSE(result.error.contains(QStringLiteral("при следующем запуске"))) << c.name;

        EXPECT_EQ(readBytes(f.path("Data.sav")), kOld) << c.name;
        EXPECT_EQ(readBytes(f.path("backup.lu")), kOld) << c.name;
        EXPECT_EQ(f.files(), (QStringList{QStringLiteral("Data.sav"), QStringLiteral("backup.lu")}))
            << c.name;
        EXPECT_EQ(titles(f.document.list()), (std::vector<Text>{"D", "C", "B", "A"})) << c.name;
        EXPECT_EQ(f.document.list().selectedIndex(), std::optional<std::size_t>(1)) << c.name;
        // Its own write put back is no other program's change: the next try goes through without a question.
        EXPECT_FALSE(f.document.fileChangedOutside()) << c.name;
        ASSERT_TRUE(f.document.removeSelected()) << c.name;
        EXPECT_EQ(readBytes(f.path("Data.sav")), records({"D", "B", "A"})) << c.name;
        EXPECT_EQ(readBytes(f.path("backup.lu")), records({"D", "B", "A"})) << c.name;
    }
}

} // namespace
