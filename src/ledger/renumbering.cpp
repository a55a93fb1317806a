/*
 * Rewrites the numbers of journal lines and documents, or the account of lines, and takes the rows
 * of other tables that refer to them along in the same transaction. Both renumberings build a map
 * from old to new numbers out of the journal, then pass it over each pointing table. The map has
 * to be complete before the first pointer is followed, because the treatment of a missing target
 * depends on how far the new run reaches.
 */
#include "ledger/renumbering.h"

#include "ledger/accounts.h"
#include "shell/tables/registers.h"
#include "shell/tables/settlements.h"

#include <map>

namespace qal {

namespace {

/// Old numbers and the run of new ones that they get.
class Renumbering {
public:
    explicit Renumbering(int first) : first_(first), next_(first) {}

    /// Gives out the next number. Of several holders of one old number the first is the one pointed at.
    int assign(int old_number)
    {
        // A repeated old number keeps its first entry but still uses up a new number: lines
        // numbered 1, 2, 2 become 1, 2, 3, and pointers to 2 stay at 2.
        numbers_.try_emplace(old_number, next_);
        return next_++;
    }
    bool knows(int old_number) const { return numbers_.contains(old_number); }

    /// Where a pointer leads afterwards. One whose target is gone must not come to name the heir of its number.
    int follow(int old_number) const
    {
        if (knows(old_number))
            return numbers_.at(old_number);
        // The run given out goes from `first_` up to, but not including, `next_`. With positions
        // 1, 3 and 4 renumbered to 1, 2 and 3, a pointer to the missing 2 becomes 0, while one to
        // 8 stays, since nothing has taken that number.
        return old_number >= first_ && old_number < next_ ? 0 : old_number;
    }

private:
    std::map<int, int> numbers_;
    int first_;
    int next_;
};

template <class Row>
void set_number(Book& book, const Table<Row>& table, Row& row, int Row::*field, int number)
{
    // `std::exchange` stores the new number and hands back the old one, so a row that already has
    // its number costs no write.
    if (std::exchange(row.*field, number) != number)
        book.update(table, row, field);
}

template <class Row>
void redirect(Book& book, const Table<Row>& table, const Query<Row>& pointers, int Row::*field,
              const Renumbering& renumbering)
{
    for (Row& row : pointers.only(field).all())
        set_number(book, table, row, field, renumbering.follow(row.*field));
}

} // namespace

void renumber_documents(Book& book, const JournalKey& current, RenumberScope scope)
{
    const auto of_station = [&](const auto& tag) {
        return book.rows(tag).key(current.rok, current.miesiac, current.stanowisko);
    };
    const bool all = scope == RenumberScope::all;

    Transaction transaction = book.write();
    const auto chosen = all ? of_station(zapisy1) : of_station(zapisy1).from(current.pozycja);
    std::vector<Zapis> lines = chosen.with_deleted().only(&Zapis::pozycja).all();
    // With a current position of 5, documents at 5, 8 and 9 get 5, 6 and 7. Pointers to earlier
    // documents lie below the run and stay as they are.
    Renumbering positions(all ? 1 : current.pozycja);
    for (const Zapis& line : lines) {
        // The lines of a document share its position, so only the first undeleted one takes a
        // number. A position held by deleted lines alone gets none.
        if (!line.deleted && !positions.knows(line.pozycja))
            positions.assign(line.pozycja);
    }
    // A deleted line goes with its document, to which it may yet be restored.
    for (Zapis& line : lines) {
        if (positions.knows(line.pozycja))
            set_number(book, ZAPISY, line, &Zapis::pozycja, positions.follow(line.pozycja));
    }

    redirect(book, R_ZAKUP, of_station(r_zakup2), &Zakup::p_zap, positions);
    redirect(book, R_SPRZED, of_station(r_sprz2), &Sprzedaz::p_zap, positions);
    redirect(book, ZAP_DOD, of_station(zap_d1), &Zapis::pozycja, positions);
    redirect(book, NOT_PART, of_station(not_p2), &NotPart::pozycja, positions);
    redirect(book, WEZ_PART, of_station(wez_par2), &WezPart::pozycja, positions);
    transaction.commit();
}

void renumber_lines(Book& book, const JournalKey& document)
{
    const auto of_document = [&](const auto& tag) {
        return book.rows(tag).key(document.rok, document.miesiac, document.stanowisko, document.pozycja);
    };

    Transaction transaction = book.write();
    Renumbering numbers(1);
    // A line deleted on its own keeps a number of its own among the others, so that once restored it shares none.
    for (Zapis& line : of_document(zapisy1).with_deleted().only(&Zapis::zapis).all())
        set_number(book, ZAPISY, line, &Zapis::zapis, numbers.assign(line.zapis));

    redirect(book, ZAP_DOD, of_document(zap_d1), &Zapis::zapis, numbers);
    redirect(book, NOT_PART, of_document(not_p2), &NotPart::zapis, numbers);
    redirect(book, WEZ_PART, of_document(wez_par2), &WezPart::zapis, numbers);
    transaction.commit();
}

void move_line_pointers(Book& book, const JournalKey& document, int from, int to)
{
    const auto at = [&](const auto& tag) {
        return book.rows(tag).key(document.rok, document.miesiac, document.stanowisko, document.pozycja, from);
    };
    // The rows are picked by the old line number in all three tables; the journal line itself is
    // not touched here.
    Transaction transaction = book.write();
    book.set(at(zap_d1), &Zapis::zapis, to);
    book.set(at(not_p2), &NotPart::zapis, to);
    book.set(at(wez_par2), &WezPart::zapis, to);
    transaction.commit();
}

Result<> check_account_move(const Book& book, const Account& source, const Account& target)
{
    if (source == target)
        return nic_z_tego("Niby co miałbym przenieść?!");
    if (!is_leaf_account(book, target))
        return nic_z_tego("Konta: " + target.text() + " nie ma w planie kont albo ma ono analityki...");
    return {};
}

Result<> move_account_lines(Book& book, const Account& source, const Account& target, const Progress& progress)
{
    Transaction transaction = book.write();
    // The check comes before any write, so a refusal leaves the lines as they were.
    if (auto checked = check_account_move(book, source, target); !checked)
        return checked;

    // The record numbers are gathered first, because the updates below change the very account by
    // which this query picks its rows.
    std::vector<RecordNo> lines;
    book.rows(zapisy3).key(source).only(&Zapis::konto).for_each([&](const Zapis& line) {
        lines.push_back(line.recno);
    });
    qint64 moved = 0;
    for (const RecordNo recno : lines) {
        // The row carries just the account and the record number; naming the field keeps its empty
        // rest from being written over the line.
        book.update(ZAPISY, Zapis{.konto = target, .recno = recno}, &Zapis::konto);
        progress({}, ++moved, std::ssize(lines));
    }
    book.set(book.rows(zap_d3).key(source), &Zapis::konto, target);
    transaction.commit();
    return {};
}

} // namespace qal
