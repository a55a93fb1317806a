#pragma once

#include "ledger/figures.h"
#include "platform/values/result.h"
#include "reports/journal_walk.h"

namespace qal {

class Book;

/// Which entries of an account are to be listed.
struct EntriesChoice {
    static constexpr const char* any_side = "??"; ///< as typed
    static constexpr int any_station = 99;

    /// The side that a typed text chooses; none for `any_side`.
    static std::optional<Side> typed_side(const QString& text)
    {
        return text == any_side ? std::nullopt : std::optional<Side>(text);
    }

    Account account; ///< stands for its sub-accounts too
    Month first;
    Month last;
    std::optional<Side> side; ///< any when none
    int station = any_station;
    bool without_opening_balance = false; ///< heeded only across the years, where each repeats the year before
};

/// The entries of an account over a period, by posting date.
struct AccountEntries {
    QString name;     ///< the account's, from the open book's chart
    LineWalk lines;   ///< a busy account has a good part of the journal, so they are read as they are printed
    LineWalk printed; ///< the same with only the fields that `printed_fields` loads, for the printout
    Sides total;      ///< of `lines`
    Sides earlier;    ///< `sum_WN`, `sum_MA`: the chosen lines before the period; zero across the years
};

/// The entries in the open book; refused when there are none.
Result<AccountEntries> account_entries(const Book& book, const EntriesChoice& choice, const Progress& progress = {});

/// The entries in every year book of the working root; refused when there are none.
/// A year whose book cannot be read is left out and added to `unreadable_years`.
Result<AccountEntries> account_entries_of_all_years(const Book& open_book, const QString& root,
                                                    const EntriesChoice& choice, QStringList& unreadable_years,
                                                    const Progress& progress = {});

/// One day of the cash report.
struct CashDay {
    Date day;
    Amount stan_pocz;         ///< the balance before the day
    std::vector<Zapis> lines; ///< without the opening balance
    Sides obr;                ///< the day's receipts and payments

    /// `stan_akt`: the balance after the day.
    Amount stan_akt() const { return stan_pocz + obr.difference(); }
};

/// The cash report of one account and month.
struct CashReport {
    QString name;             ///< the account's
    std::vector<Zapis> lines; ///< all of the month
    std::vector<CashDay> days;
};

/// The report of the choice's very account; refused unless the period is one month with entries.
Result<CashReport> cash_report(const Book& book, const EntriesChoice& choice);

} // namespace qal
