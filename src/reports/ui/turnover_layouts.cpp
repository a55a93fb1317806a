/*
 * Builds the printable reports of turnovers and rankings from figures computed beforehand. Each
 * public function describes its columns and maps the result rows to cells in the same order. The
 * two reports by key hand their table to key_report, which supplies the title, subtitles,
 * synthetic totals and signatures they have in common. Cells carry no column names, so a change to
 * the columns needs the same change in the cells.
 */
#include "reports/ui/turnover_layouts.h"

#include "ledger/accounts.h"
#include "reports/ui/layout_parts.h"

namespace qal {
namespace {

using print::Row;

QString period_text(Month first, Month last)
{
    return "za okres od: " + month_title(first) + " do: " + month_title(last);
}

/// The sums of the synthetic accounts below a list.
print::Table synthetic_table(const std::vector<SyntheticTotal>& totals)
{
    print::Table table{.columns = {print::label("Konto syntetyczne")},
                       .rows = print::rows_of(totals,
                                              [](const SyntheticTotal& total) {
                                                  print::Cells cells{total.konto};
                                                  add_sides(cells, total.kwota);
                                                  return Row{cells};
                                              }),
                       .total = "Razem"};
    add_sides(table.columns, "Obroty");
    return table;
}

/// The conditions of the turnover by key that were set, for the subtitles.
QStringList key_conditions(const KeyChoice& choice, const KeyTurnover& turnover)
{
    QStringList conditions{period_text(choice.first, choice.last), "konta: " + turnover.typ_kn};
    // One side set is enough for both to be printed, so the reader sees which of the two it
    // belongs to.
    if (choice.account.side || choice.or_account.side)
        conditions << "strona: " + choice.account.side_text() + " / " + choice.or_account.side_text();
    QStringList counters;
    // Masks left at no_mask restrict nothing and are skipped; when all are, the whole subtitle is
    // dropped.
    for (const QString& mask : choice.counter)
        if (mask != no_mask)
            counters << mask;
    if (!counters.isEmpty())
        conditions << "konta przeciwstawne: " + counters.join(", ");
    if (choice.symbol != DocumentFilter::any_symbol)
        conditions << "symbol dokumentu: " + choice.symbol;
    // Tested after trimming, so a description of spaces alone adds no subtitle.
    if (!choice.description.trimmed().isEmpty())
        conditions << "opis zawiera: " + choice.description.trimmed();
    conditions << turnover.ops_kat;
    if (!turnover.gr_rap.isEmpty())
        conditions << "grupa raportowa: " + turnover.gr_rap;
    return conditions;
}

// Completes a report by key around its own table. The blocks come by value because the synthetic
// totals and the signatures are appended to them, in printing order, before they are moved into
// the report.
print::Report key_report(const QString& layout, const print::Letterhead& letterhead, const KeyChoice& choice,
                         const KeyTurnover& turnover, std::vector<print::Block> blocks)
{
    blocks.push_back(synthetic_table(turnover.synthetic));
    blocks.push_back(signatures(letterhead));
    return {.layout = layout,
            .orientation = print::Orientation::landscape,
            .letterhead = letterhead,
            .title = "Obroty według klucza",
            .subtitles = key_conditions(choice, turnover),
            .blocks = std::move(blocks)};
}

// Gives the amount for one of the two amount columns. A row calls it once for each side, and the
// amount goes where the line's counted side matches.
print::Cell on_side(const KeyLine& line, Side side)
{
    return print::only_if(line.strona.counted() == side, line.kwota);
}

} // namespace

print::Report drk_obkt(const print::Letterhead& letterhead, const CategoryChoice& choice,
                       const CategoryTurnover& turnover)
{
    const QString leading = QString::number(choice.leading);
    print::Table table{
        .columns = {print::label("Kategoria " + leading), print::label("Konto"), print::text("Opis konta")},
        .rows = print::rows_of(turnover.rows,
                               [](const CategoryTurnoverRow& row) {
                                   // The two sums become one pair, so that they fill the columns
                                   // added under Obroty after this initialiser.
                                   print::Cells cells{row.kategor, fun_ko(row.konto), row.opis};
                                   add_sides(cells, {row.kwota_wn, row.kwota_ma});
                                   // The month has no column of its own; as the group text it
                                   // replaces %1 in the heading and in the subtotal's caption.
                                   return Row{.cells = cells, .group = month_title({row.rok, row.miesiac})};
                               }),
        .groups = {.heading = "%1", .total = "Razem %1"},
        .total = "Razem za okres"};
    add_sides(table.columns, "Obroty");
    return {.layout = "drk_obkt",
            .orientation = print::Orientation::landscape,
            .letterhead = letterhead,
            .title = "Obroty według kategorii",
            .subtitles = {period_text(choice.first, choice.last), "kategoria wiodąca: (" + leading + ")",
                          category_caption(choice.mask_1, choice.mask_2)},
            .blocks = {table, synthetic_table(turnover.synthetic), signatures(letterhead)}};
}

print::Report drk_obk1(const print::Letterhead& letterhead, const KeyChoice& choice, const KeyTurnover& turnover)
{
    // One flag decides both the grouping and the layout name, so drk_obk1m goes with month groups
    // and drk_obk1 with account groups.
    const bool by_month = choice.split_months;
    print::Table table{.columns = {print::label("Data"), print::label("Nr w dzienniku"), print::text("Dokument"),
                                   print::text("Opis operacji"), print::label("Konto"),
                                   print::label("Konta przeciwstawne"), print::label("Kat. 1"), print::label("Kat. 2"),
                                   print::amount("Wn").under("Kwota"), print::amount("Ma").under("Kwota")},
                       .rows = print::rows_from<KeyLine>(
                           turnover.lines,
                           [by_month](const KeyLine& line) {
                               // The journal number is made from a Zapis, so the line's key fields
                               // are copied into one; the rest of it stays at its defaults.
                               Zapis key{.rok = line.rok,
                                         .miesiac = line.miesiac,
                                         .stanowisko = line.stanowisko,
                                         .pozycja = line.pozycja,
                                         .zapis = line.zapis};
                               // Trimming the joined descriptions again removes the space left
                               // when either half is empty: an empty first half and "rent" give
                               // "rent", not " rent".
                               return Row{.cells = {line.data, journal_number(key),
                                                    document_text(line.symbol, line.dokument),
                                                    (line.opis_1.trimmed() + u' ' + line.opis_2.trimmed()).trimmed(),
                                                    fun_ko(line.konto), line.konto_2.trimmed(), line.kat_1, line.kat_2,
                                                    on_side(line, Side::wn), on_side(line, Side::ma)},
                                          .group = by_month ? month_title({line.rok, line.miesiac})
                                                            : fun_ko(line.konto) + "  " + line.opis};
                           }),
                       .groups = {.heading = "%1", .total = "Razem %1"},
                       .carry_over = true,
                       .total = "Razem"};
    return key_report(by_month ? "drk_obk1m" : "drk_obk1", letterhead, choice, turnover, {table});
}

print::Report drk_obk2(const print::Letterhead& letterhead, const KeyChoice& choice, const KeyTurnover& turnover)
{
    const bool by_type = choice.by_type;
    // The number of months is taken from the first account, so every account must carry as many,
    // or its cells would shift against the columns. Without accounts there are no month columns,
    // only the total pair.
    const size_t months = turnover.sums.empty() ? 0 : turnover.sums.front().by_month.size();
    print::Table table{.columns = {print::label("Konto"), print::text("Opis konta")}};
    for (size_t index = 0; index < months; ++index) {
        const Month month = choice.first.plus(int(index));
        // Month 3 of 2024 is captioned 03.2024, the zero filling the width of two.
        add_sides(table.columns, QString("%1.%2").arg(month.month, 2, 10, QChar(u'0')).arg(month.year));
    }
    // A month without turnover stays blank, so that the months with some stand out.
    for (size_t column = 2; column < table.columns.size(); ++column)
        table.columns[column].blank_zeros = true;
    // Added after the loop above, so the total pair isn't set to blank its zeros. With three
    // months the table has 2 + 6 + 2 = 10 columns.
    add_sides(table.columns, "Razem");
    table.rows = print::rows_of(turnover.sums, [by_type](const KeySums& sums) {
        print::Cells cells{fun_ko(sums.konto), sums.opis};
        for (const Sides& month : sums.by_month)
            add_sides(cells, month);
        // The account's total closes the row, as the Razem pair closes the columns.
        add_sides(cells, sums.kwota);
        return Row{.cells = cells, .group = by_type ? "typ konta: " + sums.rodzaj_2 : QString()};
    });
    // Without by_type the group text is empty, and neither headings nor subtotals are set.
    if (by_type)
        table.groups = {.heading = "%1", .total = "Razem %1"};
    table.total = "Razem";
    return key_report(by_type ? "drk_obk3" : "drk_obk2", letterhead, choice, turnover, {table});
}

print::Report drk_rank(const print::Letterhead& letterhead, const RankingChoice& choice,
                       const std::vector<RankedAccount>& accounts)
{
    // One side holds for the whole ranking, so a single amount column named after it is enough.
    print::Table table{
        .columns = {print::number("Poz."), print::label("Konto"), print::amount("Obroty " + choice.side.text()),
                    print::number("Udział %")},
        .rows = print::rows_of(accounts,
                               [](const RankedAccount& account, qint64 ordinal) {
                                   // The place in the ranking is the row's ordinal, so the
                                   // accounts must arrive already ranked.
                                   return Row{{ordinal, fun_ko(account.konto), account.kwota, account.udzial}};
                               }),
        .total = "Razem"};
    // This report has no synthetic totals, and its orientation is left at the default.
    return {.layout = "drk_rank",
            .letterhead = letterhead,
            .title = "Analiza rankingowa",
            .subtitles = {choice.condition()},
            .blocks = {table, signatures(letterhead)}};
}

} // namespace qal
