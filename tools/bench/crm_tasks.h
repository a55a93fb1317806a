#pragma once

namespace qal {
class Book;
}

namespace qal::bench {

/// Registers so many CRM tasks for the book's customers, due on days spread over the year, about half of them done.
void add_crm_tasks(Book& book, int count);

} // namespace qal::bench
