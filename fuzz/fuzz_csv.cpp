#include "exchange/CsvImport.h"
#include "exchange/CsvReader.h"
#include "exchange/CsvWriter.h"
#include "list/GameList.h"
#include "list/SameTitle.h"
#include "list/Vocabulary.h"

#include "FuzzExpect.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Any bytes read as some table, and the import planned from them keeps the add dialog's rules: every game
// has a title, no two titles are the same by SameTitle nor the same as one of the list, no field holds a line
// break; every game whose difficulty is none of the seven levels, or whose disc count is no whole number, is
// named for the question, unless the file has no such column. What the plan adds, written as CSV, has no
// field that a spreadsheet would run as a formula, and read again plans the same games into an empty list,
// all five columns found. The largest list is left to the unit tests: building one for every input would
// stall the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::size_t listSize = input.ConsumeIntegralInRange<std::size_t>(0, 3);
    const std::string listTitle = input.ConsumeRandomLengthString(16);
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    expect(CsvReader::read(bytes).size() <= bytes.size());

    GameStore games;
    for (std::size_t i = 0; i < listSize; ++i)
        games.append(i + 1, {i == 0 ? listTitle : "Game " + std::to_string(i), "RPG", "Normal", "", "1"});
    GameList list;
    list.replaceAll(std::move(games));

    const CsvImport::Plan plan = CsvImport::plan(bytes, list);
    for (std::size_t i = 0; i < plan.games.size(); ++i) {
        const GameFields& fields = plan.games[i];
        expect(!fields[0].empty());
        for (const Text& field : fields)
            expect(field.find_first_of("\r\n\x1A") == std::string::npos);
        for (std::size_t j = 0; j < list.count(); ++j)
            expect(!SameTitle(fields[0], list.field(j, Field::Title)));
        // Quadratic, but the inputs are small.
        for (std::size_t j = 0; j < i; ++j)
            expect(!SameTitle(fields[0], plan.games[j][0]));
    }

    const auto hasColumn = [&](Field field) {
        return std::find(plan.missingColumns.begin(), plan.missingColumns.end(), field) ==
               plan.missingColumns.end();
    };
    const auto isWholeNumber = [](std::string_view text) {
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        text.remove_suffix(text.size() - std::min(text.find_last_not_of(' ') + 1, text.size()));
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            text.remove_prefix(1);
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    std::vector<bool> namedDifficulty(plan.games.size());
    std::vector<bool> namedDiscs(plan.games.size());
    for (const CsvImport::Unshown& unshown : plan.unshown) {
        expect(unshown.game < plan.games.size());
        (unshown.field == Field::Difficulty ? namedDifficulty : namedDiscs).at(unshown.game) = true;
    }
    const auto& levels = DifficultyLevels();
    for (std::size_t i = 0; i < plan.games.size(); ++i) {
        const bool level = std::find(levels.begin(), levels.end(), plan.games[i][2]) != levels.end();
        expect(level || namedDifficulty[i] || !hasColumn(Field::Difficulty));
        expect(isWholeNumber(plan.games[i][4]) || namedDiscs[i] || !hasColumn(Field::Discs));
    }

    GameList added;
    GameStore addedGames;
    for (const GameFields& fields : plan.games)
        addedGames.append(addedGames.count() + 1, fields);
    added.replaceAll(std::move(addedGames));
    for (const std::size_t index : plan.changedDates)
        expect(index < plan.games.size());
    const std::string exported = CsvWriter::write(added);
    // No exported field begins as a formula does.
    for (const QStringList& record : CsvReader::read(exported)) {
        for (const QString& field : record)
            expect(field.isEmpty() || !QStringLiteral("=+-@\t\r").contains(field.front()));
    }
    const CsvImport::Plan again = CsvImport::plan(exported, GameList());
    expect(again.games == plan.games);
    expect(again.skipped.empty());
    expect(again.missingColumns.empty());
    return 0;
}
