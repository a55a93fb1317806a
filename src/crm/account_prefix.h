#pragma once

#include "shell/book.h"
#include "shell/tables/chart.h"

namespace qal {

/// A group of accounts as the options page keeps it, "999-!!!!": with the analytic part "0000" every account of the
/// synthetic one, its code the first analytic part; otherwise every account under that analytic part, its code the
/// second one.
class AccountPrefix {
public:
    explicit AccountPrefix(QString text) : text_(std::move(text)) {}

    /// The chart's accounts under the prefix, in account order; none for a prefix that is not whole.
    Query<Konto> accounts(const Book& book) const;
    /// The contractor's or employee's code in an account of the group; 0 for a parent account or one that is not a
    /// number.
    int code(const Account& account) const;

private:
    bool by_synthetic() const { return text_.mid(4, 4) == u"0000"; }

    QString text_;
};

} // namespace qal
