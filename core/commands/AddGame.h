#pragma once

#include "list/GameRecord.h"
#include "text/Text.h"

#include <QString>

#include <string_view>
#include <vector>

class GameList;

// The add dialog's rules: which new game the list takes, and why it refuses one. The dialog only collects
// what its fields show and presents the answer.
namespace AddGame {

// What the date field proposes, and what it holds again after each added game.
inline constexpr std::string_view kProposedDate = "00.00.0000";

// A date field whose day, month and year were all blanked out; with no vague date it leaves the date unset.
inline constexpr std::string_view kBlankDate = "  .  .    ";

// The vague dates offered for a game whose date the user no longer knows, in the order shown.
const std::vector<Text>& vagueDates();

// What the dialog's fields hold when "Добавить" is pressed, as Windows-1251 texts. Both alternatives of the
// genre and of the date are given, the hidden or disabled one included: the checks look at both.
struct Input {
    Text title;
    Text genreChoice; // the chosen genre, empty when none is chosen
    Text freeGenre;   // the text typed after "Другой жанр:"
    bool otherGenre = false;
    Text dateText;
    Text vagueDate; // the chosen vague date, empty when none is chosen
    bool otherDate = false;
    Text difficulty;
    int discs = 0;
};

enum class Verdict { ListFull, Duplicate, Incomplete, Accepted };

struct Decision {
    Verdict verdict = Verdict::Incomplete;
    // The game to store; set only when accepted.
    GameFields fields;
};

// A full list takes nothing more; then a title that the list already holds is refused before an incomplete
// form, so an empty title is a duplicate when the list has a game with an empty title.
Decision decide(const Input& input, const GameList& list);

// The refusal of a full list, with the number of games it holds: a file may hold more than the dialog lets a
// list grow to, and all of them load.
QString listFullMessage(const GameList& list);

} // namespace AddGame
