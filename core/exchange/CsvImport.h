#pragma once

#include "list/GameRecord.h"

#include <QString>

#include <cstddef>
#include <string_view>
#include <vector>

class GameList;

// Bringing games in from a spreadsheet's CSV file by the add dialog's rules: a title that the list already
// has or that the file repeats is skipped, and so is a game without a title, one whose fields a list file
// cannot hold, and every game past the largest list. The games that pass are appended in the file's order.
namespace CsvImport {

enum class SkipReason {
    TitleInList,
    TitleRepeated,
    NoTitle,
    LineBreak,
    EndMark,
    Unencodable,
    NotAGame,
    ListFull
};

struct Skipped {
    // The record's number in the file, the header counted, for a game without a title.
    std::size_t record = 0;
    QString title;
    SkipReason reason = SkipReason::NoTitle;
};

// A difficulty that is none of the seven levels, or a disc count that is no whole number, as the file gives
// it: the edit dialog could show neither. The game is stored with the level or the number that the text
// names, when it names one, and with the text as it is otherwise.
struct Unshown {
    // The game's place in Plan::games, where its stored field is.
    std::size_t game = 0;
    Field field = Field::Difficulty;
    QString inFile;
};

struct Plan {
    std::vector<GameFields> games;
    std::vector<Skipped> skipped;
    // The games, by their place in games, whose date reads as a spreadsheet saves a date that it took for
    // one: shortened to dd.mm.yy, turned around to mm/dd/yy or yyyy-mm-dd, or as the number of its day (four
    // or five digits). They are imported as they are, like any date.
    std::vector<std::size_t> changedDates;
    // The fields that no column of the file gives: every game comes with them empty.
    std::vector<Field> missingColumns;
    // For a file without a header and with fewer than five columns, the field that each column was taken for
    // by what it holds; empty otherwise.
    std::vector<Field> guessedColumns;
    // In the order of games.
    std::vector<Unshown> unshown;
};

// What importing these bytes into the list would add and skip. Columns are taken by the header when the first
// record names any column, by the names people give them in either language, whatever their order, case and
// surrounding spaces: "Игра", "Название", "Title", "Name", "Game"; "Жанр", "Genre"; "Сложность",
// "Difficulty"; "Дата", "Дата прохождения", "Date", "Completed"; "CD", "Диски", "Кол-во дисков", "Discs".
// Otherwise the columns come in field order, or, when there are fewer than five, each is taken for the field
// that its texts look like; the first record is then a game only when it looks like one. The apostrophe by
// which a spreadsheet keeps a field as text is taken away. A difficulty named in Russian or in another case
// is stored as its level, a disc text that begins with a number as that number.
Plan plan(std::string_view bytes, const GameList& list);

// The question put to the user before anything is written: how many games come and how many are skipped,
// for what reasons, the first few by title; which columns the file lacks; which games come with a difficulty
// or a disc count that the edit dialog cannot show, and what is stored instead; and which games come with a
// date that a spreadsheet may have changed.
QString summary(const Plan& plan, const QString& path);

} // namespace CsvImport
