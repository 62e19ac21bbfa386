/*
 * Tests how a list file with a SUB end mark is read and written. After the mark, SUB and NUL bytes
 * alone are padding and are dropped without a report. Any other byte after the mark is reported as
 * hidden, and the file is then guarded, so no change or export reaches it until keepFullCopy has
 * written the whole file beside it. Games added later go at the mark, padding and hidden bytes are
 * dropped, and the mark is not written again. A symlink whose target is missing loads as
 * Unreadable and is guarded in the same way.
 */
#include "SampleGames.h"
#include "TestFiles.h"
#include "document/ListDocument.h"
#include "list/GameList.h"
#include "list/ListFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace std::string_literals;

// folder is declared before listFile and document because members are built in declaration order,
// and both take folder.path().
struct EndMarkTest : ::testing::Test {
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // The result of a change of the document once its write has ended.
    IoResult settled(const IoResult& started) { return started ? document.settle() : started; }

    QTemporaryDir folder;
    ListFile listFile{folder.path()};
    GameList list;
    // The list as the window changes it, on the same folder.
    ListDocument document{folder.path()};
};

// A game with only a title, used for changes that a guarded file must refuse.
const GameFields kNewGame{"N", "", "", "", ""};

// What a SUB byte followed by padding or by more of the file loads as.
TEST_F(EndMarkTest, OnlyBytesBeyondPaddingAreReported)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<Text> shown;
        // The bytes after the mark that are reported; 0 for none.
        std::size_t hidden;
    };
    const std::string tail = records({"B", "C"});
    // Once a byte that is not padding follows the mark, every byte after the mark is counted
    // except the mark itself. For example, "\x1A\0\x1A" + tail reports 2 + tail.size(). A mark
    // inside a record ends that record, so "A" is still shown.
    const Case cases[] = {
        {"noMark", records({"A", "B"}), {"A", "B"}, 0},
        {"markAtTheEnd", records({"A"}) + "\x1A", {"A"}, 0},
        {"markThenSubPadding", records({"A"}) + std::string(127, '\x1A'), {"A"}, 0},
        {"markThenNulPadding", records({"A"}) + "\x1A" + std::string(100, '\0'), {"A"}, 0},
        {"markThenMixedPadding", records({"A"}) + "\x1A\0\x1A\0"s, {"A"}, 0},
        {"markThenGames", records({"A"}) + "\x1A" + tail, {"A"}, tail.size()},
        {"markPaddingThenGames", records({"A"}) + "\x1A\0\x1A"s + tail, {"A"}, 2 + tail.size()},
        {"markInsideARecord", "A\x1A" + tail, {"A"}, tail.size()},
        {"oneStrayByte", records({"A"}) + "\x1Ax", {"A"}, 1},
    };
    for (const Case& c : cases) {
        writeBytes(path("Data.sav"), c.bytes);
        const ListFile::LoadResult loaded = listFile.LoadListFile(list);
        EXPECT_EQ(titles(list), c.shown) << c.name;
        EXPECT_EQ(loaded.hiddenBytes, c.hidden) << c.name;
        // A file is guarded exactly when the load reported hidden bytes.
        EXPECT_EQ(listFile.isGuarded(path("Data.sav")), c.hidden > 0) << c.name;
        if (c.hidden == 0) {
            EXPECT_NE(loaded.outcome, ListFile::LoadOutcome::HiddenAfterEnd) << c.name;
            EXPECT_TRUE(loaded.problem.isEmpty()) << c.name;
            continue;
        }
        EXPECT_EQ(loaded.outcome, ListFile::LoadOutcome::HiddenAfterEnd) << c.name;
        // The report names the count, the file and the proposed copy path in native separators.
        // The copy is proposed in the same folder but is not yet written.
        EXPECT_TRUE(loaded.problem.contains(QString::number(c.hidden))) << c.name;
        EXPECT_TRUE(loaded.problem.contains(QDir::toNativeSeparators(path("Data.sav")))) << c.name;
        EXPECT_TRUE(loaded.problem.contains(QDir::toNativeSeparators(loaded.fullCopyPath))) << c.name;
        EXPECT_EQ(QFileInfo(loaded.fullCopyPath).path(), folder.path()) << "the copy lies beside the file";
        EXPECT_FALSE(QFileInfo::exists(loaded.fullCopyPath)) << "nothing is copied before the user decides";
    }
}

// Left as it is, the file takes no write of any kind; nothing of it is lost.
TEST_F(EndMarkTest, AFileWithHiddenGamesIsGuardedUntilTheUserDecides)
{
    const std::string bytes = records({"A", "B"}) + "\x1A" + records({"C", "D", "E"});
    writeBytes(path("Data.sav"), bytes);
    ASSERT_EQ(document.reload().outcome, ListFile::LoadOutcome::HiddenAfterEnd);
    ASSERT_EQ(titles(document.list()), (std::vector<Text>{"A", "B"}));

    document.select(0);
    // settled only waits for a write when the change was started; a change refused at once keeps
    // its failure.
    EXPECT_FALSE(settled(document.removeSelected()));
    EXPECT_FALSE(settled(document.moveSelected(ListDocument::MoveDirection::Down)));
    EXPECT_FALSE(settled(document.add(kNewGame)));
    EXPECT_FALSE(settled(document.clear()));
    EXPECT_FALSE(document.makePrimary()) << "Data.sav is the list's own file";
    EXPECT_EQ(titles(document.list()), (std::vector<Text>{"A", "B"}));
    // No refused change leaves an undo step behind.
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.workingList().exportList(path("Data.sav")));
    EXPECT_EQ(readBytes(path("Data.sav")), bytes);
    EXPECT_TRUE(document.workingList().exportList(path("other.lu")))
        << "an export of what is shown still works";
}

TEST_F(EndMarkTest, GoingOnKeepsAFullCopyAndThenWritesTheGamesShown)
{
    const std::string bytes = records({"A", "B", "C"}) + "\x1A" + records({"D", "E"});
    writeBytes(path("Data.sav"), bytes);
    const ListFile::LoadResult loaded = document.reload();
    ASSERT_EQ(loaded.outcome, ListFile::LoadOutcome::HiddenAfterEnd);
    ASSERT_TRUE(
        QFileInfo(loaded.fullCopyPath).fileName().startsWith(QStringLiteral("Data.sav.полная-копия")));

    // keepFullCopy writes the original bytes to the proposed path and lifts the guard.
    ASSERT_TRUE(document.keepFullCopy(loaded));
    EXPECT_EQ(readBytes(loaded.fullCopyPath), bytes);
    EXPECT_FALSE(document.file().isGuarded(path("Data.sav")));

    document.select(1);
    ASSERT_TRUE(settled(document.removeSelected()));
    // The rewritten file holds only the games shown, with no mark and no hidden records.
    EXPECT_EQ(readBytes(path("Data.sav")), records({"A", "C"}));
    // Undo brings B back, but D and E were never in the list, so they return only through the
    // copy.
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(readBytes(path("Data.sav")), records({"A", "B", "C"})) << "only the games shown come back";
    EXPECT_EQ(readBytes(loaded.fullCopyPath), bytes) << "the copy stays as it was";

    // The next file with hidden games proposes a name of its own, and no copy replaces another.
    writeBytes(path("Data.sav"), bytes);
    const ListFile::LoadResult again = document.reload();
    ASSERT_EQ(again.outcome, ListFile::LoadOutcome::HiddenAfterEnd);
    // A second reload proposes a new copy name while the first copy still exists.
    EXPECT_NE(again.fullCopyPath, loaded.fullCopyPath);
    ListFile::LoadResult taken = again;
    taken.fullCopyPath = loaded.fullCopyPath;
    // Keeping a copy over an existing one fails, and the file stays guarded.
    EXPECT_FALSE(document.keepFullCopy(taken));
    EXPECT_TRUE(document.file().isGuarded(path("Data.sav"))) << "without a copy the file stays guarded";
    EXPECT_FALSE(settled(document.add(kNewGame)));
    EXPECT_EQ(readBytes(path("Data.sav")), bytes);
}

// Games added to a file with an end mark go where the reader sees them: at the mark that the load found,
// however much padding follows it, and after the user went on past hidden bytes. The next load shows every
// game added and asks nothing.
TEST_F(EndMarkTest, GamesAddedAfterALoadGoToTheMarkTheLoadFound)
{
    struct Case {
        const char* name;
        std::string bytes;
        // The user goes on with the games shown, a full copy kept.
        bool goOn;
    };
    const std::string shown = records({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    // The three padding cases load as Loaded and ask nothing. Only the case with hidden games
    // needs keepFullCopy before any add is accepted.
    const Case cases[] = {
        {"SUB and 1,000 NULs", shown + "\x1A" + std::string(1000, '\0'), false},
        {"1,000 SUBs", shown + std::string(1000, '\x1A'), false},
        {"SUB and a little padding", shown + "\x1A\0\0", false},
        {"hidden games, going on", shown + "\x1A" + records({"X", "Y", "Z", "V", "W"}), true},
    };
    const std::vector<Text> added = {"New 1", "New 2", "New 3"};
    const std::vector<Text> expected = {"A", "B", "C", "D",     "E",     "F",    "G",
                                        "H", "I", "J", "New 1", "New 2", "New 3"};
    // Each case runs with foreground and background writes, on a fresh ListDocument so no state
    // passes between cases.
    for (const bool inBackground : {false, true}) {
        for (const Case& c : cases) {
            ListDocument adding(folder.path());
            if (inBackground)
                adding.writeInBackground();
            writeBytes(path("Data.sav"), c.bytes);
            const ListFile::LoadResult loaded = adding.reload();
            ASSERT_EQ(loaded.outcome == ListFile::LoadOutcome::HiddenAfterEnd, c.goOn) << c.name;
            if (c.goOn) {
                ASSERT_TRUE(adding.keepFullCopy(loaded)) << c.name;
            }
            for (const Text& title : added)
                ASSERT_TRUE(adding.add({title, "RPG", "Normal", "01.02.2003", "1"})) << c.name;
            ASSERT_TRUE(adding.settle()) << c.name;

            const ListFile::LoadResult again = adding.reload();
            EXPECT_EQ(again.outcome, ListFile::LoadOutcome::Loaded) << c.name;
            EXPECT_EQ(titles(adding.list()), expected)
                << c.name << (inBackground ? ", in the background" : "");
            // The new games follow the ten shown records directly: the mark, the padding and the
            // hidden games are all gone from the file.
            EXPECT_EQ(readBytes(path("Data.sav")), shown + records({"New 1", "New 2", "New 3"})) << c.name;
            if (c.goOn) {
                // Writing the list leaves the full copy untouched, still equal to the original
                // bytes.
                EXPECT_EQ(readBytes(loaded.fullCopyPath), c.bytes) << c.name;
                QFile::remove(loaded.fullCopyPath);
            }
        }
    }
}

TEST_F(EndMarkTest, ALinkToNowhereIsReportedWithItsTargetAndGuarded)
{
    const QString target = path("gone/Data.sav");
    // The link points into a folder that does not exist.
    ASSERT_EQ(
        ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path("Data.sav")).constData()), 0);
    const ListFile::LoadResult loaded = document.reload();
    EXPECT_EQ(loaded.outcome, ListFile::LoadOutcome::Unreadable);
    EXPECT_TRUE(loaded.problem.contains(QDir::toNativeSeparators(path("Data.sav"))))
        << loaded.problem.toStdString();
    EXPECT_TRUE(loaded.problem.contains(QDir::toNativeSeparators(target))) << loaded.problem.toStdString();
    // A file that cannot be read loads no games.
    EXPECT_TRUE(document.list().isEmpty());
    EXPECT_FALSE(settled(document.clear()));
    EXPECT_FALSE(settled(document.add(kNewGame)));
    // Import is refused too, so no change can write through the link.
    EXPECT_FALSE(settled(document.import({kNewGame})));
    EXPECT_TRUE(QFileInfo(path("Data.sav")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(target)) << "nothing was created through the link";
}

} // namespace
