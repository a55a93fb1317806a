/*
 * Finds the entries of a VAT register that match a selection and hands them back as printable
 * rows, as one sum, or as a sum per register of a kind. The row list and the sum share
 * selected_rows, so a printout and its total pick entries by the same test. The summary of a kind
 * runs the single-register sum for each register on its list. These functions open a read
 * transaction themselves; they do not call check_selection, which is left to the caller.
 */
#include "vat/selection.h"

#include "shell/texts.h"
#include "vat/entry_tables.h"

namespace qal {
namespace {

template <class Row>
Query<Row> selected_rows(const Book& book, const EntryTable<Row>& table, int rejestr, const EntrySelection& selection)
{
    auto rows = book.rows(table.by_period).key(rejestr);
    if (selection.month)
        rows = rows.key(selection.month->year, selection.month->month);
    // The filter holds book and selection by reference, so the query must be run while both still
    // exist. The wanted tax number is normalised once here rather than for each row.
    return rows.filter([&book, &selection, date = table.register_date, nip = cnv_nip(selection.nip)](const Row& row) {
        // A single month has already narrowed the rows by key, so `months` is not consulted then.
        // The contractor lookup stands last: it runs only when a tax number is asked for and the
        // row has passed the other tests.
        return (selection.month || selection.months.contains(row.miesiac)) &&
               selection.document_dates.contains(row.data) && selection.register_dates.contains(row.*date) &&
               (nip.isEmpty() || cnv_nip(rej_kli(book, RegisterKey::of(row), ContractorPart::nip)) == nip);
    });
}

} // namespace

Result<> check_selection(const EntrySelection& selection)
{
    if (selection.month && (selection.month->month < 1 || selection.month->month > 12))
        return Refusal{"Nie podoba mi się podany numer miesiąca, popraw...", "Nie będzie wydruku",
                       &EntrySelection::month};
    return {};
}

std::vector<PrintedEntry> select_entries(const Book& book, const VatRegister& from, const EntrySelection& selection)
{
    Transaction reading = book.read();
    std::vector<PrintedEntry> entries;
    with_entry_table(from.kind, [&]<class Row>(EntryTable<Row> table) {
        selected_rows(book, table, from.number, selection).for_each([&](const Row& row) {
            const RegisterKey key = RegisterKey::of(row);
            entries.push_back({table.read(row), rej_kli(book, key, ContractorPart::names).simplified(),
                               rej_kli(book, key, ContractorPart::nip), rej_statv(row).trimmed()});
        });
    });
    // The rows come in through the by_period index, so the order of storing has to be restored by
    // record number.
    std::ranges::sort(entries, {}, [](const PrintedEntry& printed) { return printed.entry.recno; });
    return entries;
}

VatAmounts sum_entries(const Book& book, const VatRegister& from, const EntrySelection& selection)
{
    Transaction reading = book.read();
    VatAmounts sum;
    with_entry_table(from.kind, [&]<class Row>(EntryTable<Row> table) {
        selected_rows(book, table, from.number, selection).for_each([&](const Row& row) {
            sum += table.read(row).amounts;
        });
    });
    return sum;
}

std::vector<RegisterSum> sum_registers(const Book& book, RegisterKind kind, const EntrySelection& selection)
{
    Transaction reading = book.read();
    std::vector<RegisterSum> sums;
    for (const VatRegister& summed : list_registers(book, kind)) {
        VatAmounts amounts = sum_entries(book, summed, selection);
        // Only the parts are turned: a net of 100.00 with 23.00 VAT becomes -100.00 and -23.00,
        // while a gross of 123.00 is kept.
        if (summed.withdrawn)
            for (NetAndVat& part : amounts.parts)
                part = {-part.net, -part.vat};
        sums.push_back({summed, amounts});
    }
    return sums;
}

} // namespace qal
