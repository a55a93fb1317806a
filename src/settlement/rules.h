#pragma once

#include "settlement/marks.h"
#include "shell/settings/settlement_settings.h"
#include "shell/tables/journal.h"

#include <vector>

namespace qal {

/// Receivables ("N") or payables ("Z").
enum class SettlementKind { receivables, payables };

/// "N" or "Z", as the lists and the reports name the kind.
QString kind_letter(SettlementKind kind);

/// What the settlement settings say about accounts and lines, read once for a piece of work so that it cannot change
/// halfway through.
struct SettlementRules {
    std::vector<QString> receivables;    ///< synthetic accounts, "000" slots left out
    std::vector<QString> payables;       ///< likewise
    std::vector<QString> charge_symbols; ///< documents whose lines always stand among the charges
    std::vector<QString> payment_symbols;
    bool with_date = true; ///< the key date is part of the key

    explicit SettlementRules(const SettlementSettings& settings);

    /// The synthetic accounts of a kind.
    const std::vector<QString>& synthetics(SettlementKind kind) const;
    /// Whether an account is settled as the kind: its first three characters name one of its synthetic accounts.
    bool settles(SettlementKind kind, const Account& account) const;

    /// Where a line of an account of the kind stands: by its forced list, else by its side, which the symbol lists
    /// may turn over.
    List list_of(SettlementKind kind, const Zapis& line) const;
};

/// The list on which a line of this side belongs by nature: the debit of a receivable is a charge, its credit a
/// payment, and the other way round for a payable.
List natural_list(SettlementKind kind, Side side);

} // namespace qal
