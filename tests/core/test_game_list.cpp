/*
 * Tests GameList positions, selection and insertion notices, the Vocabulary tables, SameTitle's
 * Latin-only folding, and GameStore. GameStore is compared, step by step, with a plain vector of
 * GameRecord under thousands of seeded random changes. Its contents are then written with
 * ListFormat::serialize and parsed back into the same store.
 */
#include "InsertionNotice.h"
#include "SampleGames.h"
#include "list/GameList.h"
#include "list/ListFormat.h"
#include "list/SameTitle.h"
#include "list/Vocabulary.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace {

// Every game gets the same non-title fields, so tests tell games apart only by title.
GameFields fields(const char* title)
{
    return {title, "RPG", "Normal", "01.02.2003", "2"};
}

// Collects the stored position numbers, which stop following index + 1 after a removal until
// renumber() is called.
std::vector<std::size_t> positions(const GameList& list)
{
    std::vector<std::size_t> result;
    for (std::size_t i = 0; i < list.count(); ++i)
        result.push_back(list.position(i));
    return result;
}

} // namespace

TEST(GameList, AppendGivesPositionAndRaisesTheInsertionNotification)
{
    GameList list;
    std::vector<std::size_t> notified;
    // The observer gets the first and last index of the rows inserted; recording last + 1 logs
    // each single append at its 1-based position.
    InsertionNotice notice([&](std::size_t, std::size_t last) { notified.push_back(last + 1); });
    list.setObserver(&notice);
    list.append(list.count() + 1, fields("A"));
    list.append(list.count() + 1, fields("B"));
    EXPECT_EQ(positions(list), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(notified, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(list.field(1, Field::Title), "B");
    // notice is declared after list and so is destroyed first; clearing the observer leaves the
    // list with no pointer to it.
    list.setObserver(nullptr);
}

TEST(GameList, RemovingTheSelectedGameLeavesAGapUntilRenumbered)
{
    GameList list;
    for (const char* title : {"A", "B", "C", "D"})
        list.append(list.count() + 1, fields(title));
    list.select(2);
    list.remove(*list.selectedIndex());
    // Removing C (index 2) keeps the other numbers, leaving a gap at 3, and clears the selection.
    EXPECT_EQ(positions(list), (std::vector<std::size_t>{1, 2, 4}));
    EXPECT_EQ(list.selectedCount(), 0u);
    list.renumber();
    EXPECT_EQ(positions(list), (std::vector<std::size_t>{1, 2, 3}));
    // renumber closes the gap, so D, now at index 2, gets position 3.
    EXPECT_EQ(list.field(2, Field::Title), "D");
}

// Inserting and removing a game at any row, as undo and redo do: the other games keep their order, and a
// selection stays on the game it was on.
TEST(GameList, InsertAndRemoveAtARowKeepTheSelectionOnItsGame)
{
    struct Case {
        const char* name;
        std::size_t row;
        std::optional<std::size_t> selected;
    };
    // With B (row 1) selected, an insert at row 0 or row 1 pushes B to row 2 and the selection
    // follows it. An insert at row 2 leaves the selection at row 1. Removing the inserted row
    // brings the selection back to its first index.
    const Case cases[] = {
        {"firstRowBeforeTheSelection", 0, 1}, {"theSelectedRow", 1, 1},
        {"afterTheSelection", 2, 1},          {"atTheEnd", 3, 0},
        {"withoutSelection", 1, {}},
    };
    for (const Case& c : cases) {
        GameList list;
        for (const char* title : {"A", "B", "C"})
            list.append(list.count() + 1, {title, "", "", "", ""});
        std::size_t insertions = 0;
        InsertionNotice notice([&insertions](std::size_t, std::size_t) { ++insertions; });
        list.setObserver(&notice);
        list.select(c.selected);
        const std::optional<Text> selectedTitle =
            c.selected ? std::optional<Text>(list.field(*c.selected, Field::Title)) : std::nullopt;

        list.insert(c.row, {"N", "g", "d", "t", "1"});
        EXPECT_EQ(insertions, 1u) << c.name;
        ASSERT_EQ(list.count(), 4u) << c.name;
        EXPECT_EQ(list.game(c.row).fields, (GameFields{"N", "g", "d", "t", "1"})) << c.name;
        // The inserted game takes position row + 1.
        EXPECT_EQ(list.position(c.row), c.row + 1) << c.name;
        ASSERT_EQ(list.selectedIndex().has_value(), c.selected.has_value()) << c.name;
        if (selectedTitle) {
            EXPECT_EQ(list.field(*list.selectedIndex(), Field::Title), *selectedTitle) << c.name;
        }

        list.remove(c.row);
        EXPECT_EQ(titles(list), (std::vector<Text>{"A", "B", "C"})) << c.name;
        ASSERT_EQ(list.selectedIndex(), c.selected) << c.name;
    }

    GameList list;
    list.append(1, {"A", "", "", "", ""});
    list.append(2, {"B", "", "", "", ""});
    list.select(1);
    list.remove(1);
    // Removing the selected row itself leaves no selection.
    EXPECT_FALSE(list.selectedIndex()) << "removing the selected game leaves no selection";
    EXPECT_EQ(titles(list), std::vector<Text>{"A"});
}

TEST(GameList, ExchangingFieldsKeepsPositionsAndSelection)
{
    GameList list;
    for (const char* title : {"A", "B", "C"})
        list.append(list.count() + 1, fields(title));
    list.select(0);
    // Only the fields move: positions stay with their rows, and the selection stays at index 0,
    // which now shows C.
    list.exchangeFields(0, 2);
    EXPECT_EQ(list.field(0, Field::Title), "C");
    EXPECT_EQ(list.field(2, Field::Title), "A");
    EXPECT_EQ(positions(list), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(list.selectedIndex(), std::optional<std::size_t>(0));
}

TEST(GameList, SelectionIsSingleAndOnlyOnExistingGames)
{
    GameList list;
    // A select past the end, here on an empty list, selects nothing.
    list.select(0);
    EXPECT_EQ(list.selectedCount(), 0u) << "an empty list has no selected game";
    list.append(1, fields("A"));
    list.append(2, fields("B"));
    list.select(1);
    // A new select replaces the old one rather than adding to it, and clear drops the selection.
    list.select(0);
    EXPECT_EQ(list.selectedIndex(), std::optional<std::size_t>(0));
    list.clear();
    EXPECT_EQ(list.selectedCount(), 0u);
}

TEST(Vocabulary, DifficultyLevelsInOrder)
{
    EXPECT_EQ(DifficultyLevels(), (std::vector<Text>{"Very Easy", "Easy", "Normal", "Hard", "Very Hard",
                                                     "Hardcore", "Nightmare"}));
}

TEST(Vocabulary, GenreListsDifferOnlyInStrategyAndFps)
{
    // Both tables have 20 entries and are indexed from 0. They differ at index 7 (RPG against
    // FPS), and only the add table has the strategy entry at 13. Indices 14 to 19 match.
    const auto& add = AddDialogGenres();
    const auto& edit = EditDialogGenres();
    ASSERT_EQ(add.size(), 20u);
    ASSERT_EQ(edit.size(), 20u);
    EXPECT_EQ(add[7], "RPG");
    EXPECT_EQ(edit[7], "FPS");
    EXPECT_EQ(add[13], Cp1251::fromUtf8("Стратегия"));
    EXPECT_EQ(std::count(edit.begin(), edit.end(), Cp1251::fromUtf8("Стратегия")), 0);
    EXPECT_EQ(std::count(add.begin(), add.end(), "FPS"), 0);
    // The last six entries are the same in both lists.
    EXPECT_TRUE(std::equal(add.begin() + 14, add.end(), edit.begin() + 14));
}

TEST(Vocabulary, SimulatorGenresKeepTheirLatinC)
{
    // Entries 16, 18, 19, 20 have the Latin c (0x63) before "имулятор"; entry 17 the Cyrillic с (0xF1).
    const auto& genres = AddDialogGenres();
    const Text flight = "\xC0\xE2\xE8\xE0"
                        "c"
                        "\xE8\xEC\xF3\xEB\xFF\xF2\xEE\xF0";
    EXPECT_EQ(genres[15], flight);
    for (const std::size_t latin : {15u, 17u, 18u, 19u})
        EXPECT_NE(genres[latin].find("c\xE8\xEC\xF3\xEB\xFF\xF2\xEE\xF0"), Text::npos) << latin;
    EXPECT_NE(genres[16].find("\xF1\xE8\xEC\xF3\xEB\xFF\xF2\xEE\xF0"), Text::npos);
}

TEST(SameTitle, FoldsOnlyLatinLetters)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Text dom = Cp1251::fromUtf8("дом");
    const Text DOM = Cp1251::fromUtf8("ДОМ");
    // Only the letters A–Z and a–z are folded. "[" and "{" differ in the same bit as a letter's
    // case but are not folded together. Leading and trailing spaces are significant, and two empty
    // titles are the same.
    const Case cases[] = {
        {"doom", "DOOM", true},   {"Doom 2", "dOOM 2", true},
        {"Doom", "Doom ", false}, {" Doom", "Doom", false},
        {"", "", true},           {"[", "{", false},
        {"a", "A", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameTitle(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_FALSE(SameTitle(dom, DOM)) << "Cyrillic letters keep their case";
    EXPECT_TRUE(SameTitle(dom, dom));
}

// The compact store against a plain vector of games, through every change a list goes through: appends,
// replaced fields (also by a text of the store itself), removals, exchanges and permutations, with fields
// long enough that the block is compacted on the way, and a reload into the room of the old games.
TEST(GameStore, KeepsEveryGameThroughEveryChange)
{
    // A fixed seed makes the 3000 steps repeatable, and each failure names its step.
    std::mt19937 random(42);
    const auto randomText = [&random] {
        // One text in four is 2000–30000 bytes long, so the block grows and is compacted during
        // the run. The others are 0–12 bytes. Each text repeats a single letter.
        const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 3)(random) == 0
                                       ? std::uniform_int_distribution<std::size_t>(2000, 30000)(random)
                                       : std::uniform_int_distribution<std::size_t>(0, 12)(random);
        return Text(length, static_cast<char>('a' + random() % 26));
    };
    const auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    GameStore store;
    std::vector<GameRecord> model;
    for (int step = 0; step < 3000; ++step) {
        const int action = static_cast<int>(random() % 6);
        // An append is forced while the model is empty, because pick needs a count of at least
        // one.
        if (model.empty() || action == 0) {
            const GameFields fields{randomText(), randomText(), randomText(), randomText(), randomText()};
            store.append(model.size() + 1, fields);
            model.push_back({model.size() + 1, fields});
        } else if (action == 1) {
            const std::size_t i = pick(model.size());
            const Field f = kFields[random() % kFieldCount];
            const Text text = randomText();
            store.setField(i, f, text);
            model[i].field(f) = text;
        } else if (action == 2) {
            // A text that lies in the store's own block.
            const std::size_t i = pick(model.size());
            const std::size_t from = pick(model.size());
            // The text passed in lies in the very block that setField writes to.
            store.setField(i, Field::Genre, store.field(from, Field::Title));
            model[i].field(Field::Genre) = model[from].field(Field::Title);
        } else if (action == 3) {
            const std::size_t i = pick(model.size());
            store.erase(i);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (action == 4) {
            const std::size_t i = pick(model.size());
            const std::size_t j = pick(model.size());
            store.exchangeFields(i, j);
            std::swap(model[i].fields, model[j].fields);
        } else {
            std::vector<std::size_t> order(model.size());
            std::iota(order.begin(), order.end(), std::size_t{0});
            std::ranges::shuffle(order, random);
            // Row i receives the fields of game order[i], while positions stay with their rows, as
            // the model copy below shows.
            store.permuteFields(order);
            std::vector<GameRecord> permuted = model;
            for (std::size_t i = 0; i < order.size(); ++i)
                permuted[i].fields = model[order[i]].fields;
            model = std::move(permuted);
        }
        ASSERT_EQ(store.count(), model.size()) << "step " << step;
        for (std::size_t i = 0; i < model.size(); ++i)
            ASSERT_EQ(store.game(i), model[i]) << "step " << step << ", game " << i;
    }

    // Sums the bytes of all live texts.
    std::size_t used = 0;
    for (const GameRecord& game : model) {
        for (const Text& text : game.fields)
            used += text.size();
    }
    // The block may be at most twice the live bytes plus 64 KiB, so texts that were replaced must
    // be reclaimed.
    EXPECT_LE(store.textBlock().size(), 2 * used + 64 * 1024) << "replaced texts do not pile up";

    GameList list;
    list.replaceAll(std::move(store));
    const std::string bytes = ListFormat::serialize(list);
    // takeAll hands the store back and leaves the list empty.
    GameStore reused = list.takeAll();
    EXPECT_TRUE(list.isEmpty());
    reused.clear();
    // The emptied store's block is filled with the serialized bytes, and parseTextBlock rebuilds
    // the games from that block. Only the fields are compared with the model, not the positions.
    reused.textBlock() = bytes;
    ListFormat::parseTextBlock(reused);
    ASSERT_EQ(reused.count(), model.size());
    for (std::size_t i = 0; i < model.size(); ++i)
        EXPECT_EQ(reused.game(i).fields, model[i].fields) << i;
}
