#pragma once

#include "exchange/sources/invoice_postings.h"
#include "exchange/sources/source_workbook.h"

// A sheet of sales invoices in which each invoice takes two rows: a header row whose column A begins with "FV#" or
// "FVK", with the number, the date and the contractor, and below it the row of its amounts. Other rows are passed
// over.

namespace qal {

/// The invoices of the sheet's rows; a header row without a row of amounts below it is refused at its line.
Read<std::vector<Invoice>> invoice_sheet_invoices(const QString& path, const std::vector<SheetRow>& rows);
static_assert(is_file_reader(invoice_sheet_invoices));

/// The invoices of the workbook at `path`.
Read<std::vector<Invoice>> read_invoice_sheet(const QString& path);
static_assert(is_file_reader(read_invoice_sheet));

} // namespace qal
