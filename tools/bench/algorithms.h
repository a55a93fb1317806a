#pragma once

#include "bench/timing.h"
#include "shell/book.h"

namespace qal::bench {

/// Gives the working root of `book` the books of the two years before it, made of its chart and closed months.
void make_earlier_years(const Book& book, const QString& working_root);

/// A month's evaluation of an algorithm of 50 rows, with the year before and the older years, the median of three.
Duration evaluate_algorithm(Book& book, const QString& working_root);

} // namespace qal::bench
