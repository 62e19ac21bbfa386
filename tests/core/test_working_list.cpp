/*
 * Checks how ListDocument moves between Data.sav and an imported list file. chooseWorkingList only
 * records the chosen file as the working list; the next reload loads it and binds the shown list
 * to it. makePrimary writes the shown list into Data.sav and binds back to it, and backToPrimary
 * reloads Data.sav. Adds and deletes go to the bound file, while exportList writes the shown list
 * elsewhere without changing either path. Each check runs in a fresh temporary folder and reads
 * the files' bytes afterwards to see which were written.
 */
#include "SampleGames.h"
#include "TestFiles.h"
#include "document/ListDocument.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "list/WorkingList.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The expected bytes of the three files; no case reloads other.lu, so its bytes must stay
// otherBytes in every case.
const std::string primaryBytes = records({"P2", "P1"});
const std::string externalBytes = records({"E1"});
const std::string otherBytes = records({"O1"});

// A fresh folder holding Data.sav (P2, P1), ext.lu (E1) and other.lu (O1), with Data.sav loaded as at
// start-up.
struct ListFolder {
    ListFolder()
    {
        // The files are written before reload, so the first load finds Data.sav holding P2 then
        // P1; folder and document already exist, because members are built before the body runs.
        writeBytes(path("Data.sav"), primaryBytes);
        writeBytes(path("ext.lu"), externalBytes);
        writeBytes(path("other.lu"), otherBytes);
        document.reload();
    }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // The window's refresh, as far as the list goes.
    void refresh() { document.reload(); }

    // folder must be declared before document, which is built from folder.path(), and the three
    // references must come after document, since members are initialised in declaration order.
    QTemporaryDir folder;
    ListDocument document{folder.path()};
    const GameList& list = document.list();
    const ListFile& listFile = document.file();
    const WorkingList& workingList = document.workingList();
};

// Inherits ListFolder, so each TEST_F gets a fresh folder with Data.sav already loaded; SetUp
// stops the test early if the folder could not be made or the start-up load did not show P2, P1.
class WorkingListTest : public ::testing::Test, protected ListFolder {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(titles(list), (std::vector<Text>{"P2", "P1"}));
    }
};

enum class Step {
    ImportExternal,
    ImportOther,
    ImportDataSav,
    Refresh,
    MakePrimaryYes,
    MakePrimaryNo,
    BackToPrimary,
    Export,
    SortByTitle,
};

struct TransitionCase {
    const char* name;
    std::vector<Step> steps;
    const char* workingListPath;
    const char* boundListPath;
    bool enabled;
    std::vector<Text> shown;
    std::string dataSav;
    std::string external;
};

TEST(WorkingList, StateTransitions)
{
    const std::string& p = primaryBytes;
    const std::string& e = externalBytes;
    using enum Step;
    // ImportExternal alone leaves Data.sav bound and the list unchanged but enables the commands;
    // a Refresh afterwards binds ext.lu and shows E1. Choosing Data.sav itself still enables the
    // commands, and a sort before it is undone by the Refresh that reloads the file. Only
    // MakePrimaryYes changes Data.sav's bytes, writing the list as shown, sorted or not.
    const std::vector<TransitionCase> cases = {
        {"Start", {}, "Data.sav", "Data.sav", false, {"P2", "P1"}, p, e},
        {"ImportChosen", {ImportExternal}, "ext.lu", "Data.sav", true, {"P2", "P1"}, p, e},
        {"RefreshAfterImportIsExternal", {ImportExternal, Refresh}, "ext.lu", "ext.lu", true, {"E1"}, p, e},
        {"SecondImportKeepsTheListShown",
         {ImportExternal, Refresh, ImportOther},
         "other.lu",
         "ext.lu",
         true,
         {"E1"},
         p,
         e},
        {"RefreshOnPrimaryKeepsItemsDisabled", {Refresh}, "Data.sav", "Data.sav", false, {"P2", "P1"}, p, e},
        {"BackToPrimaryFromImportChosen",
         {ImportExternal, BackToPrimary},
         "Data.sav",
         "Data.sav",
         false,
         {"P2", "P1"},
         p,
         e},
        {"BackToPrimaryFromExternal",
         {ImportExternal, Refresh, BackToPrimary},
         "Data.sav",
         "Data.sav",
         false,
         {"P2", "P1"},
         p,
         e},
        {"BackToPrimaryReloadsDataSav",
         {SortByTitle, BackToPrimary},
         "Data.sav",
         "Data.sav",
         false,
         {"P2", "P1"},
         p,
         e},
        {"MakePrimaryFromExternal",
         {ImportExternal, Refresh, MakePrimaryYes},
         "Data.sav",
         "Data.sav",
         false,
         {"E1"},
         e,
         e},
        {"MakePrimaryWithoutRefreshWritesDataSavsOwnList",
         {ImportExternal, MakePrimaryYes},
         "Data.sav",
         "Data.sav",
         false,
         {"P2", "P1"},
         p,
         e},
        {"MakePrimaryWritesTheSortedList",
         {ImportExternal, SortByTitle, MakePrimaryYes},
         "Data.sav",
         "Data.sav",
         false,
         {"P1", "P2"},
         records({"P1", "P2"}),
         e},
        {"MakePrimaryAnsweredNo",
         {ImportExternal, Refresh, MakePrimaryNo},
         "ext.lu",
         "ext.lu",
         true,
         {"E1"},
         p,
         e},
        {"ExportChangesNoPathOrItem",
         {ImportExternal, Export},
         "ext.lu",
         "Data.sav",
         true,
         {"P2", "P1"},
         p,
         e},
        {"ImportingDataSavItself", {ImportDataSav}, "Data.sav", "Data.sav", true, {"P2", "P1"}, p, e},
        {"ImportingDataSavThenRefresh",
         {SortByTitle, ImportDataSav, Refresh},
         "Data.sav",
         "Data.sav",
         true,
         {"P2", "P1"},
         p,
         e},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new ListFolder per case keeps files and state from carrying over between cases; an
        // ASSERT inside the loop ends the whole test, not only the current case.
        ListFolder f;
        ASSERT_TRUE(f.folder.isValid());
        for (const Step step : c.steps) {
            switch (step) {
            case ImportExternal:
                f.document.chooseWorkingList(f.path("ext.lu"));
                break;
            case ImportOther:
                f.document.chooseWorkingList(f.path("other.lu"));
                break;
            case ImportDataSav:
                f.document.chooseWorkingList(f.path("Data.sav"));
                break;
            case Refresh:
                f.refresh();
                break;
            case MakePrimaryYes:
                ASSERT_TRUE(f.document.makePrimary().ok());
                break;
            case MakePrimaryNo:
                // Declined: the window asks, and nothing reaches the list.
                break;
            case BackToPrimary:
                f.document.backToPrimary();
                break;
            case Export:
                ASSERT_TRUE(f.workingList.exportList(f.path("out.lu")).ok());
                break;
            case SortByTitle:
                ASSERT_TRUE(f.document.sort(Field::Title));
                break;
            }
        }
        // The case's file names are joined to this folder, so the comparison is against full
        // paths.
        EXPECT_EQ(f.listFile.workingListPath(), f.path(c.workingListPath));
        EXPECT_EQ(f.listFile.boundListPath(), f.path(c.boundListPath));
        EXPECT_EQ(f.workingList.primaryCommandsEnabled(), c.enabled);
        EXPECT_EQ(titles(f.list), c.shown);
        EXPECT_EQ(readBytes(f.path("Data.sav")), c.dataSav);
        EXPECT_EQ(readBytes(f.path("ext.lu")), c.external);
        EXPECT_EQ(readBytes(f.path("other.lu")), otherBytes);
    }
}

TEST_F(WorkingListTest, ExportOfAnEmptyListIsAnEmptyFile)
{
    // Data.sav is emptied and reloaded, so the shown list has no games; exporting it cuts an
    // existing file to zero bytes and creates a new file that holds nothing.
    writeBytes(path("Data.sav"), "");
    refresh();
    writeBytes(path("out.lu"), records({"Old"}));
    ASSERT_TRUE(workingList.exportList(path("out.lu")).ok());
    EXPECT_EQ(readBytes(path("out.lu")), "");
    ASSERT_TRUE(workingList.exportList(path("new.lu")).ok());
    EXPECT_TRUE(QFile::exists(path("new.lu")));
    EXPECT_EQ(readBytes(path("new.lu")), "");
}

TEST_F(WorkingListTest, ExportOfASortedListWritesTheSortedOrderAndLeavesDataSav)
{
    // The sort changes only the shown order: the export writes P1, P2, and Data.sav keeps P2, P1.
    ASSERT_TRUE(document.sort(Field::Title));
    ASSERT_TRUE(workingList.exportList(path("out.lu")).ok());
    EXPECT_EQ(readBytes(path("out.lu")), records({"P1", "P2"}));
    EXPECT_EQ(readBytes(path("Data.sav")), primaryBytes);
}

TEST_F(WorkingListTest, ExportIntoAMissingFolderFailsAndWritesNothing)
{
    // exportList does not create the missing folder, and its failure leaves Data.sav as it was.
    const IoResult result = workingList.exportList(path("missing/out.lu"));
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(QDir(path("missing")).exists());
    EXPECT_EQ(readBytes(path("Data.sav")), primaryBytes);
}

TEST_F(WorkingListTest, AnAddAfterAnImportGoesToTheFileLoadedBefore)
{
    // Without a refresh Data.sav is still bound, so the new game is appended to it; the refresh
    // afterwards loads ext.lu, which never received the add.
    document.chooseWorkingList(path("ext.lu"));
    ASSERT_TRUE(document.add({"New", "RPG", "Normal", "01.02.2003", "1"}).ok());
    EXPECT_EQ(readBytes(path("Data.sav")), primaryBytes + record("New"));
    EXPECT_EQ(readBytes(path("ext.lu")), externalBytes);
    refresh();
    EXPECT_EQ(titles(list), (std::vector<Text>{"E1"}));
}

TEST_F(WorkingListTest, ADeleteAfterImportAndRefreshRewritesTheExternalFileOnly)
{
    writeBytes(path("ext.lu"), records({"E1", "E2", "E3"}));
    document.chooseWorkingList(path("ext.lu"));
    refresh();
    // Index 1 is E2, the middle game, so removing it rewrites ext.lu as E1, E3.
    document.select(1);
    ASSERT_TRUE(document.removeSelected().ok());
    EXPECT_EQ(readBytes(path("ext.lu")), records({"E1", "E3"}));
    EXPECT_EQ(readBytes(path("Data.sav")), primaryBytes);
}

TEST_F(WorkingListTest, AfterMakePrimaryEveryWriteAndRefreshUsesDataSav)
{
    document.chooseWorkingList(path("ext.lu"));
    refresh();
    // After makePrimary Data.sav holds ext.lu's games, so the add appends to those bytes, and a
    // later refresh reloads Data.sav rather than ext.lu.
    ASSERT_TRUE(document.makePrimary().ok());
    ASSERT_TRUE(document.add({"New", "RPG", "Normal", "01.02.2003", "1"}).ok());
    EXPECT_EQ(readBytes(path("Data.sav")), externalBytes + record("New"));
    EXPECT_EQ(readBytes(path("ext.lu")), externalBytes);
    refresh();
    EXPECT_EQ(titles(list), (std::vector<Text>{"E1", "New"}));
}

TEST_F(WorkingListTest, BackToPrimaryKeepsTheChangesMadeToTheImportedFile)
{
    document.chooseWorkingList(path("ext.lu"));
    refresh();
    ASSERT_TRUE(document.add({"E2", "RPG", "Normal", "01.02.2003", "1"}).ok());
    // The add went to ext.lu while that file was bound, and it stays there after the switch back.
    EXPECT_EQ(document.backToPrimary().outcome, ListFile::LoadOutcome::Loaded);
    EXPECT_EQ(titles(list), (std::vector<Text>{"P2", "P1"}));
    EXPECT_FALSE(workingList.primaryCommandsEnabled());
    EXPECT_EQ(readBytes(path("ext.lu")), records({"E1", "E2"}));
}

TEST_F(WorkingListTest, BackToPrimaryCreatesAMissingDataSav)
{
    document.chooseWorkingList(path("ext.lu"));
    refresh();
    ASSERT_TRUE(QFile::remove(path("Data.sav")));
    // A missing Data.sav is made empty and reported as Created rather than Loaded.
    EXPECT_EQ(document.backToPrimary().outcome, ListFile::LoadOutcome::Created);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(readBytes(path("Data.sav")), "");
    EXPECT_FALSE(workingList.primaryCommandsEnabled());
}

TEST_F(WorkingListTest, AFailedMakePrimaryBindsToDataSavAndKeepsTheItemsEnabled)
{
    document.chooseWorkingList(path("ext.lu"));
    refresh();
    // A folder in the place of Data.sav cannot be replaced by a file.
    ASSERT_TRUE(QFile::remove(path("Data.sav")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Data.sav")));

    // The write fails, yet both paths already point at Data.sav. The commands stay enabled, the
    // shown list keeps E1 and ext.lu is untouched.
    const IoResult result = document.makePrimary();
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(listFile.workingListPath(), path("Data.sav"));
    EXPECT_EQ(listFile.boundListPath(), path("Data.sav"));
    EXPECT_TRUE(workingList.primaryCommandsEnabled());
    EXPECT_EQ(titles(list), (std::vector<Text>{"E1"}));
    EXPECT_EQ(readBytes(path("ext.lu")), externalBytes);
}

} // namespace
