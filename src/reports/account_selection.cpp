/*
 * Picks the chart rows for a printout and the contractor cards that carry an account.
 * `select_accounts` puts each row through `is_selected`, which weighs the collapsed masks, the
 * plain filters and the expanded masks, and can then drop the accounts without journal lines.
 */
#include "reports/account_selection.h"

#include "platform/values/text.h"
#include "shell/book.h"
#include "shell/tables/journal.h"

#include <algorithm>

namespace qal {
namespace {

/// A mask that ends in "0000" names a whole synthetic account.
bool matches_any(const Account& account, const QStringList& masks)
{
    return std::ranges::any_of(masks, [&](const QString& typed) {
        const QString mask = pad_right(typed, 8);
        // "100-0000" is cut to "100", while "100-0001" is compared in full.
        return test_zgod(account, mask.endsWith("0000") ? mask.left(3) : mask);
    });
}

bool passes_filters(const Konto& row, const AccountSelection& selection)
{
    // The blank test keeps a row without a type from being skipped by type.
    const bool skipped_type = !is_blank(row.rodzaj_2) && selection.skipped_types.contains(row.rodzaj_2);
    return !skipped_type && test_zgod(row.konto, pad_right(selection.mask, Account::length)) &&
           row.konto.level() <= selection.deepest_level;
}

bool is_selected(const Konto& row, const AccountSelection& selection)
{
    // Collapsing is tested first and so wins over `expanded`; the synthetic account's own row,
    // with "0000", is never collapsed.
    if (row.konto.first_analytic() != "0000" && matches_any(row.konto, selection.collapsed))
        return false;
    return passes_filters(row, selection) || matches_any(row.konto, selection.expanded);
}

} // namespace

std::vector<Konto> select_accounts(const Book& book, const AccountSelection& selection)
{
    const Transaction reading = book.read();
    std::vector<Konto> rows =
        book.rows(konta).filter([&](const Konto& row) { return is_selected(row, selection); }).all();
    if (selection.only_used) {
        // One probe of the index for each account; the journal's size hardly matters.
        const Query<Zapis> lines = book.rows(zapisy3).only(&Zapis::konto);
        std::erase_if(rows, [&](const Konto& row) { return !lines.prefix(row.konto.short_form()).exists(); });
    }
    return rows;
}

std::vector<AdrKnt> contractor_cards(const Book& book)
{
    return book.rows(adr_knt1).where(&AdrKnt::konto, Is::other_than, "").all();
}

} // namespace qal
