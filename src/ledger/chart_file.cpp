#include "ledger/chart_file.h"

namespace qal {

Konto added_account(const ChartFileAccount& account)
{
    Konto added;
    added.konto = account.konto;
    added.opis = account.opis;
    added.rodzaj = account.rodzaj;
    added.rodzaj_2 = account.rodzaj_2;
    return added;
}

} // namespace qal
