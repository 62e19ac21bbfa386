/*
 * Drives ConfigFile against a real Config.sav in a fresh temporary folder, while RecordingControls
 * logs each setting as it is applied. The start-up cases are a table of stored bytes, expected
 * log, expected error text and the bytes left on disk, and each row runs through applyAtStartup.
 * The other tests cover storeAndApply, and files or folders that cannot be read, written or
 * opened. Tests that depend on permissions call rerunAsNobody first, so as root they start this
 * same binary again, filtered to the one test, under setpriv.
 */
#include "RecordingControls.h"
#include "TestFiles.h"
#include "settings/ConfigFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Log = std::vector<std::string>;

// The log expected when all seven bytes are 1. LoadCursors always comes first and uses no byte,
// then one entry per byte in file order: cursorSet, gridLines, trayPicture, trayIcon, maximised,
// scheme, taskbar.
const Log kAllOn = {"LoadCursors", "cursorSet 1",  "gridLines on", "trayPicture 1",
                    "trayIcon on", "maximised on", "scheme 1",     "taskbar on"};

// Each value is narrowed to char, so 255 stores the single byte 0xFF and 0 stores a real zero byte
// inside the string.
std::string bytes(std::initializer_list<int> values)
{
    std::string result;
    for (const int value : values)
        result.push_back(static_cast<char>(value));
    return result;
}

// Permission cases mean nothing to root, so as root the test runs again as the unprivileged user nobody.
// Returns true in the root process, which then only checks that the run as nobody passed.
bool rerunAsNobody()
{
    // Any effective user other than root runs the test body in place.
    if (::geteuid() != 0)
        return false;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The /proc/self/exe link gives the path of this very executable, so the child runs the same
    // test binary; this ties the rerun to Linux.
    const QString self = QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string());
    QProcess child;
    // The child's output goes straight to this process's terminal, so its own failure messages
    // appear in the log.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // setpriv changes both user and group IDs and clears supplementary groups before it starts the
    // binary. The filter is built from the current test's suite and name, so the child runs only
    // this test.
    child.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                 QStringLiteral("--clear-groups"), self,
                 QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
    // The child gets at most sixty seconds. A timeout, a crash or a non-zero exit code each fails
    // the test in the root process.
    EXPECT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    // Returns true even when the child failed, because the expectations above have already
    // recorded that failure.
    return true;
}

// Each test gets its own temporary folder, which is deleted along with the fixture.
class SettingsFileTest : public testing::Test {
protected:
    // The path inside the folder. The file need not exist.
    QString configSav() const { return folder.filePath(QStringLiteral("Config.sav")); }
    // Builds a new ConfigFile over the folder on every call, so the only thing that carries from
    // one call to the next is what is on disk.
    ConfigFile file() const { return ConfigFile(folder.path()); }

    QTemporaryDir folder;
    RecordingControls controls;
};

struct StartupCase {
    // Also used as the instance name of the parameterised test, so it must be unique and made only
    // of letters and digits.
    const char* name;
    // nullopt leaves Config.sav absent. This differs from an empty string, which writes an
    // existing empty file.
    std::optional<std::string> stored;
    Log applied;
    // The expected error text. Empty means no error was reported.
    std::string report;
    // Only the missing-file row expects bytes to be written (seven 1s). Every other row expects
    // the stored bytes to be left untouched, even when start-up failed.
    std::string storedAfter;
};

// Failure messages name the case rather than dumping its bytes.
void PrintTo(const StartupCase& startupCase, std::ostream* out)
{
    *out << startupCase.name;
}

const std::vector<StartupCase>& startupCases()
{
    // Worked rows. ThreeBytes gives 0,1,4, which applies cursorSet 0, gridLines on and trayPicture
    // 4; reading the fourth byte then fails. OnlyOneSwitchesOn shows that switch bytes 2 and 255
    // log off. An out-of-range cursor index 5 or scheme 4 logs -1 and start-up goes on, but
    // trayPicture 7 or 255 stops it right after gridLines with an out-of-bounds report.
    static const std::vector<StartupCase> cases = {
        {"MissingFileIsCreatedWithDefaults", std::nullopt, kAllOn, "", bytes({1, 1, 1, 1, 1, 1, 1})},
        {"AllOnes", bytes({1, 1, 1, 1, 1, 1, 1}), kAllOn, "", bytes({1, 1, 1, 1, 1, 1, 1})},
        {"AllZeros",
         bytes({0, 0, 0, 0, 0, 0, 0}),
         {"LoadCursors", "cursorSet 0", "gridLines off", "trayPicture 0", "trayIcon off", "maximised off",
          "scheme 0", "taskbar off"},
         "",
         bytes({0, 0, 0, 0, 0, 0, 0})},
        {"ClassicStandardNormalWindow",
         bytes({0, 0, 0, 1, 0, 0, 1}),
         {"LoadCursors", "cursorSet 0", "gridLines off", "trayPicture 0", "trayIcon on", "maximised off",
          "scheme 0", "taskbar on"},
         "",
         bytes({0, 0, 0, 1, 0, 0, 1})},
        {"LastItemOfEachList",
         bytes({1, 1, 6, 1, 1, 3, 1}),
         {"LoadCursors", "cursorSet 1", "gridLines on", "trayPicture 6", "trayIcon on", "maximised on",
          "scheme 3", "taskbar on"},
         "",
         bytes({1, 1, 6, 1, 1, 3, 1})},
        {"OnlyOneSwitchesOn",
         bytes({1, 2, 1, 2, 255, 1, 2}),
         {"LoadCursors", "cursorSet 1", "gridLines off", "trayPicture 1", "trayIcon off", "maximised off",
          "scheme 1", "taskbar off"},
         "",
         bytes({1, 2, 1, 2, 255, 1, 2})},
        {"IndexesBeyondTheirListsChooseNothing",
         bytes({5, 1, 1, 1, 1, 4, 1}),
         {"LoadCursors", "cursorSet -1", "gridLines on", "trayPicture 1", "trayIcon on", "maximised on",
          "scheme -1", "taskbar on"},
         "",
         bytes({5, 1, 1, 1, 1, 4, 1})},
        {"BytesAfterTheSeventhAreIgnored", bytes({1, 1, 1, 1, 1, 1, 1, 0, 9}), kAllOn, "",
         bytes({1, 1, 1, 1, 1, 1, 1, 0, 9})},
        {"ThreeBytesStopAtTheFourth",
         bytes({0, 1, 4}),
         {"LoadCursors", "cursorSet 0", "gridLines on", "trayPicture 4"},
         "Read beyond end of file",
         bytes({0, 1, 4})},
        {"EmptyFileStopsAtOnce", "", {"LoadCursors"}, "Read beyond end of file", ""},
        {"SixBytesStopAtTheTaskbarButton",
         bytes({1, 1, 1, 1, 1, 1}),
         {"LoadCursors", "cursorSet 1", "gridLines on", "trayPicture 1", "trayIcon on", "maximised on",
          "scheme 1"},
         "Read beyond end of file",
         bytes({1, 1, 1, 1, 1, 1})},
        {"TrayPictureSevenHasNoPicture",
         bytes({1, 1, 7, 1, 1, 1, 1}),
         {"LoadCursors", "cursorSet 1", "gridLines on"},
         "List index out of bounds (7)",
         bytes({1, 1, 7, 1, 1, 1, 1})},
        {"TrayPicture255HasNoPicture",
         bytes({0, 0, 255}),
         {"LoadCursors", "cursorSet 0", "gridLines off"},
         "List index out of bounds (255)",
         bytes({0, 0, 255})},
    };
    return cases;
}

// Each table row becomes its own test, named after the row.
class StartupSequenceTest : public SettingsFileTest, public testing::WithParamInterface<StartupCase> {};

TEST_P(StartupSequenceTest, AppliesEachByteAsItIsRead)
{
    const StartupCase& test = GetParam();
    // Rows without stored bytes leave the file absent, so start-up must create it.
    if (test.stored)
        writeBytes(configSav(), *test.stored);

    const IoResult result = file().applyAtStartup(controls);

    EXPECT_EQ(controls.log, test.applied);
    EXPECT_EQ(result.error.toStdString(), test.report);
    // For the missing-file row this is the only check that the defaults were written.
    EXPECT_EQ(readBytes(configSav()), test.storedAfter);
}

// The name generator gives instances such as
// Files/StartupSequenceTest.AppliesEachByteAsItIsRead/AllOnes for filters and reports.
INSTANTIATE_TEST_SUITE_P(Files, StartupSequenceTest, testing::ValuesIn(startupCases()),
                         [](const testing::TestParamInfo<StartupCase>& info) { return info.param.name; });

TEST_F(SettingsFileTest, AFolderNamedConfigSavCanBeNeitherOpenedNorCreated)
{
    // A directory holding the file's name can be neither read as settings nor replaced, so
    // start-up must stop after LoadCursors and leave the directory in place.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Config.sav")));

    const IoResult result = file().applyAtStartup(controls);

    EXPECT_FALSE(result.ok());
    EXPECT_EQ(controls.log, Log{"LoadCursors"});
    EXPECT_TRUE(QFileInfo(configSav()).isDir());
}

// A named pipe would hold start-up forever waiting for a writer, and a device would be read as settings; both
// are refused with a message, applied by nothing and left as they are.
TEST_F(SettingsFileTest, AConfigSavThatIsNotARegularFileIsReportedAndKept)
{
    // Opening a named pipe for reading blocks until a writer appears, so a wrong open would show
    // up as a hang, not as a failed expectation.
    ASSERT_EQ(::mkfifo(QFile::encodeName(configSav()).constData(), 0644), 0);

    const IoResult atStartup = file().applyAtStartup(controls);
    // Both entry points are tried on the same pipe, and each must give the fixed phrase together
    // with the native path.
    const IoResult onOk = file().storeAndApply(controls);

    for (const IoResult& result : {atStartup, onOk}) {
        EXPECT_TRUE(result.error.contains(QStringLiteral("не обычный файл"))) << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(QDir::toNativeSeparators(configSav())));
    }
    // LoadCursors alone means start-up applied nothing from the pipe and storing applied nothing
    // at all.
    EXPECT_EQ(controls.log, Log{"LoadCursors"});
    // A pipe is not a file but still exists, which shows it was neither replaced nor removed.
    EXPECT_EQ(QFileInfo(configSav()).isFile(), false);
    EXPECT_TRUE(QFileInfo::exists(configSav()));
}

// A file that may only be read, in a folder open for writing or not, is applied at start-up without a word;
// only storing the settings tells that they cannot be kept there.
TEST_F(SettingsFileTest, AReadOnlyConfigSavIsAppliedAndReportedOnlyWhenStored)
{
    // As root, the whole body, loop included, runs only in the child.
    if (rerunAsNobody())
        return;
    for (const bool folderReadOnly : {false, true}) {
        RecordingControls applied;
        writeBytes(configSav(), bytes({1, 1, 1, 1, 1, 1, 1}));
        // Owner read only, so a non-root user cannot write to the file itself.
        ASSERT_TRUE(QFile::setPermissions(configSav(), QFile::ReadOwner));
        if (folderReadOnly) {
            // Read and search without write, so nothing in the folder can be created, renamed or
            // removed.
            ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        }

        const IoResult atStartup = file().applyAtStartup(applied);
        EXPECT_TRUE(atStartup.ok()) << atStartup.error.toStdString();
        EXPECT_EQ(applied.log, kAllOn);
        const IoResult onOk = file().storeAndApply(applied);
        EXPECT_FALSE(onOk.ok());
        EXPECT_TRUE(onOk.error.contains(QDir::toNativeSeparators(configSav()))) << onOk.error.toStdString();

        // Permissions are restored before the next pass, so that writeBytes can replace the file
        // there and the temporary folder can be removed at the end.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The failed store must leave the seven 1s untouched.
        EXPECT_EQ(readBytes(configSav()), bytes({1, 1, 1, 1, 1, 1, 1}));
        QFile::setPermissions(configSav(), QFile::ReadOwner | QFile::WriteOwner);
    }
}

TEST_F(SettingsFileTest, AMissingConfigSavInAReadOnlyFolderIsReported)
{
    if (rerunAsNobody())
        return;
    // With no write permission on the folder, the missing file cannot be created, so start-up must
    // fail after LoadCursors and leave no file.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));

    const IoResult result = file().applyAtStartup(controls);

    EXPECT_FALSE(result.ok());
    EXPECT_EQ(controls.log, Log{"LoadCursors"});
    EXPECT_FALSE(QFile::exists(configSav()));
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(SettingsFileTest, AnUnreadableButWritableConfigSavIsMadeAnewWithDefaults)
{
    if (rerunAsNobody())
        return;
    writeBytes(configSav(), bytes({0, 0, 0, 0, 0, 0, 0}));
    // Write only. Start-up must treat the unreadable zeros as a missing file, apply the defaults
    // without reporting, and overwrite the file with seven 1s.
    ASSERT_TRUE(QFile::setPermissions(configSav(), QFile::WriteOwner));

    const IoResult result = file().applyAtStartup(controls);

    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(controls.log, kAllOn);
    // Read permission is restored only so that readBytes can check the rewritten bytes.
    ASSERT_TRUE(QFile::setPermissions(configSav(), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(readBytes(configSav()), bytes({1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(SettingsFileTest, OkWritesFirstThenAppliesInOrder)
{
    // One value per stored byte, in file order. For example, the tray picture index 5 at the third
    // place is written as the byte 5.
    controls.shown = {0, true, 5, false, true, 2, true};

    const IoResult result = file().storeAndApply(controls);

    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(readBytes(configSav()), bytes({0, 1, 5, 0, 1, 2, 1}));
    // Only the four switches are logged, in file order. The three list indexes are written but are
    // not logged.
    EXPECT_EQ(controls.log, (Log{"gridLines on", "trayIcon off", "maximised on", "taskbar on"}));
}

TEST_F(SettingsFileTest, OkWritesAListWithoutAChosenItemAs255)
{
    // -1 means no chosen item in a list, and each such list is stored as 255. A false switch is
    // stored as 0.
    controls.shown = {-1, false, 0, true, false, -1, false};

    ASSERT_TRUE(file().storeAndApply(controls).ok());

    EXPECT_EQ(readBytes(configSav()), bytes({255, 0, 0, 1, 0, 255, 0}));
}

TEST_F(SettingsFileTest, OkReplacesTheFirstSevenBytesAndKeepsTheRest)
{
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    // Exactly the first seven bytes are rewritten. The nine-byte file keeps 0xAB 0xCD after them,
    // while a three-byte or empty file grows to seven bytes.
    const std::vector<Case> cases = {
        {"NineBytes", bytes({0, 0, 0, 0, 0, 0, 0, 0xAB, 0xCD}), bytes({1, 1, 1, 1, 1, 1, 1, 0xAB, 0xCD})},
        {"ThreeBytes", bytes({0, 0, 0}), bytes({1, 1, 1, 1, 1, 1, 1})},
        {"Empty", "", bytes({1, 1, 1, 1, 1, 1, 1})},
    };
    controls.shown = {1, true, 1, true, true, 1, true};
    for (const Case& test : cases) {
        // The cases share one test, so the trace names the case in every failure.
        SCOPED_TRACE(test.name);
        writeBytes(configSav(), test.before);
        ASSERT_TRUE(file().storeAndApply(controls).ok());
        EXPECT_EQ(readBytes(configSav()), test.after);
    }
}

TEST_F(SettingsFileTest, OkRecreatesADeletedFile)
{
    // Start-up in the empty folder creates the file with the defaults, so the controls show all
    // ones when the file is stored again after its removal.
    ASSERT_TRUE(file().applyAtStartup(controls).ok());
    ASSERT_TRUE(QFile::remove(configSav()));

    ASSERT_TRUE(file().storeAndApply(controls).ok());

    EXPECT_EQ(readBytes(configSav()), bytes({1, 1, 1, 1, 1, 1, 1}));
}

// What start-up read, OK writes back as the controls show it: switches other than 1 as 0, indexes without an
// item as 255, everything else unchanged.
TEST_F(SettingsFileTest, OkAfterStartupWritesWhatTheControlsShow)
{
    struct Case {
        const char* name;
        std::string stored;
        std::string written;
    };
    // Example: in SwitchOfTwoReadsAsOff, the 2 at each switch place is applied as off and then
    // stored as 0, while the list bytes of 1 stay 1.
    const std::vector<Case> cases = {
        {"Unchanged", bytes({0, 1, 3, 1, 0, 2, 1}), bytes({0, 1, 3, 1, 0, 2, 1})},
        {"SwitchOfTwoReadsAsOff", bytes({1, 2, 1, 2, 2, 1, 2}), bytes({1, 0, 1, 0, 0, 1, 0})},
        {"IndexesBeyondTheirLists", bytes({5, 1, 1, 1, 1, 4, 1}), bytes({255, 1, 1, 1, 1, 255, 1})},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        writeBytes(configSav(), test.stored);
        // Fresh controls per case, so each store shows only what that case's own start-up applied.
        RecordingControls fresh;
        ASSERT_TRUE(file().applyAtStartup(fresh).ok());
        ASSERT_TRUE(file().storeAndApply(fresh).ok());
        EXPECT_EQ(readBytes(configSav()), test.written);
    }
}

TEST_F(SettingsFileTest, AFailedOkAppliesNothing)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Config.sav")));

    const IoResult result = file().storeAndApply(controls);

    EXPECT_FALSE(result.ok());
    // An empty log after a failed write shows that storing writes before it applies anything.
    EXPECT_TRUE(controls.log.empty());
}

TEST_F(SettingsFileTest, AnOkThatCannotWriteInAReadOnlyFolderAppliesNothingAndKeepsTheFile)
{
    if (rerunAsNobody())
        return;
    // The trailing 7 makes any rewrite of the first seven bytes, or any loss of the tail, show up
    // as a change.
    writeBytes(configSav(), bytes({0, 0, 0, 1, 0, 0, 1, 7}));
    // Only the folder loses write permission. The file keeps the mode writeBytes gave it, yet
    // storing must still fail and keep all eight bytes.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    controls.shown = {1, true, 1, true, true, 1, true};

    const IoResult result = file().storeAndApply(controls);

    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(controls.log.empty());
    EXPECT_EQ(readBytes(configSav()), bytes({0, 0, 0, 1, 0, 0, 1, 7}));
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
