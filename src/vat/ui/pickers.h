#pragma once

#include "shell/tables/chart.h"
#include "vat/registers.h"

namespace qal {

struct GeneralSettings;

/// Lets the user pick a register, of any kind or of one; its number, or 0 for none.
int get_rej(const Book& book, std::optional<RegisterKind> only);

/// Lets the user pick a customer, for sales, or a supplier; nothing when cancelled. A choice made after a search
/// that found nobody is a blank card.
std::optional<AdrKnt> get_kli(const Book& book, const GeneralSettings& settings, RegisterKind kind);

} // namespace qal
