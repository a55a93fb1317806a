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
    std::optional<Account> previous;
    for (const Konto& row : book.rows(konta).only(&Konto::konto).all()) {
        if (std::exchange(previous, row.konto) == row.konto)
            book.remove(KONTA, row.recno);
    }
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

/// Posts the lines month by month and closes every month but the last two, which stay open as they were in use.
void replay(Book& book, Balances& balances, const JournalDigest& journal, const Progress& progress)
{
    const Month last = journal.lines.back().document.month();
    auto line = journal.lines.begin();
    for (Month month = balances.active_month(); month <= last; month = month.next()) {
        progress(strzero(month.year, 4) + u'-' + strzero(month.month, 2), line - journal.lines.begin(),
                 std::ssize(journal.lines));
        for (; line != journal.lines.end() && line->document.month() == month; ++line) {
            balances.post({journal.accounts[line->account], line->strona, line->kwota, line->ilosc}, month,
                          line->opening_balance);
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
    Transaction transaction = book.write();
    remove_twin_accounts(book);
    repair_journal_head(book, kind == LedgerKind::ordinary);
    if (kind == LedgerKind::central)
        book.pack(ZAPISY);

    JournalDigest journal = read_journal(book, progress);
    const auto fault = check_journal(book, journal);
    if (!fault) {
        Month first{year.first.year, std::max(year.first.month, 1)};
        if (!journal.lines.empty()) {
            first = journal.lines.front().document.month();
            fit_to_journal(year, first.year, kind);
        }
        Balances balances(book, year);
        balances.start_afresh(first);
        if (!journal.lines.empty())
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
