/*
 * Lays a voucher out for printing: a heading, the table of its lines, the sums by synthetic
 * account and the places for signatures. Each part is built from the voucher alone by its own
 * function, and `print_voucher` puts them in order and adds the letterhead and number.
 */
#include "ledger/ui/voucher_print.h"

#include "shell/ui/letterhead.h"

namespace qal {
namespace {

print::Facts heading(const Voucher& voucher)
{
    // The heading takes its dates from the first line; a voucher without lines falls back on an
    // empty one, and the posting date is then left out if it is empty.
    const Zapis first = voucher.lines.empty() ? Zapis() : voucher.lines.front();
    print::Facts facts{{{"Dokument:", voucher.source_document()}, {"z dnia:", first.z_dnia}}};
    if (!first.data.is_empty())
        facts.facts.push_back({"Data księgowania:", first.data});
    return facts;
}

print::Table lines_table(const Voucher& voucher)
{
    const auto to_row = [](const Zapis& line, qint64 ordinal) {
        // Decides which of the two amount columns is filled; a line that doesn't count as WN goes
        // under MA.
        const bool debit = line.strona.counted() == Side::wn;
        QStringList notes{(line.opis + ' ' + line.opis_2).trimmed()};
        if (!line.ilosc.is_zero())
            notes << (print::number_text(line.ilosc) + ' ' + line.waluta).trimmed();
        // Drops an empty description, so that a line with only a quantity doesn't start with a
        // blank row.
        notes.removeAll(QString());
        // A line without a number of its own gets its ordinal instead: 5 stays 5, while 0 on the
        // third line should print that line's ordinal.
        return print::Row{{line.zapis > 0 ? line.zapis : ordinal, line.konto.short_form(), notes.join('\n'),
                           (line.kat_1 + ' ' + line.kat_2).trimmed(), print::only_if(debit, line.kwota),
                           print::only_if(!debit, line.kwota)}};
    };
    return {.columns = {print::number("Zapis"), print::label("Konto"), print::text("Opis"), print::label("Kategorie"),
                        print::amount("Kwota WN"), print::amount("Kwota MA")},
            .rows = print::rows_of(voucher.lines, to_row),
            .carry_over = true,
            .total = "Razem"};
}

print::Table sums_table(const Voucher& voucher)
{
    std::vector<print::Row> rows;
    // The sums come in a map, so the rows are sorted by the account's text.
    for (const auto& [synthetic, sums] : voucher.synthetic_sums())
        rows.push_back({{synthetic, sums.wn, sums.ma}});
    return {.columns = {print::text("Konto syntetyczne"), print::amount("Obroty WN"), print::amount("Obroty MA")},
            .rows = std::move(rows)};
}

} // namespace

bool print_voucher(const PrintedBy& printer, const Voucher& voucher)
{
    return print::to_printer({
        .layout = "drk_pk",
        .letterhead = letterhead(printer),
        .title = "Polecenie księgowania",
        .subtitles = {voucher.number()},
        .blocks = {heading(voucher), lines_table(voucher), sums_table(voucher),
                   print::Signatures{{{"Rejestrował", voucher.pk_user}, {"Sprawdził"}, {"Zatwierdził"}}}},
    });
}

} // namespace qal
