#pragma once

#include "shell/tables/chart.h"

namespace qal {

class Book;

/// Lets the user correct an account's description and its contractor's name, address and tax number.
void kor_adr(Book& book, const Konto& account);

} // namespace qal
