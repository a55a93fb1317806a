#pragma once

#include "exchange/sources/invoice_postings.h"

// An XML file of invoices laid out as the audit file of invoices: each `Faktura` element with its `P_` fields. Each
// invoice is posted whatever its date, as a sale or, when the user says so, as a purchase; either way its contractor
// is the buyer that the file names.

namespace qal {

/// The invoices of the file, read as real XML in its declared encoding, in file order. Element names are taken
/// without their namespace prefix. Refused when malformed, when it names an entity that it does not define, when it
/// holds no invoice at all, or at an invoice's line when one of its amounts is there but no number.
Read<std::vector<Invoice>> xml_invoices(const InputFile& source);
static_assert(is_file_reader(xml_invoices));

/// The rules of a run: sales to `contractors` "FU", or purchases "FZ"; the lines carry the contractor, an invoice
/// without a tax number goes to the account of number 9999, and a VAT line of 0 is left out.
InvoiceRules xml_invoice_rules(const QString& contractors, const Account& net, const Account& vat, bool purchase);

} // namespace qal
