#pragma once

#include "shell/book.h"
#include "shell/tables/posting_files.h"

#include <random>

namespace qal::bench {

/// An endless run of sales invoices to customers from all over the chart, the same every time.
class Invoices {
public:
    static constexpr int lines_each = 4;

    Invoices(const Book& book, Date date);

    /// The lines of the next `count` invoices.
    std::vector<Dekret> take(int count);

private:
    const Date date_;
    std::vector<Account> customers_;
    std::mt19937 random_;
    int number_ = 0;
};

} // namespace qal::bench
