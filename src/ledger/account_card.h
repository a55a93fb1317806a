#pragma once

#include "ledger/figures.h"
#include "platform/store/query.h"
#include "shell/fiscal_year.h"
#include "shell/tables/journal.h"

#include <array>

namespace qal {

class Book;

/// One month of an account card (a row of `PK_TMP`).
struct CardMonth {
    Sides obroty; ///< turnover
    Sides saldo;  ///< closing balance
};

/// An account's figures in one calendar year. Months outside the fiscal year are zero.
struct AccountCard {
    Konto account;
    int year = 0;
    Measure measure = Measure::money;
    Sides opening;
    std::array<CardMonth, 12> months;

    /// The turnover of all months, without the opening balance.
    Sides turnover() const;
};

/// The card of a row of the chart, which is read afresh.
AccountCard account_card(const Book& book, const FiscalYear& fiscal_year, const Konto& account, int year,
                         Measure measure);

/// The calendar year that follows `year` within the fiscal year; after the last one, the first.
int next_card_year(const FiscalYear& fiscal_year, int year);

/// The journal lines of exactly one account. In each of their orders, ties stand as they were posted.
class CardEntries {
public:
    CardEntries(const Book& book, const Account& account, bool with_deleted);

    /// `zp3`: the nearest lines after or before `anchor`, or from that end when it is null, by month and document date.
    /// Only the months that they lie in are sorted, so a busy account opens as fast as any.
    std::vector<Zapis> beside(const Zapis* anchor, int count, bool forwards) const;
    /// `zp1`, `zp2`: the record numbers of all lines, by a text such as the symbol or the document number.
    std::vector<RecordNo> sorted_by(QString Zapis::*text) const;

private:
    Query<Zapis> lines_;
};

} // namespace qal
