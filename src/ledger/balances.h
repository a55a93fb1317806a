#pragma once

#include "ledger/figures.h"
#include "shell/book.h"
#include "shell/fiscal_year.h"

#include <deque>
#include <map>
#include <set>
#include <unordered_map>

namespace qal {

/// What one journal line does to the figures.
struct Movement {
    Account konto;
    Side strona = Side::wn;
    Amount kwota;
    Quantity ilosc; ///< counts only on an account that keeps a parallel entry
};

/// The running figures of `KONTA` and `CALY_ROK` while they are being changed: the one piece of arithmetic behind
/// posting, the month close and the rebuild. Rows are read when first needed, missing ones are made up, and nothing
/// is written before `save`. It lives inside one writing transaction.
class Balances {
public:
    /// The two months that take lines.
    enum class OpenMonth { active, next };

    /// Goes on from the stored figures and the book's active month.
    Balances(Book& book, const FiscalYear& year);
    Balances(const Balances&) = delete;

    /// Forgets all figures and closed months and makes `first` the active month.
    void start_afresh(Month first);
    Month active_month() const { return active_; }

    /// Posts a line of the given month as what it is: an opening balance, or a turnover of one of the open months.
    void post(const Movement& line, Month month, bool opening_balance);
    /// Adds a line to the turnover and the balances of its account and of the account's parents.
    void update_kn(OpenMonth month, const Movement& line);
    /// Adds a line to the opening balance, and so to every balance since, those of the closed months included.
    void update_bo(const Movement& line);

    /// Stores the active month of every account as closed and makes the next month the active one.
    void close_month();

    /// Writes the rows that changed and the active month. It ends this object's use.
    void save();

private:
    /// A row with its figures in both measures; the row itself keeps the stored ones until `save`.
    template <class Row, class Figures>
    struct Working {
        explicit Working(Row stored);
        Figures& in(Measure measure) { return measure == Measure::money ? money : parallel; }
        void save(Book& book, const Table<Row>& table) const;

        Row row;
        Figures money;
        Figures parallel;
    };
    using WorkingMonth = Working<CalyRok, MonthFigures>;
    struct WorkingAccount : Working<Konto, RunningFigures> {
        using Working::Working;
        std::optional<std::vector<WorkingAccount*>> parents; ///< found when the account first takes a line
    };

    /// After a fresh start the closed months mostly come out as they were stored. Then the stored rows, in record
    /// order, are taken as those that the figures replace, so that only the rows that changed are written again;
    /// else the table is emptied and filled anew.
    bool adopt_stored_months();
    WorkingAccount& adopt(Konto row);
    void load_chart();
    WorkingAccount& account(const Account& number, const char* description_if_missing);
    WorkingAccount& posted_account(const Account& number, const char* description_if_missing);
    WorkingMonth& add_knu(Month month, const Account& number);
    /// Brings a month's stored rows into `months_` in one query, for work that meets every account in it.
    void read_month(Month month);

    template <class Apply>
    static void for_each_measure(const WorkingAccount& account, const Movement& line, Apply apply);
    static void add_turnover(WorkingAccount& leaf, Measure measure, Sides RunningFigures::*turnover, Sides amount);
    static void add_balance(WorkingAccount& leaf, Measure measure, Sides RunningFigures::*balance, Sides amount);

    Book& book_;
    Month january_; ///< where an opening balance starts to count, even when the fiscal year begins later
    Month active_;
    bool afresh_ = false;
    bool whole_chart_loaded_ = false;
    std::deque<WorkingAccount> accounts_;
    std::unordered_map<Account, WorkingAccount*> by_number_;
    std::map<std::pair<Month, Account>, WorkingMonth> months_;
    std::set<Month> months_read_; ///< those whose stored rows are all in `months_`, read at once
};

} // namespace qal
