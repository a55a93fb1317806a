/*
 * Gathers a month's register entries for the audit file, each joined with its contractor and the
 * dates to report. Both public functions run one template; the register status, "S" or "Z", and
 * the column of the second date tell sales from purchases.
 */
#include "jpk/register_entries.h"

#include "platform/values/text.h"

#include <QStringList>
#include <algorithm>

namespace qal {

namespace {

bool is_listed(int number, const QString& list)
{
    return is_blank(list) ||
           std::ranges::any_of(list.split(u','), [&](const QString& item) { return leading_int(item) == number; });
}

/// A date years away from the period is a slip of the finger, so the entry's other date stands in for it.
std::pair<Date, Date> plausible_dates(Date issued, Date second, int year)
{
    // Three years off still passes: for 2024, the years 2021 to 2027.
    const auto is_far = [&](Date date) { return std::abs(date.year() - year) > 3; };
    // This must come first, since the second date is then compared with the replaced one. For
    // 2024, an entry issued on 2014-03-05 and sold on 2024-03-05 is reported as issued on
    // 2024-03-05, with no second date.
    if (is_far(issued) && !second.is_empty())
        issued = second;
    return {issued, is_far(second) || second == issued ? Date() : second};
}

template <class Row>
std::vector<ReportedEntry<Row>> reported(const Book& book, const Tag<Row>& by_month, Date Row::*second_date,
                                         const QString& status, Month month, const QString& list)
{
    std::vector<ReportedEntry<Row>> entries;
    for (const Rejestr& vat_register : book.rows(rejestry).where(&Rejestr::status, status).all()) {
        if (!is_listed(vat_register.rejestr, list))
            continue;
        const auto rows = book.rows(by_month).key(vat_register.rejestr, month.year, month.month).order_by();
        rows.for_each([&](const Row& row) {
            const auto contractor = book.rows(adresy).key(row.rejestr, row.pozycja, row.time_rej).first();
            const auto [issued, second] = plausible_dates(row.data, row.*second_date, month.year);
            entries.push_back(
                {row, contractor.value_or(Adres{.kraj = "PL"}), issued, second, vat_register.rodzaj.is_withdrawn()});
        });
    }
    return entries;
}

} // namespace

std::vector<ReportedEntry<Sprzedaz>> reported_sales(const Book& book, Month month, const QString& list)
{
    return reported(book, r_sprz1, &Sprzedaz::data_sp, "S", month, list);
}

std::vector<ReportedEntry<Zakup>> reported_purchases(const Book& book, Month month, const QString& list)
{
    return reported(book, r_zakup1, &Zakup::data_wp, "Z", month, list);
}

} // namespace qal
