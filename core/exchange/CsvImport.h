#pragma once

#include "io/IoResult.h"
#include "list/GameRecord.h"

#include <QString>

#include <cstddef>
#include <string_view>
#include <vector>

class GameList;
class ListFile;

// Bringing games in from a spreadsheet's CSV file by the add dialog's rules: a title that the list already
// has or that the file repeats is skipped, and so is a game without a title, one whose fields a list file
// cannot hold, and every game past the largest list. The games that pass are appended in the file's order.
namespace CsvImport {

enum class SkipReason { TitleInList, TitleRepeated, NoTitle, LineBreak, Unencodable, ListFull };

struct Skipped {
    // The record's number in the file, the header counted, for a game without a title.
    std::size_t record = 0;
    QString title;
    SkipReason reason = SkipReason::NoTitle;
};

struct Plan {
    std::vector<GameFields> games;
    std::vector<Skipped> skipped;
    // The games, by their place in games, whose date reads as a spreadsheet may have saved a date of the
    // form dd.mm.yyyy (dd.mm.yy, or a bare day number of four or five digits) while other games of the file
    // or the list keep that form. They are imported as they are, like any date.
    std::vector<std::size_t> changedDates;
};

// What importing these bytes into the list would add and skip. Columns are taken by the header's captions
// when the first record names any of the five ("Игра", "Жанр", "Сложность", "Дата", "CD", whatever their
// case and surrounding spaces); otherwise the first record is a game and the columns come in field order.
// A column that the file lacks leaves its field empty. The apostrophe by which a spreadsheet keeps a field
// that begins with a formula sign as text is taken away.
Plan plan(std::string_view bytes, const GameList& list);

// The question put to the user before anything is written: how many games come and how many are skipped,
// for what reasons, the first few by title; and which games come with a date that a spreadsheet may have
// changed.
QString summary(const Plan& plan, const QString& path);

} // namespace CsvImport
