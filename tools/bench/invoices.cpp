/*
 * Makes sales invoices as ready posting lines, for customers read from the book's chart at
 * construction. The random generator keeps its default seed, and both it and the invoice number
 * carry on between calls of take, so two calls for 50 invoices give the same lines as one for 100.
 */
#include "bench/invoices.h"

#include "sample_book/firm.h"
#include "shell/tables/chart.h"

namespace qal::bench {

Invoices::Invoices(const Book& book, Date date) : date_(date)
{
    // take draws customers by the remainder of this list's size, so the chart must hold at least
    // one 201 account below the first level.
    book.rows(konta).prefix("201").only(&Konto::konto).for_each([this](const Konto& row) {
        if (row.konto.level() > 1)
            customers_.push_back(row.konto);
    });
}

std::vector<Dekret> Invoices::take(int count)
{
    const auto any_amount = [this] { return Amount::from_units(1'000 + qint64(random_() % 1'000'000)); };
    std::vector<Dekret> lines;
    lines.reserve(size_t(count) * lines_each);
    while (count-- > 0) {
        const QString dokument = QString("FS %1/E").arg(++number_);
        const auto add = [&](const Account& konto, Side side, Amount kwota) {
            lines.push_back({.symbol = "FS",
                             .dokument = dokument,
                             .z_dnia = date_,
                             .kwota = kwota,
                             .konto = konto,
                             .strona = side_text(side),
                             .opis = "Faktura sprzedaży"});
        };
        const Amount services = any_amount();
        const Amount goods = any_amount();
        // The tax is worked out once and used on both sides, so rounding cannot unbalance an
        // invoice: services of 1000 units and goods of 2000 give 690 of tax and a debit of 3690.
        const Amount vat = (services + goods).share(23, 100);
        add(customers_[random_() % customers_.size()], Side::wn, services + goods + vat);
        add(sample::account("700"), Side::ma, services);
        add(sample::account("730"), Side::ma, goods);
        add(sample::account("221-0001"), Side::ma, vat);
    }
    return lines;
}

} // namespace qal::bench
