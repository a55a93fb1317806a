#pragma once

#include "platform/values/date.h"

namespace qal {

class Book;
class Clock;
struct FiscalYear;

/// The user's month close, with its checks, its question and its messages. `month` is the one shown as active.
void ask_to_close_month(Book& book, const FiscalYear& year, const Clock& clock, Month month);

/// Lets the user set the active month by hand; true when it was changed.
bool zm_mies(Book& book, const FiscalYear& year);

} // namespace qal
