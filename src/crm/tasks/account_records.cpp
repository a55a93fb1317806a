/*
 * Fetches one account's CRM records by key, then sorts them by record number into table order.
 */
#include "crm/tasks/account_records.h"

#include "shell/book.h"

#include <algorithm>

namespace qal {

std::vector<Crm> account_records(const Book& book, const Account& account)
{
    std::vector<Crm> records = book.rows(crm09).key(account).all();
    std::ranges::sort(records, {}, &Crm::recno);
    return records;
}

} // namespace qal
