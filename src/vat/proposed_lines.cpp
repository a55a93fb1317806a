/*
 * Builds the lines that post an entry to the journal, with the gross on one side and the VAT and
 * net parts on the other.
 */
#include "vat/proposed_lines.h"

#include "ledger/symbols.h"
#include "shell/book.h"
#include "shell/tables/documents.h"

namespace qal {

std::vector<ProposedLine> propose_lines(const Book& book, const QString& symbol, const VatEntry& entry,
                                        const Account& contractor_account, const std::optional<VehicleCosts>& vehicle)
{
    // An unknown symbol is no failure: the lines keep their amounts and get the accounts of a
    // default `Symbol`.
    const Symbol accounts = find_symbol(book, symbol).value_or(Symbol());
    const bool sale = entry.key.kind == RegisterKind::sales;
    const QString description = (sale ? "Sprz." : "Zak.") + entry.dokument;
    // A sale of 100 net and 23 VAT gives 123 on `wn`, then 23 and 100 on `ma`; a purchase swaps
    // the sides.
    const Side gross_side = sale ? Side::wn : Side::ma;
    const Side other_side = opposite(gross_side);
    const bool own_account = contractor_account.is_well_formed() && !contractor_account.is_none();

    std::vector<ProposedLine> lines{
        {own_account ? contractor_account : accounts.konto_br, entry.amounts.gross, gross_side, description},
        {accounts.konto_vt, entry.amounts.vat(), other_side, description},
    };
    // Lines with a zero amount are kept, so the result has three lines, or four with a vehicle.
    if (vehicle) {
        lines.push_back({accounts.konto_pal, vehicle->kw_pal, other_side, "netto - eksploatacja pojazdu"});
        lines.push_back({accounts.konto_knp, vehicle->kw_knp, other_side, "netto - niekosztowe"});
    } else
        lines.push_back({accounts.konto_nt, entry.amounts.net(), other_side, description});
    return lines;
}

} // namespace qal
