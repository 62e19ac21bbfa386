#include "ChildProcess.h"
#include "TestFiles.h"
#include "io/SystemError.h"
#include "list/GameList.h"
#include "list/ListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// Faults while the list file is written, each ending with the file holding exactly its old bytes or exactly
// its new ones, and with the Russian message that the user is shown.
namespace {

const std::string kOldList =
    "Doom\r\nFPS\r\nHard\r\n10.12.1993\r\n1\r\nQuake\r\nFPS\r\nNormal\r\n22.06.1996\r\n2\r\n";
const std::string kNewRecord = "Myst\r\nRPG\r\nNormal\r\n01.02.2003\r\n1\r\n";

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// The user that the rights cases run as: nobody when the tests run as root, who may do anything, and
// otherwise the user who runs them.
uid_t testUser()
{
    return runningAsRoot() ? 65534 : ::getuid();
}

gid_t testGroup()
{
    return runningAsRoot() ? 65534 : ::getgid();
}

// The writer, copied into a folder that any user may enter, so that nobody can run it too.
const std::string& writerPath()
{
    static const auto folder = [] {
        auto dir = std::make_unique<QTemporaryDir>();
        ::chmod(QFile::encodeName(dir->path()).constData(), 0755);
        const QString copy = dir->filePath(QStringLiteral("fault_writer"));
        QFile::copy(QStringLiteral(FAULT_WRITER), copy);
        ::chmod(QFile::encodeName(copy).constData(), 0755);
        return dir;
    }();
    static const std::string path =
        QFile::encodeName(folder->filePath(QStringLiteral("fault_writer"))).toStdString();
    return path;
}

// What the writer reported: the load's message and the write's.
struct WriterReport {
    int exitCode = -1;
    QString load;
    QString write;
};

WriterReport runWriter(const std::vector<std::string>& arguments, bool asTestUser)
{
    std::vector<std::string> command;
    if (asTestUser && runningAsRoot())
        command = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    command.push_back(writerPath());
    command.insert(command.end(), arguments.begin(), arguments.end());
    const ChildOutcome outcome = runProgram(command);
    const QStringList reports = QString::fromUtf8(outcome.output).split(QChar(u'\0'));
    return {outcome.exitCode, reports.value(0), reports.value(1)};
}

// The folder of the program, holding Data.sav with the old list.
class ProgramFolder {
public:
    ProgramFolder() { writeBytes(dataSav(), kOldList); }
    // Every folder is made writable again, so that it can be removed whoever runs the tests.
    ~ProgramFolder() { ::chmod(QFile::encodeName(folder_.path()).constData(), 0700); }

    QString path() const { return folder_.path(); }
    QString dataSav() const { return folder_.filePath(QStringLiteral("Data.sav")); }
    std::string nativePath() const { return QFile::encodeName(folder_.path()).toStdString(); }

    // Owner and rights of the folder and of Data.sav.
    void setRights(bool ownedByTestUser, mode_t folderMode, mode_t fileMode) const
    {
        const QByteArray folder = QFile::encodeName(path());
        const QByteArray file = QFile::encodeName(dataSav());
        if (runningAsRoot()) {
            ASSERT_EQ(::chown(file.constData(), testUser(), testGroup()), 0);
            if (ownedByTestUser) {
                ASSERT_EQ(::chown(folder.constData(), testUser(), testGroup()), 0);
            }
        }
        ASSERT_EQ(::chmod(file.constData(), fileMode), 0);
        ASSERT_EQ(::chmod(folder.constData(), folderMode), 0);
    }

    // Everything in the folder but Data.sav: no new file may be left behind by a failed write.
    QStringList strayFiles() const
    {
        QStringList files = QDir(path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs |
                                                   QDir::NoDotAndDotDot);
        files.removeAll(QStringLiteral("Data.sav"));
        return files;
    }

private:
    QTemporaryDir folder_;
};

struct DiskCase {
    const char* name;
    const char* command;
    // The most bytes any file may grow to; 0 for no limit.
    std::size_t fileSizeLimit;
    std::string expectedFile;
};

TEST(WriteFaults, AFullDiskPartWayKeepsTheOldFileAndSaysSo)
{
    const std::size_t partWay = kOldList.size() / 2;
    const DiskCase cases[] = {
        {"rewrite on a full disk", "rewrite", partWay, kOldList},
        {"append on a full disk", "append", partWay, kOldList},
        {"rewrite with room", "rewrite", 0, kOldList + kNewRecord},
        {"append with room", "append", 0, kOldList + kNewRecord},
    };
    for (const DiskCase& c : cases) {
        const ProgramFolder folder;
        std::vector<std::string> arguments;
        if (c.fileSizeLimit > 0)
            arguments = {"--file-size-limit", std::to_string(c.fileSizeLimit)};
        arguments.insert(arguments.end(), {folder.nativePath(), c.command, "Myst"});
        const WriterReport report = runWriter(arguments, false);
        EXPECT_EQ(report.load, QStringLiteral("loaded")) << c.name;
        if (c.fileSizeLimit > 0) {
            EXPECT_EQ(report.exitCode, 1) << c.name;
            EXPECT_TRUE(report.write.contains(SystemError::diskFull()))
                << c.name << ": " << report.write.toStdString();
            EXPECT_TRUE(report.write.contains(QDir::toNativeSeparators(folder.dataSav()))) << c.name;
        } else {
            EXPECT_EQ(report.exitCode, 0) << c.name << ": " << report.write.toStdString();
        }
        EXPECT_EQ(readBytes(folder.dataSav()), c.expectedFile) << c.name;
        EXPECT_TRUE(folder.strayFiles().isEmpty())
            << c.name << ": " << folder.strayFiles().join(u' ').toStdString();
    }
}

struct RightsCase {
    const char* name;
    bool folderOwnedByTestUser;
    mode_t folderMode;
    mode_t fileMode;
    // Said by the load; empty when it loads.
    QString loadSays;
    QStringList writeSays;
};

// Run as a user without the rights (nobody, through setpriv, when the tests run as root).
TEST(WriteFaults, MissingRightsKeepTheOldFileAndSayWhy)
{
    const RightsCase cases[] = {
        {"read-only folder, writable Data.sav",
         false,
         0555,
         0644,
         {},
         {QStringLiteral("нельзя записывать"), QStringLiteral("запись в папку должна быть разрешена")}},
        {"read-only Data.sav", true, 0755, 0444, {}, {QStringLiteral("Файл защищён от записи.")}},
        {"unreadable Data.sav",
         true,
         0755,
         0000,
         QStringLiteral("Доступ запрещён"),
         {QStringLiteral("не будет изменён")}},
    };
    for (const RightsCase& c : cases) {
        for (const char* command : {"rewrite", "append"}) {
            const ProgramFolder folder;
            folder.setRights(c.folderOwnedByTestUser, c.folderMode, c.fileMode);
            const WriterReport report = runWriter({folder.nativePath(), command, "Myst"}, true);
            const std::string label = std::string(c.name) + ", " + command + ": " +
                                      report.load.toStdString() + " / " + report.write.toStdString();
            if (c.loadSays.isEmpty()) {
                EXPECT_EQ(report.load, QStringLiteral("loaded")) << label;
            } else {
                EXPECT_TRUE(report.load.contains(c.loadSays)) << label;
                EXPECT_TRUE(report.load.contains(QDir::toNativeSeparators(folder.dataSav()))) << label;
            }
            EXPECT_EQ(report.exitCode, 1) << label;
            for (const QString& said : c.writeSays)
                EXPECT_TRUE(report.write.contains(said)) << label;
            if (c.folderMode == 0555) {
                EXPECT_TRUE(report.write.contains(QDir::toNativeSeparators(folder.path()))) << label;
            }
            ::chmod(QFile::encodeName(folder.dataSav()).constData(), 0644);
            EXPECT_EQ(readBytes(folder.dataSav()), kOldList) << label;
            EXPECT_TRUE(folder.strayFiles().isEmpty()) << label;
        }
    }
}

// The program keeps running while its folder goes away, or while Data.sav turns into a folder; every writer
// then fails with a message, and nothing is created in place of what went away.
TEST(WriteFaults, AFolderThatGoesAwayOrTakesTheFilesPlace)
{
    const auto writers = [](ListFile& listFile, GameList& list) {
        list.append(list.count() + 1, {"Myst", "", "", "", ""});
        return std::vector<IoResult>{listFile.RewriteListFile(list),
                                     listFile.AppendListRecord({"Myst", "", "", "", ""}),
                                     listFile.ClearListFile()};
    };
    {
        QTemporaryDir outer;
        const QString folder = outer.filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(folder));
        ListFile listFile(folder);
        writeBytes(listFile.primaryListPath(), kOldList);
        GameList list;
        ASSERT_EQ(listFile.LoadListFile(list).outcome, ListFile::LoadOutcome::Loaded);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        for (const IoResult& result : writers(listFile, list)) {
            EXPECT_FALSE(result);
            EXPECT_TRUE(result.error.contains(QStringLiteral("не найден"))) << result.error.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(folder)) << "nothing was created";
    }
    {
        QTemporaryDir folder;
        ListFile listFile(folder.path());
        writeBytes(listFile.primaryListPath(), kOldList);
        GameList list;
        ASSERT_EQ(listFile.LoadListFile(list).outcome, ListFile::LoadOutcome::Loaded);
        ASSERT_TRUE(QFile::remove(listFile.primaryListPath()));
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Data.sav")));
        for (const IoResult& result : writers(listFile, list)) {
            EXPECT_FALSE(result);
            EXPECT_TRUE(result.error.contains(QStringLiteral("папка"))) << result.error.toStdString();
        }
        EXPECT_TRUE(QFileInfo(listFile.primaryListPath()).isDir());
        EXPECT_TRUE(QDir(listFile.primaryListPath()).isEmpty());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("Data.sav")});
    }
}

} // namespace
