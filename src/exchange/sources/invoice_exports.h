#pragma once

#include "exchange/sources/invoice_postings.h"
#include "exchange/sources/source_workbook.h"

// The sales invoices that another program leaves in a folder: "faktury.xls", a row an invoice, with "sprzedaz.xls", a
// row an item by the invoice's id; or "faktury.xml". Only the invoices dated within the period are taken.

namespace qal {

/// The period of the invoices taken, both days included.
struct InvoicePeriod {
    Date od;
    Date do_;

    bool holds(Date date) const { return !date.is_empty() && od <= date && date <= do_; }
};

/// The invoices of the two sheets' rows. An item's rate stands in its name as the two characters before the first
/// "%"; an item without one counts as exempt. An item's gross that is no amount refuses the items' file at its row.
Read<std::vector<Invoice>> exported_sheet_invoices(const std::vector<SheetRow>& invoices,
                                                   const std::vector<SheetRow>& items, const InvoicePeriod& period,
                                                   const QString& items_path);

/// The invoices of "faktury.xls" and "sprzedaz.xls" in the real folder; the second missing is refused.
Read<std::vector<Invoice>> read_exported_sheets(const QString& folder, const InvoicePeriod& period);
static_assert(is_file_reader(read_exported_sheets));

/// The invoices of the XML file, read as real XML in its declared encoding. Refused when malformed, when it names
/// an entity that it does not define, when it holds no invoice at all, or at an invoice's line when an item's net
/// is there but no number.
Read<std::vector<Invoice>> read_exported_xml(const InputFile& source, const InvoicePeriod& period);
static_assert(is_file_reader(read_exported_xml));

} // namespace qal
