#pragma once

#include "ledger/figures.h"
#include "platform/values/progress.h"
#include "shell/tables/fields.h"

namespace qal {

class Book;

/// The category mask that sets no condition.
inline constexpr const char* no_category_mask = "???????";

/// The debit and credit turnover of one synthetic account, which both turnover reports add up below their lists.
struct SyntheticTotal {
    QString konto; ///< its three characters
    Sides kwota;
};

/// Adds a line's amount to its synthetic account; a side other than "WN" and "MA" adds nothing.
void add_to_synthetic(std::vector<SyntheticTotal>& totals, const Account& account, Side side, Amount amount);

/// "Kategorie: 1-A??????,  2-???????" when either mask sets a condition, else empty.
QString category_caption(const QString& mask_1, const QString& mask_2);

/// Which lines the turnover by category sums.
struct CategoryChoice {
    Month first;
    Month last;
    QString mask_1 = no_category_mask; ///< of `kat_1`
    QString mask_2 = no_category_mask; ///< of `kat_2`
    int leading = 1;                   ///< the category that the sums are kept under: 1 or 2
    bool skip_empty = true;            ///< leaves out the lines without a leading category
};

#define CATEGORY_TURNOVER_FIELDS(FIELD) \
    FIELD(rok, N<4>)                    \
    FIELD(miesiac, N<2>)                \
    FIELD(konto, C<15, Account>)        \
    FIELD(opis, C<60>)                  \
    FIELD(kwota_wn, N<17, 2>)           \
    FIELD(kwota_ma, N<17, 2>)           \
    FIELD(kategor, C<7>) /* the leading category */
/// The turnover of one account in one month under one category, as the copy holds it.
QAL_ROW(CategoryTurnoverRow, CATEGORY_TURNOVER_FIELDS);

/// The turnover by month, category and account.
struct CategoryTurnover {
    std::vector<CategoryTurnoverRow> rows; ///< by year, month, category and account
    std::vector<SyntheticTotal> synthetic; ///< by account
};

/// Sums the chosen lines of the journal in one pass.
CategoryTurnover category_turnover(const Book& book, const CategoryChoice& choice);

} // namespace qal
