/*
 * Builds the statistics report as one Windows-1251 string with a fixed frame of headed lines, then
 * a line per genre in tally order, and writes it atomically. The labels are converted once, on the
 * first call, and reused after that.
 */
#include "statistics/StatisticsReport.h"

#include "io/AtomicFile.h"
#include "text/Cp1251.h"

#include <cassert>

namespace {

// Every line ends in CR LF, whatever the platform.
constexpr std::string_view kLineEnd = "\r\n";

void appendLine(std::string& out, std::string_view text)
{
    out += text;
    out += kLineEnd;
}

} // namespace

std::string FormatStatisticsReport(const GameStatistics& statistics)
{
    // The genre lines divide by the game count, so a report with no games is not built.
    assert(statistics.gamesCount > 0);
    // fromUtf8 ends the program if a label has a character the code page cannot hold. Keeping the
    // labels static means that check runs only on the first report.
    static const Text heading = Cp1251::fromUtf8("———————— Статистика Ludarium 2.4 ————————");
    static const Text bullets = Cp1251::fromUtf8("|••••••••••••••••••••••••••••••••••••••••");
    static const Text genres = Cp1251::fromUtf8("|• Количество жанров: ");
    static const Text games = Cp1251::fromUtf8("|•    Количество игр: ");
    static const Text score = Cp1251::fromUtf8("|•              Очки: ");
    static const Text status = Cp1251::fromUtf8("|•            Статус: ");
    static const Text genreHeading = Cp1251::fromUtf8("|            Статистика жанров");
    static const Text genreLine = Cp1251::fromUtf8("|• ");
    static const Text closing = Cp1251::fromUtf8("—————————————————————————————————————————");

    std::string out;
    appendLine(out, heading);
    appendLine(out, "|");
    appendLine(out, bullets);
    // The numbers are plain decimal text next to already-converted bytes. Digits mean the same in
    // Windows-1251 as in ASCII.
    appendLine(out, genres + std::to_string(statistics.genresCount));
    appendLine(out, games + std::to_string(statistics.gamesCount));
    appendLine(out, score + std::to_string(statistics.score));
    appendLine(out, status + statistics.status.title());
    appendLine(out, bullets);
    appendLine(out, "|");
    appendLine(out, genreHeading);
    // Unlike the pie, genres keep tally order here and small ones are not merged.
    for (const GenreCount& entry : statistics.genreTally) {
        // The line reads "share% - count - genre". For example, 2 of 5 games in RPG gives "|•
        // 40.00% - 2 - RPG".
        appendLine(out, genreLine + formatShare(entry.count, statistics.gamesCount) + "% - " +
                            std::to_string(entry.count) + " - " + entry.genre);
    }
    appendLine(out, "|");
    appendLine(out, closing);
    return out;
}

IoResult WriteStatisticsReport(const QString& path, const GameStatistics& statistics)
{
    // The whole report is formatted in memory before the file is touched.
    return writeFileAtomically(path, FormatStatisticsReport(statistics));
}
