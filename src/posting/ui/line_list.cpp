/*
 * Shows a document's lines in two ways: one by one in a grid, and summed per account in a box with
 * totals. The box keeps no lines of its own; show() works everything out from the full list it is
 * given, so it has to be called again after a change. Enlarging the box is temporary, with a timer
 * that leads back to restore().
 */
#include "posting/ui/line_list.h"

#include "ledger/accounts.h"
#include "platform/values/picture.h"
#include "shell/book.h"
#include "shell/numbers.h"
#include "shell/settings/general_settings.h"

#include <QLayout>

namespace qal {
namespace {

using namespace std::chrono_literals;

constexpr QStringView amount_picture = u"999,999,999.99";
constexpr int amount_width = 100;
constexpr int box_height = 140;
constexpr int box_growth = 30;

QString unless_zero(Amount amount)
{
    return transzero(amount, amount_picture).trimmed();
}

ui::Column<Dokum> amount_column(const QString& header, Side side)
{
    // A line fills one of the two amount columns and leaves the other empty: 250.00 counted on MA
    // shows under Kwota MA only. The row colour asks counted() too, so colour and column agree.
    const auto cell = [side](const Dokum& line) {
        return line.strona.counted() == side ? unless_zero(line.kwota) : QString();
    };
    return {header, amount_width, cell, ui::Align::right};
}

ui::Column<AccountTurnover> sum_column(Side side)
{
    const auto cell = [side](const AccountTurnover& row) { return unless_zero(row.kwota[side]); };
    return {side.text(), amount_width, cell, ui::Align::right};
}

} // namespace

ui::Grid<Dokum>* line_list(const Book& book, const GeneralSettings& settings)
{
    // The description cell holds a reference to the book, which therefore has to outlive the grid.
    const std::vector<ui::Column<Dokum>> columns{
        {"Konto", 110, [](const Dokum& line) { return fun_ko(line.konto); }},
        {"Opis", 175, [&book](const Dokum& line) { return fun_op(book, line.konto); }},
        amount_column("Kwota WN", Side::wn),
        amount_column("Kwota MA", Side::ma),
        {"Opis", 145, &Dokum::opis},
        {"Opis", 125, &Dokum::opis_2},
        {"Zapis równoległy", 110, &Dokum::ilosc},
        {"Waluta", 55, &Dokum::waluta},
        {"Kod transakcji", 130, [](const Dokum& line) { return line.symbol_k + '/' + line.dokument_k.trimmed(); }},
        {"Pozycja", 58, &Dokum::rekord},
    };
    return ui::grid<Dokum>("grid1", columns)
        ->back_colour(QColor(settings.std_bcol))
        ->row_style([](const Dokum& line) { return QColor(line.strona.counted() == Side::wn ? kol_zi : kol_in); })
        ->no_tab_stop();
}

TurnoverBox::TurnoverBox()
    : accounts_(ui::grid<AccountTurnover>("grid2",
                                          {{"Konto", 110, [](const AccountTurnover& row) { return fun_ko(row.konto); }},
                                           sum_column(Side::wn),
                                           sum_column(Side::ma)}))
{
    accounts_->no_tab_stop()->hide_header();
    accounts_->setFixedWidth(330);
    accounts_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (ui::Label* total : {debit_, credit_, difference_})
        total->bold()->right_aligned()->setMinimumWidth(amount_width - 5);
    restore();
}

ui::Item TurnoverBox::layout()
{
    auto* grow = ui::button("command1", "Obroty", [this] { enlarge(); })->on_right_click([this] { restore(); });
    const ui::Item totals = ui::table({{ui::grow(ui::row({grow})), debit_, credit_}, {{}, "WN - MA:", difference_}});
    // The columns take 110 + 100 + 100 = 310 of the grid's 330, and this margin of 20 on the right
    // keeps the totals under them.
    totals.layout->setContentsMargins(0, 0, 20, 0);
    QWidget* box = ui::panel("sh_g", ui::column({accounts_, totals}));
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return ui::column({box});
}

void TurnoverBox::show(const std::vector<Dokum>& lines)
{
    const Sides sum = totals(lines);
    // The two sums are written out even at zero, while the difference goes through unless_zero().
    debit_->setText(format_picture(sum.wn, amount_picture).trimmed());
    credit_->setText(format_picture(sum.ma, amount_picture).trimmed());
    difference_->setText(unless_zero(sum.difference()));
    accounts_->set_rows(turnover_by_account(lines));
}

void TurnoverBox::enlarge()
{
    // Growth adds up: two clicks take the height from 140 to 200, and restore() goes back to 140
    // in one step.
    accounts_->setFixedHeight(accounts_->height() + box_growth);
    shrink_.once(10s);
}

void TurnoverBox::restore()
{
    accounts_->setFixedHeight(box_height);
    // A right click can come before the ten seconds are over, so the pending run is cancelled
    // here.
    shrink_.stop();
}

} // namespace qal
