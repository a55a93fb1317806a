#pragma once

#include "platform/values/result.h"
#include "shell/fiscal_year.h"

// The steps of opening a year that need no window, in the order in which `main_qal` takes them.

namespace qal {

class Book;
struct Context;

/// A fiscal year with the month that posting starts from.
struct YearStart {
    FiscalYear year;
    Month active;

    bool operator==(const YearStart&) const = default;
};

/// The parts of a `YearStart` that a refusal of it names.
enum class YearStartPart { active_year, active_month, first_month, last_month };

/// Makes `folder` the current year folder, with fresh settings and a temporary folder. Refuses without the latter.
Result<> enter_year_folder(Context& context, const QString& folder);

/// Clears the work folder "doks", then opens and seeds the current year's book. Throws when it cannot be had.
Result<> open_all(Context& context);

/// Neither the journal nor the chart has ever held a row.
bool is_empty_book(const Book& book);

/// Gives a book that has no active month the one of its MIESIAC.MEM, or else mends that file from the book.
/// False when neither has a month, so that the book is new.
bool settle_active_month(Book& book);

/// What a new book of `year` most likely starts with, judging by the ends of its journal.
YearStart propose_year_start(const Book& book, int year);

/// Saves a fiscal year and, when given, a new active month. A refusal changes nothing.
Result<> save_year_start(Book& book, const YearStart& start, bool with_month = true);

/// Reads the fiscal year and the remaining settings of the open book.
void load_year_state(Context& context);

} // namespace qal
