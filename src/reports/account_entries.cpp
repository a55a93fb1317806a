/*
 * Collects an account's journal lines for reports. For one book, a first pass reads only what the
 * sums need, and the result carries functions that read the lines again, a month at a time, when
 * the report walks them. The report of all years keeps its lines in memory instead, because the
 * books of the other years are open only while they are read. The cash report takes a single month
 * and splits it into days, carrying the balance from one day to the next.
 */
#include "reports/account_entries.h"

#include "ledger/accounts.h"
#include "ledger/journal.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/values/error.h"
#include "platform/values/picture.h"

#include <algorithm>

namespace qal {
namespace {

// Both years are included; a book in a folder outside this range does not enter the report of all
// years.
constexpr int first_year = 1990;
constexpr int last_year = 2050;

Query<Zapis> lines_below(const Book& book, const Account& account)
{
    // Matching by prefix also takes in the accounts whose numbers merely begin with the short
    // form.
    return book.rows(zapisy3).prefix(account.short_form());
}

// Applies the account, side and station but not the period, because period_sums also needs the
// lines before it.
Query<Zapis> chosen_lines(const Book& book, const EntriesChoice& choice)
{
    Query<Zapis> lines = lines_below(book, choice.account);
    if (choice.side)
        lines = lines.where(&Zapis::strona, *choice.side);
    if (choice.station != EntriesChoice::any_station)
        lines = lines.where(&Zapis::stanowisko, choice.station);
    return lines;
}

/// Narrows the lines to the period as far as single fields can say it, which the index decides without loading them.
Query<Zapis> around(const Query<Zapis>& lines, Month first, Month last)
{
    // Across years only the year can be bounded: for November 2020 to February 2021, a month range
    // of 11 to 2 would match nothing, so both years come back whole. A caller with such a period
    // has to test posting_month itself, as period_lines does.
    if (first.year != last.year)
        return lines.where(&Zapis::rok, Is::at_least, first.year).where(&Zapis::rok, Is::at_most, last.year);
    return lines.where(&Zapis::rok, first.year)
        .where(&Zapis::miesiac, Is::at_least, first.month)
        .where(&Zapis::miesiac, Is::at_most, last.month);
}

std::vector<Zapis> period_lines(const Book& book, const EntriesChoice& choice, const Progress& progress)
{
    std::vector<Zapis> lines;
    walk_journal(around(chosen_lines(book, choice), choice.first, choice.last), progress, [&](const Zapis& line) {
        if (choice.first <= posting_month(line) && posting_month(line) <= choice.last)
            lines.push_back(line);
    });
    return lines;
}

/// The lines with every field.
Query<Zapis> whole(const Query<Zapis>& lines)
{
    return lines;
}

/// The same a month at a time, each read in pages; a month of even the busiest account is a small part of its year.
/// `loaded` narrows the fields that are read.
void walk_period(const Book& book, const EntriesChoice& choice, Query<Zapis> (*loaded)(const Query<Zapis>&),
                 const std::function<void(const Zapis&)>& visit)
{
    // Both end months are included, and only one month's lines are held at a time. The stable sort
    // puts them in date order and leaves lines of the same day as they were read.
    for (Month month = choice.first; month <= choice.last; month = month.next()) {
        std::vector<Zapis> lines = loaded(around(chosen_lines(book, choice), month, month)).all_in_pages();
        std::ranges::stable_sort(lines, {}, &Zapis::data);
        for (const Zapis& line : lines)
            visit(line);
    }
}

/// What the chosen lines come to before the period and within it.
struct PeriodSums {
    Sides earlier;
    Sides within;
    qint64 lines = 0; ///< within
};

/// Read from the fields that sums need.
PeriodSums period_sums(const Book& book, const EntriesChoice& choice, const Progress& progress)
{
    PeriodSums sums;
    // The query has no period, so the branches sort the lines out: for March to April, a February
    // line counts as earlier and a May line is dropped. Any further field that the visitor comes
    // to use must be added to only().
    walk_journal(chosen_lines(book, choice)
                     .only(&Zapis::konto, &Zapis::rok, &Zapis::miesiac, &Zapis::data, &Zapis::stanowisko,
                           &Zapis::pozycja, &Zapis::zapis, &Zapis::strona, &Zapis::kwota),
                 progress, [&](const Zapis& line) {
                     const Sides amount = Sides::on(line.strona.counted(), line.kwota);
                     if (posting_month(line) < choice.first) {
                         sums.earlier += amount;
                     } else if (posting_month(line) <= choice.last) {
                         sums.within += amount;
                         ++sums.lines;
                     }
                 });
    return sums;
}

constexpr auto nothing_to_print = "Przykro mi ale nie znalazłem nic do wydrukowania...";

std::vector<Zapis> lines_of_year(const Book& open_book, const QString& folder, const EntriesChoice& choice,
                                 const Progress& progress)
{
    // The open year is read through the book already in use, another year through a read-only one
    // that lasts just for this call.
    std::vector<Zapis> lines = same_file(folder, open_book.folder())
                                   ? period_lines(open_book, choice, progress)
                                   : period_lines(Book(folder, Book::Use::read_only), choice, progress);
    if (choice.without_opening_balance)
        std::erase_if(lines, [](const Zapis& line) { return line.symbol == opening_balance_symbol; });
    // This order survives the later stable sort over all years for lines that share a posting
    // month and date.
    std::ranges::sort(lines, {}, &Zapis::recno);
    return lines;
}

// Finds the balance at the end of the month before the given one. With May active, June takes
// saldo and July takes sal_new from the account's own record, while March looks for February in
// caly_rok. Where that has no row, bilans serves instead; an account that is not found counts as
// an empty record.
Sides balance_before(const Book& book, const Account& account, Month month)
{
    const Month previous = month.previous();
    const Month active = book.active_month();
    const RunningFigures running = figures_of(find_account(book, account).value_or(Konto()), Measure::money);
    if (previous == active)
        return running.saldo;
    if (previous == active.next())
        return running.sal_new;
    const auto closed = book.rows(caly_rok).key(previous.year, previous.month, account).first();
    return closed ? figures_of(*closed, Measure::money).saldo : running.bilans;
}

// Starts a day whenever the date changes, so lines of one date must be adjacent: dates 2, 2, 5
// give two days. The first day starts from the given opening, a later one from the stan_akt of the
// day before. An opening-balance line can start a day but is neither listed nor added to its
// turnover.
std::vector<CashDay> split_into_days(const std::vector<Zapis>& lines, Amount opening)
{
    std::vector<CashDay> days;
    for (const Zapis& line : lines) {
        if (days.empty() || days.back().day != line.data)
            days.push_back({line.data, days.empty() ? opening : days.back().stan_akt()});
        if (line.symbol != opening_balance_symbol) {
            days.back().lines.push_back(line);
            days.back().obr += Sides::on(line.strona.counted(), line.kwota);
        }
    }
    return days;
}

} // namespace

Result<AccountEntries> account_entries(const Book& book, const EntriesChoice& choice, const Progress& progress)
{
    // Ignores side, station and period, so an account without any lines gets a different message
    // from one whose lines the choice leaves out.
    if (!lines_below(book, choice.account).exists())
        return nic_z_tego("Nie znaleziono żadnych zapisów dla konta: " + choice.account.short_form());
    const PeriodSums sums = period_sums(book, choice, progress);
    // Counts lines instead of testing the sums, which can be zero although there are lines to
    // print.
    if (sums.lines == 0)
        return nic_z_tego(nothing_to_print);
    // The functions hold the book by reference and the choice by value, so they may be called only
    // while the book exists; each call queries it again.
    return AccountEntries{
        .name = fun_op(book, choice.account),
        .lines = [&book, choice](const auto& visit) { walk_period(book, choice, whole, visit); },
        .printed = [&book, choice](const auto& visit) { walk_period(book, choice, printed_fields, visit); },
        .total = sums.within,
        .earlier = sums.earlier};
}

Result<AccountEntries> account_entries_of_all_years(const Book& open_book, const QString& root,
                                                    const EntriesChoice& choice, QStringList& unreadable_years,
                                                    const Progress& progress)
{
    // Shared, since both copies of the walk need the lines after this function has returned.
    auto lines = std::make_shared<std::vector<Zapis>>();
    for (int year = first_year; year <= last_year; ++year) {
        const QString folder = path_in(root, QString::number(year));
        if (!Book::exists(folder))
            continue;
        // A year that cannot be read is noted and the rest go on. Its lines are moved over only
        // after lines_of_year has returned, so a failed year adds none.
        try {
            std::ranges::move(lines_of_year(open_book, folder, choice, progress), std::back_inserter(*lines));
        } catch (const Error&) {
            unreadable_years << QString::number(year);
        }
    }
    if (lines->empty())
        return nic_z_tego(nothing_to_print);
    // The posting month comes before the date because a line's date may lie in another month.
    std::ranges::stable_sort(*lines, {}, [](const Zapis& line) { return std::pair(posting_month(line), line.data); });
    const LineWalk walk = [lines](const auto& visit) {
        for (const Zapis& line : *lines)
            visit(line);
    };
    return AccountEntries{
        .name = fun_op(open_book, choice.account), .lines = walk, .printed = walk, .total = totals(*lines)};
}

Result<CashReport> cash_report(const Book& book, const EntriesChoice& choice)
{
    const Month month = choice.first;
    if (month != choice.last)
        return nic_z_tego("Taka forma wydruku dotyczy jednego miesiąca...");

    // Held to the end, so that the lines and the balance come from the same state of the book.
    const Transaction reading = book.read();
    // Takes the exact account, not a prefix, and applies neither the side nor the station of the
    // choice.
    CashReport report{fun_op(book, choice.account),
                      book.rows(zapisy3).key(choice.account, month.year, month.month).all()};
    if (report.lines.empty())
        return nic_z_tego("Nie znaleziono żadnych zapisów na koncie " + choice.account.text() + " w miesiącu " +
                          str(month.month, 2) + " / " + QString::number(month.year) + "...");
    report.days = split_into_days(report.lines, balance_before(book, choice.account, month).difference());
    return report;
}

} // namespace qal
