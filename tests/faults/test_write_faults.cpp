#include "ChildProcess.h"
#include "RecordingControls.h"
#include "TestFiles.h"
#include "io/SystemError.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "settings/ConfigFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

// Faults while Data.sav or Config.sav is written, each ending with the file holding exactly its old bytes or
// exactly its new ones, and with the Russian message that the user is shown.
namespace {

const std::string kOldList =
    "Doom\r\nFPS\r\nHard\r\n10.12.1993\r\n1\r\nQuake\r\nFPS\r\nNormal\r\n22.06.1996\r\n2\r\n";
const std::string kNewRecord = "Myst\r\nRPG\r\nNormal\r\n01.02.2003\r\n1\r\n";

// Config.sav with bytes after the seventh, which every write keeps; the settings that OK stores, in hex as
// the writer takes them, differ from the old ones in every byte but the last.
const std::string kTrailingBytes = "\xAB\xCD\xEF";
const std::string kOldSettings = std::string("\x00\x00\x00\x01\x00\x00\x01", 7) + kTrailingBytes;
const std::string kChosenSettings = "01010500010301";
const std::string kNewSettings =
    QByteArray::fromHex(QByteArray::fromStdString(kChosenSettings)).toStdString() + kTrailingBytes;
const std::string kDefaultSettings = "\x01\x01\x01\x01\x01\x01\x01";

// The file that a case writes, and its bytes before (none: there is no such file).
struct KeptFile {
    const char* name;
    std::optional<std::string> before;
};
const KeptFile kDataSav{"Data.sav", kOldList};
const KeptFile kConfigSav{"Config.sav", kOldSettings};
const KeptFile kNoConfigSav{"Config.sav", std::nullopt};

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

// What the writer reported: what each of its steps told, the write last.
struct WriterReport {
    int exitCode = -1;
    QStringList steps;
};

// extraGroup: a group that the test user is a member of besides its own.
WriterReport runWriter(const std::vector<std::string>& arguments, bool asTestUser, gid_t extraGroup = 0)
{
    std::vector<std::string> command;
    if (asTestUser && runningAsRoot()) {
        command = {"setpriv", "--reuid=65534", "--regid=65534"};
        command.push_back(extraGroup ? "--groups=" + std::to_string(extraGroup) : "--clear-groups");
    }
    command.push_back(writerPath());
    command.insert(command.end(), arguments.begin(), arguments.end());
    const ChildOutcome outcome = runProgram(command);
    return {outcome.exitCode, QString::fromUtf8(outcome.output).split(QChar(u'\0'), Qt::SkipEmptyParts)};
}

// The folder of the program, holding the file of a case with its old bytes.
class ProgramFolder {
public:
    explicit ProgramFolder(const KeptFile& file)
        : name_(QString::fromLatin1(file.name))
    {
        if (file.before)
            writeBytes(this->file(), *file.before);
    }
    // Every folder is made writable again, so that it can be removed whoever runs the tests.
    ~ProgramFolder() { ::chmod(QFile::encodeName(folder_.path()).constData(), 0700); }

    QString path() const { return folder_.path(); }
    QString file() const { return folder_.filePath(name_); }
    std::string nativePath() const { return QFile::encodeName(folder_.path()).toStdString(); }

    // The file's bytes, readable again whatever its rights were; none when there is no file.
    std::optional<std::string> bytes() const
    {
        if (!QFileInfo::exists(file()))
            return std::nullopt;
        ::chmod(QFile::encodeName(file()).constData(), 0644);
        return readBytes(file());
    }

    // Owner and rights of the folder and of the file, when there is one.
    void setRights(bool ownedByTestUser, mode_t folderMode, mode_t fileMode) const
    {
        const QByteArray folder = QFile::encodeName(path());
        const QByteArray file = QFile::encodeName(this->file());
        const bool fileExists = QFileInfo::exists(this->file());
        if (runningAsRoot()) {
            if (fileExists) {
                ASSERT_EQ(::chown(file.constData(), testUser(), testGroup()), 0);
            }
            if (ownedByTestUser) {
                ASSERT_EQ(::chown(folder.constData(), testUser(), testGroup()), 0);
            }
        }
        if (fileExists) {
            ASSERT_EQ(::chmod(file.constData(), fileMode), 0);
        }
        ASSERT_EQ(::chmod(folder.constData(), folderMode), 0);
    }

    // Everything in the folder but the file: no new file may be left behind by a failed write.
    QStringList strayFiles() const
    {
        QStringList files = QDir(path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs |
                                                   QDir::NoDotAndDotDot);
        files.removeAll(name_);
        return files;
    }

    // A text to look for in a message, with {file} and {folder} standing for the paths as the user sees them.
    QString withPaths(QString text) const
    {
        return text.replace(QStringLiteral("{file}"), QDir::toNativeSeparators(file()))
            .replace(QStringLiteral("{folder}"), QDir::toNativeSeparators(path()));
    }

private:
    QTemporaryDir folder_;
    QString name_;
};

// What a step of the writer must tell: "done" when no text is given, else a message holding every text.
using Says = QStringList;

std::string describe(const WriterReport& report)
{
    return "exit code " + std::to_string(report.exitCode) + ": " +
           report.steps.join(QStringLiteral(" / ")).toStdString();
}

void expectSteps(const WriterReport& report, const std::vector<Says>& steps, const ProgramFolder& folder,
                 const std::string& label)
{
    ASSERT_EQ(report.steps.size(), static_cast<qsizetype>(steps.size())) << label << ", " << describe(report);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const QString& told = report.steps[static_cast<qsizetype>(i)];
        if (steps[i].isEmpty()) {
            EXPECT_EQ(told, QStringLiteral("done")) << label << ", step " << i;
        }
        for (const QString& text : steps[i])
            EXPECT_TRUE(told.contains(folder.withPaths(text)))
                << label << ", step " << i << " says " << told.toStdString();
    }
    EXPECT_EQ(report.exitCode, steps.back().isEmpty() ? 0 : 1) << label << ", " << describe(report);
}

struct DiskCase {
    const char* name;
    KeptFile file;
    std::vector<std::string> command;
    // The most bytes any file may grow to; 0 for no limit.
    std::size_t fileSizeLimit;
    // The file's bytes afterwards; none when there may be no file.
    std::optional<std::string> after;
};

TEST(WriteFaults, AFullDiskPartWayKeepsTheOldFileAndSaysSo)
{
    const std::size_t listPartWay = kOldList.size() / 2;
    const std::size_t settingsPartWay = 4;
    const DiskCase cases[] = {
        {"rewrite on a full disk", kDataSav, {"rewrite", "Myst"}, listPartWay, kOldList},
        {"append on a full disk", kDataSav, {"append", "Myst"}, listPartWay, kOldList},
        {"rewrite with room", kDataSav, {"rewrite", "Myst"}, 0, kOldList + kNewRecord},
        {"append with room", kDataSav, {"append", "Myst"}, 0, kOldList + kNewRecord},
        {"Config.sav made at start-up on a full disk",
         kNoConfigSav,
         {"startup"},
         settingsPartWay,
         std::nullopt},
        {"OK on a full disk", kConfigSav, {"ok", kChosenSettings}, settingsPartWay, kOldSettings},
        {"Config.sav made at start-up with room", kNoConfigSav, {"startup"}, 0, kDefaultSettings},
        {"OK with room", kConfigSav, {"ok", kChosenSettings}, 0, kNewSettings},
    };
    for (const DiskCase& c : cases) {
        const ProgramFolder folder(c.file);
        std::vector<std::string> arguments;
        if (c.fileSizeLimit > 0)
            arguments = {"--file-size-limit", std::to_string(c.fileSizeLimit)};
        arguments.push_back(folder.nativePath());
        arguments.insert(arguments.end(), c.command.begin(), c.command.end());
        const WriterReport report = runWriter(arguments, false);
        // Every step before the write goes well (start-up writes as its only step); the write on a full disk
        // says so, with the file's path.
        std::vector<Says> steps(c.command.front() == "startup" ? 1 : 2);
        if (c.fileSizeLimit > 0)
            steps.back() = {SystemError::diskFull(), QStringLiteral("{file}")};
        expectSteps(report, steps, folder, c.name);
        EXPECT_EQ(folder.bytes(), c.after) << c.name;
        EXPECT_TRUE(folder.strayFiles().isEmpty())
            << c.name << ": " << folder.strayFiles().join(u' ').toStdString();
    }
}

// One run of the writer and what each of its steps tells.
struct WriterRun {
    std::vector<std::string> command;
    std::vector<Says> steps;
};

// The list writers: the whole list and one record at the end, after a load that tells loadSays.
std::vector<WriterRun> listWriters(const Says& loadSays, const Says& writeSays)
{
    return {{{"rewrite", "Myst"}, {loadSays, writeSays}}, {{"append", "Myst"}, {loadSays, writeSays}}};
}

struct RightsCase {
    const char* name;
    KeptFile file;
    bool folderOwnedByTestUser;
    mode_t folderMode;
    mode_t fileMode;
    std::vector<WriterRun> runs;
};

// Run as a user without the rights (nobody, through setpriv, when the tests run as root).
TEST(WriteFaults, MissingRightsKeepTheOldFileAndSayWhy)
{
    const Says readOnlyFolder = {QStringLiteral("нельзя записывать"),
                                 QStringLiteral("запись в папку должна быть разрешена"),
                                 QStringLiteral("{folder}")};
    const Says readOnlyFile = {QStringLiteral("Файл защищён от записи."), QStringLiteral("{file}")};
    const Says noNewFile = {QStringLiteral("В папку «{folder}» нельзя записывать.")};
    const RightsCase cases[] = {
        {"read-only folder, writable Data.sav", kDataSav, false, 0555, 0644, listWriters({}, readOnlyFolder)},
        {"read-only Data.sav", kDataSav, true, 0755, 0444, listWriters({}, readOnlyFile)},
        {"unreadable Data.sav", kDataSav, true, 0755, 0000,
         listWriters({QStringLiteral("Доступ запрещён"), QStringLiteral("{file}")},
                     {QStringLiteral("не будет изменён")})},
        // Start-up only reads a file that it can open; OK has to replace it.
        {"read-only folder, writable Config.sav",
         kConfigSav,
         false,
         0555,
         0644,
         {{{"startup"}, {{}}}, {{"ok", kChosenSettings}, {{}, readOnlyFolder}}}},
        {"read-only folder without Config.sav",
         kNoConfigSav,
         false,
         0555,
         0644,
         {{{"startup"}, {noNewFile}}, {{"ok", kChosenSettings}, {noNewFile, noNewFile}}}},
        // A file that may only be read is applied at start-up without a word; storing tells why it cannot be.
        {"read-only Config.sav",
         kConfigSav,
         true,
         0755,
         0444,
         {{{"startup"}, {{}}}, {{"ok", kChosenSettings}, {{}, readOnlyFile}}}},
        {"read-only folder, read-only Config.sav",
         kConfigSav,
         false,
         0555,
         0444,
         {{{"startup"}, {{}}}, {{"ok", kChosenSettings}, {{}, readOnlyFile}}}},
        {"unreadable Config.sav",
         kConfigSav,
         true,
         0755,
         0000,
         {{{"startup"}, {readOnlyFile}}, {{"ok", kChosenSettings}, {readOnlyFile, readOnlyFile}}}},
    };
    for (const RightsCase& c : cases) {
        for (const WriterRun& run : c.runs) {
            const ProgramFolder folder(c.file);
            folder.setRights(c.folderOwnedByTestUser, c.folderMode, c.fileMode);
            std::vector<std::string> arguments{folder.nativePath()};
            arguments.insert(arguments.end(), run.command.begin(), run.command.end());
            const WriterReport report = runWriter(arguments, true);
            const std::string label = std::string(c.name) + ", " + run.command.front();
            expectSteps(report, run.steps, folder, label);
            EXPECT_EQ(folder.bytes(), c.file.before) << label;
            EXPECT_TRUE(folder.strayFiles().isEmpty()) << label;
        }
    }
}

std::string attributeOf(const QString& file, const char* name)
{
    char value[4096];
    const ssize_t size = ::getxattr(QFile::encodeName(file).constData(), name, value, sizeof value);
    return size < 0 ? std::string("<none>") : std::string(value, static_cast<std::size_t>(size));
}

// A list that another user shares: the test user (nobody) may write it through an ACL, or as a member of its
// group, and writes it twice. The second write succeeds too: the ACL, the group and the mode stay on the
// list.
TEST(WriteFaults, ASharedListKeepsTheRightsThatShareIt)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "giving the list to another user needs root";
    constexpr gid_t kSharingGroup = 4242;
    struct Case {
        const char* name;
        gid_t group;
        mode_t mode;
        const char* acl; // given with setfacl, or none
        gid_t memberOf;
    };
    const Case cases[] = {
        {"ACL for the user", 0, 0644, "u:65534:rw", 0},
        {"group of the user", kSharingGroup, 0664, nullptr, kSharingGroup},
    };
    for (const Case& c : cases) {
        const ProgramFolder folder(kDataSav);
        const QByteArray file = QFile::encodeName(folder.file());
        ASSERT_EQ(::chown(file.constData(), 0, c.group), 0);
        ASSERT_EQ(::chmod(file.constData(), c.mode), 0);
        if (c.acl) {
            const std::string command = std::string("setfacl -m ") + c.acl + " '" + file.toStdString() + "'";
            if (std::system(command.c_str()) != 0) {
                std::cout << c.name << ": the file system takes no ACL here\n";
                continue;
            }
        }
        const QByteArray folderPath = QFile::encodeName(folder.path());
        ASSERT_EQ(::chown(folderPath.constData(), testUser(), testGroup()), 0);
        ASSERT_EQ(::chmod(folderPath.constData(), 0755), 0);
        struct stat before {};
        ASSERT_EQ(::stat(file.constData(), &before), 0);
        const std::string acl = attributeOf(folder.file(), "system.posix_acl_access");
        for (const char* title : {"Myst", "Quake"}) {
            const WriterReport report = runWriter({folder.nativePath(), "rewrite", title}, true, c.memberOf);
            expectSteps(report, {{}, {}}, folder, std::string(c.name) + ", " + title);
        }
        struct stat status {};
        ASSERT_EQ(::stat(file.constData(), &status), 0);
        EXPECT_EQ(status.st_gid, c.group ? c.group : testGroup())
            << c.name << ": a group the user is in stays";
        EXPECT_EQ(status.st_mode, before.st_mode) << c.name;
        EXPECT_EQ(attributeOf(folder.file(), "system.posix_acl_access"), acl) << c.name;
        EXPECT_TRUE(folder.strayFiles().isEmpty()) << c.name;
    }
}

// A program that has loaded its list and applied its settings from a folder holding the old files.
struct RunningProgram {
    explicit RunningProgram(const QString& folder)
        : listFile(folder)
        , configFile(folder)
    {
        writeBytes(listFile.primaryListPath(), kOldList);
        writeBytes(configFile.path(), kOldSettings);
        started = listFile.LoadListFile(list).outcome == ListFile::LoadOutcome::Loaded &&
                  configFile.applyAtStartup(controls).ok();
        controls.log.clear();
    }

    // Every writer of both files.
    std::vector<IoResult> writeEverything()
    {
        list.append(list.count() + 1, {"Myst", "", "", "", ""});
        return {listFile.RewriteListFile(list), listFile.AppendListRecord({"Myst", "", "", "", ""}),
                listFile.ClearListFile(), configFile.applyAtStartup(controls),
                configFile.storeAndApply(controls)};
    }

    ListFile listFile;
    const ConfigFile configFile;
    GameList list;
    RecordingControls controls;
    bool started = false;
};

// The program keeps running while its folder goes away, or while its files turn into folders; every writer
// then fails with a message, applies no setting, and nothing is created in place of what went away.
TEST(WriteFaults, AFolderThatGoesAwayOrTakesTheFilesPlace)
{
    {
        QTemporaryDir outer;
        const QString folder = outer.filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(folder));
        RunningProgram program(folder);
        ASSERT_TRUE(program.started);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        for (const IoResult& result : program.writeEverything()) {
            EXPECT_FALSE(result);
            EXPECT_TRUE(result.error.contains(QStringLiteral("не найден"))) << result.error.toStdString();
        }
        EXPECT_EQ(program.controls.log, std::vector<std::string>{"LoadCursors"});
        EXPECT_FALSE(QFileInfo::exists(folder)) << "nothing was created";
    }
    {
        QTemporaryDir folder;
        RunningProgram program(folder.path());
        ASSERT_TRUE(program.started);
        const QString paths[] = {program.listFile.primaryListPath(), program.configFile.path()};
        for (const QString& path : paths) {
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QDir().mkdir(path));
        }
        for (const IoResult& result : program.writeEverything()) {
            EXPECT_FALSE(result);
            EXPECT_TRUE(result.error.contains(QStringLiteral("папка"))) << result.error.toStdString();
        }
        EXPECT_EQ(program.controls.log, std::vector<std::string>{"LoadCursors"});
        for (const QString& path : paths) {
            EXPECT_TRUE(QFileInfo(path).isDir());
            EXPECT_TRUE(QDir(path).isEmpty());
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("Config.sav"), QStringLiteral("Data.sav")}));
    }
}

} // namespace
