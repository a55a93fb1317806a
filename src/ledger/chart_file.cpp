#include "ledger/chart_file.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace qal {

Result<ChartFile> read_chart_file(const QString& folder)
{
    // The cards were written with the accounts, as one set, which a crash may have left half done.
    finish_replacements(folder);
    const QString accounts_file = path_in(folder, "DEF_KNT.DBF");
    const QString cards_file = path_in(folder, "DEF_ADR.DBF");
    if (!file_exists(accounts_file))
        return Refusal{"W podanej lokalizacji nie znalazłem uzupełnienia planu kont", "Nic z tego"};
    ChartFile file{.accounts = read_dbf(accounts_file).as<ChartFileAccount>()};
    if (file_exists(cards_file))
        file.cards = read_dbf(cards_file).as<ChartFileCard>();
    return file;
}

Konto added_account(const ChartFileAccount& account)
{
    return {.konto = account.konto, .rodzaj = account.rodzaj, .rodzaj_2 = account.rodzaj_2, .opis = account.opis};
}

} // namespace qal
