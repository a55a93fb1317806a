/*
 * Flattens an analysis into rows for printing and nets those rows into one balance, which stands
 * on exactly one of two sides.
 */
#include "settlement/balance_confirmation.h"

namespace qal {

std::vector<ConfirmationRow> confirmation_rows(const AccountSettlement& lists)
{
    std::vector<ConfirmationRow> rows;
    for (const List list : {List::charges, List::payments})
        for (const SettlementItem& item : lists.list(list)) {
            const Zapis& line = item.line;
            rows.push_back({list, line.kwota, line.symbol, line.dokument, line.z_dnia, line.symbol_k, line.dokument_k,
                            line.z_dnia_k, line.opis, line.opis_2});
        }
    return rows;
}

ConfirmedBalance confirmed_balance(SettlementKind kind, const std::vector<ConfirmationRow>& rows)
{
    Amount difference;
    for (const ConfirmationRow& row : rows)
        difference += row.list == List::charges ? row.kwota : -row.kwota;
    // A negative difference flips the side. Receivables with charges of 100 and payments of 130
    // give -30, so theirs is 30 and ours 0; for payables the same figures give ours 30.
    const bool ours = (kind == SettlementKind::receivables) != difference.is_negative();
    const Amount balance = difference.abs();
    return {.ours = ours ? balance : Amount(), .theirs = ours ? Amount() : balance, .on_our_side = ours};
}

} // namespace qal
