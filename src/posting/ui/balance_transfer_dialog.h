#pragma once

#include "shell/tables/documents.h"

namespace qal {

class Book;
struct FiscalYear;
struct GeneralSettings;

/// Lets the user prepare the lines that move a range's closing balances to another account. Gives those that are to
/// go into the document; none when the user gives up.
std::vector<Dokum> pks_aut(Book& book, const FiscalYear& year, const GeneralSettings& settings);

} // namespace qal
