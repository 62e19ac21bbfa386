/*
 * Tests undo and redo of list changes through ListHistory. Each test builds a HistoryFolder, a
 * temporary folder whose Data.sav holds D, C, B, A and whose ext.lu holds X, Y, with Data.sav
 * loaded. Its helpers make a change the way the dialogs do: write the file, change the list,
 * record a step. Other commands record their own steps through the history pointer. The tests
 * compare both the titles shown and the bytes of the bound file after each undo and redo.
 */
#include "SampleGames.h"
#include "TestFiles.h"
#include "commands/EditGame.h"
#include "commands/MainCommands.h"
#include "exchange/CsvImport.h"
#include "history/AddedGame.h"
#include "history/EditedGame.h"
#include "history/ImportedGames.h"
#include "history/ListHistory.h"
#include "history/MadePrimary.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "list/ListFormat.h"
#include "list/WorkingList.h"
#include "sorting/MoveGame.h"
#include "sorting/SortGameList.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Data.sav holding D, C, B, A, loaded as at start-up, with an empty history.
struct HistoryFolder {
    // The body runs after all members are built, so the folder exists and listFile is ready when
    // the files are written and Data.sav is loaded.
    HistoryFolder()
    {
        writeBytes(path("Data.sav"), records({"D", "C", "B", "A"}));
        writeBytes(path("ext.lu"), records({"X", "Y"}));
        listFile.LoadListFile(list);
    }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    std::string dataSav() const { return readBytes(path("Data.sav")); }
    // Reads whichever file the list is bound to, Data.sav or an external list, so the checks
    // follow a changed binding.
    std::string bound() const { return readBytes(listFile.boundListPath()); }

    // What the add dialog does with an accepted game.
    IoResult add(const char* title)
    {
        const GameFields fields{title, "RPG", "Normal", "01.02.2003", "1"};
        // The append is written first; the list and the history change only if the write
        // succeeded.
        IoResult result = listFile.AppendListRecord(fields);
        if (result) {
            // The new game gets position count + 1, and its step records index count - 1 once it
            // is in the list.
            list.append(list.count() + 1, fields);
            history.record(std::make_unique<AddedGame>(list.count() - 1, fields));
        }
        return result;
    }

    // What the edit dialog does with a saved game.
    IoResult edit(std::size_t index, const char* title)
    {
        // The old fields are kept before EditGame::store changes them, so the step can put them
        // back. The step is recorded before the rewrite.
        GameFields before = list.game(index).fields;
        EditGame::Values values = EditGame::load(list, index);
        values.title = title;
        EditGame::store(list, index, values);
        history.record(std::make_unique<EditedGame>(index, std::move(before), list.game(index).fields));
        return listFile.RewriteListFile(list);
    }

    // What the CSV import does: the games of the file appended in one write, one step.
    IoResult import(const std::string& csv)
    {
        const CsvImport::Plan plan = CsvImport::plan(csv, list);
        // The index of the first imported game, taken before apply grows the list.
        const std::size_t first = list.count();
        IoResult result = CsvImport::apply(plan, list, listFile);
        if (result)
            history.record(std::make_unique<ImportedGames>(first, plan.games));
        return result;
    }

    IoResult deleteAt(std::size_t index)
    {
        list.select(index);
        // Passing the history lets DeleteSelectedGame record its own step.
        return DeleteSelectedGame(list, listFile, &history);
    }

    QTemporaryDir folder;
    ListFile listFile{folder.path()};
    GameList list;
    // workingList and history are declared after list and listFile, which they are built from.
    WorkingList workingList{list, listFile};
    ListHistory history{list, listFile};
};

// Every command that changes the list, undone and redone: the list and its file go back to what they were
// before the command and forward to what the command left, and the file always holds the list shown.
TEST(ListHistory, EveryCommandIsUndoneAndRedoneInTheListAndItsFile)
{
    struct Case {
        const char* name;
        std::function<IoResult(HistoryFolder&)> command;
        // Bytes of Data.sav in place of D, C, B, A.
        std::optional<std::string> start = std::nullopt;
    };
    // addToAnEmptyList starts from an empty Data.sav. importTwo's CSV has a header line and two
    // games, N and M.
    const Case cases[] = {
        {"add", [](HistoryFolder& f) { return f.add("N"); }},
        {"addToAnEmptyList", [](HistoryFolder& f) { return f.add("N"); }, ""},
        {"editTheFirst", [](HistoryFolder& f) { return f.edit(0, "Z"); }},
        {"deleteTheSecond", [](HistoryFolder& f) { return f.deleteAt(1); }},
        {"deleteTheLast", [](HistoryFolder& f) { return f.deleteAt(3); }},
        {"clear", [](HistoryFolder& f) { return ClearGameList(f.list, f.listFile, &f.history); }},
        {"importTwo", [](HistoryFolder& f) { return f.import("Игра,Жанр\r\nN,RPG\r\nM,Quest\r\n"); }},
        {"moveDown",
         [](HistoryFolder& f) {
             f.list.select(0);
             return MoveGameDown(f.list, f.listFile, &f.history);
         }},
        {"moveUp",
         [](HistoryFolder& f) {
             f.list.select(3);
             return MoveGameUp(f.list, f.listFile, &f.history);
         }},
    };
    for (const Case& c : cases) {
        HistoryFolder f;
        if (c.start) {
            writeBytes(f.path("Data.sav"), *c.start);
            f.listFile.LoadListFile(f.list);
        }
        ASSERT_FALSE(f.history.canUndo()) << c.name;
        const std::string before = f.bound();
        // The bound file must already equal the serialized list, so later byte comparisons check
        // only what undo and redo write.
        ASSERT_EQ(before, ListFormat::serialize(f.list)) << c.name;
        const std::vector<Text> titlesBefore = titles(f.list);
        ASSERT_TRUE(c.command(f)) << c.name;
        const std::string after = f.bound();
        const std::vector<Text> titlesAfter = titles(f.list);
        // A command that left the file unchanged would let undo pass without writing anything, so
        // it is ruled out.
        ASSERT_NE(after, before) << c.name;
        ASSERT_TRUE(f.history.canUndo()) << c.name;

        // Two rounds check that a redo makes the step undoable again and that the cycle repeats
        // with the same results.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(f.history.undo()) << c.name;
            EXPECT_EQ(titles(f.list), titlesBefore) << c.name;
            EXPECT_EQ(f.bound(), before) << c.name;
            EXPECT_FALSE(f.history.canUndo()) << c.name;
            EXPECT_TRUE(f.history.canRedo()) << c.name;

            ASSERT_TRUE(f.history.redo()) << c.name;
            EXPECT_EQ(titles(f.list), titlesAfter) << c.name;
            EXPECT_EQ(f.bound(), after) << c.name;
            EXPECT_TRUE(f.history.canUndo()) << c.name;
            EXPECT_FALSE(f.history.canRedo()) << c.name;
        }
        // After the last redo, positions must be renumbered 1 to n in list order.
        for (std::size_t i = 0; i < f.list.count(); ++i)
            EXPECT_EQ(f.list.position(i), i + 1) << c.name;
    }
}

TEST(ListHistory, UndoOfADeleteGivesTheGameBackSelected)
{
    HistoryFolder f;
    // Deletes B at index 2; the undo must put it back at index 2 and select it.
    ASSERT_TRUE(f.deleteAt(2));
    ASSERT_TRUE(f.history.undo());
    EXPECT_EQ(f.list.selectedIndex(), std::optional<std::size_t>(2));
    EXPECT_EQ(f.list.field(2, Field::Title), "B");
}

// Make primary writes Data.sav; taking it back gives Data.sav its games and the list its own file again.
TEST(ListHistory, MakePrimaryIsUndoneInDataSavAndThePaths)
{
    HistoryFolder f;
    const std::string primaryBefore = f.dataSav();
    // Binds the list to ext.lu, and startNew clears the history for that list before the delete of
    // X.
    f.workingList.importList(f.path("ext.lu"));
    f.listFile.LoadListFile(f.list);
    f.history.startNew();
    ASSERT_TRUE(f.deleteAt(0));
    const std::string external = readBytes(f.path("ext.lu"));
    ASSERT_EQ(external, records({"Y"}));

    // MadePrimary::before captures the paths and Data.sav before makePrimary. It is recorded only
    // after makePrimary succeeds.
    std::unique_ptr<MadePrimary> step = MadePrimary::before(f.workingList, f.listFile);
    ASSERT_TRUE(step);
    ASSERT_TRUE(f.workingList.makePrimary(true));
    f.history.record(std::move(step));
    ASSERT_EQ(f.dataSav(), external);

    // Undoing make primary restores Data.sav's old games and binds ext.lu again.
    ASSERT_TRUE(f.history.undo());
    EXPECT_EQ(f.dataSav(), primaryBefore);
    EXPECT_EQ(f.listFile.boundListPath(), f.path("ext.lu"));
    EXPECT_EQ(f.listFile.workingListPath(), f.path("ext.lu"));
    EXPECT_TRUE(f.workingList.primaryCommandsEnabled());

    // The delete before it goes back into the external file, not into Data.sav.
    ASSERT_TRUE(f.history.undo());
    EXPECT_EQ(readBytes(f.path("ext.lu")), records({"X", "Y"}));
    EXPECT_EQ(f.dataSav(), primaryBefore);

    // The first redo deletes X again, the second makes ext.lu primary again.
    ASSERT_TRUE(f.history.redo());
    ASSERT_TRUE(f.history.redo());
    EXPECT_EQ(f.dataSav(), external);
    EXPECT_EQ(f.listFile.boundListPath(), f.listFile.primaryListPath());
    EXPECT_FALSE(f.workingList.primaryCommandsEnabled());
}

// A sort writes nothing and is no step, but every step still finds its game in the sorted list, and what is
// undone after it is written as the list now shows it.
TEST(ListHistory, StepsFollowTheirGamesThroughASort)
{
    struct Case {
        const char* name;
        std::function<IoResult(HistoryFolder&)> command;
        std::vector<Text> afterUndo;
    };
    // Each step finds its game after a sort. For example, in editBeforeTheSort, D becomes Z and
    // the sort gives A, B, C, Z, so the undo turns the Z at index 3 back into D. In
    // deleteBeforeTheSort, D returns at index 0, before the sorted A, B, C.
    const Case cases[] = {
        // D, C, B, A sorted is A, B, C, D.
        {"deleteAfterTheSort",
         [](HistoryFolder& f) {
             SortGameList(f.list, Field::Title);
             return f.deleteAt(1);
         },
         {"A", "B", "C", "D"}},
        {"editBeforeTheSort",
         [](HistoryFolder& f) {
             IoResult result = f.edit(0, "Z");
             SortGameList(f.list, Field::Title);
             return result;
         },
         {"A", "B", "C", "D"}},
        {"addBeforeTheSort",
         [](HistoryFolder& f) {
             IoResult result = f.add("0");
             SortGameList(f.list, Field::Title);
             return result;
         },
         {"A", "B", "C", "D"}},
        {"importBeforeTheSort",
         [](HistoryFolder& f) {
             IoResult result = f.import("0\r\nE\r\n");
             SortGameList(f.list, Field::Title);
             return result;
         },
         {"A", "B", "C", "D"}},
        {"deleteBeforeTheSort",
         [](HistoryFolder& f) {
             IoResult result = f.deleteAt(0);
             SortGameList(f.list, Field::Title);
             return result;
         },
         {"D", "A", "B", "C"}},
    };
    for (const Case& c : cases) {
        HistoryFolder f;
        ASSERT_TRUE(c.command(f)) << c.name;
        ASSERT_TRUE(f.history.undo()) << c.name;
        EXPECT_EQ(titles(f.list), c.afterUndo) << c.name;
        // After the undo and after the redo, the file holds the list as it is now ordered, sort
        // included.
        EXPECT_EQ(f.dataSav(), ListFormat::serialize(f.list)) << c.name;
        ASSERT_TRUE(f.history.redo()) << c.name;
        EXPECT_EQ(f.dataSav(), ListFormat::serialize(f.list)) << c.name;
    }
}

TEST(ListHistory, KeepsTheLatestHundredSteps)
{
    HistoryFolder f;
    // kDepth + 50 edits of the first title. Only the latest kDepth can be undone; older steps are
    // dropped.
    const int steps = static_cast<int>(ListHistory::kDepth) + 50;
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(f.edit(0, std::to_string(i).c_str()));
    std::size_t undone = 0;
    while (f.history.canUndo()) {
        ASSERT_TRUE(f.history.undo());
        ++undone;
    }
    EXPECT_EQ(undone, ListHistory::kDepth);
    EXPECT_GE(ListHistory::kDepth, 100u);
    // With kDepth 100, the titles are 0 to 149, and undoing 100 of them leaves title "49", that is
    // steps - kDepth - 1.
    const std::string oldest = std::to_string(steps - static_cast<int>(ListHistory::kDepth) - 1);
    EXPECT_EQ(f.list.field(0, Field::Title), oldest);
    // The file starts with that title, so every undo was written.
    EXPECT_EQ(f.list.field(0, Field::Title), f.bound().substr(0, oldest.size()));
}

TEST(ListHistory, ANewChangeDropsWhatWasUndoneAndANewListStartsAfresh)
{
    HistoryFolder f;
    ASSERT_TRUE(f.deleteAt(0));
    ASSERT_TRUE(f.deleteAt(0));
    // The second delete is undone, so a redo is pending until the edit below drops it.
    ASSERT_TRUE(f.history.undo());
    ASSERT_TRUE(f.edit(0, "Z"));
    EXPECT_FALSE(f.history.canRedo());

    // A new load followed by startNew empties both the undo and the redo stacks.
    f.listFile.LoadListFile(f.list);
    f.history.startNew();
    EXPECT_FALSE(f.history.canUndo());
    EXPECT_FALSE(f.history.canRedo());
    EXPECT_TRUE(f.history.undo()) << "nothing to undo is no failure";
    EXPECT_EQ(f.dataSav(), ListFormat::serialize(f.list));

    ASSERT_TRUE(ClearGameList(f.list, f.listFile, &f.history));
    ASSERT_TRUE(f.history.canUndo());
    f.history.startNew();
    // Clearing an already empty list adds no step, so the history stays empty.
    ASSERT_TRUE(ClearGameList(f.list, f.listFile, &f.history));
    EXPECT_FALSE(f.history.canUndo()) << "clearing an empty list is no step";
}

// A file that cannot be written: the undo is refused, the list shows what it showed, and the step waits.
TEST(ListHistory, AFailedUndoLeavesTheListAndTheHistoryAsTheyWere)
{
    HistoryFolder f;
    // Deletes C, the game at index 1.
    ASSERT_TRUE(f.deleteAt(1));
    const std::vector<Text> afterDelete = titles(f.list);
    const std::string written = f.dataSav();
    // A folder in place of the file cannot be replaced, whoever runs the test.
    ASSERT_TRUE(QFile::remove(f.path("Data.sav")));
    // A folder where Data.sav was makes the rewrite fail whoever runs the test, since it does not
    // rely on permissions.
    ASSERT_TRUE(QDir(f.folder.path()).mkdir(QStringLiteral("Data.sav")));

    // The failed undo reports an error. The list keeps its titles and positions, and the step
    // stays undoable, with nothing to redo.
    const IoResult failed = f.history.undo();
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_EQ(titles(f.list), afterDelete);
    for (std::size_t i = 0; i < f.list.count(); ++i)
        EXPECT_EQ(f.list.position(i), i + 1);
    EXPECT_TRUE(f.history.canUndo());
    EXPECT_FALSE(f.history.canRedo());

    ASSERT_TRUE(QDir(f.folder.path()).rmdir(QStringLiteral("Data.sav")));
    writeBytes(f.path("Data.sav"), written);
    // With the file restored, the same step now undoes and writes D, C, B, A.
    ASSERT_TRUE(f.history.undo());
    EXPECT_EQ(f.dataSav(), records({"D", "C", "B", "A"}));
}

} // namespace
