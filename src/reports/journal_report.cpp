#include "reports/journal_report.h"

#include "ledger/journal.h"
#include "shell/numbers.h"

#include <QHash>

namespace qal {
namespace {

Query<Zapis> chosen_lines(const Book& book, const JournalChoice& choice)
{
    Query<Zapis> lines = journal_in(book, choice.order, false);
    if (!choice.whole_book)
        lines = lines.key(choice.month.year, choice.month.month);
    if (choice.filter.by_station())
        lines = lines.where(&Zapis::stanowisko, choice.filter.station);
    if (choice.filter.by_symbol())
        lines = lines.where(&Zapis::symbol, choice.filter.symbol);
    return lines;
}

/// Late in the year this is most of the journal, which one pass over the table sums faster than any index.
void add_earlier_months(const Book& book, const JournalChoice& choice, JournalReport& report)
{
    const DocumentFilter& filter = choice.filter;
    // A line counts on the debit side when its side is debit and on the credit side otherwise, as `Side::counted`
    // has it.
    Statement sums =
        book.sql("SELECT sum(kwota) FILTER (WHERE strona = ?8), sum(kwota) FILTER (WHERE strona <> ?8),"
                 " sum(kwota) FILTER (WHERE symbol = ?1 AND strona = ?8),"
                 " sum(kwota) FILTER (WHERE symbol = ?1 AND strona <> ?8)"
                 " FROM ZAPISY NOT INDEXED WHERE NOT deleted AND (rok, miesiac) < (?2, ?3)"
                 " AND (NOT ?4 OR stanowisko = ?5) AND (NOT ?6 OR symbol = ?7)",
                 opening_balance_symbol.toString(), param(&Zapis::rok, choice.month.year),
                 param(&Zapis::miesiac, choice.month.month), filter.by_station(),
                 param(&Zapis::stanowisko, filter.station), filter.by_symbol(), filter.symbol, Side(Side::wn));
    sums.next();
    report.earlier = {sums.get<Amount>(0), sums.get<Amount>(1)};
    report.opening_balance += {sums.get<Amount>(2), sums.get<Amount>(3)};
}

/// Summed by the book, which is many times faster than a walk over the lines.
Sides sides_of(const Query<Zapis>& lines)
{
    return {lines.where(&Zapis::strona, Side(Side::wn)).sum(&Zapis::kwota),
            lines.where(&Zapis::strona, Is::other_than, Side(Side::wn)).sum(&Zapis::kwota)};
}

QHash<Account, Konto> chart_names(const Book& book)
{
    QHash<Account, Konto> chart;
    // Backwards, so that of two rows with one number the first stays, as a seek would find it.
    book.rows(konta)
        .backwards()
        .only(&Konto::konto, &Konto::opis, &Konto::konto_bis, &Konto::opis_bis)
        .for_each([&](const Konto& account) { chart.insert(account.konto, account); });
    return chart;
}

} // namespace

JournalReport journal_report(const Book& book, const JournalChoice& choice)
{
    JournalReport report{chosen_lines(book, choice)};
    if (!choice.whole_book)
        add_earlier_months(book, choice, report);
    const Transaction reading = book.read();
    report.total = sides_of(report.lines);
    report.opening_balance += sides_of(report.lines.where(&Zapis::symbol, opening_balance_symbol.toString()));
    return report;
}

QString journal_copy_name(const JournalChoice& choice)
{
    const QString name = "dziennik_" + strzero(choice.month.year, 4);
    return choice.whole_book ? name : name + '_' + strzero(choice.month.month, 2);
}

std::vector<Rsp> special_copy(const Book& book, const std::vector<Zapis>& lines)
{
    const QHash<Account, Konto> chart = chart_names(book);
    std::vector<Rsp> rows;
    for (const Zapis& line : lines) {
        Rsp& row = rows.emplace_back(copy_by_name<Rsp>(line));
        row.rekord = static_cast<int>(line.recno);
        if (const auto account = chart.find(line.konto); account != chart.end()) {
            row.konto_bis = account->konto_bis;
            row.opis_bis = account->opis_bis.isEmpty() ? account->opis : account->opis_bis;
        }
    }
    return rows;
}

std::vector<OpeningLine> dr_bo(const Book& book)
{
    const QHash<Account, Konto> chart = chart_names(book);
    std::vector<OpeningLine> lines;
    book.rows(ZAPISY)
        .where(&Zapis::symbol, opening_balance_symbol.toString())
        .order_by(&Zapis::rok, &Zapis::miesiac, &Zapis::stanowisko, &Zapis::pozycja, &Zapis::konto, &Zapis::zapis)
        .for_each([&](const Zapis& line) {
            lines.push_back({line, chart.value(line.konto).opis});
        });
    return lines;
}

} // namespace qal
