#pragma once

#include "shell/tables/chart.h"
#include "shell/tables/journal.h"

namespace qal {

/// Shows one journal line of an account, whole and read-only, until the user closes it.
void pok_zapis(const Zapis& line, const Konto& account);

} // namespace qal
