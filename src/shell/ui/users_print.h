#pragma once

namespace qal {

class Book;
struct PrintedBy;

/// `dr_kody`: prints a book's users in login order. It never shows a password record.
void print_users(const PrintedBy& printer, const Book& book);

} // namespace qal
