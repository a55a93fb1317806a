/*
 * Finds, adds, corrects and deletes VAT entries. An entry is a row in the table for its register's
 * kind plus a contractor row in ADRESY, tied together by register, position and `time_rej`.
 * `with_entry_table` picks the table, so the same steps serve every kind. Adding and correcting
 * check the entry first, settle its key, then store both rows and the contractor's card in one
 * transaction; a refusal returns before the commit.
 */
#include "vat/entries.h"

#include "vat/entry_tables.h"

#include <algorithm>

namespace qal {
namespace {

std::optional<Refusal> check_period(Month period, Date today, int seconds)
{
    constexpr int first_year = 1990;
    // With today in 2024, periods from January 1990 to December 2025 pass.
    if (period.is_valid() && period.year >= first_year && period.year <= today.year() + 1)
        return std::nullopt;
    return Refusal{"Określ do jakiego miesiąca wpisać dane...", "Błąd...", {}, seconds};
}

std::optional<Refusal> check_dates(const Book& book, const VatEntry& entry)
{
    constexpr int reach_in_years = 3;
    const int year = book.active_month().year;
    // Years are counted from the book's active month, not from today: with 2024 active, dates from
    // 2021 to 2027 pass.
    const auto is_near = [&](Date date) { return std::abs(date.year() - year) <= reach_in_years; };
    if (is_near(entry.data) && is_near(entry.register_date))
        return std::nullopt;
    return Refusal{"Daty muszą mieć sens...", "Przykro mi..."};
}

std::optional<Refusal> check_balance(const VatAmounts& amounts)
{
    if (amounts.balanced())
        return std::nullopt;
    return Refusal{"Netto plus VAT musi być równe brutto...", "Przykro mi..."};
}

std::optional<Refusal> check_new_entry(const Book& book, const VatEntry& entry, Date today)
{
    if (auto refusal = check_period(entry.period, today, 0))
        return refusal;
    if (auto refusal = check_dates(book, entry))
        return refusal;
    if (auto refusal = check_balance(entry.amounts))
        return refusal;
    if (find_register(book, entry.key.rejestr, entry.key.kind))
        return std::nullopt;

    // The refusal is already certain; this second look only picks its word. A register whose
    // status names no kind gives "typ", while an unknown one, or one of another kind, gives
    // "numer".
    const auto row = book.rows(rejestry).key(entry.key.rejestr).first();
    const QString missing = row && !parse_register_kind(row->status) ? "typ" : "numer";
    return Refusal{"Niekompletne dane (" + missing + " rejestru), nie mogę zapisać...", "Uzupełnij dane..."};
}

std::optional<Refusal> check_correction(const Book& book, const EntryKey& stored, const VatEntry& entry, Date today)
{
    // Searched without a kind, so that a register of another kind gets its own refusal below and
    // is not reported as unknown.
    const auto target = find_register(book, entry.key.rejestr);
    if (!target)
        return nic_z_tego("Nieznany typ rejestru, zapis niemożliwy...");
    if (auto refusal = check_dates(book, entry))
        return refusal;
    if (auto refusal = check_period(entry.period, today, 4))
        return refusal;
    if (target->kind != stored.kind)
        return Refusal{
            "Numer rejestru można zmieniać tylko w ramach tego samego rodzaju rejestrów...", "Błąd...", {}, 4};
    return check_balance(entry.amounts);
}

/// The number of a new entry within its register's month. The months before the book's active month have been
/// closed, and their close, which numbered their entries, will not come again: an entry added to one of them takes
/// the month's next number at once. One of an open month waits for its close and gets 0 meanwhile.
template <class Row>
int number_in_month(const Book& book, const EntryTable<Row>& table, const VatEntry& entry)
{
    // With May active, an entry for May or later gets 0, while one for April, whose highest number
    // is 17, gets 18.
    if (entry.period >= book.active_month())
        return 0;
    int last = 0;
    book.rows(table.by_period)
        .key(entry.key.rejestr, entry.period.year, entry.period.month)
        .only(&Row::licz_porz)
        .for_each([&](const Row& row) { last = std::max(last, row.licz_porz); });
    return last + 1;
}

/// Writes the entry's contractor over its earlier row, or into a new one.
void store_contractor(Book& book, const VatEntry& entry, const std::optional<Adres>& earlier)
{
    Adres row = earlier.value_or(Adres());
    copy_by_name(entry.contractor, row);
    // The key is written anew on an earlier row too, so the contractor follows an entry that moves
    // to another register.
    row.rejestr = entry.key.rejestr;
    row.pozycja = entry.key.pozycja;
    row.time_rej = entry.key.time_rej;
    if (earlier)
        book.update(ADRESY, row);
    else
        book.insert(ADRESY, row);
}

} // namespace

std::optional<VatEntry> find_entry(const Book& book, const EntryKey& key)
{
    Transaction reading = book.read();
    auto entry = with_entry_table(key.kind, [&](auto table) {
        const auto row = table.find(book, key);
        return row ? std::optional(table.read(*row)) : std::nullopt;
    });
    // An entry without a contractor row is still returned, with its contractor left as
    // `table.read` gave it.
    if (const auto contractor = contractor_row(book, key).first(); entry && contractor)
        copy_by_name(*contractor, entry->contractor);
    return entry;
}

int next_entry_position(const Book& book, RegisterKind kind, int rejestr)
{
    return with_entry_table(kind, [&](auto table) {
        // Positions run through the whole register, not by month: after 41 comes 42, and an empty
        // register starts at 1.
        const auto last = book.rows(table.by_key).key(rejestr).last();
        return last ? last->pozycja + 1 : 1;
    });
}

Result<EntryKey> add_entry(Book& book, const EntryAuthor& author, VatEntry entry, const Account& contractor_account)
{
    Transaction transaction = book.write();
    if (auto refusal = check_new_entry(book, entry, author.today))
        return *refusal;

    // The position is taken inside the write transaction, so two copies cannot get the same one,
    // and before `store_contractor`, which copies it into the contractor row.
    entry.key.pozycja = next_entry_position(book, entry.key.kind, entry.key.rejestr);
    entry.contractor = fitted_for_storing(entry.contractor);
    with_entry_table(entry.key.kind, [&]<class Row>(EntryTable<Row> table) {
        Row row{.r_zap = entry.link.rok,
                .m_zap = entry.link.miesiac,
                .s_zap = entry.link.stanowisko,
                .p_zap = entry.link.pozycja,
                .user = author.login};
        table.write(entry, row);
        // Counted before the insert, so the new row does not count itself.
        row.licz_porz = number_in_month(book, table, entry);
        book.insert(table.table, row);
    });
    store_contractor(book, entry, std::nullopt);
    // A new entry leaves an existing card as it is; a correction overwrites it.
    add_missing_card(book, entry.contractor, contractor_account, author.today);
    transaction.commit();
    return entry.key;
}

Result<EntryKey> correct_entry(Book& book, const EntryAuthor& author, const EntryKey& stored, VatEntry entry)
{
    Transaction transaction = book.write();
    if (auto refusal = check_correction(book, stored, entry, author.today))
        return *refusal;

    const int target = entry.key.rejestr;
    // An entry that stays in its register keeps its position. Moved to one whose last position is
    // 40, it gets 41. The kind and `time_rej` stay as stored.
    entry.key = {stored.kind, target,
                 target == stored.rejestr ? stored.pozycja : next_entry_position(book, stored.kind, target),
                 stored.time_rej};
    entry.contractor = fitted_for_storing(entry.contractor);
    const bool written = with_entry_table(stored.kind, [&](auto table) {
        auto row = table.find(book, stored);
        if (row) {
            table.write(entry, *row);
            row->user = author.login;
            book.update(table.table, *row);
        }
        return row.has_value();
    });
    if (!written)
        return entry_is_gone();

    // The contractor row still bears the old key, so it is searched by `stored`, not by
    // `entry.key`; when there is none, a new row is inserted.
    store_contractor(book, entry, contractor_row(book, stored).first());
    overwrite_card(book, entry.contractor, author.today);
    transaction.commit();
    return entry.key;
}

Refusal entry_is_gone()
{
    return {"Tego zapisu już nie ma - ktoś go usunął albo przeniósł do innego rejestru...", "Nic z tego..."};
}

void delete_entry(Book& book, const EntryKey& key)
{
    Transaction transaction = book.write();
    with_entry_table(key.kind, [&](auto table) {
        // An entry already gone is no error, and its contractor row is looked for all the same.
        if (const auto row = table.find(book, key))
            book.remove(table.table, row->recno);
    });
    if (const auto row = contractor_row(book, key).first())
        book.remove(ADRESY, row->recno);
    transaction.commit();
}

void delete_entries(Book& book, const VatRegister& of_register, Month from, Month to, const Progress& progress)
{
    Transaction transaction = book.write();
    with_entry_table(of_register.kind, [&]<class Row>(EntryTable<Row> table) {
        const auto doomed =
            book.rows(table.by_period).key(of_register.number).from(from.year, from.month).until(to.year, to.month);
        const qint64 total = doomed.count();
        qint64 done = 0;
        // The contractor rows are found through the entries' keys, so they must go before the
        // entries do. The loop reads just the three key fields that this takes.
        doomed.only(&Row::rejestr, &Row::pozycja, &Row::time_rej).for_each([&](const Row& row) {
            book.remove(contractor_row(book, {table.kind, row.rejestr, row.pozycja, row.time_rej}));
            progress("Usuwam zapisy, czekaj...", ++done, total);
        });
        // One transaction covers the whole range of months, so a failure midway commits none of
        // the removals.
        book.remove(doomed);
    });
    transaction.commit();
}

} // namespace qal
