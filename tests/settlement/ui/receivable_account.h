#pragma once

#include "shell/tables/chart.h"

namespace qal {

/// A chart row of an account under settlement, with its balance on the debit side after the next month.
inline Konto receivable_account(const char* number, const char* description, Amount balance)
{
    Konto row;
    row.konto = Account(number);
    row.opis = description;
    row.sal_new_wn = balance;
    return row;
}

} // namespace qal
