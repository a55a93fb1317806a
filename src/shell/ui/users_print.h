#pragma once

namespace qal {

class Book;
struct Context;

/// `dr_kody`: prints a book's users in login order. It never shows a password record.
void print_users(const Context& context, const Book& book);

} // namespace qal
