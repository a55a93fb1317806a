#pragma once

#include "ledger/periods.h"
#include "platform/values/result.h"

// The formulas of calculation algorithms: expressions (see expression.h) with references between two "@":
//
//     @201-????!SA!WN@   a figure of an account, or of all that fit a pattern
//     @003@              the value of an earlier row
//     @P01@              a parameter
//     @W01@  @O01@       a stored result of this month, and of the same month a year before

namespace qal {

/// The formal check of the formula of a row: its characters, its references and the count of its parentheses.
bool test_form(const QString& formula, int row);

/// Gives the stored result of a month and a code such as "W01"; 0 when there is none.
using StoredResults = std::function<Number(Month month, const QString& code)>;
/// The results kept in a book, which need not be the one whose accounts are read.
StoredResults results_in(const Book& book);

/// What the formulas of one algorithm refer to besides the accounts.
struct Calculation {
    std::vector<Number> rows;       ///< the values of the rows, row 1 first
    std::vector<Number> parameters; ///< `zp01` first
    StoredResults results;
    QString trace_folder;       ///< the real "c:\test"; while it exists each computation is noted there
    std::optional<Month> month; ///< the month last computed for
    /// Where the accounts' figures of a month come from: `other_year_period` when the book is another year's.
    Period (*period_of)(const Book&, Month, Measure) = def_salob;
};

/// The value of a formula for a month. Without a year or a month, as for a row's condition, accounts are read for
/// the month of the previous call, and results for the month as it is given.
Result<double> oblicz(const Book& book, Calculation& calculation, const QString& formula, Month month);

/// What happened to a row of an algorithm.
enum class RowChange { inserted, removed };

/// The formula with its references to this row and later ones moved by one. One that would pass 999 becomes 000,
/// which the formal check refuses.
QString cnv_la(const QString& formula, int row, RowChange change);

} // namespace qal
