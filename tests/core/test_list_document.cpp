#include "SampleGames.h"
#include "TestFiles.h"
#include "document/ListDocument.h"
#include "list/ListFormat.h"
#include "list/ListWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <optional>

namespace {

using MoveDirection = ListDocument::MoveDirection;

// Data.sav holding D, C, B, A and ext.lu holding X, Y; Data.sav loaded as at start-up.
struct DocumentFolder {
    DocumentFolder()
    {
        writeBytes(path("Data.sav"), records({"D", "C", "B", "A"}));
        writeBytes(path("ext.lu"), records({"X", "Y"}));
        document.reload();
    }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    std::string bytes(const char* name) const { return readBytes(path(name)); }

    // Until mended, no write of the list's file can succeed, whoever runs the test: a folder stands in the
    // place of the file, and a file cannot replace a folder.
    void breakWrites(const char* name)
    {
        broken = name;
        ASSERT_TRUE(QFile::rename(path(name), path("aside")));
        ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromLatin1(name)));
    }
    void mendWrites()
    {
        ASSERT_TRUE(QDir(folder.path()).rmdir(QString::fromLatin1(broken)));
        ASSERT_TRUE(QFile::rename(path("aside"), path(broken)));
    }

    // Everything that must agree after each step and each failure.
    struct State {
        std::vector<Text> shown;
        std::vector<std::size_t> positions;
        std::optional<std::size_t> selected;
        QString undoName;
        QString redoName;
        QString bound;
        std::string dataSav;
        std::string external;

        friend bool operator==(const State&, const State&) = default;
    };
    State state() const
    {
        const GameList& list = document.list();
        std::vector<std::size_t> positions;
        for (std::size_t i = 0; i < list.count(); ++i)
            positions.push_back(list.position(i));
        return {titles(list),
                positions,
                list.selectedIndex(),
                document.undoName(),
                document.redoName(),
                document.file().boundListPath(),
                readBytes(path("Data.sav")),
                readBytes(path("ext.lu"))};
    }
    // What the list's file holds, read as the program reads it.
    std::vector<Text> fileTitles() const
    {
        GameList read;
        read.replaceAll(ListFormat::parse(readBytes(document.file().boundListPath())));
        return titles(read);
    }

    QTemporaryDir folder;
    ListDocument document{folder.path()};
    const char* broken = nullptr;
};

std::ostream& operator<<(std::ostream& out, const DocumentFolder::State& s)
{
    out << "shown:";
    for (const Text& title : s.shown)
        out << ' ' << title;
    out << " selected: " << (s.selected ? std::to_string(*s.selected) : "none")
        << " undo: " << s.undoName.toStdString() << " redo: " << s.redoName.toStdString();
    return out << " Data.sav: " << s.dataSav.size() << " bytes";
}

struct Operation {
    const char* name;
    // Brings the folder to where the operation starts.
    std::function<void(DocumentFolder&)> prepare;
    std::function<IoResult(ListDocument&)> run;
    // The list's file whose writes are made to fail.
    const char* file;
    QString undoName;
    std::vector<Text> after;
    // A sort writes nothing, so a file that cannot be written does not stop it.
    bool writes = true;
    // A make primary that failed still binds the list to Data.sav.
    const char* boundAfterFailedDo = nullptr;
};

const GameFields kNewGame{"N", "RPG", "Normal", "01.02.2003", "1"};

std::vector<Operation> operations()
{
    const auto select = [](std::size_t row) { return [row](DocumentFolder& f) { f.document.select(row); }; };
    const auto nothing = [](DocumentFolder&) {};
    return {
        {"Add",
         nothing,
         [](ListDocument& d) { return d.add(kNewGame); },
         "Data.sav",
         QStringLiteral("добавление «N»"),
         {"D", "C", "B", "A", "N"}},
        {"Edit",
         select(1),
         [](ListDocument& d) {
             return d.edit(1, {"C2", "RPG", "Hard", "01.02.2003", "1"});
         },
         "Data.sav",
         QStringLiteral("изменение «C2»"),
         {"D", "C2", "B", "A"}},
        {"Delete",
         select(2),
         [](ListDocument& d) { return d.removeSelected(); },
         "Data.sav",
         QStringLiteral("удаление «B»"),
         {"D", "C", "A"}},
        {"Clear",
         select(0),
         [](ListDocument& d) { return d.clear(); },
         "Data.sav",
         QStringLiteral("очистка списка"),
         {}},
        {"MoveDown",
         select(1),
         [](ListDocument& d) { return d.moveSelected(MoveDirection::Down); },
         "Data.sav",
         QStringLiteral("перемещение «C»"),
         {"D", "B", "C", "A"}},
        {"MoveUp",
         select(3),
         [](ListDocument& d) { return d.moveSelected(MoveDirection::Up); },
         "Data.sav",
         QStringLiteral("перемещение «A»"),
         {"D", "C", "A", "B"}},
        {"Import",
         nothing,
         [](ListDocument& d) {
             return d.import({{"I1", "", "", "", ""}, {"I2", "", "", "", ""}});
         },
         "Data.sav",
         QStringLiteral("импорт из CSV (игр: 2)"),
         {"D", "C", "B", "A", "I1", "I2"}},
        {"MakePrimary",
         [](DocumentFolder& f) {
             f.document.chooseWorkingList(f.path("ext.lu"));
             f.document.reload();
             f.document.select(1);
         },
         [](ListDocument& d) { return d.makePrimary(); },
         "Data.sav",
         QStringLiteral("замена основного списка"),
         {"X", "Y"},
         true,
         "Data.sav"},
        {"Sort",
         select(1),
         [](ListDocument& d) { return d.sort(Field::Title); },
         "Data.sav",
         QStringLiteral("сортировка по названию"),
         {"A", "B", "C", "D"},
         false},
    };
}

enum class Phase { Do, Undo, Redo };
constexpr Phase kPhases[] = {Phase::Do, Phase::Undo, Phase::Redo};

IoResult runPhase(Phase phase, const Operation& operation, ListDocument& document)
{
    switch (phase) {
    case Phase::Do:
        return operation.run(document);
    case Phase::Undo:
        return document.undo();
    case Phase::Redo:
        return document.redo();
    }
    return IoResult::success();
}

const char* phaseName(Phase phase)
{
    return phase == Phase::Do ? "do" : phase == Phase::Undo ? "undo" : "redo";
}

// Every change is done, undone and redone by one path; a write that fails at any of the three leaves the list
// (order, numbers and selection), the history and the files exactly as they were, and the same phase then
// succeeds once the file can be written. The writer runs in the background, as in the program.
TEST(ListDocument, EveryChangeIsDoneUndoneAndRedoneAndAFailedWriteAtAnyPointChangesNothing)
{
    for (const Operation& operation : operations()) {
        for (const Phase failing : kPhases) {
            SCOPED_TRACE(std::string(operation.name) + ", failing at " + phaseName(failing));
            DocumentFolder f;
            ASSERT_TRUE(f.folder.isValid());
            operation.prepare(f);
            f.document.writeInBackground();
            const std::vector<Text> shownBefore = titles(f.document.list());

            for (const Phase phase : kPhases) {
                if (phase == failing) {
                    DocumentFolder::State intact = f.state();
                    const bool rebinds = phase == Phase::Do && operation.boundAfterFailedDo;
                    if (rebinds)
                        intact.bound = f.path(operation.boundAfterFailedDo);
                    f.breakWrites(operation.file);
                    IoResult result = runPhase(phase, operation, f.document);
                    if (result)
                        result = f.document.settle();
                    f.mendWrites();
                    if (operation.writes) {
                        EXPECT_FALSE(result) << phaseName(phase);
                        EXPECT_TRUE(result.error.contains(QStringLiteral("остались прежними")))
                            << result.error.toStdString();
                        EXPECT_EQ(f.state(), intact) << phaseName(phase);
                        if (rebinds)
                            break;
                    } else {
                        EXPECT_TRUE(result) << "a change that writes nothing cannot fail";
                        EXPECT_EQ(f.document.list().count(), operation.after.size());
                        ASSERT_TRUE(phase == Phase::Undo ? f.document.redo() : f.document.undo());
                        ASSERT_TRUE(f.document.settle());
                        EXPECT_EQ(titles(f.document.list()), intact.shown);
                        EXPECT_EQ(f.bytes("Data.sav"), intact.dataSav);
                    }
                }
                ASSERT_TRUE(runPhase(phase, operation, f.document)) << phaseName(phase);
                ASSERT_TRUE(f.document.settle());

                const bool doneNow = phase != Phase::Undo;
                EXPECT_EQ(titles(f.document.list()), doneNow ? operation.after : shownBefore)
                    << phaseName(phase);
                EXPECT_EQ(f.document.undoName(), doneNow ? operation.undoName : QString());
                EXPECT_EQ(f.document.redoName(), doneNow ? QString() : operation.undoName);
                const std::vector<Text> inFile = operation.writes ? titles(f.document.list()) : shownBefore;
                EXPECT_EQ(f.fileTitles(), inFile)
                    << "a sort writes nothing; every other change is in the file";
            }
        }
    }
}

// Another program rewrote the list after our last write: an undo or a redo does not write over it, and the
// list and the history stay as they were.
TEST(ListDocument, UndoAndRedoNeverWriteOverAnotherProgramsChange)
{
    for (const Phase phase : {Phase::Undo, Phase::Redo}) {
        SCOPED_TRACE(phaseName(phase));
        DocumentFolder f;
        f.document.select(1);
        ASSERT_TRUE(f.document.removeSelected());
        if (phase == Phase::Redo) {
            ASSERT_TRUE(f.document.undo());
        }
        const DocumentFolder::State before = f.state();
        writeBytes(f.path("Data.sav"), records({"Z", "ZZ"}));
        EXPECT_TRUE(f.document.fileChangedOutside());

        const IoResult result = phase == Phase::Undo ? f.document.undo() : f.document.redo();
        EXPECT_FALSE(result);
        EXPECT_EQ(f.bytes("Data.sav"), records({"Z", "ZZ"})) << "the other program's list is kept";
        DocumentFolder::State after = f.state();
        after.dataSav = before.dataSav;
        EXPECT_EQ(after, before);

        f.document.writeOverOutsideChange();
        ASSERT_TRUE(phase == Phase::Undo ? f.document.undo() : f.document.redo());
        EXPECT_EQ(f.fileTitles(), titles(f.document.list()));
    }
}

// A sort is a step: taking it back restores the order built before it, writing it only when the file has been
// written since the sort.
TEST(ListDocument, ASortIsTakenBackWithTheOrderBeforeIt)
{
    DocumentFolder f;
    const std::string original = f.bytes("Data.sav");
    ASSERT_TRUE(f.document.sort(Field::Genre));
    ASSERT_TRUE(f.document.sort(Field::Title));
    EXPECT_EQ(titles(f.document.list()), (std::vector<Text>{"A", "B", "C", "D"}));
    EXPECT_EQ(f.bytes("Data.sav"), original) << "a sort writes nothing";

    f.document.select(1);
    ASSERT_TRUE(f.document.removeSelected());
    EXPECT_EQ(f.fileTitles(), (std::vector<Text>{"A", "C", "D"}));
    EXPECT_EQ(f.document.sortKey(), Field::Title) << "a later change keeps the sort's mark";
    ASSERT_TRUE(f.document.undo());
    ASSERT_TRUE(f.document.undo());
    EXPECT_EQ(f.document.undoName(), QStringLiteral("сортировка по жанру"));
    EXPECT_EQ(f.document.sortKey(), Field::Genre);
    EXPECT_EQ(titles(f.document.list()), (std::vector<Text>{"D", "C", "B", "A"}));
    EXPECT_EQ(f.bytes("Data.sav"), original) << "the order before the sort is written back";

    ASSERT_TRUE(f.document.redo());
    EXPECT_EQ(titles(f.document.list()), (std::vector<Text>{"A", "B", "C", "D"}));
    EXPECT_EQ(f.document.redoName(), QStringLiteral("удаление «B»"));
    EXPECT_EQ(f.bytes("Data.sav"), original) << "redoing a sort writes nothing either";
    ASSERT_TRUE(f.document.redo());
    EXPECT_EQ(f.fileTitles(), (std::vector<Text>{"A", "C", "D"}));

    // Nothing written since a sort: its undo leaves the file alone, so even a file that cannot be written
    // lets it be taken back.
    writeBytes(f.path("Data.sav"), original);
    f.document.reload();
    ASSERT_TRUE(f.document.sort(Field::Title));
    f.breakWrites("Data.sav");
    EXPECT_TRUE(f.document.undo());
    f.mendWrites();
    EXPECT_EQ(titles(f.document.list()), (std::vector<Text>{"D", "C", "B", "A"}));
    EXPECT_EQ(f.bytes("Data.sav"), original);
    EXPECT_EQ(f.document.sortKey(), std::nullopt);
}

// An add is taken back from the end of the list; with a sort after it, the sort is taken back first, so a
// failed undo never moves a game.
TEST(ListDocument, AFailedUndoOfAnAddAfterASortKeepsTheOrder)
{
    DocumentFolder f;
    ASSERT_TRUE(f.document.add({"BB", "", "", "", ""}));
    ASSERT_TRUE(f.document.sort(Field::Title));
    ASSERT_TRUE(f.document.undo());
    EXPECT_EQ(titles(f.document.list()), (std::vector<Text>{"D", "C", "B", "A", "BB"}));
    f.breakWrites("Data.sav");
    EXPECT_FALSE(f.document.undo());
    f.mendWrites();
    EXPECT_EQ(titles(f.document.list()), (std::vector<Text>{"D", "C", "B", "A", "BB"}));
    EXPECT_EQ(f.document.undoName(), QStringLiteral("добавление «BB»"));
}

// While the background write of a change is under way, the change is shown and can be undone at once; the
// undo first waits for that write.
TEST(ListDocument, AChangeUnderWayIsWaitedForBeforeTheNextOne)
{
    DocumentFolder f;
    f.document.writeInBackground();
    f.document.select(0);
    ASSERT_TRUE(f.document.removeSelected());
    EXPECT_TRUE(f.document.canUndo());
    EXPECT_EQ(f.document.undoName(), QStringLiteral("удаление «D»"));
    ASSERT_TRUE(f.document.undo());
    ASSERT_TRUE(f.document.settle());
    EXPECT_FALSE(f.document.isSettling());
    EXPECT_EQ(f.fileTitles(), (std::vector<Text>{"D", "C", "B", "A"}));
    EXPECT_EQ(f.document.list().selectedIndex(), std::optional<std::size_t>(0));
}

// A move that has nowhere to go, and a delete without a selection, write nothing and make no step.
TEST(ListDocument, ACommandWithNothingToDoWritesNothing)
{
    struct Case {
        const char* name;
        std::optional<std::size_t> selected;
        std::function<IoResult(ListDocument&)> run;
    };
    const std::vector<Case> cases = {
        {"FirstUp", 0, [](ListDocument& d) { return d.moveSelected(MoveDirection::Up); }},
        {"LastDown", 3, [](ListDocument& d) { return d.moveSelected(MoveDirection::Down); }},
        {"NoSelectionDown", std::nullopt,
         [](ListDocument& d) { return d.moveSelected(MoveDirection::Down); }},
        {"NoSelectionDelete", std::nullopt, [](ListDocument& d) { return d.removeSelected(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFolder f;
        f.document.select(c.selected);
        f.breakWrites("Data.sav");
        EXPECT_TRUE(c.run(f.document));
        f.mendWrites();
        EXPECT_FALSE(f.document.canUndo());
        EXPECT_EQ(titles(f.document.list()), (std::vector<Text>{"D", "C", "B", "A"}));
        EXPECT_EQ(f.document.list().selectedIndex(), c.selected);
    }
}

TEST(ListDocument, KeepsTheLatestHundredStepsAndANewListStartsAfresh)
{
    DocumentFolder f;
    const int steps = static_cast<int>(ListHistory::kDepth) + 50;
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(f.document.edit(0, {Text(std::to_string(i)), "", "", "", ""}));
    std::size_t undone = 0;
    while (f.document.canUndo()) {
        ASSERT_TRUE(f.document.undo());
        ++undone;
    }
    EXPECT_EQ(undone, ListHistory::kDepth);
    EXPECT_GE(ListHistory::kDepth, 100u);
    EXPECT_EQ(f.fileTitles().front(), std::to_string(steps - static_cast<int>(ListHistory::kDepth) - 1));

    ASSERT_TRUE(f.document.redo());
    ASSERT_TRUE(f.document.add(kNewGame));
    EXPECT_FALSE(f.document.canRedo()) << "a new change drops what was undone";
    f.document.reload();
    EXPECT_FALSE(f.document.canUndo());
    EXPECT_FALSE(f.document.canRedo());
    EXPECT_TRUE(f.document.undo()) << "nothing to undo is no failure";
}

// Make primary is taken back in Data.sav and in the paths; the delete before it goes back into the external
// file. A make primary that failed still binds the list to Data.sav, with the commands left to try again.
TEST(ListDocument, MakePrimaryIsTakenBackInDataSavAndThePaths)
{
    DocumentFolder f;
    const std::string primaryBefore = f.bytes("Data.sav");
    f.document.chooseWorkingList(f.path("ext.lu"));
    f.document.reload();
    f.document.select(0);
    ASSERT_TRUE(f.document.removeSelected());
    ASSERT_TRUE(f.document.makePrimary());
    EXPECT_EQ(f.bytes("Data.sav"), records({"Y"}));
    EXPECT_FALSE(f.document.workingList().primaryCommandsEnabled());

    ASSERT_TRUE(f.document.undo());
    EXPECT_EQ(f.bytes("Data.sav"), primaryBefore);
    EXPECT_EQ(f.document.file().boundListPath(), f.path("ext.lu"));
    EXPECT_TRUE(f.document.workingList().primaryCommandsEnabled());
    ASSERT_TRUE(f.document.undo());
    EXPECT_EQ(f.bytes("ext.lu"), records({"X", "Y"}));
    EXPECT_EQ(f.bytes("Data.sav"), primaryBefore);

    f.breakWrites("Data.sav");
    EXPECT_FALSE(f.document.makePrimary());
    f.mendWrites();
    EXPECT_EQ(f.document.file().boundListPath(), f.path("Data.sav"));
    EXPECT_TRUE(f.document.workingList().primaryCommandsEnabled());
    EXPECT_EQ(f.document.redoName(), QStringLiteral("удаление «X»")) << "the failed one is no step";
}

// Data.sav's own bytes come back with the undo of make primary, also the games that a reader does not see
// after the end mark.
TEST(ListDocument, UndoOfMakePrimaryPutsBackDataSavByteForByte)
{
    DocumentFolder f;
    const std::string primary = records({"P"}) + "\x1A" + records({"Q", "R"});
    writeBytes(f.path("Data.sav"), primary);
    f.document.chooseWorkingList(f.path("ext.lu"));
    f.document.reload();
    ASSERT_TRUE(f.document.makePrimary());
    EXPECT_EQ(f.bytes("Data.sav"), records({"X", "Y"}));

    ASSERT_TRUE(f.document.undo());
    EXPECT_EQ(f.bytes("Data.sav"), primary);
    ASSERT_TRUE(f.document.redo());
    EXPECT_EQ(f.bytes("Data.sav"), records({"X", "Y"}));
    ASSERT_TRUE(f.document.undo());
    EXPECT_EQ(f.bytes("Data.sav"), primary);
    EXPECT_EQ(f.document.file().boundListPath(), f.path("ext.lu"));
}

// A sort writes nothing, so taking it back writes only when its own file was written since; the writes of
// another file (Data.sav, by make primary and its undo) do not count. Another program's change of the
// sorted file meanwhile is left alone.
TEST(ListDocument, UndoOfASortWritesOnlyWhenItsOwnFileWasWrittenSince)
{
    DocumentFolder f;
    const std::string external = records({"Y", "X"}) + "\x1A";
    writeBytes(f.path("ext.lu"), external);
    f.document.chooseWorkingList(f.path("ext.lu"));
    f.document.reload();
    ASSERT_TRUE(f.document.sort(Field::Title));
    ASSERT_TRUE(f.document.makePrimary());
    const std::string changedElsewhere = external + "more";
    writeBytes(f.path("ext.lu"), changedElsewhere);

    ASSERT_TRUE(f.document.undo());
    IoResult undone = f.document.undo();
    EXPECT_TRUE(undone) << undone.error.toStdString();
    EXPECT_EQ(titles(f.document.list()), (std::vector<Text>{"Y", "X"}));
    EXPECT_EQ(f.bytes("ext.lu"), changedElsewhere);

    // Once its file was written after the sort, the order before it is written back.
    DocumentFolder g;
    g.document.select(0);
    ASSERT_TRUE(g.document.sort(Field::Title));
    ASSERT_TRUE(g.document.add(kNewGame));
    ASSERT_TRUE(g.document.undo());
    ASSERT_TRUE(g.document.undo());
    EXPECT_EQ(g.fileTitles(), (std::vector<Text>{"D", "C", "B", "A"}));
}

// The writer counts as idle in the same instant that a write's result can be collected: asked then, whether
// another program changed the file has its true answer, not the one for a write under way.
TEST(ListWriter, AWriteIsOverOnceItsResultCanBeCollected)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.lu"));
    writeBytes(path, records({"A"}));
    ListWriter writer;
    writer.remember(path, FileIdentity::ofPath(path));
    std::promise<bool> seen;
    writer.setWrittenHandler([&] {
        writeBytes(path, records({"B", "by another program"}));
        seen.set_value(writer.changedOutside(path));
    });
    writer.runInBackground();
    const PendingWrite write =
        writer.submit({ListWrite::Kind::Replace, path, records({"C"}), ListWrite::Target::OwnFile});
    EXPECT_TRUE(write.result().ok());
    EXPECT_TRUE(seen.get_future().get());
    writer.waitUntilWritten();
    EXPECT_TRUE(writer.changedOutside(path));
}

// Every view learns of a change from the document alone: the rows as they change, the step settled, and a
// failed write's step taken back, the game and its selection back in their row.
TEST(ListDocument, AnnouncesEveryChangeAndAStepTakenBack)
{
    DocumentFolder f;
    std::vector<std::string> heard;
    const auto rows = [&heard](const char* what) {
        return [&heard, what](std::size_t first, std::size_t last) {
            heard.push_back(std::string(what) + ' ' + std::to_string(first) + '-' + std::to_string(last));
        };
    };
    QObject::connect(&f.document, &ListDocument::gamesInserted, rows("inserted"));
    QObject::connect(&f.document, &ListDocument::gamesRemoved, rows("removed"));
    QObject::connect(&f.document, &ListDocument::gamesMoved, rows("moved"));
    QObject::connect(&f.document, &ListDocument::listReset, [&heard] { heard.emplace_back("reset"); });
    QObject::connect(&f.document, &ListDocument::selectionChanged, [&heard](std::optional<std::size_t> row) {
        heard.push_back("selected " + (row ? std::to_string(*row) : std::string("none")));
    });
    QObject::connect(&f.document, &ListDocument::stepSettled, [&heard](const IoResult& result) {
        heard.push_back(result ? "settled" : "taken back");
    });
    int stateChanges = 0;
    QObject::connect(&f.document, &ListDocument::stateChanged, [&stateChanges] { ++stateChanges; });

    ASSERT_TRUE(f.document.add(kNewGame));
    f.document.select(1);
    ASSERT_TRUE(f.document.moveSelected(MoveDirection::Up));
    EXPECT_EQ(heard, (std::vector<std::string>{"inserted 4-4", "settled", "selected 1", "moved 0-1",
                                               "selected 0", "settled"}));
    EXPECT_GE(stateChanges, 2);

    heard.clear();
    f.document.writeInBackground();
    f.breakWrites("Data.sav");
    ASSERT_TRUE(f.document.removeSelected());
    f.document.waitForWrites();
    f.mendWrites();
    EXPECT_EQ(heard, (std::vector<std::string>{"removed 0-0", "selected none", "inserted 0-0", "selected 0",
                                               "taken back"}));
    EXPECT_EQ(titles(f.document.list()), (std::vector<Text>{"C", "D", "B", "A", "N"}));
}

} // namespace
