#include "ledger/journal_check.h"

#include "ledger/accounts.h"
#include "ledger/figures.h"

#include <algorithm>
#include <unordered_map>

namespace qal {

namespace {

using Line = JournalDigest::Line;

constexpr size_t lines_per_report = 8192;
/// The last record number is only a guess at the count of lines.
constexpr RecordNo most_lines_reserved = 10'000'000;

bool is_possible(Month month)
{
    return month.is_valid() && month.year >= earliest_book_year && month.year <= latest_book_year;
}

RebuildFault fault_at(RecordNo line, const QString& text, const QString& more_title = {})
{
    return {{text, "Rekord: " + QString::number(line) + more_title}, line};
}

/// Leaves the line with a side unless it had to be deleted.
void mend_side(Book& book, Line& line)
{
    if (line.kwota.is_zero()) {
        book.remove(ZAPISY, line.recno);
    } else {
        line.strona = line.strona.counted();
        book.update(ZAPISY, Zapis{.strona = line.strona, .recno = line.recno}, &Zapis::strona);
    }
}

std::optional<RebuildFault> check_document(Book& book, std::span<Line> lines, const std::vector<Account>& accounts,
                                           const std::vector<bool>& is_parent)
{
    Sides total;
    RecordNo last = 0;
    for (Line& line : lines) {
        if (!line.strona.is_known())
            mend_side(book, line);
        if (!line.strona.is_known())
            continue;
        if (!is_possible(line.document.month())) {
            return fault_at(line.recno, QString("Błędny rok lub miesiąc w dzienniku zapisów... %1-%2")
                                            .arg(line.document.rok)
                                            .arg(line.document.miesiac));
        }
        if (is_parent[line.account]) {
            return fault_at(line.recno,
                            "Niewłaściwy poziom analityki w dzienniku zapisów... " + accounts[line.account].text());
        }
        total += Sides::on(line.strona, line.kwota);
        last = line.recno;
    }
    if (total.wn == total.ma)
        return std::nullopt;
    return fault_at(last, "Dokument nie jest zbilansowany stronami...",
                    " WN: " + total.wn.text() + " MA: " + total.ma.text());
}

} // namespace

void repair_journal_head(Book& book, bool any_month)
{
    while (const auto head = book.rows(zapisy9).first()) {
        const bool lacks_year = head->rok < earliest_book_year;
        const bool lacks_month = any_month ? head->miesiac < 1 || head->miesiac > 12 : head->miesiac == 0;
        Zapis line = *head;
        if (lacks_year)
            line.rok = line.data.year();
        if (lacks_month)
            line.miesiac = line.data.month();

        if (line.rok == 0 && line.miesiac == 0)
            book.remove(ZAPISY, line.recno);
        else if (line != *head)
            book.update(ZAPISY, line, &Zapis::rok, &Zapis::miesiac);
        else
            return; // sound, or beyond repair and so left for the check to name
    }
}

JournalDigest read_journal(const Book& book, const Progress& progress)
{
    const auto newest = book.rows(ZAPISY).with_deleted().only(&Zapis::rok).last();
    const RecordNo records = newest ? newest->recno : 0;

    JournalDigest journal;
    journal.lines.reserve(std::clamp<RecordNo>(records, 0, most_lines_reserved));
    std::unordered_map<std::string, int> places;
    // In record order, with the sorting left to us: walking the index would jump about the file for every line.
    Statement rows =
        book.sql("SELECT rok, miesiac, stanowisko, pozycja, recno, kwota, ilosc, konto, strona, symbol = ? "
                 "FROM ZAPISY WHERE NOT deleted ORDER BY recno",
                 opening_balance_symbol.toString());
    while (rows.next()) {
        const auto [place, is_new] = places.try_emplace(std::string(rows.bytes(7)), int(places.size()));
        if (is_new)
            journal.accounts.push_back(rows.get<Account>(7));
        journal.lines.push_back({.document = {rows.get<int>(0), rows.get<int>(1), rows.get<int>(2), rows.get<int>(3)},
                                 .recno = rows.get<RecordNo>(4),
                                 .kwota = rows.get<Amount>(5),
                                 .ilosc = rows.get<Quantity>(6),
                                 .account = place->second,
                                 .strona = Side::from_utf8(rows.bytes(8)),
                                 .opening_balance = rows.get<bool>(9)});
        if (journal.lines.size() % lines_per_report == 0)
            progress({}, journal.lines.back().recno, records);
    }
    std::ranges::sort(journal.lines, {}, [](const Line& line) { return std::tie(line.document, line.recno); });
    return journal;
}

std::optional<RebuildFault> check_journal(Book& book, JournalDigest& journal)
{
    std::vector<bool> is_parent;
    for (const Account& account : journal.accounts)
        is_parent.push_back(has_sub_accounts(book, account) && find_account(book, account));

    for (auto first = journal.lines.begin(); first != journal.lines.end();) {
        const auto end = std::find_if(first, journal.lines.end(),
                                      [&](const Line& line) { return line.document != first->document; });
        if (auto fault = check_document(book, {first, end}, journal.accounts, is_parent))
            return fault;
        first = end;
    }
    std::erase_if(journal.lines, [](const Line& line) { return !line.strona.is_known(); });
    return std::nullopt;
}

} // namespace qal
