#include "ledger/rebuild.h"

#include "ledger/balances.h"
#include "ledger/month_close.h"
#include "platform/files/settings.h"
#include "shell/month_file.h"
#include "shell/numbers.h"

namespace qal {

namespace {

void remove_twin_accounts(Book& book)
{
    // Two columns of each account in the chart's order, as bytes: whole rows of thousands of accounts would cost
    // more than the rest of a rebuild's work on them.
    std::vector<RecordNo> twins;
    std::string previous;
    bool first = true;
    for (Statement rows = book.sql("SELECT recno, konto FROM KONTA WHERE NOT deleted ORDER BY konto, recno");
         rows.next();) {
        const std::string_view konto = rows.bytes(1);
        if (!std::exchange(first, false) && konto == previous)
            twins.push_back(rows.whole(0));
        else
            previous = konto;
    }
    for (const RecordNo recno : twins)
        book.remove(KONTA, recno);
}

void fit_to_journal(FiscalYear& year, int first_year, LedgerKind kind)
{
    if (kind == LedgerKind::central) {
        year.first = {first_year, 1};
        year.last = {first_year, 12};
    } else {
        year.first = {std::min(year.first.year, first_year), year.first.month == 0 ? 1 : year.first.month};
        year.last = {std::max(year.last.year, first_year), year.last.month == 0 ? 12 : year.last.month};
    }
}

/// Posts the sums of each month and closes every month but the last two, which stay open as they were in use.
void replay(Book& book, Balances& balances, const JournalDigest& journal, const Progress& progress)
{
    const Month last = journal.months.rbegin()->first;
    qint64 posted = 0;
    for (Month month = balances.active_month(); month <= last; month = month.next()) {
        progress(strzero(month.year, 4) + u'-' + strzero(month.month, 2), posted, journal.lines);
        if (const auto lines = journal.months.find(month); lines != journal.months.end()) {
            for (const JournalDigest::Sums& sums : lines->second.sums) {
                const Account& konto = journal.accounts[size_t(sums.account)];
                const auto post = [&](Side side) {
                    balances.post({konto, side, sums.money[side], Quantity(sums.parallel[side])}, month,
                                  sums.opening_balance);
                };
                // The debit even when it is nothing, so that an account of lines worth nothing still comes in.
                post(Side::wn);
                if (!sums.money.ma.is_zero() || !sums.parallel.ma.is_zero())
                    post(Side::ma);
            }
            posted += lines->second.lines;
        }
        if (month < last.previous()) {
            balances.close_month();
            number_register_entries(book, month);
        }
    }
}

} // namespace

std::optional<RebuildFault> rebuild_ledger(Book& book, FiscalYear& year, const Progress& progress)
{
    if (const auto bounds = check_year_bounds(year, latest_book_year); !bounds)
        return RebuildFault{bounds.refusal()};
    const auto alone = book.take_alone();
    if (!alone) {
        return RebuildFault{
            {"Nie udało się odtworzyć księgi - powtórz operację, gdy nikt inny nie będzie używał QAL...", "Hm..."}};
    }

    FiscalYear fitted = year;
    if (auto fault = recompute_figures(book, fitted, LedgerKind::ordinary, progress))
        return fault;
    year = fitted;
    save_period(book, year);
    return std::nullopt;
}

Result<> check_year_bounds(const FiscalYear& year, int latest_year)
{
    if (year.first.year >= earliest_book_year && year.last.year <= latest_year)
        return {};
    return Refusal{"Popraw a potem wróć do odtwarzania księgi...",
                   "BŁĘDNY ROK BILNASOWY (od: " + strzero(year.first.year, 4) + " do: " + strzero(year.last.year, 4) +
                       u')'};
}

std::optional<RebuildFault> recompute_figures(Book& book, FiscalYear& year, LedgerKind kind, const Progress& progress)
{
    const bool outermost = !book.writing();
    Transaction transaction = book.write();
    const qint64 stored = book.rows_changed();
    remove_twin_accounts(book);
    repair_journal_head(book, kind == LedgerKind::ordinary);
    if (kind == LedgerKind::central)
        book.pack(ZAPISY);

    // Connections beside this one see only what is stored: the long journal is read in parts side by side only while
    // nothing has been written in this transaction, which is nearly always so.
    const bool as_stored = outermost && book.rows_changed() == stored;
    JournalDigest journal = read_journal(book, progress, as_stored ? journal_parts(book) : 1);
    const auto fault = check_journal(book, journal);
    if (!fault) {
        Month first{year.first.year, std::max(year.first.month, 1)};
        if (!journal.months.empty()) {
            first = journal.months.begin()->first;
            fit_to_journal(year, first.year, kind);
        }
        Balances balances(book, year);
        balances.start_afresh(first);
        if (!journal.months.empty())
            replay(book, balances, journal, progress);
        balances.save();
    }
    // The repairs made on the way to a fault are kept, so that the next attempt starts from them.
    transaction.commit();
    return fault;
}

void save_period(const Book& book, const FiscalYear& year)
{
    save_settings(book.folder(), year);
    mend_month_file(book);
}

} // namespace qal
