/*
 * Computes an account's card for one calendar year and pages through the account's entries. The
 * card takes its opening balance from the account's record and its monthly turnovers from the
 * period figures. CardEntries keeps one query for the account, which its methods narrow and order.
 */
#include "ledger/account_card.h"

#include "ledger/periods.h"

#include <algorithm>

namespace qal {

Sides AccountCard::turnover() const
{
    Sides sum;
    for (const CardMonth& month : months)
        sum += month.obroty;
    return sum;
}

AccountCard account_card(const Book& book, const FiscalYear& fiscal_year, const Konto& account, int year,
                         Measure measure)
{
    const Transaction reading = book.read();
    // The account is read again for current figures; the caller's copy serves if the record is
    // gone.
    AccountCard card{book.record(KONTA, account.recno).value_or(account), year, measure};
    card.opening = figures_of(card.account, measure).bilans;
    // Months outside the fiscal year keep their initial sides. With a fiscal year from July 2022
    // to June 2023, the card of 2022 fills only indexes 6 to 11.
    for (Month month{year, 1}; month.year == year; month = month.next()) {
        if (!fiscal_year.contains(month))
            continue;
        const PeriodFigures figures = period_figures(book, booked_period(book, month, measure), card.account);
        card.months[month.month - 1] = {figures.zom, figures.zsa};
    }
    return card;
}

int next_card_year(const FiscalYear& fiscal_year, int year)
{
    // Goes round: with a fiscal year over 2022 and 2023, 2022 leads to 2023 and 2023 back to 2022.
    return year < fiscal_year.last.year ? year + 1 : fiscal_year.first.year;
}

CardEntries::CardEntries(const Book& book, const Account& account, bool with_deleted)
    : lines_(book.rows(zapisy3).key(account).with_deleted(with_deleted))
{
}

std::vector<Zapis> CardEntries::beside(const Zapis* anchor, int count, bool forwards) const
{
    const auto nearest = [forwards](const Query<Zapis>& lines) { return forwards ? lines : lines.backwards(); };
    std::vector<Zapis> found;
    std::optional<Zapis> of_month = anchor ? *anchor : nearest(lines_).first();
    while (of_month && std::ssize(found) < count) {
        const auto [year, month] = std::pair(of_month->rok, of_month->miesiac);
        auto lines = lines_.key(year, month)
                         .order_by(&Zapis::z_dnia, &Zapis::data, &Zapis::stanowisko, &Zapis::pozycja, &Zapis::zapis);
        // exchange() clears the anchor, so only the first month starts beside it; later months are
        // read from their edge.
        if (const Zapis* start = std::exchange(anchor, nullptr))
            lines = forwards ? lines.after(*start) : lines.before(*start);
        nearest(lines).limit(count - std::ssize(found)).for_each([&](const Zapis& line) { found.push_back(line); });
        // Jumps to the nearest month with lines, also across years: after December 2022 the search
        // starts from (2022, 13).
        of_month = forwards ? lines_.from(year, month + 1).first() : lines_.until(year, month - 1).last();
    }
    // Backward reading gathers the nearest lines first, so they are turned round into ascending
    // order.
    if (!forwards)
        std::ranges::reverse(found);
    return found;
}

std::vector<RecordNo> CardEntries::sorted_by(QString Zapis::*text) const
{
    std::vector<RecordNo> records;
    lines_
        .order_by(text, &Zapis::rok, &Zapis::miesiac, &Zapis::data, &Zapis::stanowisko, &Zapis::pozycja, &Zapis::zapis)
        .only(&Zapis::zapis)
        .for_each([&](const Zapis& line) { records.push_back(line.recno); });
    return records;
}

} // namespace qal
