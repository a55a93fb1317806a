#pragma once

#include "vat/selection.h"

namespace qal {

struct PrintedBy;

/// What is printed of the VAT registers.
enum class RegisterPrintout {
    detail,  ///< the entries of one register
    summary, ///< a line of sums for every register of its kind
};

/// Prints the selected entries through the printer dialog; says so when a detailed printout would be empty.
void drk_rejestr(const Book& book, const PrintedBy& printer, const VatRegister& active, const EntrySelection& selection,
                 RegisterPrintout printout);

} // namespace qal
