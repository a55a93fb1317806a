#pragma once

#include "vat/entry.h"
#include "vat/splits.h"

namespace qal {

/// A line that an entry proposes for its journal document.
struct ProposedLine {
    Account konto;
    Amount kwota;
    Side side = Side::wn;
    QString opis;

    bool operator==(const ProposedLine&) const = default;
};

/// The gross, VAT and net lines on the accounts of a document symbol; a vehicle's two cost parts replace the net.
/// The gross goes to the contractor's account when that is a whole number.
std::vector<ProposedLine> propose_lines(const Book& book, const QString& symbol, const VatEntry& entry,
                                        const Account& contractor_account,
                                        const std::optional<VehicleCosts>& vehicle = {});

} // namespace qal
