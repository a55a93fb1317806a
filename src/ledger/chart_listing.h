#pragma once

#include "ledger/periods.h"

#include <QStringList>

// What the accounts page asks of the book.

namespace qal {

/// The orders in which the chart is shown.
enum class ChartOrder { number, description };

/// The chart in one of its orders.
Query<Konto> chart_in(const Book& book, ChartOrder order, bool with_deleted);

/// An account's figures in the active or the next month, which its own row holds.
PeriodFigures open_month_figures(const Book& book, const Konto& row, bool next_month, Measure measure);

/// "tak" or "nie" by the account's `slownik` flag; without one, "adr" when its contractor card says anything.
QString account_info(const Book& book, const Konto& row);

/// The lowest numeric first analytic segments under a synthetic one, at most `limit` of them.
QStringList first_analytic_segments(const Query<Konto>& by_number, const QString& synthetic, int limit);

/// Where an account's journal lines are.
enum class LinesOn { none, account, sub_accounts };
LinesOn find_lines(const Book& book, const Account& account, bool with_deleted);

/// Whether the CRM has a record of the account.
bool has_crm_records(const Book& book, const Account& account);

/// An account that was found, and the order in which it was.
struct ChartLanding {
    ChartOrder order;
    Konto row;
};

/// The first account whose number begins with the text or else, for "SSS-name", the first of that synthetic segment
/// whose description begins with the name. Fewer than three characters find nothing.
std::optional<ChartLanding> seek_account(const Book& book, const QString& typed, bool with_deleted);

} // namespace qal
