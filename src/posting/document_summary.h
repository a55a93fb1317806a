#pragma once

#include "ledger/figures.h"
#include "ledger/journal.h"
#include "shell/tables/documents.h"

namespace qal {

struct DocumentHeader;

/// The line that would balance a document.
struct Balancing {
    Side side = Side::wn;
    Amount kwota;
};

/// What is missing for these totals to be equal; 0 on the debit side when nothing is.
Balancing balancing(Sides totals);

/// A row of `DIF`: what a document puts on one account.
struct AccountTurnover {
    Account konto;
    Sides kwota;
};

/// The turnover of each account of the lines, by account.
std::vector<AccountTurnover> turnover_by_account(const std::vector<Dokum>& lines);

/// The lines numbered and stamped with the header and the journal key that they are about to get, for a voucher.
std::vector<Dokum> as_if_posted(std::vector<Dokum> lines, const DocumentHeader& header, const JournalKey& key);

/// The first few lines as text, one a line, by which the user recognises the clipboard's content.
QString first_lines_text(const std::vector<Dokum>& lines);

} // namespace qal
