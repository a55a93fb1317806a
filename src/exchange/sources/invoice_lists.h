#pragma once

#include "exchange/sources/invoice_postings.h"

// Two lists of invoices that other programs export, one invoice a row:
// - purchases, comma-separated with a header line and quoted texts, dated month/day/year, whose suppliers are found
//   or created by their tax numbers;
// - sales, each field closed by ";", dated yy.mm.dd, whose customers' accounts the file gives by their ids, so that
//   posting creates those that the book lacks from the names that the lines carry.
// A text that is valid UTF-8 is read as such, any other in code page 1250.

namespace qal {

/// The purchase invoices of the rows, in file order. A row whose net is 0 or empty is no invoice; one whose date is
/// not month/day/year has none. An amount that is there but is no number refuses the file at its row.
Read<std::vector<Invoice>> purchase_list_invoices(const InputFile& source);
static_assert(is_file_reader(purchase_list_invoices));

/// The rules of a purchase list: "FZ" files, the suppliers on "MA" under `contractors`.
InvoiceRules purchase_list_rules(const QString& contractors, const Account& cost, const Account& vat);

/// The sales invoices of the lines, in file order, each customer's account `prefix` + "-" + its id in six digits. A
/// line whose net is 0 or empty is no invoice, nor is a first line with words for its net: the header. An amount
/// that is no number on any other line, and an id that is no number of 0 to 999999, are refused.
Read<std::vector<Invoice>> sales_list_invoices(const InputFile& source, const QString& prefix);
static_assert(is_file_reader(sales_list_invoices));

/// Why the customers' prefix cannot be used, if it cannot: one that ends in "0000" would make accounts that posting
/// takes for their own synthetic account.
std::optional<Refusal> sales_list_prefix_refused(const QString& prefix);

/// The rules of a sales list: "FS" files whose contractor lines carry the customer.
InvoiceRules sales_list_rules(const Account& revenue, const Account& vat);

} // namespace qal
