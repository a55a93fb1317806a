#pragma once

#include "shell/tables/crm.h"

#include <vector>

namespace qal {

class Book;

/// The CRM records of a counterparty's account in the order of their registration, which is the table's.
std::vector<Crm> account_records(const Book& book, const Account& account);

} // namespace qal
