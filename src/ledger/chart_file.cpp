/*
 * Reads a folder's account table and, when there is one, its card table into typed rows, and turns
 * a single account row into a new chart account.
 */
#include "ledger/chart_file.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace qal {

Read<ChartFile> read_chart_file(const QString& folder)
{
    // The cards were written with the accounts, as one set, which a crash may have left half done.
    finish_replacements(folder);
    const QString accounts_file = path_in(folder, "DEF_KNT.DBF");
    const QString cards_file = path_in(folder, "DEF_ADR.DBF");
    if (!file_exists(accounts_file))
        return Unreadable{accounts_file, "W podanej lokalizacji nie znalazłem uzupełnienia planu kont"};
    const auto accounts = read_dbf(InputFile::read(accounts_file));
    if (!accounts)
        return accounts.refusal();
    ChartFile file{.accounts = accounts->as<ChartFileAccount>()};
    // A missing card table leaves `cards` empty, but one that cannot be read refuses the whole
    // result, the accounts already read included.
    if (file_exists(cards_file)) {
        const auto cards = read_dbf(InputFile::read(cards_file));
        if (!cards)
            return cards.refusal();
        file.cards = cards->as<ChartFileCard>();
    }
    return file;
}

Konto added_account(const ChartFileAccount& account)
{
    // Chart fields not named here, the figures among them, keep their defaults.
    return {.konto = account.konto, .rodzaj = account.rodzaj, .rodzaj_2 = account.rodzaj_2, .opis = account.opis};
}

} // namespace qal
