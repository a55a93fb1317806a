/*
 * Turns an account card into a printed report: the opening balance and the months become rows of
 * one table, which goes with its titles to the printer.
 */
#include "ledger/ui/account_card_print.h"

#include "shell/dates.h"
#include "shell/ui/letterhead.h"

namespace qal {
namespace {

print::Table months_table(const AccountCard& card)
{
    std::vector<print::Row> rows{{{"Bilans otwarcia", {}, {}, card.opening.wn, card.opening.ma}}};
    // The number is raised before use, so the first month is passed to mies() as 1.
    for (int number = 0; const CardMonth& month : card.months)
        rows.push_back({{mies(++number), month.obroty.wn, month.obroty.ma, month.saldo.wn, month.saldo.ma}});
    // The turnovers add up to the year's total. A closing balance already contains the months
    // before it, so summing that column would count them repeatedly.
    return {.columns = {print::label("Miesiąc"), print::amount("WN").under("Obroty"),
                        print::amount("MA").under("Obroty"), print::amount("WN").under("Saldo końcowe").not_summed(),
                        print::amount("MA").under("Saldo końcowe").not_summed()},
            .rows = std::move(rows),
            .total = "Razem"};
}

} // namespace

bool drk_k1(const PrintedBy& printer, const AccountCard& card)
{
    return print::to_printer({
        .layout = "drk_k1",
        .letterhead = letterhead(printer),
        .title = QString("Karta konta za rok %1").arg(card.year),
        .subtitles = {card.account.konto.text() + "   " + card.account.opis,
                      card.measure == Measure::parallel ? "księgowania równoległe" : ""},
        .blocks = {months_table(card)},
    });
}

} // namespace qal
