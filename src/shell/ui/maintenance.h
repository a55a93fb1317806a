#pragma once

#include "shell/console.h"

#include <functional>

namespace qal {

class Book;
class Error;
struct Context;

/// What `check_sys` does to a year's book.
enum class Maintenance {
    reindex, ///< "Pliki indeksowe"
    verify,  ///< "Struktura baz danych"
    tidy,    ///< "Porządkowanie wewnętrzne": verification that does not insist on a sound file
};

/// Tells the user to close the open book first, if there is one; true when there is none.
bool require_no_open_book(const Context& context);

/// Runs one maintenance operation on the book of a year folder. True when it was done and the program should end.
bool check_sys(Context& context, Maintenance mode, QString folder);

/// Says that the folder of a year holds no book and offers to build one there, with the interest rate periods of the
/// year before as a new year takes them. True when it was built and the program should end.
bool offer_missing_book(Context& context, int year);

/// The data import into a book: with no book open, runs the import dialog, which works on the book of a year that it
/// chooses, and then asks for a new start. True when the program should end.
bool import_into_book(Context& context, const std::function<void(Context&)>& dialog);

/// Asks for a year and makes its folder and book. True when the program should end.
bool new_year(Context& context);

/// Offers to fill the open, empty book with the base data of another year.
void imp_wqal(Context& context);

/// Offers to repair the book that a `damaged` error names, which this copy must have closed.
void napraw(const Context& context, const Error& damage);

/// Asks, then runs `pack_dat` on the open book. Returns the console's answer.
QString offer_packing(Book& book);

/// Builds the tags of one table of the open book anew, announcing each. Returns the console's answer.
QString one_sort(Book& book, const QString& table);

/// The command console on the open book, behind its pass phrase.
void com_line(Context& context, const ConsoleProcedures& procedures);
/// The console's first form, which keeps no list of the lines run.
void comm_line(Context& context, const ConsoleProcedures& procedures);

} // namespace qal
