#pragma once

#include "vat/registers.h"

namespace qal {

class Book;
struct PrintedBy;

/// Asks what to print of the active register, or of all registers of its kind, and prints it.
void rej_druk(const Book& book, const PrintedBy& printer, const std::optional<VatRegister>& active);

} // namespace qal
