#include "exchange/CsvImport.h"

#include "exchange/CsvReader.h"
#include "exchange/CsvWriter.h"
#include "exchange/SpreadsheetText.h"
#include "list/GameList.h"
#include "list/ListFile.h"
#include "text/Cp1251.h"
#include "text/FoldLatin.h"

#include <QDir>

#include <array>
#include <optional>
#include <unordered_set>

namespace CsvImport {

namespace {

// How many skipped games the summary names.
constexpr std::size_t kNamedSkips = 5;
// How many games with a changed date the summary names.
constexpr std::size_t kNamedDates = 10;

using ColumnMap = std::array<std::optional<qsizetype>, kFieldCount>;

constexpr ColumnMap kFieldOrder = {0, 1, 2, 3, 4};

constexpr std::size_t kDateIndex = static_cast<std::size_t>(Field::Date) - 1;

// The columns that a header names, or nothing when the first record names none of the captions.
std::optional<ColumnMap> headerColumns(const QStringList& first)
{
    ColumnMap columns;
    bool named = false;
    const QStringList& captions = CsvWriter::columnCaptions();
    for (qsizetype column = 0; column < first.size(); ++column) {
        for (qsizetype f = 0; f < captions.size(); ++f) {
            auto& mapped = columns[static_cast<std::size_t>(f)];
            if (!mapped && first[column].trimmed().compare(captions[f], Qt::CaseInsensitive) == 0) {
                mapped = column;
                named = true;
            }
        }
    }
    return named ? std::optional(columns) : std::nullopt;
}

// The key by which SameTitle tells titles apart, so that a whole file is checked in one pass.
Text titleKey(std::string_view title)
{
    Text key(title);
    for (char& c : key)
        c = static_cast<char>(foldLatin(static_cast<unsigned char>(c)));
    return key;
}

QString reasonText(SkipReason reason)
{
    switch (reason) {
    case SkipReason::TitleInList:
        return QStringLiteral("такая игра уже есть в списке");
    case SkipReason::TitleRepeated:
        return QStringLiteral("название повторяется в файле");
    case SkipReason::NoTitle:
        return QStringLiteral("нет названия");
    case SkipReason::LineBreak:
        return QStringLiteral("перевод строки внутри поля");
    case SkipReason::Unencodable:
        return QStringLiteral("символ, которого нет в кодировке Windows-1251");
    case SkipReason::ListFull:
        return QStringLiteral("список заполнен (%1 игр)").arg(GameList::kMaxGames);
    }
    return {};
}

// A title as the summary names it: a spreadsheet cell may hold pages.
QString shortened(const QString& title)
{
    constexpr qsizetype kShown = 80;
    QString shown = title.size() <= kShown ? title : title.left(kShown) + QChar(0x2026);
    shown.replace(u'\r', u' ').replace(u'\n', u' ');
    return shown;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// Whether the text has the form, in which each 9 stands for a digit.
bool hasForm(std::string_view text, std::string_view form)
{
    if (text.size() != form.size())
        return false;
    for (std::size_t i = 0; i < form.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (form[i] == '9' ? !digit : text[i] != form[i])
            return false;
    }
    return true;
}

bool isFullDate(std::string_view date)
{
    return hasForm(date, "99.99.9999");
}

// A date cell that a spreadsheet saved back with a two-digit year, or as the number of its day.
bool isSpreadsheetDate(std::string_view date)
{
    return hasForm(date, "99.99.99") || hasForm(date, "9999") || hasForm(date, "99999");
}

std::vector<std::size_t> changedDates(const std::vector<GameFields>& games, const GameList& list)
{
    std::vector<std::size_t> changed;
    bool fullDates = false;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const Text& date = games[i][kDateIndex];
        if (isSpreadsheetDate(date))
            changed.push_back(i);
        else
            fullDates = fullDates || isFullDate(date);
    }
    for (std::size_t i = 0; i < list.count() && !fullDates && !changed.empty(); ++i)
        fullDates = isFullDate(list.field(i, Field::Date));
    if (!fullDates)
        changed.clear();
    return changed;
}

} // namespace

Plan plan(std::string_view bytes, const GameList& list)
{
    const std::vector<QStringList> records = CsvReader::read(bytes);
    Plan result;
    if (records.empty())
        return result;
    const std::optional<ColumnMap> header = headerColumns(records.front());
    const ColumnMap columns = header.value_or(kFieldOrder);

    std::unordered_set<Text> listTitles;
    for (std::size_t i = 0; i < list.count(); ++i)
        listTitles.insert(titleKey(list.field(i, Field::Title)));
    std::unordered_set<Text> fileTitles;

    for (std::size_t r = header ? 1 : 0; r < records.size(); ++r) {
        const QStringList& record = records[r];
        std::array<QString, kFieldCount> texts;
        for (std::size_t f = 0; f < texts.size(); ++f) {
            if (columns[f] && *columns[f] < record.size())
                texts[f] = SpreadsheetText::unmarked(record[*columns[f]]);
        }
        const auto skip = [&](SkipReason reason) { result.skipped.push_back({r + 1, texts[0], reason}); };

        if (texts[0].isEmpty()) {
            skip(SkipReason::NoTitle);
            continue;
        }
        GameFields fields;
        std::optional<SkipReason> unfit;
        for (std::size_t f = 0; f < texts.size() && !unfit; ++f) {
            if (hasLineBreak(texts[f]))
                unfit = SkipReason::LineBreak;
            else if (auto encoded = Cp1251::fromUnicode(texts[f]))
                fields[f] = std::move(*encoded);
            else
                unfit = SkipReason::Unencodable;
        }
        if (unfit) {
            skip(*unfit);
            continue;
        }
        Text key = titleKey(fields[0]);
        if (listTitles.contains(key)) {
            skip(SkipReason::TitleInList);
            continue;
        }
        if (fileTitles.contains(key)) {
            skip(SkipReason::TitleRepeated);
            continue;
        }
        if (list.count() + result.games.size() >= GameList::kMaxGames) {
            skip(SkipReason::ListFull);
            continue;
        }
        fileTitles.insert(std::move(key));
        result.games.push_back(std::move(fields));
    }
    result.changedDates = changedDates(result.games, list);
    return result;
}

QString summary(const Plan& plan, const QString& path)
{
    QString text = QStringLiteral("Файл «%1»:\nбудет добавлено игр: %2,\nпропущено: %3.")
                       .arg(QDir::toNativeSeparators(path))
                       .arg(plan.games.size())
                       .arg(plan.skipped.size());
    if (!plan.skipped.empty()) {
        text += QStringLiteral("\n\nПропущены:");
        const std::size_t named = std::min(plan.skipped.size(), kNamedSkips);
        for (std::size_t i = 0; i < named; ++i) {
            const Skipped& skipped = plan.skipped[i];
            const QString who = skipped.title.isEmpty()
                                    ? QStringLiteral("запись %1").arg(skipped.record)
                                    : QStringLiteral("«%1»").arg(shortened(skipped.title));
            text += QStringLiteral("\n%1 — %2").arg(who, reasonText(skipped.reason));
        }
        if (plan.skipped.size() > named)
            text += QStringLiteral("\nи ещё %1.").arg(plan.skipped.size() - named);
    }
    if (!plan.changedDates.empty()) {
        text +=
            QStringLiteral("\n\nУ этих игр дата записана как дд.мм.гг или как число, а у других игр — как "
                           "дд.мм.гггг: возможно, эти даты изменила программа электронных таблиц.");
        const std::size_t named = std::min(plan.changedDates.size(), kNamedDates);
        for (std::size_t i = 0; i < named; ++i) {
            const GameFields& game = plan.games[plan.changedDates[i]];
            text += QStringLiteral("\n«%1» — %2")
                        .arg(shortened(Cp1251::toUnicode(game[0])), Cp1251::toUnicode(game[kDateIndex]));
        }
        if (plan.changedDates.size() > named)
            text += QStringLiteral("\nи ещё %1.").arg(plan.changedDates.size() - named);
    }
    if (!plan.games.empty())
        text += QStringLiteral("\n\nДобавить игры в список?");
    return text;
}

} // namespace CsvImport
