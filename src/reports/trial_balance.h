#pragma once

#include "ledger/figures.h"

#include <array>

namespace qal {

class Book;
struct AccountSelection;

/// The four pairs of figures that a trial balance shows.
struct TrialFigures {
    Sides opening;
    Sides to_date; ///< turnover from the start of the year through the month
    Sides month;   ///< turnover of the month
    Sides balance;

    bool is_zero() const { return *this == TrialFigures(); }
    TrialFigures& operator+=(const TrialFigures& other);
    bool operator==(const TrialFigures&) const = default;
};

#define TRIAL_ROW_FIELDS(FIELD)                   \
    FIELD(konto, C<15, Account>)                  \
    FIELD(filtr, C<1>)                            \
    FIELD(opis, C<60>)                            \
    FIELD(konto_bis, C<15>)                       \
    FIELD(opis_bis, C<60>)                        \
    FIELD(bo_wn, N<16, 2>) /* opening balance */  \
    FIELD(bo_ma, N<16, 2>)                        \
    FIELD(or_wn, N<16, 2>) /* turnover to date */ \
    FIELD(or_ma, N<16, 2>)                        \
    FIELD(om_wn, N<16, 2>) /* month's turnover */ \
    FIELD(om_ma, N<16, 2>)                        \
    FIELD(sa_wn, N<16, 2>) /* balance */          \
    FIELD(sa_ma, N<16, 2>)                        \
    FIELD(alt_konto, C<20>)                       \
    FIELD(alt_strona, C<2, Side>)
/// An account in the file copy of the trial balance.
QAL_ROW(TrialCopyRow, TRIAL_ROW_FIELDS);

/// The month, the measure, and which of the selected accounts to leave unlisted.
struct TrialChoice {
    Month month;
    Measure measure = Measure::money;
    bool only_with_figures = false;
    bool only_with_balance = false;
    bool only_with_bis = false;
};

/// The trial balance of one month.
struct TrialBalance {
    struct Line {
        Konto account;
        TrialFigures figures;
    };
    /// The sums of the synthetic accounts that begin with one digit.
    struct Group {
        TrialFigures total;
        TrialFigures unlisted; ///< the part of the total that comes from accounts left out of `lines`
        bool shown = false;    ///< `dr_0` to `dr_9`: some account of the group has a figure
    };

    std::vector<Line> lines;
    std::array<Group, 10> groups;
};

/// The group, 0 to 9, in whose totals an account counts; none for an analytic one or one that begins with a letter.
std::optional<int> counting_group(const Account& account);

/// The figures of the selected accounts, from the chart and the closed months.
TrialBalance trial_balance(const Book& book, const AccountSelection& selection, const TrialChoice& choice);

/// The lines that have no listed sub-account, so that a column of the copy adds up without counting anything twice.
std::vector<TrialCopyRow> lowest_level_copy(const TrialBalance& balance);

/// "OBR_03_2025"
QString trial_copy_name(Month month);

} // namespace qal
