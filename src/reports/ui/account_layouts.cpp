/*
 * Builds the printed layouts for an account's entries and for a day's cash report. The two entry
 * lists share one table and one report frame and differ in the opening line, the caption of the
 * closing balance and the subtitles; the cash report has its own columns and closes with two
 * balances. Rows are made by small functions that turn one journal line into cells, matched to the
 * columns by position alone.
 */
#include "reports/ui/account_layouts.h"

#include "reports/ui/layout_parts.h"
#include "shell/numbers.h"

namespace qal {
namespace {

using print::Row;

/// What a list ends in when it leaves some of the account's lines out, so that nobody takes it for the account's
/// balance.
constexpr auto partial_balance = "Saldo wybranych zapisów";

// The period is always stated; side and station appear only when the choice narrows them, so an
// unfiltered list shows just the months.
QString conditions_text(const EntriesChoice& choice)
{
    QStringList conditions{"od: " + month_title(choice.first) + " do: " + month_title(choice.last)};
    if (choice.side)
        conditions << "strona: " + choice.side->text();
    if (choice.station != EntriesChoice::any_station)
        conditions << "stanowisko: " + strzero(choice.station, 2);
    return conditions.join(", ");
}

Row entry_row(const Zapis& line, qint64 ordinal)
{
    // The nine cells follow the order of the columns in entries_table: seven named there, then the
    // two that add_sides appends. The group caption is the posting month, which gives each month
    // its own "Razem" line.
    return {.cells = {ordinal, line.data, journal_number(line), document_text(line), line.z_dnia, description(line),
                      line.konto, debit(line), credit(line)},
            .group = month_title(posting_month(line))};
}

print::Table entries_table(const AccountEntries& entries, const QString& balance_caption)
{
    // What came before the period is added before netting, so the closing line is the balance at
    // the end of the period and not the period's own movement.
    const Sides balance = (entries.earlier + entries.total).netted();
    print::Table table{.columns = {print::number("Lp."), print::label("Data księgowania"),
                                   print::label("Nr w dzienniku"),
                                   print::text("rodzaj i numer").under("Dowód księgowy"),
                                   print::label("z dnia").under("Dowód księgowy"), print::text("Opis operacji"),
                                   print::label("Konto")},
                       .rows = print::rows_from<Zapis>(entries.printed, entry_row),
                       .groups = {.total = "Razem %1"},
                       .carry_over = true,
                       .total = "Razem za okres",
                       .closing = {Row::total(balance_caption, {balance.wn, balance.ma})},
                       .worked_out_from = sums_of(entries.total)};
    // The amount columns must come last, because debit and credit are the last two cells of an
    // entry row.
    add_sides(table.columns, "Kwota");
    return table;
}

print::Report entries_report(const QString& layout, const print::Letterhead& letterhead, const EntriesChoice& choice,
                             const QString& name, const print::Table& table)
{
    return {.layout = layout,
            .orientation = print::Orientation::landscape,
            .letterhead = letterhead,
            .title = "Lista zapisów konta " + choice.account.short_form(),
            .subtitles = {name, conditions_text(choice)},
            .blocks = {table, signatures(letterhead)}};
}

Row cash_row(const Zapis& line, qint64 ordinal)
{
    // Seven cells for the seven columns of kas_dr: debit falls under "Przychód" and credit under
    // "Rozchód". The second document is the one that the line settles.
    return {{ordinal, document_text(line), line.z_dnia, description(line),
             document_text(line.symbol_k, line.dokument_k), debit(line), credit(line)}};
}

/// A cash balance stands under the receipts; an overdrawn one shows its minus there.
Row balance_row(const QString& caption, Amount balance)
{
    return Row::total(caption, {balance});
}

} // namespace

print::Report drk_zaps(const print::Letterhead& letterhead, const EntriesChoice& choice, const AccountEntries& entries)
{
    // Either condition can leave lines out, so the closing figure is then captioned as the balance
    // of the selected entries and not as the account's.
    const bool filtered = choice.side || choice.station != EntriesChoice::any_station;
    print::Table table = entries_table(entries, filtered ? partial_balance : "Saldo");
    // Only this layout prints the amount brought forward on a line of its own; entries_table
    // leaves the opening empty.
    table.opening = {"Z przeniesienia sprzed okresu", {entries.earlier.wn, entries.earlier.ma}};
    return entries_report("drk_zaps", letterhead, choice, entries.name, table);
}

print::Report drk_zapa(const print::Letterhead& letterhead, const EntriesChoice& choice, const AccountEntries& entries)
{
    // The partial caption is used here whatever the conditions, unlike in drk_zaps.
    print::Report report =
        entries_report("drk_zapa", letterhead, choice, entries.name, entries_table(entries, partial_balance));
    report.subtitles << QString("wszystkie lata księgi") + (choice.without_opening_balance ? ", bez zapisów BO" : "");
    return report;
}

print::Report kas_dr(const print::Letterhead& letterhead, const Account& account, const QString& name,
                     const CashDay& day)
{
    // The day's turnover comes first, then the balance before the day and the one after it, both
    // in the receipts column.
    const print::Table table{.columns = {print::number("Lp."), print::text("rodzaj i numer").under("Dowód"),
                                         print::label("z dnia").under("Dowód"), print::text("Treść"),
                                         print::text("Rozlicza dokument"), print::amount("Przychód"),
                                         print::amount("Rozchód")},
                             .rows = print::rows_of(day.lines, cash_row),
                             .carry_over = true,
                             .total = "Obroty dnia",
                             .closing = {balance_row("Stan kasy poprzedni", day.stan_pocz),
                                         balance_row("Stan kasy obecny", day.stan_akt())}};
    return {.layout = "kas_dr",
            .letterhead = letterhead,
            .title = "Raport kasowy z dnia " + day.day.text(),
            .subtitles = {"konto " + account.text() + ' ' + name, QString("liczba pozycji: %1").arg(day.lines.size())},
            .blocks = {table, signatures(letterhead)}};
}

} // namespace qal
