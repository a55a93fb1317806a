/*
 * Builds a five-column table of editable amounts for an account card and converts between the card
 * and its fields. The constructor creates the twelve turnover and twelve balance pairs that
 * set_value() and value() later index from 0 to 11. set_value() also stores the card, so that
 * value() can return it with the typed figures laid over it.
 */
#include "ledger/ui/card_figures.h"

#include "platform/ui/kit.h"
#include "shell/numbers.h"

#include <QLayout>

namespace qal {
namespace {

constexpr std::array month_labels{"Styczeń", "Luty",     "Marzec",   "Kwiecień",   "Maj",      "Czerwiec",
                                  "Lipiec",  "Sierpień", "Wrzesień", "Październ.", "Listopad", "Grudzień"};

ui::AmountField* figure_field(const QString& name)
{
    auto* field = ui::amount_field(name, "99,999,999,999.99");
    field->setFixedHeight(field->fontMetrics().height() + 5);
    return field;
}

ui::Item head(const QString& text, int columns = 1)
{
    return ui::span(ui::label({}, text)->centred(), columns);
}

} // namespace

CardFigures::Pair::Pair(const QString& name) : wn(figure_field(name + "_WN")), ma(figure_field(name + "_MA")) {}

void CardFigures::Pair::set_value(Sides figure, const QColor& ink) const
{
    for (const auto& [field, amount] : {std::pair(wn, figure.wn), std::pair(ma, figure.ma)}) {
        // A zero is locked, so a figure can be changed but not added where there was none. 5.00
        // gets a yellow ground, -5.00 a red one.
        field->with(amount)->read_only(amount.is_zero())->text_colour(ink);
        if (!amount.is_zero())
            field->back_colour(amount < Amount() ? ui::colour::red : ui::colour::yellow);
    }
}

CardFigures::CardFigures()
{
    // The opening label spans three columns, the month names and both turnovers, which puts its
    // amounts under the closing balance.
    std::vector<ui::Items> rows{
        {{}, head("Obroty", 2), head("Saldo końcowe", 2)},
        {{}, head("WN"), head("MA"), head("WN"), head("MA")},
        {ui::span("Bilans otwarcia", 3), opening_.wn, opening_.ma},
    };
    for (int month = 1; month <= 12; ++month) {
        // Month 3 gives pole_o03_WN and pole_o03_MA. The references are used within the same pass,
        // since a later emplace_back may move the pairs.
        const Pair& turnover = turnovers_.emplace_back("pole_o" + strzero(month, 2));
        const Pair& balance = balances_.emplace_back("pole_s" + strzero(month, 2));
        rows.push_back({month_labels[month - 1], turnover.wn, turnover.ma, balance.wn, balance.ma});
    }
    rows.push_back({"RAZEM", total_.wn, total_.ma});
    const ui::Item table = ui::table(rows);
    table.layout->setSpacing(1);
    ui::fill(this, table, 0);
}

void CardFigures::set_value(const AccountCard& card, const FiscalYear& fiscal_year)
{
    card_ = card;
    opening_.set_value(card.opening);
    total_.set_value(card.turnover());
    for (int index = 0; index < 12; ++index) {
        const QColor ink = fiscal_year.contains({card.year, index + 1}) ? ui::colour::black : ui::colour::white;
        turnovers_[index].set_value(card.months[index].obroty, ink);
        balances_[index].set_value(card.months[index].saldo, ink);
    }
}

AccountCard CardFigures::value() const
{
    // Starting from the stored card keeps whatever has no field here. The yearly total is not
    // collected, as it comes from turnover().
    AccountCard typed = card_;
    typed.opening = opening_.value();
    for (int index = 0; index < 12; ++index)
        typed.months[index] = {turnovers_[index].value(), balances_[index].value()};
    return typed;
}

} // namespace qal
