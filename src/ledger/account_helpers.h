#pragma once

#include "ledger/journal.h"

#include <array>

namespace qal {

struct RestrictedAccounts;
struct User;

/// Whether the account lies in a group SSS-AAAA; one with "0000" for its analytic part is the whole synthetic account.
bool is_in_group(const Account& account, const QString& group);

/// Whether the user may see the account's amounts.
bool let_see(const User& user, const RestrictedAccounts& restricted, const Account& account);

/// Whether no account of the chart follows beneath this one.
bool last_an(const Book& book, const Account& account);

/// The account without its unused levels.
inline QString del_end(const Account& account)
{
    return account.short_form();
}

/// The name and address on the account's contractor card, for a column of remarks; empty without a card.
QString fun_uwag(const Book& book, const Account& account);

/// The accounts of a document's other lines that fit any mask in use, each once and followed by a blank;
/// "???" when no mask is in use.
QString ask_pc(const Book& book, const JournalKey& document, const std::array<QString, 3>& masks, RecordNo own_line);

/// The account's balance at the end of a month, in words for a label.
QString pok_sal(const Book& book, const Account& account, Month month);

/// The account's balance with the next month, "1,234.50 WN" or "MA" on its side; "0.00" when it has none.
QString pok_saldo(const Book& book, const Account& account);

/// The day of `month` that lies nearest to the date.
int dat_ksp(Month month, Date date);

} // namespace qal
