#pragma once

#include "exchange/sources/invoice_postings.h"
#include "platform/values/clock.h"

// A text file of sales invoices in code page 1250, one a line, its 27 columns apart by TAB: dates, number,
// contractor, totals, then net, VAT and gross at 22 %, 23 %, 0 %, ue and 5 %. Quotes of any kind are dropped.
// Optionally each invoice is also entered into a sales VAT register, with its contractor.

namespace qal {

/// The invoices of the lines. A line whose gross is 0 or empty is no invoice, nor is one without a date that lacks a
/// number or has words for its gross: a title, the header, a total or an empty line. One with a number and a gross
/// but no valid date is an invoice without a date. Any other amount that is no number refuses the file at its line.
Read<std::vector<Invoice>> tab_list_invoices(const InputFile& source);
static_assert(is_file_reader(tab_list_invoices));

/// What the register rows of a run need.
struct RegisterEntries {
    int rejestr = 0;  ///< the sales register, 1 to 99; 0 enters nothing
    QString login;    ///< of the user, stamped into the rows
    DateTime started; ///< the rows' times follow it a second apart
};

/// The rules of the run: each contractor card without names takes the invoice's, and with a register each invoice
/// gets its register row and contractor row at the register's next position, in the run's transaction.
InvoiceRules tab_list_rules(Book& book, InvoiceRules rules, const RegisterEntries& entries);

} // namespace qal
