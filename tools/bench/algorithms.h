#pragma once

#include "bench/timing.h"
#include "shell/book.h"

namespace qal::bench {

/// Gives the working root of `book` the books of the two years before it, made of its chart and closed months.
void make_earlier_years(const Book& book, const QString& working_root);

/// How often one evaluation opened a year's book.
struct BookOpenings {
    int year;
    int times;
};

struct AlgorithmRuns {
    Duration time;                      ///< the median of three
    std::vector<BookOpenings> openings; ///< the open book's year first; each the most that one run opened it
};

/// A month's evaluation of an algorithm of 50 rows, with the year before and the older years.
AlgorithmRuns evaluate_algorithm(Book& book, const QString& working_root);

} // namespace qal::bench
