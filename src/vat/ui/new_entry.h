#pragma once

#include "vat/proposed_lines.h"
#include "vat/ui/help_slot.h"

namespace qal {

struct RegisterWork;

/// What a new register entry starts from.
struct EntryRequest {
    QString symbol;                   ///< when given, saving also proposes lines on this symbol's accounts
    std::optional<RegisterKind> kind; ///< the kind that the caller expects, shown in the caption
    bool only_this_kind = false;      ///< registers of the other kind count as missing
    int rejestr = 0;                  ///< 0 lets the user choose
    Account konto;                    ///< the account whose contractor card fills the form
    QString dokument;
    Date data;          ///< date of the document; also gives the register month
    Date register_date; ///< date of receipt or of sale
    Amount gross;
    DateTime time_rej;
    JournalKey link; ///< the key that a station's document is about to take; zeros from any other caller
    HelpSlot tev_help;
};

/// A saved entry.
struct SavedEntry {
    EntryKey key;
    QString dokument;
    std::vector<ProposedLine> lines; ///< empty unless a symbol was given
};

/// Lets the user type and save one register entry; nothing when the form is closed without saving.
std::optional<SavedEntry> new_rej(const RegisterWork& work, const EntryRequest& request);

} // namespace qal
