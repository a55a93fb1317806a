/*
 * Turns the stored prefix text into a search over the chart, and with it reads a code out of a
 * single account.
 */
#include "crm/account_prefix.h"

#include "settlement/crm_entries.h"

namespace qal {

Query<Konto> AccountPrefix::accounts(const Book& book) const
{
    const QString whole = text_.left(8);
    if (whole.size() < 8 || whole.contains(u' '))
        return book.rows(konta).limit(0);
    // "201-0000" searches by "201", "201-0001" by all eight characters.
    return book.rows(konta).prefix(by_synthetic() ? whole.left(3) : whole);
}

int AccountPrefix::code(const Account& account) const
{
    return contractor_number(account, text_);
}

} // namespace qal
