#pragma once

#include "platform/values/result.h"
#include "shell/tables/chart.h"

#include <array>

namespace qal {

class Book;

/// An account as the editor holds it, with the levels above it.
struct AccountDraft {
    /// The two descriptions of one level.
    struct Names {
        QString opis;
        QString opis_bis;
    };

    Account konto;
    std::array<Names, 3> levels;
    AccountKind rodzaj;
    QString rodzaj_2;
    QString konto_bis;
    QString alt_konto;
    Side alt_strona;
    AdrKnt card; ///< its names, tax number and bank account count
};

/// The account of a level, 1 to 3, on the way down to `account`.
Account account_at_level(const Account& account, int level);

/// Refuses a number with a blank, with a gap between its levels or under the synthetic segment "000".
Result<> check_account_number(const Account& account);

/// Creates or corrects the account, its parents and its card, and hands its kind down to its sub-accounts.
/// The number has passed `check_account_number`.
void save_account(Book& book, const AccountDraft& draft, DateTime now);

/// Sets the `slownik` flag of a row of the chart, which the chart shows as "tak" or "nie".
Result<> set_dictionary_flag(Book& book, RecordNo account_row, YesNo flag);

/// Stores the description of a row of the chart, and the names and the tax number on its card, which may be new.
Result<> correct_address(Book& book, RecordNo account_row, const QString& opis, const AdrKnt& typed);

/// Adds the accounts of DEF_KNT.DBF and the cards of DEF_ADR.DBF, in a real folder, that the book lacks.
Result<> import_chart(Book& book, const QString& folder);

} // namespace qal
