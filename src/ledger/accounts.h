#pragma once

#include "shell/book.h"
#include "shell/tables/chart.h"

namespace qal {

/// The account's row of the chart.
std::optional<Konto> find_account(const Book& book, const Account& account);
/// The accounts beneath this one, at any depth, in the order of the chart.
Query<Konto> glebiej(const Book& book, const Account& account);
/// Whether the chart holds an account beneath this one, which then takes no lines itself.
bool has_sub_accounts(const Book& book, const Account& account);
/// Whether the account is in the chart and has no sub-accounts.
bool is_leaf_account(const Book& book, const Account& account);

/// The account as lists show it: without its unused levels.
inline QString fun_ko(const Account& account)
{
    return account.short_form();
}

/// How the chart printouts name an account.
struct AccountCaption {
    bool add_kb = false;  ///< the 'bis' number in front of the account
    bool use_kb = false;  ///< the 'bis' number and description in place of the account's own
    bool ops_drk = false; ///< the description after the number
};

/// The account with its 'bis' number, special-report code and description, as far as `caption` asks for them.
QString fun_ko(const Konto& row, AccountCaption caption);

/// The account's description; empty when it is not in the chart.
QString fun_op(const Book& book, const Account& account);

/// The description of a row of the chart; unless `glob_nazwy` is 1, its other one in `NAZWY` when there is such.
QString def_ops(const Book& book, const Konto& row, int glob_nazwy);
/// The account's description with the name line of its contractor card; "???" when it is not in the chart.
QString knt_ops(const Book& book, const Account& account);

/// The four name and address lines of a contractor, each trimmed, joined by one blank.
template <class Contractor>
QString name_line(const Contractor& contractor)
{
    return contractor.nazwa_1.trimmed() + u' ' + contractor.nazwa_2.trimmed() + u' ' + contractor.nazwa_3.trimmed() +
           u' ' + contractor.nazwa_4.trimmed();
}

/// The account's contractor card.
std::optional<AdrKnt> find_card(const Book& book, const Account& account);
/// The name line and the tax number of the account's card; empty when it has none.
QString adres_konta(const Book& book, const Account& account);
/// The same with two blanks before the tax number.
QString fun_adr(const Book& book, const Account& account);

} // namespace qal
