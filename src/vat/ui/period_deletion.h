#pragma once

#include "vat/registers.h"

namespace qal {

/// Lets the user delete the entries of a register that count in a range of months.
void del_rej(Book& book, const VatRegister& of_register);

} // namespace qal
