/*
 * Builds the small, fixed year of bookkeeping that the report tests share, and gives them a way to
 * compare one field of many rows. Filling lays out the chart and one address card, then posts
 * documents and closes months in turn. Each document updates journal and balances in one
 * transaction, so the two agree. Expected sums elsewhere depend on these amounts, stations and the
 * order of posting.
 */
#pragma once

#include "ledger/balances.h"
#include "ledger/journal.h"
#include "support/values.h"

#include <QStringList>

namespace qal {

/// A line of a document to post.
struct Posted {
    // Plain text that is turned into an account on posting, in the form of three, four and six
    // digits.
    const char* konto;
    const char* strona;
    Amount kwota;
};

/// Posts a document into the journal and the balances, its date being both the posting and the document date.
inline void post(Book& book, Date date, const QString& symbol, int station, const std::vector<Posted>& lines)
{
    Transaction transaction = book.write();
    // Taken inside the transaction, so the position is still free when the lines are written.
    // Positions run by month and station.
    const JournalKey key = next_position(book, Month::of(date), station);
    Balances balances(book, FiscalYear::calendar(date.year()));
    int number = 0;
    for (const Posted& posted : lines) {
        Zapis line{.data = date,
                   .symbol = symbol,
                   .dokument = QString("nr %1").arg(date.compact()),
                   .z_dnia = date,
                   .kwota = posted.kwota,
                   .konto = Account(posted.konto),
                   .strona = posted.strona,
                   .opis = "Żółta opłata"};
        key.place(line, ++number);
        book.insert(ZAPISY, line);
        // The opening document BO is flagged so that balances keep it apart from turnover. Whether
        // the two sides agree is not checked here, so a document of one line can be posted too.
        balances.post({line.konto, line.strona.counted(), line.kwota}, key.month(), symbol == "BO");
    }
    // Has to come before the commit, or the journal would keep lines that the balances lack.
    balances.save();
    transaction.commit();
}

inline void close_active_month(Book& book)
{
    Transaction transaction = book.write();
    // The year comes from the active month, so that month has to be set before the first closing.
    Balances balances(book, FiscalYear::calendar(book.active_month().year));
    balances.close_month();
    balances.save();
    transaction.commit();
}

constexpr auto cash = "100-0000-000000";
constexpr auto customer = "201-0001-000001";
constexpr auto other_customer = "201-0002-000000";
constexpr auto supplier = "202-0001-000000";
constexpr auto costs = "401-0000-000000";
constexpr auto wages = "404-0000-000000";
constexpr auto sales = "701-0000-000000";
constexpr auto capital = "800-0000-000000";
// In the chart but without postings, for reports that skip accounts not in use.
constexpr auto unused = "900-0000-000000";

/// A small year: January and February closed, March active, one document in April.
inline void fill_report_book(Book& book)
{
    const std::pair<const char*, const char*> chart[] = {
        {cash, "Kasa"},
        {"201-0000-000000", "Odbiorcy"},
        {"201-0001-000000", "Odbiorcy krajowi"},
        {customer, "Żuraw & Syn"},
        {other_customer, "Odbiorcy detaliczni"},
        {"202-0000-000000", "Dostawcy"},
        {supplier, "Hurtownia Łoś"},
        {costs, "Zużycie materiałów"},
        {wages, "Wynagrodzenia"},
        {sales, "Sprzedaż"},
        {capital, "Kapitał"},
        {unused, "Nieużywane"},
    };
    for (const auto& [number, name] : chart)
        book.insert(KONTA, {.konto = Account(number), .opis = name});
    // The only card: the other contractors have none, which lets tests try what happens without
    // one.
    book.insert(ADR_KNT, {.konto = Account(customer),
                          .nazwa_1 = "Żuraw & Syn",
                          .nazwa_2 = "s.c.",
                          .nazwa_3 = "ul. Źródlana 5",
                          .nazwa_4 = "90-001 Łódź",
                          .nip = "725-10-20-301"});

    // Must precede the documents. The two closings below then move the active month on to March.
    book.set_active_month({2025, 1});
    post(book, "2025.01.01"_date, "BO", 1, {{cash, "WN", 1000_zl}, {capital, "MA", 1000_zl}});
    post(book, "2025.01.10"_date, "FV", 1, {{customer, "WN", 1230_zl}, {sales, "MA", 1230_zl}});
    close_active_month(book);
    post(book, "2025.02.05"_date, "KP", 2, {{cash, "WN", 230_zl}, {customer, "MA", 230_zl}});
    close_active_month(book);
    // Posted before the document of the 3rd, so that order of entry and order of date differ in
    // March.
    post(book, "2025.03.20"_date, "FV", 1, {{sales, "MA", 500_zl}, {other_customer, "WN", 500_zl}});
    post(book, "2025.03.03"_date, "FZ", 2,
         {{costs, "WN", 70.50_zl}, {wages, "WN", 29.50_zl}, {supplier, "MA", 100_zl}});
    post(book, "2025.03.04"_date, "KW", 2, {{supplier, "WN", 100_zl}, {cash, "MA", 100_zl}});
    post(book, "2025.03.21"_date, "KP", 2, {{cash, "WN", 40_zl}, {other_customer, "MA", 40_zl}});
    // Lies in the month after the active one, which can already take documents.
    post(book, "2025.04.02"_date, "KP", 2, {{cash, "WN", 7_zl}, {other_customer, "MA", 7_zl}});
}

/// One field of every row, as text.
template <class Row, class Member>
QStringList column(const std::vector<Row>& rows, Member member)
{
    QStringList texts;
    for (const Row& row : rows)
        texts << as_text(to_value(std::invoke(member, row)));
    return texts;
}

} // namespace qal
