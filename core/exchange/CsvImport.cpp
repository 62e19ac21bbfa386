/*
 * Turns CSV bytes into a Plan of games to add, without touching the list, and renders that Plan as
 * the text the user confirms. plan reads the records and maps columns to fields by a header when
 * the first record names any. Otherwise it uses field order, or guesses from cell contents when
 * there are fewer than five columns. Each record is then encoded to Windows-1251 and checked
 * against the list and the file's earlier titles. Refused records go to skipped with a reason,
 * while accepted ones may be noted for an unshowable difficulty or disc count, or a
 * spreadsheet-style date.
 */
#include "exchange/CsvImport.h"

#include "commands/EditGame.h"
#include "exchange/CsvReader.h"
#include "exchange/SpreadsheetText.h"
#include "list/GameList.h"
#include "list/ListFormat.h"
#include "list/Vocabulary.h"
#include "text/Cp1251.h"
#include "text/FoldLatin.h"

#include <QDir>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>

namespace CsvImport {

namespace {

// How many skipped games the summary names.
constexpr std::size_t kNamedSkips = 5;
// How many games the summary names in each of its other lists.
constexpr std::size_t kNamedGames = 10;
// How many records decide what a column without a header holds.
constexpr std::size_t kSampledRecords = 1000;

using ColumnMap = std::array<std::optional<qsizetype>, kFieldCount>;

// Used when there is no header and there are at least kFieldCount columns: column i holds field i.
constexpr ColumnMap kFieldOrder = {0, 1, 2, 3, 4};

constexpr std::size_t indexOf(Field field)
{
    // Subtracts one from the enum's value to give a 0-based array index.
    return static_cast<std::size_t>(field) - 1;
}

// A caption or a difficulty as it is compared: letter case, "ё", hyphens, underscores and runs of spaces
// make no difference.
QString comparable(QStringView text)
{
    QString result = text.toString().toLower();
    result.replace(u'ё', u'е').replace(u'-', u' ').replace(u'_', u' ');
    // For example, "Кол-во_дисков" and "кол во  дисков" both become "кол во дисков", since
    // simplified() also trims and collapses the spaces.
    return result.simplified();
}

// The names by which people head the columns, in field order, compared as comparable() gives them.
const std::array<QStringList, kFieldCount>& columnNames()
{
    static const std::array<QStringList, kFieldCount> names = [] {
        std::array<QStringList, kFieldCount> lists = {
            QStringList{QStringLiteral("Игра"), QStringLiteral("Название"), QStringLiteral("Title"),
                        QStringLiteral("Name"), QStringLiteral("Game")},
            QStringList{QStringLiteral("Жанр"), QStringLiteral("Genre")},
            QStringList{QStringLiteral("Сложность"), QStringLiteral("Difficulty")},
            QStringList{QStringLiteral("Дата"), QStringLiteral("Дата прохождения"), QStringLiteral("Date"),
                        QStringLiteral("Completed")},
            QStringList{QStringLiteral("CD"), QStringLiteral("Диски"), QStringLiteral("Кол-во дисков"),
                        QStringLiteral("Discs")}};
        // The names go through comparable() once, so each header cell needs only its own
        // conversion per lookup.
        for (QStringList& list : lists) {
            for (QString& name : list)
                name = comparable(name);
        }
        return lists;
    }();
    return names;
}

// The field that a header cell names.
std::optional<std::size_t> namedField(const QString& cell)
{
    const QString name = comparable(cell);
    const auto& names = columnNames();
    for (std::size_t f = 0; f < names.size(); ++f) {
        // The first field whose list holds the name wins; a cell that names nothing gives no
        // field.
        if (names[f].contains(name))
            return f;
    }
    return std::nullopt;
}

// The columns that a header names, or nothing when the first record names none of them.
std::optional<ColumnMap> headerColumns(const QStringList& first)
{
    ColumnMap columns;
    bool named = false;
    for (qsizetype column = 0; column < first.size(); ++column) {
        const auto field = namedField(first[column]);
        // When two columns name the same field, the leftmost keeps it and the other is ignored.
        // One named column is enough to make the record a header, and the fields it does not name
        // stay unmapped.
        if (field && !columns[*field]) {
            columns[*field] = column;
            named = true;
        }
    }
    return named ? std::optional(columns) : std::nullopt;
}

// The row of DifficultyLevels() that a text names: a level in any case, "medium", or a Russian word for one.
std::optional<std::size_t> levelNamed(const QString& text)
{
    enum Level : std::size_t { VeryEasy, Easy, Normal, Hard, VeryHard, Hardcore, Nightmare };
    // Spaces around a text are kept as they are in every field: " Hardcore " stays itself.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    // comparable() lets "Very-Hard" and "very_hard" match "very hard"; the loop below also accepts
    // "veryhard", since each English level is tried without its spaces too.
    QString words = comparable(text);
    static const std::array<QString, 7> english = {QStringLiteral("very easy"), QStringLiteral("easy"),
                                                   QStringLiteral("normal"),    QStringLiteral("hard"),
                                                   QStringLiteral("very hard"), QStringLiteral("hardcore"),
                                                   QStringLiteral("nightmare")};
    for (std::size_t level = 0; level < english.size(); ++level) {
        if (words == english[level] || words == QString(english[level]).remove(u' '))
            return level;
    }
    if (words == QStringLiteral("medium"))
        return Normal;

    struct Stem {
        QString stem;
        Level level;
        std::optional<Level> withVery;
    };
    static const std::array<Stem, 10> stems = {{{QStringLiteral("легк"), Easy, VeryEasy},
                                                {QStringLiteral("прост"), Easy, VeryEasy},
                                                {QStringLiteral("нормальн"), Normal, std::nullopt},
                                                {QStringLiteral("средн"), Normal, std::nullopt},
                                                {QStringLiteral("обычн"), Normal, std::nullopt},
                                                {QStringLiteral("сложн"), Hard, VeryHard},
                                                {QStringLiteral("тяжел"), Hard, VeryHard},
                                                {QStringLiteral("трудн"), Hard, VeryHard},
                                                {QStringLiteral("хардкор"), Hardcore, std::nullopt},
                                                {QStringLiteral("кошмар"), Nightmare, std::nullopt}}};
    const QString very = QStringLiteral("очень ");
    // A leading "очень " shifts a stem to its withVery level. Stems that have none give nothing,
    // so "очень хардкор" names no level.
    const bool isVery = words.startsWith(very);
    if (isVery)
        words.remove(0, very.size());
    // A word's ending: "легко", "лёгкий", "сложная", "хардкорный".
    constexpr qsizetype kEnding = 3;
    for (const Stem& stem : stems) {
        // ending is what follows the stem; the offset is clamped so that a word shorter than the
        // stem gives an empty view.
        const QStringView ending = QStringView(words).mid(std::min(stem.stem.size(), words.size()));
        // A stem matches only when at most three lowercase Cyrillic letters follow it. So "легкий"
        // gives Easy, "очень сложно" gives VeryHard, and "легковесный" is refused. The first
        // matching stem in table order decides, and "ё" was already turned into "е".
        if (!words.startsWith(stem.stem) || ending.size() > kEnding ||
            !std::all_of(ending.begin(), ending.end(), [](QChar c) { return c >= u'а' && c <= u'я'; }))
            continue;
        if (!isVery)
            return stem.level;
        return stem.withVery ? std::optional<std::size_t>(*stem.withVery) : std::nullopt;
    }
    return std::nullopt;
}

bool isLevel(const QString& text)
{
    // A text counts as a level only when it equals one of DifficultyLevels() read as Latin-1, case
    // and spaces included.
    const auto& levels = DifficultyLevels();
    return std::any_of(levels.begin(), levels.end(),
                       [&](const Text& level) { return text == QLatin1String(level.data(), level.size()); });
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A disc count that the edit dialog reads as a whole number: digits with a sign and spaces (no other white
// space) around allowed.
bool isWholeNumber(QStringView text)
{
    // Only the space character is trimmed, so a tab around the digits makes the text no whole
    // number. For example, " +3 " passes, while "3.0" and "" do not.
    while (!text.isEmpty() && text.front() == u' ')
        text = text.mid(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-'))
        text = text.mid(1);
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit);
}

// The digits with which a disc text begins after any spaces: "2" of "2 DVD".
QString leadingNumber(const QString& text)
{
    const QStringView rest = QStringView(text).trimmed();
    // trimmed() removes any white space here, unlike isWholeNumber; a text that does not begin
    // with a digit gives an empty string.
    const qsizetype digits = std::find_if_not(rest.begin(), rest.end(), isDigit) - rest.begin();
    return rest.left(digits).toString();
}

// The lengths of the digit groups of a date and the one sign between them: "16.11.04" gives 2, 2, 2 and ".".
struct DateShape {
    std::vector<qsizetype> groups;
    QChar sign;
};

std::optional<DateShape> dateShape(QStringView date)
{
    DateShape shape;
    qsizetype group = 0;
    for (const QChar c : date) {
        if (isDigit(c)) {
            ++group;
            continue;
        }
        // A separator is refused when no digit came before it (a leading or doubled separator),
        // when it differs from the first separator, or when it is not '.', '/' or '-'.
        if (group == 0 || (!shape.sign.isNull() && c != shape.sign) || !(c == u'.' || c == u'/' || c == u'-'))
            return std::nullopt;
        shape.sign = c;
        shape.groups.push_back(group);
        group = 0;
    }
    // An empty text, or one ending in a separator, has no shape.
    if (group == 0)
        return std::nullopt;
    shape.groups.push_back(group);
    return shape;
}

// A date cell that a spreadsheet took for a date and saved back in its own way: with a two-digit year
// (dd.mm.yy), the month first (mm/dd/yy), the year first (yyyy-mm-dd), or as the number of its day.
bool isSpreadsheetDate(const DateShape& shape)
{
    const auto& g = shape.groups;
    // A single group of four or five digits is taken for a day number, such as 45000.
    if (g.size() == 1)
        return g[0] == 4 || g[0] == 5;
    if (g.size() != 3)
        return false;
    const bool dayAndMonth = g[0] <= 2 && g[1] <= 2;
    // With dots, only dd.mm.yy counts, so "16.11.04" does and "16.11.2004" does not. A dash after
    // four digits is read as yyyy-mm-dd. Anything else needs a day and a month of one or two
    // digits and a year of two or four.
    if (shape.sign == u'.')
        return dayAndMonth && g[2] == 2;
    if (shape.sign == u'-' && g[0] == 4)
        return g[1] <= 2 && g[2] <= 2;
    return dayAndMonth && (g[2] == 2 || g[2] == 4);
}

// The kinds of text by which a column without a header is told.
enum class Looks { Other, Level, Date, Number };

Looks looksOf(const QString& text)
{
    if (isLevel(text) || levelNamed(text))
        return Looks::Level;
    if (const auto shape = dateShape(QStringView(text).trimmed())) {
        // A date needs more than one group, or a single group of at least four digits. So "2"
        // falls through to Number, while "2004" or "16.11" look like dates.
        if (shape->groups.size() > 1 || shape->groups[0] >= 4)
            return Looks::Date;
    }
    // Anything else looks like a number when it begins, after white space, with a digit: "2 DVD"
    // is a Number.
    return leadingNumber(text).isEmpty() ? Looks::Other : Looks::Number;
}

// For a file without a header: the field of each of its first columns by what most of its texts look like;
// the title first, and a column that looks like nothing in particular takes the first field left in order.
ColumnMap guessedColumns(const std::vector<QStringList>& records, qsizetype width)
{
    ColumnMap columns;
    // Column 0 is always taken for the title and is never sampled.
    columns[indexOf(Field::Title)] = 0;
    std::vector<std::optional<std::size_t>> fieldOfColumn(static_cast<std::size_t>(width));
    // Only the first kSampledRecords records are sampled, which bounds the work on a large file.
    const std::size_t sampled = std::min(records.size(), kSampledRecords);
    for (qsizetype column = 1; column < width; ++column) {
        std::array<std::size_t, 4> counts{};
        std::size_t filled = 0;
        for (std::size_t r = 0; r < sampled; ++r) {
            // Blank cells and cells missing from a short record are not counted, so the majority
            // is taken over filled cells only.
            if (column < records[r].size() && !records[r][column].trimmed().isEmpty()) {
                ++filled;
                ++counts[static_cast<std::size_t>(looksOf(SpreadsheetText::unmarked(records[r][column])))];
            }
        }
        const std::array<std::pair<Looks, Field>, 3> kinds = {
            {{Looks::Level, Field::Difficulty}, {Looks::Date, Field::Date}, {Looks::Number, Field::Discs}}};
        for (const auto& [looks, field] : kinds) {
            // A kind wins the column when more than half of its filled cells have that look and
            // its field is still free. Since the counts add up to filled, at most one kind can
            // win. For example, 7 dates among 10 filled cells give Date, and 5 of 10 do not.
            if (counts[static_cast<std::size_t>(looks)] * 2 > filled && !columns[indexOf(field)]) {
                columns[indexOf(field)] = column;
                fieldOfColumn[static_cast<std::size_t>(column)] = indexOf(field);
            }
        }
    }
    // Columns that no kind won, blank ones included, then take the first free field from Genre on,
    // left to right. A column left over once every field is taken stays unmapped.
    for (qsizetype column = 1; column < width; ++column) {
        if (fieldOfColumn[static_cast<std::size_t>(column)])
            continue;
        for (std::size_t f = indexOf(Field::Genre); f < columns.size(); ++f) {
            if (!columns[f]) {
                columns[f] = column;
                break;
            }
        }
    }
    return columns;
}

// Whether a first record that names no column reads as a game: a level, a date or a number where the columns
// put them, or nothing but a title and a genre.
bool looksLikeGame(const std::array<QString, kFieldCount>& texts)
{
    const QString& difficulty = texts[indexOf(Field::Difficulty)];
    const QString& date = texts[indexOf(Field::Date)];
    const QString& discs = texts[indexOf(Field::Discs)];
    // A title and a genre alone pass. Otherwise any one of these is enough: a difficulty that
    // looks like a level, any digit in the date, or a disc text starting with a digit.
    if (difficulty.isEmpty() && date.isEmpty() && discs.isEmpty())
        return true;
    return looksOf(difficulty) == Looks::Level || std::any_of(date.begin(), date.end(), isDigit) ||
           !leadingNumber(discs).isEmpty();
}

// The key by which SameTitle tells titles apart, so that a whole file is checked in one pass.
Text titleKey(std::string_view title)
{
    Text key(title);
    // Every byte goes through foldLatin, so two titles that differ only where foldLatin maps bytes
    // together share one key.
    for (char& c : key)
        c = static_cast<char>(foldLatin(static_cast<unsigned char>(c)));
    return key;
}

// Every character that a byte of Windows-1251 stands for, control characters and the code page's unused
// byte included, and that byte: a list file holds them like any other text, and an old list may have a tab
// in its titles.
const QHash<char16_t, char>& bytesOfCharacters()
{
    static const QHash<char16_t, char> bytes = [] {
        QHash<char16_t, char> table;
        for (int byte = 0; byte < 256; ++byte) {
            const char b = static_cast<char>(byte);
            const QString c = Cp1251::toUnicode(std::string_view(&b, 1));
            // Bytes that decode to the replacement character are left out, so the table holds only
            // bytes that stand for a real character.
            if (c.front() != QChar::ReplacementCharacter)
                table.insert(c.front().unicode(), b);
        }
        return table;
    }();
    return bytes;
}

// The bytes of a field, or why the list file cannot hold it.
std::optional<SkipReason> encodeField(const QString& text, Text& bytes)
{
    // The codec is tried first; only when it refuses the text is the text walked character by
    // character through the byte table.
    if (auto encoded = Cp1251::fromUnicode(text)) {
        bytes = std::move(*encoded);
        return std::nullopt;
    }
    bytes.clear();
    const auto& table = bytesOfCharacters();
    for (const QChar c : text) {
        // Line breaks and the end mark are tested before the table lookup, so they get their own
        // reasons even when the table holds a byte for them. The first unfit character decides the
        // reason.
        if (c == u'\r' || c == u'\n')
            return SkipReason::LineBreak;
        if (c.unicode() == static_cast<char16_t>(ListFormat::kSUB))
            return SkipReason::EndMark;
        const auto found = table.constFind(c.unicode());
        if (found == table.cend())
            return SkipReason::Unencodable;
        bytes.push_back(*found);
    }
    return std::nullopt;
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
    case SkipReason::EndMark:
        return QStringLiteral("знак конца списка (байт 0x1A) внутри поля");
    case SkipReason::Unencodable:
        return QStringLiteral("символ, которого нет в кодировке Windows-1251");
    case SkipReason::NotAGame:
        return QStringLiteral("первая строка не похожа ни на заголовок, ни на игру");
    case SkipReason::ListFull:
        return QStringLiteral("список заполнен (%1 игр)").arg(GameList::kMaxGames);
    }
    return {};
}

// A text as the summary names it: a spreadsheet cell may hold pages.
QString shortened(const QString& text)
{
    constexpr qsizetype kShown = 80;
    // A text longer than 80 characters is cut to 80 and ends with an ellipsis. Line breaks and
    // tabs become spaces, so each named item stays on one summary line.
    QString shown = text.size() <= kShown ? text : text.left(kShown) + QChar(0x2026);
    shown.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
    return shown;
}

QString captionOf(Field field)
{
    static const std::array<QString, kFieldCount> captions = {QStringLiteral("Игра"), QStringLiteral("Жанр"),
                                                              QStringLiteral("Сложность"),
                                                              QStringLiteral("Дата"), QStringLiteral("CD")};
    return captions[indexOf(field)];
}

QString captionsOf(const std::vector<Field>& fields)
{
    QStringList captions;
    for (const Field field : fields)
        captions.append(QStringLiteral("«%1»").arg(captionOf(field)));
    return captions.join(QStringLiteral(", "));
}

QString unshownText(const Unshown& unshown, const GameFields& game)
{
    // stored is what the plan will write and inFile is what the cell held; comparing them tells a
    // converted value from one kept as is.
    const QString stored = Cp1251::toUnicode(game[indexOf(unshown.field)]);
    const QString inFile = shortened(unshown.inFile);
    if (unshown.field == Field::Difficulty) {
        const Text& fallback = DifficultyLevels().at(EditGame::kFallbackDifficulty);
        const QString shownInstead =
            QStringLiteral("окно правки покажет «%1»").arg(QLatin1String(fallback.data(), fallback.size()));
        // A difficulty that became one of the levels is reported as converted. An empty one, or
        // one kept as is, is reported with the level the edit dialog will show instead.
        if (isLevel(stored))
            return QStringLiteral("сложность «%1» будет записана как «%2»").arg(inFile, stored);
        if (inFile.isEmpty())
            return QStringLiteral("сложность не указана, %1").arg(shownInstead);
        return QStringLiteral("сложность «%1» не из семи уровней: запишется как есть, %2")
            .arg(inFile, shownInstead);
    }
    // A disc text differs from what is stored only when its leading digits replaced it. Otherwise
    // it is kept, and the dialog will show 0.
    if (stored != unshown.inFile)
        return QStringLiteral("диски «%1» будут записаны как «%2»").arg(inFile, stored);
    if (inFile.isEmpty())
        return QStringLiteral("число дисков не указано, окно правки покажет 0");
    return QStringLiteral("диски «%1» — не число: запишется как есть, окно правки покажет 0").arg(inFile);
}

template <typename Named> void appendNamed(QString& text, std::size_t count, std::size_t named, Named nameOne)
{
    // At most named items are listed, then one line with the rest: 12 skips with kNamedSkips of 5
    // give five lines and a remainder of 7.
    named = std::min(count, named);
    for (std::size_t i = 0; i < named; ++i)
        text += u'\n' + nameOne(i);
    if (count > named)
        text += QStringLiteral("\nи ещё %1.").arg(count - named);
}

} // namespace

Plan plan(std::string_view bytes, const GameList& list)
{
    // An empty input gives an empty Plan: no games, no skips and no column notes.
    const std::vector<QStringList> records = CsvReader::read(bytes);
    Plan result;
    if (records.empty())
        return result;
    const std::optional<ColumnMap> header = headerColumns(records.front());
    ColumnMap columns = kFieldOrder;
    if (header) {
        columns = *header;
    } else {
        qsizetype width = 0;
        for (const QStringList& record : records)
            width = std::max(width, record.size());
        // Only a file narrower than the five fields is guessed. A file exactly five wide or wider
        // is read in field order, and its extra columns are ignored.
        if (width < kFieldCount) {
            columns = guessedColumns(records, width);
            std::vector<std::pair<qsizetype, Field>> byColumn;
            for (const Field field : kFields) {
                if (const auto column = columns[indexOf(field)])
                    byColumn.emplace_back(*column, field);
            }
            // Sorting by column lists the guessed fields left to right, as they stand in the file.
            std::sort(byColumn.begin(), byColumn.end());
            for (const auto& [column, field] : byColumn)
                result.guessedColumns.push_back(field);
        }
    }
    for (const Field field : kFields) {
        // A field without a column is reported once here, and its text stays empty for every
        // record.
        if (!columns[indexOf(field)])
            result.missingColumns.push_back(field);
    }

    // The titles of the list and of the records already accepted are kept as keys, so each record
    // is checked with two hash lookups instead of a scan.
    std::unordered_set<Text> listTitles;
    for (std::size_t i = 0; i < list.count(); ++i)
        listTitles.insert(titleKey(list.field(i, Field::Title)));
    std::unordered_set<Text> fileTitles;

    // Record numbers in skips are r + 1, counted from 1 with the header included; r == 0 happens
    // only when there is no header.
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
        // A first record that named no column and does not read as a game either is taken for an
        // unrecognised header and skipped.
        if (r == 0 && !looksLikeGame(texts)) {
            skip(SkipReason::NotAGame);
            continue;
        }
        GameFields fields;
        std::optional<SkipReason> unfit;
        // Fields are encoded in order, and the first one that cannot be held stops the record.
        for (std::size_t f = 0; f < texts.size() && !unfit; ++f)
            unfit = encodeField(texts[f], fields[f]);
        if (unfit) {
            skip(*unfit);
            continue;
        }
        Text key = titleKey(fields[0]);
        // The checks run in a fixed order. A title that is both in the list and repeated is
        // reported as already in the list, and a full list is reported only for titles that are
        // new.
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
        // Only accepted titles are remembered, so a title skipped earlier for its encoding does
        // not block a later record with the same title.
        fileTitles.insert(std::move(key));

        const std::size_t game = result.games.size();
        const QString& difficulty = texts[indexOf(Field::Difficulty)];
        // This applies only when the file has a difficulty column. A text that is not exactly a
        // level is replaced by the level levelNamed finds, if any, and otherwise stored as is;
        // either way the original text is noted for the summary.
        if (columns[indexOf(Field::Difficulty)] && !isLevel(difficulty)) {
            if (const auto level = levelNamed(difficulty))
                fields[indexOf(Field::Difficulty)] = DifficultyLevels().at(*level);
            result.unshown.push_back({game, Field::Difficulty, difficulty});
        }
        const QString& discs = texts[indexOf(Field::Discs)];
        // Likewise for discs: " 3 " and "+3" are left alone, "2 DVD" is stored as "2", and "DVD"
        // is stored as it is; the last two are noted.
        if (columns[indexOf(Field::Discs)] && !isWholeNumber(discs)) {
            if (const QString number = leadingNumber(discs); !number.isEmpty())
                fields[indexOf(Field::Discs)] = number.toStdString();
            result.unshown.push_back({game, Field::Discs, discs});
        }
        // A date is always stored unchanged; one shaped the way a spreadsheet writes dates is only
        // noted.
        if (const auto shape = dateShape(texts[indexOf(Field::Date)]); shape && isSpreadsheetDate(*shape))
            result.changedDates.push_back(game);
        result.games.push_back(std::move(fields));
    }
    return result;
}

QString summary(const Plan& plan, const QString& path)
{
    // The text opens with the counts of games to add and records skipped, with the path in the
    // platform's separators.
    QString text = QStringLiteral("Файл «%1»:\nбудет добавлено игр: %2,\nпропущено: %3.")
                       .arg(QDir::toNativeSeparators(path))
                       .arg(plan.games.size())
                       .arg(plan.skipped.size());
    if (!plan.guessedColumns.empty()) {
        text += QStringLiteral("\n\nЗаголовка в файле нет; колонки взяты по тому, что в них записано: %1.")
                    .arg(captionsOf(plan.guessedColumns));
    }
    // One missing column gets the singular sentence, and several get the plural one.
    if (plan.missingColumns.size() == 1) {
        text += QStringLiteral("\n\nВ файле нет колонки %1: у всех игр это поле останется пустым.")
                    .arg(captionsOf(plan.missingColumns));
    } else if (!plan.missingColumns.empty()) {
        text += QStringLiteral("\n\nВ файле нет колонок %1: у всех игр эти поля останутся пустыми.")
                    .arg(captionsOf(plan.missingColumns));
    }
    if (!plan.skipped.empty()) {
        text += QStringLiteral("\n\nПропущены:");
        appendNamed(text, plan.skipped.size(), kNamedSkips, [&](std::size_t i) {
            const Skipped& skipped = plan.skipped[i];
            // A skipped record without a title is named by its record number.
            const QString who = skipped.title.isEmpty()
                                    ? QStringLiteral("запись %1").arg(skipped.record)
                                    : QStringLiteral("«%1»").arg(shortened(skipped.title));
            return QStringLiteral("%1 — %2").arg(who, reasonText(skipped.reason));
        });
    }
    const auto titleOf = [&](std::size_t game) { return shortened(Cp1251::toUnicode(plan.games[game][0])); };
    if (!plan.unshown.empty()) {
        text += QStringLiteral("\n\nУ этих игр сложность не из семи уровней или число дисков не число:");
        appendNamed(text, plan.unshown.size(), kNamedGames, [&](std::size_t i) {
            const Unshown& unshown = plan.unshown[i];
            return QStringLiteral("«%1» — %2")
                .arg(titleOf(unshown.game), unshownText(unshown, plan.games[unshown.game]));
        });
    }
    if (!plan.changedDates.empty()) {
        text +=
            QStringLiteral("\n\nУ этих игр дата записана так, как её сохраняет программа электронных "
                           "таблиц (дд.мм.гг, мм/дд/гг, гггг-мм-дд или номер дня): возможно, она сократила "
                           "или переставила дату. Даты будут добавлены как есть:");
        appendNamed(text, plan.changedDates.size(), kNamedGames, [&](std::size_t i) {
            const std::size_t game = plan.changedDates[i];
            return QStringLiteral("«%1» — %2")
                .arg(titleOf(game), Cp1251::toUnicode(plan.games[game][indexOf(Field::Date)]));
        });
    }
    // The closing question is asked only when there is something to add.
    if (!plan.games.empty())
        text += QStringLiteral("\n\nДобавить игры в список?");
    return text;
}

} // namespace CsvImport
