#pragma once

#include "platform/values/result.h"
#include "shell/book.h"
#include "shell/fiscal_year.h"
#include "shell/tables/registers.h"

namespace qal {

/// Whether the user may close this month: not while it lasts, and never the last one of the fiscal year.
Result<> check_month_close(Month month, const FiscalYear& year, Date today);

/// Closes the month that the user was shown as the active one: stores its figures, moves the chart on by a month and
/// numbers the month's register entries. False, with nothing changed, when another month is active by now.
bool kon_m(Book& book, const FiscalYear& year, Month month);

/// Numbers the entries of each VAT register that count in this month from 1, by their date of receipt or sale.
void number_register_entries(Book& book, Month month);

/// The number within its register's month of an entry that is written there now. The months before the book's active
/// month have been closed, and their close, which numbered their entries, will not come again: an entry added to one of
/// them takes the month's next number at once. One of an open month waits for its close and takes 0 meanwhile.
int number_in_month(const Book& book, const Zakup& entry);
int number_in_month(const Book& book, const Sprzedaz& entry);

/// Makes another month of the fiscal year the active one by hand. No figure moves, so a rebuild should follow.
Result<> set_month_by_hand(Book& book, const FiscalYear& year, int month);

} // namespace qal
