/*
 * Gathers the journal lines posted under one category, from the open book alone or from a range of
 * yearly books, then sorts, filters and totals them in memory. Gathering comes first, because it
 * rewrites `recno` into one running number and every sort uses that number to break ties.
 * Totalling relies on sorting in turn: it adds up runs of neighbouring lines with equal keys, so
 * the sort chosen for a criterion must bring equal keys together. Sorting, filtering and totalling
 * all change the caller's list in place.
 */
#include "reports/category_entries.h"

#include "reports/report_groups.h"
#include "shell/account_mask.h"
#include "shell/book.h"
#include "shell/year_books.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace qal {

namespace {

// Both ends are included when all years are gathered.
constexpr int first_book_year = 1990;
constexpr int last_book_year = 2050;

// Whatever type is not the first is read as the second, so callers check for an unknown type
// beforehand. The result refers into the line and lasts only as long as the line does.
const QString& category_of(const Zapis& line, const CategoryKind& type)
{
    return type.is_first() ? line.kat_1 : line.kat_2;
}

/// The category of the type other than the chosen one, by which the lines are sorted and totalled.
const QString& other_category(const Zapis& line, const CategoryKind& type)
{
    return category_of(line, type.other());
}

// The type picks the journal key to search by: `zapisy7` for the first category, `zapisy8` for the
// second.
std::vector<Zapis> lines_of(const Book& book, const CategoryKind& type, const QString& code)
{
    Transaction reading = book.read();
    std::vector<Zapis> lines = book.rows(type.is_first() ? zapisy7 : zapisy8).key(code).all();
    // The lines follow in the order in which the journal holds them.
    std::ranges::sort(lines, {}, &Zapis::recno);
    return lines;
}

/// The year of the open book, which names its folder.
int year_of(const Book& book)
{
    // The year is the last four characters of the folder's name. When they are not a number the
    // result is 0, which matches no year of the gathering loop.
    return QDir(book.folder()).dirName().right(4).toInt();
}

// The text by which lines are told apart when totalled, also shown as the total's value. Year 2024
// and month 3 give "2024  03", the zero keeping the months equally wide. A synthetic account is
// the first three characters of the account.
QString key_of(const Zapis& line, EntryCriterion criterion, const CategoryKind& type)
{
    switch (criterion) {
    case EntryCriterion::year:
        return QString::number(line.rok).rightJustified(4);
    case EntryCriterion::month:
        return QString::number(line.rok).rightJustified(4) + "  " +
               QString::number(line.miesiac).rightJustified(2, '0');
    case EntryCriterion::day:
        return line.data.text();
    case EntryCriterion::synthetic:
        return line.konto.text().left(3);
    case EntryCriterion::analytic:
        return line.konto.text();
    case EntryCriterion::category:
        return other_category(line, type);
    }
    return {};
}

QString criterion_name(EntryCriterion criterion)
{
    switch (criterion) {
    case EntryCriterion::year:
        return "Rok";
    case EntryCriterion::month:
        return "Miesiąc";
    case EntryCriterion::day:
        return "Dzień";
    case EntryCriterion::synthetic:
        return "Konto synt.";
    case EntryCriterion::analytic:
        return "Konto analityczne";
    case EntryCriterion::category:
        return "Kategoria";
    }
    return {};
}

// Criteria may share a sort when one key is the leading part of the other: lines in order of year
// and month also keep each year together, and lines in order of account text keep together the
// accounts with the same first three characters.
EntrySort sort_of(EntryCriterion criterion)
{
    switch (criterion) {
    case EntryCriterion::year:
    case EntryCriterion::month:
        return EntrySort::month;
    case EntryCriterion::day:
        return EntrySort::date;
    case EntryCriterion::synthetic:
    case EntryCriterion::analytic:
        return EntrySort::account;
    case EntryCriterion::category:
        return EntrySort::category;
    }
    return EntrySort::month;
}

/// The work list numbers its lines afresh, in the order they were gathered, as the books' own numbers repeat from
/// year to year: lines of one key then stay in that order under every sort.
void number_in_gathered_order(std::vector<Zapis>& lines)
{
    RecordNo number = 0;
    for (Zapis& line : lines)
        line.recno = ++number;
}

} // namespace

// Both lists are read within one transaction. The stable sort leaves definitions of the same code
// in the order in which the store gave them.
std::array<std::vector<Kategor>, 2> category_lists(const Book& book)
{
    std::array<std::vector<Kategor>, 2> lists;
    Transaction reading = book.read();
    for (int index = 0; index < 2; ++index) {
        auto& list = lists[size_t(index)];
        list = book.rows(kategor).key(CategoryKind(index == 0 ? CategoryKind::first : CategoryKind::second)).all();
        std::ranges::stable_sort(list, {}, &Kategor::kategoria);
    }
    return lists;
}

void mark_in_use(const Book& book, std::vector<Kategor>& list)
{
    Transaction reading = book.read();
    for (Kategor& category : list) {
        const auto& tag = category.typ.is_first() ? zapisy7 : zapisy8;
        // Marks are only set and never cleared here, so a definition that arrives marked stays so.
        // One with an empty code is not looked up at all.
        if (!category.kategoria.isEmpty() && book.rows(tag).key(category.kategoria).exists())
            category.test = YesNo::yes;
    }
}

GatheredEntries gather_entries(const WorkingRoot& root, const Book& open_book, const CategoryKind& type,
                               const QString& code, bool all_years)
{
    GatheredEntries gathered;
    const QString wanted = code.trimmed();
    if (!type.is_known() || wanted.isEmpty())
        return gathered;
    const int open_year = year_of(open_book);
    if (!all_years) {
        gathered.lines = lines_of(open_book, type, wanted);
        number_in_gathered_order(gathered.lines);
        return gathered;
    }
    for (int year = first_book_year; year <= last_book_year; ++year) {
        std::vector<Zapis> lines;
        // The open year is read through the book already open. A year without a book leaves
        // `lines` empty and adds nothing.
        if (year == open_year) {
            lines = lines_of(open_book, type, wanted);
        } else if (has_year_book(root, year)) {
            const auto read =
                read_year_book(root, open_book, year, [&](const Book& book) { lines = lines_of(book, type, wanted); });
            // A refused year is recorded and skipped before the insertion below, so none of its
            // lines enter the result and the later years are still read.
            if (!read) {
                gathered.left_out.push_back(read.refusal());
                continue;
            }
        }
        gathered.lines.insert(gathered.lines.end(), lines.begin(), lines.end());
    }
    // Numbering waits until all years are in: three lines from one year and two from the next
    // become 1 to 5.
    number_in_gathered_order(gathered.lines);
    return gathered;
}

// With `recno` as the last part of each key, the outcome does not depend on an earlier sort: after
// sorting by account and then by month, the lines of one month stand in gathered order again, not
// by account.
void sort_entries(std::vector<Zapis>& lines, EntrySort sort, const CategoryKind& type)
{
    switch (sort) {
    case EntrySort::month:
        std::ranges::stable_sort(lines, {},
                                 [](const Zapis& line) { return std::tuple(line.rok, line.miesiac, line.recno); });
        break;
    case EntrySort::account:
        std::ranges::stable_sort(lines, {}, [](const Zapis& line) { return std::pair(line.konto.text(), line.recno); });
        break;
    case EntrySort::date:
        std::ranges::stable_sort(lines, {}, [](const Zapis& line) { return std::pair(line.data, line.recno); });
        break;
    case EntrySort::category:
        std::ranges::stable_sort(lines, {},
                                 [&](const Zapis& line) { return std::pair(other_category(line, type), line.recno); });
        break;
    }
}

// The remaining lines keep their order and their numbers, so gaps may appear in `recno`, which
// does no harm to the sorts.
void filter_entries(std::vector<Zapis>& lines, const QString& mask, const ReportGroup& group)
{
    std::erase_if(lines, [&](const Zapis& line) {
        return !fits_field(line.konto.text(), mask, 15) ||
               (group.filters() && !group.admits(line.konto, line.kat_1, line.kat_2));
    });
}

std::vector<EntryTotal> total_entries(std::vector<Zapis>& lines, EntryCriterion criterion, const CategoryKind& type)
{
    sort_entries(lines, sort_of(criterion), type);
    std::vector<EntryTotal> totals;
    for (const Zapis& line : lines) {
        const QString key = key_of(line, criterion, type);
        // Only the last total is compared, which is enough because equal keys are neighbours after
        // the sort. Keys 2023, 2023, 2024 give two totals, the first of two lines. The test for an
        // empty list must come first, as `back()` needs an element.
        if (totals.empty() || totals.back().klucz != key)
            totals.push_back({.nazwa = criterion_name(criterion), .klucz = key});
        EntryTotal& total = totals.back();
        if (line.strona.counted() == Side::wn) {
            total.suma_wn += line.kwota;
            ++total.ilosc_wn;
        } else {
            total.suma_ma += line.kwota;
            ++total.ilosc_ma;
        }
    }
    return totals;
}

DataTable totals_table(const std::vector<EntryTotal>& totals)
{
    // The values of each row below are matched to these fields by position, so both must change
    // together.
    DataTable table{.fields = {{"nazwa", FieldType::text, 20},
                               {"klucz", FieldType::text, 15},
                               {"suma_wn", FieldType::number, 16, 2},
                               {"suma_ma", FieldType::number, 16, 2},
                               {"ilosc_wn", FieldType::number, 10},
                               {"ilosc_ma", FieldType::number, 10}}};
    for (const EntryTotal& total : totals)
        table.rows.push_back({total.nazwa, total.klucz, Number(total.suma_wn), Number(total.suma_ma),
                              Number{total.ilosc_wn, 0}, Number{total.ilosc_ma, 0}});
    return table;
}

// The criterion's number is the index, so the codes must stand in the order of `EntryCriterion`:
// `year` is 0 and gives "R", `category` is 5 and gives "K". The texts of `criterion_text` follow
// the same rule.
QString criterion_code(EntryCriterion criterion)
{
    constexpr std::array<const char*, 6> codes = {"R", "M", "D", "S", "A", "K"};
    return codes[size_t(criterion)];
}

QString criterion_text(EntryCriterion criterion)
{
    constexpr std::array<const char*, 6> texts = {
        "rok", "miesiąc", "dzień", "konto syntetyczne", "konto analityczne", "kategoria"};
    return texts[size_t(criterion)];
}

// Blanks inside the code stay, as only the outer ones are trimmed: " A/1 b " gives "lista_zap_A1
// b".
QString entries_copy_name(const QString& code)
{
    QString name = code.trimmed();
    // Beside what a file name cannot hold, the characters that would take the copy out of its folder.
    name.remove(QRegularExpression(R"([,./;'!$%&\\:*?"<>|])"));
    return "lista_zap_" + name;
}

} // namespace qal
