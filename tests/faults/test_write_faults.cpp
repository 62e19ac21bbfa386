#include "ChildProcess.h"
#include "DocumentSteps.h"
#include "RecordingControls.h"
#include "SystemCallFaults.h"
#include "TestFiles.h"
#include "io/SystemError.h"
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
// exactly its new ones, and with the Russian message that the user is shown. The list is written as the
// window writes it, through its document, and every change meets each fault when it is done, undone and
// redone.
namespace {

using namespace DocumentSteps;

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
// Beside Data.sav lies ext.lu, the list that a make primary puts in its place.
const KeptFile kDataSav{"Data.sav", primaryBytes()};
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
        if (name_ == QStringLiteral("Data.sav"))
            writeBytes(folder_.filePath(QStringLiteral("ext.lu")), externalBytes());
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
        files.removeAll(QStringLiteral("ext.lu"));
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

// The writer's report for a phase: the load and the phases before it go well, the phase itself tells what
// lastSays.
std::vector<Says> phaseSteps(Phase phase, const Says& lastSays)
{
    std::vector<Says> steps(phasesBefore(phase).size() + 1);
    steps.push_back(lastSays);
    return steps;
}

std::vector<std::string> stepArguments(const ProgramFolder& folder, const Step& step, Phase phase)
{
    return {folder.nativePath(), step.name, phaseName(phase)};
}

// A file size limit stops the write of every phase part-way, as a disk that fills up does; only an empty
// file fits, and a sort writes nothing.
TEST(WriteFaults, AFullDiskPartWayKeepsTheOldListAndSaysSo)
{
    constexpr std::size_t kPartWay = 8;
    for (const Step& step : steps()) {
        for (const Phase phase : kPhases) {
            for (const bool full : {true, false}) {
                const std::string label = std::string(step.name) + ", " + phaseName(phase) +
                                          (full ? ", on a full disk" : ", with room");
                const ProgramFolder folder(kDataSav);
                std::vector<std::string> arguments;
                if (full)
                    arguments = {"--file-size-limit", std::to_string(kPartWay)};
                const std::vector<std::string> command = stepArguments(folder, step, phase);
                arguments.insert(arguments.end(), command.begin(), command.end());
                const WriterReport report = runWriter(arguments, false);
                const bool fails = full && writeOf(phase, step).bytes;
                expectSteps(report,
                            phaseSteps(phase, fails ? Says{SystemError::diskFull(), QStringLiteral("{file}"),
                                                           QStringLiteral("остались прежними")}
                                                    : Says{}),
                            folder, label);
                EXPECT_EQ(folder.bytes(),
                          fails ? dataSavBefore(phase, step) : bytesOf(titlesAfter(phase, step)))
                    << label;
                EXPECT_EQ(readBytes(QDir(folder.path()).filePath(QStringLiteral("ext.lu"))), externalBytes())
                    << label;
                EXPECT_TRUE(folder.strayFiles().isEmpty())
                    << label << ": " << folder.strayFiles().join(u' ').toStdString();
            }
        }
    }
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

TEST(WriteFaults, AFullDiskPartWayKeepsTheOldSettingsAndSaysSo)
{
    const std::size_t settingsPartWay = 4;
    const DiskCase cases[] = {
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

struct RightsCase {
    const char* name;
    KeptFile file;
    bool folderOwnedByTestUser;
    mode_t folderMode;
    mode_t fileMode;
    std::vector<WriterRun> runs;
};

const Says kReadOnlyFolder = {QStringLiteral("нельзя записывать"),
                              QStringLiteral("запись в папку должна быть разрешена"),
                              QStringLiteral("{folder}")};
const Says kReadOnlyFile = {QStringLiteral("Файл защищён от записи."), QStringLiteral("{file}")};

// The rights of the list are taken away while the program runs, just before a change is done, undone or
// redone; the writer then goes on as a user without them (nobody, when the tests run as root). The list's
// file keeps its bytes, and the message tells why.
TEST(WriteFaults, RightsTakenAwayKeepTheOldListAndSayWhy)
{
    struct ListRightsCase {
        const char* name;
        bool folderOwnedByTestUser;
        mode_t folderMode;
        mode_t fileMode;
        Says says;
    };
    const ListRightsCase cases[] = {
        {"read-only folder, writable Data.sav", false, 0555, 0644, kReadOnlyFolder},
        {"read-only Data.sav", true, 0755, 0444, kReadOnlyFile},
        // A rewrite finds it protected, an add cannot read it: either way the path is told.
        {"unreadable Data.sav", true, 0755, 0000, {QStringLiteral("{file}")}},
    };
    for (const ListRightsCase& c : cases) {
        for (const Step& step : steps()) {
            for (const Phase phase : kPhases) {
                const std::string label = std::string(c.name) + ", " + step.name + ", " + phaseName(phase);
                const ProgramFolder folder(kDataSav);
                // Given to the test user now; the modes come once the writer has come to the phase.
                folder.setRights(c.folderOwnedByTestUser, 0755, 0644);
                std::vector<std::string> arguments = {"--rights",
                                                      QString::number(c.folderMode, 8).toStdString(),
                                                      QString::number(c.fileMode, 8).toStdString()};
                const std::vector<std::string> command = stepArguments(folder, step, phase);
                arguments.insert(arguments.end(), command.begin(), command.end());
                const WriterReport report = runWriter(arguments, false);
                const bool fails = writeOf(phase, step).file;
                Says says = c.says;
                says.append(QStringLiteral("остались прежними"));
                expectSteps(report, phaseSteps(phase, fails ? says : Says{}), folder, label);
                EXPECT_EQ(folder.bytes(),
                          fails ? dataSavBefore(phase, step) : bytesOf(titlesAfter(phase, step)))
                    << label;
                EXPECT_TRUE(folder.strayFiles().isEmpty())
                    << label << ": " << folder.strayFiles().join(u' ').toStdString();
            }
        }
    }
}

// Run as a user without the rights from the start (nobody, through setpriv, when the tests run as root).
TEST(WriteFaults, MissingRightsKeepTheOldFileAndSayWhy)
{
    const Says noNewFile = {QStringLiteral("В папку «{folder}» нельзя записывать.")};
    // A list that cannot be read is never written: each change is refused.
    const Says unreadable = {QStringLiteral("Доступ запрещён"), QStringLiteral("{file}")};
    const Says refused = {QStringLiteral("не будет изменён"), QStringLiteral("остались прежними")};
    const auto listChanges = [](const Says& loadSays, const Says& changeSays) {
        return std::vector<WriterRun>{{{"clear", "do"}, {loadSays, changeSays}},
                                      {{"add", "do"}, {loadSays, changeSays}},
                                      {{"primary", "do"}, {loadSays, changeSays}}};
    };
    const RightsCase cases[] = {
        {"read-only folder, writable Data.sav", kDataSav, false, 0555, 0644,
         listChanges({}, kReadOnlyFolder)},
        {"read-only Data.sav", kDataSav, true, 0755, 0444, listChanges({}, kReadOnlyFile)},
        {"unreadable Data.sav", kDataSav, true, 0755, 0000, listChanges(unreadable, refused)},
        // Start-up only reads a file that it can open; OK has to replace it.
        {"read-only folder, writable Config.sav",
         kConfigSav,
         false,
         0555,
         0644,
         {{{"startup"}, {{}}}, {{"ok", kChosenSettings}, {{}, kReadOnlyFolder}}}},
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
         {{{"startup"}, {{}}}, {{"ok", kChosenSettings}, {{}, kReadOnlyFile}}}},
        {"read-only folder, read-only Config.sav",
         kConfigSav,
         false,
         0555,
         0444,
         {{{"startup"}, {{}}}, {{"ok", kChosenSettings}, {{}, kReadOnlyFile}}}},
        {"unreadable Config.sav",
         kConfigSav,
         true,
         0755,
         0000,
         {{{"startup"}, {kReadOnlyFile}}, {{"ok", kChosenSettings}, {kReadOnlyFile, kReadOnlyFile}}}},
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
// group, and changes it, undoes a change and redoes one. Each write succeeds: the ACL, the group and the mode
// stay on the list.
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
        const std::pair<const char*, Phase> runs[] = {
            {"add", Phase::Do}, {"delete", Phase::Undo}, {"edit", Phase::Redo}};
        for (const auto& [stepName, phase] : runs) {
            const std::string label = std::string(c.name) + ", " + stepName + ", " + phaseName(phase);
            const WriterReport report =
                runWriter(stepArguments(folder, *find(stepName), phase), true, c.memberOf);
            expectSteps(report, phaseSteps(phase, {}), folder, label);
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

// A fault in one of the system calls of a write.
struct SystemCallCase {
    const char* name;
    SystemCall call;
    int errorNumber;
    // Whether a second name of the list, which has it rewritten in place, meets the fault too.
    bool alsoInPlace;
};

const SystemCallCase kSystemCallFaults[] = {
    {"a full disk", SystemCall::Write, ENOSPC, true},
    {"EIO on fsync", SystemCall::Flush, EIO, true},
    {"EACCES on rename", SystemCall::Rename, EACCES, false},
};

// Every change done, undone and redone through the document, with the write of the list failing in one of
// its system calls, on the writer's own thread: the change is refused with the reason and the list's path,
// and the list (games, selection, history) and both files stay exactly as they were, with nothing left
// beside them. Once the fault is gone the same phase succeeds.
TEST(WriteFaults, AFailingSystemCallRefusesEveryChangeAtDoUndoAndRedo)
{
    for (const SystemCallCase& fault : kSystemCallFaults) {
        for (const bool inPlace : {false, true}) {
            if (inPlace && !fault.alsoInPlace)
                continue;
            for (const Step& step : steps()) {
                for (const Phase phase : kPhases) {
                    SCOPED_TRACE(std::string(fault.name) + (inPlace ? ", in place, " : ", ") + step.name +
                                 ", " + phaseName(phase));
                    ListFolder f;
                    if (inPlace) {
                        ASSERT_EQ(::link(QFile::encodeName(f.path("Data.sav")).constData(),
                                         QFile::encodeName(f.path("backup.lu")).constData()),
                                  0);
                    }
                    step.prepare(f.document, f.folder.path());
                    for (const Phase before : phasesBefore(phase))
                        ASSERT_TRUE(runPhase(before, step, f.document));
                    ListFolder::State intact = f.state();
                    const PhaseWrite writes = writeOf(phase, step);
                    // In place, even a write of no bytes first keeps the old ones in its journal.
                    const bool fails = fault.call == SystemCall::Write
                                           ? writes.bytes || (inPlace && writes.file)
                                           : writes.file;
                    IoResult result;
                    {
                        const InjectedFault injected(fault.call, fault.errorNumber);
                        result = runPhase(phase, step, f.document);
                        EXPECT_EQ(injected.failedCalls() > 0, fails);
                    }
                    if (!fails) {
                        EXPECT_TRUE(result) << result.error.toStdString();
                        continue;
                    }
                    ASSERT_FALSE(result);
                    EXPECT_TRUE(result.error.contains(SystemError::describe(fault.errorNumber)))
                        << result.error.toStdString();
                    EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(f.path("Data.sav"))))
                        << result.error.toStdString();
                    EXPECT_TRUE(result.error.contains(QStringLiteral("остались прежними")))
                        << result.error.toStdString();
                    EXPECT_EQ(f.state(), intact);
                    QStringList stray = f.strayFiles();
                    stray.removeAll(QStringLiteral("backup.lu"));
                    EXPECT_TRUE(stray.isEmpty()) << stray.join(u' ').toStdString();
                    if (inPlace) {
                        EXPECT_EQ(readBytes(f.path("backup.lu")), intact.dataSav);
                    }

                    ASSERT_TRUE(runPhase(phase, step, f.document));
                    EXPECT_EQ(readBytes(f.path("Data.sav")), bytesOf(titlesAfter(phase, step)));
                }
            }
        }
    }
}

// The program keeps running while its folder goes away, or while its files turn into folders; every change,
// done, undone or redone, and every writer of Config.sav then fails with a message, the list stays as it was,
// no setting is applied, and nothing is created in place of what went away.
TEST(WriteFaults, AFolderThatGoesAwayOrTakesTheFilesPlace)
{
    enum class Loss { FolderGone, FoldersInPlace };
    for (const Loss loss : {Loss::FolderGone, Loss::FoldersInPlace}) {
        const char* lossName = loss == Loss::FolderGone ? "folder gone" : "folders in place";
        const QString reason =
            loss == Loss::FolderGone ? QStringLiteral("не найден") : QStringLiteral("папка");
        for (const Step& step : steps()) {
            for (const Phase phase : kPhases) {
                SCOPED_TRACE(std::string(lossName) + ", " + step.name + ", " + phaseName(phase));
                QTemporaryDir outer;
                const QString folder = outer.filePath(QStringLiteral("program"));
                ASSERT_TRUE(QDir().mkpath(folder));
                writeBytes(folder + QStringLiteral("/Data.sav"), primaryBytes());
                writeBytes(folder + QStringLiteral("/ext.lu"), externalBytes());
                writeBytes(folder + QStringLiteral("/Config.sav"), kOldSettings);
                ListDocument document(folder);
                ASSERT_EQ(document.reload().outcome, ListFile::LoadOutcome::Loaded);
                writeInBackground(document);
                const ConfigFile configFile(folder);
                RecordingControls controls;
                ASSERT_TRUE(configFile.applyAtStartup(controls));
                controls.log.clear();
                step.prepare(document, folder);
                for (const Phase before : phasesBefore(phase))
                    ASSERT_TRUE(runPhase(before, step, document));
                const std::vector<Text> shown = titles(document.list());
                const std::optional<std::size_t> selected = document.list().selectedIndex();
                const QString undoName = document.undoName();
                const QString redoName = document.redoName();

                const QString paths[] = {document.file().primaryListPath(), configFile.path()};
                if (loss == Loss::FolderGone) {
                    ASSERT_TRUE(QDir(folder).removeRecursively());
                } else {
                    for (const QString& path : paths) {
                        ASSERT_TRUE(QFile::remove(path));
                        ASSERT_TRUE(QDir().mkdir(path));
                    }
                }
                const IoResult changed = runPhase(phase, step, document);
                if (writeOf(phase, step).file) {
                    EXPECT_FALSE(changed);
                    EXPECT_TRUE(changed.error.contains(reason)) << changed.error.toStdString();
                } else {
                    EXPECT_TRUE(changed) << "a sort writes nothing";
                }
                for (const IoResult& result :
                     {configFile.applyAtStartup(controls), configFile.storeAndApply(controls)}) {
                    EXPECT_FALSE(result);
                    EXPECT_TRUE(result.error.contains(reason)) << result.error.toStdString();
                }
                EXPECT_EQ(controls.log, std::vector<std::string>{"LoadCursors"});
                if (writeOf(phase, step).file) {
                    EXPECT_EQ(titles(document.list()), shown);
                    EXPECT_EQ(document.list().selectedIndex(), selected);
                    EXPECT_EQ(document.undoName(), undoName);
                    EXPECT_EQ(document.redoName(), redoName);
                }
                if (loss == Loss::FolderGone) {
                    EXPECT_FALSE(QFileInfo::exists(folder)) << "nothing was created";
                } else {
                    for (const QString& path : paths) {
                        EXPECT_TRUE(QFileInfo(path).isDir());
                        EXPECT_TRUE(QDir(path).isEmpty());
                    }
                    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                              (QStringList{QStringLiteral("Config.sav"), QStringLiteral("Data.sav"),
                                           QStringLiteral("ext.lu")}));
                }
            }
        }
    }
}

} // namespace
