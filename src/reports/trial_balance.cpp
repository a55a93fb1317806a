/*
 * Works out a month's trial balance and turns it into rows for the file copy. trial_balance reads
 * each selected account's figures, keeps those that pass the choice's switches as lines, and adds
 * first-level accounts to the totals of their leading digit, listed or not. lowest_level_copy
 * works from the finished lines alone, so an unlisted account never reaches the copy.
 */
#include "reports/trial_balance.h"

#include "ledger/periods.h"
#include "reports/account_selection.h"
#include "shell/book.h"
#include "shell/numbers.h"

namespace qal {
namespace {

bool is_listed(const TrialBalance::Line& line, const TrialChoice& choice)
{
    // An account must pass each switch that is on; a switch that is off lets it through.
    return !(choice.only_with_balance && line.figures.balance == Sides()) &&
           !(choice.only_with_figures && line.figures.is_zero()) &&
           !(choice.only_with_bis && line.account.konto_bis.isEmpty());
}

TrialCopyRow copy_row(const TrialBalance::Line& line)
{
    TrialCopyRow row = copy_by_name<TrialCopyRow>(line.account);
    const TrialFigures& figures = line.figures;
    std::tie(row.bo_wn, row.bo_ma) = std::tie(figures.opening.wn, figures.opening.ma);
    std::tie(row.or_wn, row.or_ma) = std::tie(figures.to_date.wn, figures.to_date.ma);
    std::tie(row.om_wn, row.om_ma) = std::tie(figures.month.wn, figures.month.ma);
    std::tie(row.sa_wn, row.sa_ma) = std::tie(figures.balance.wn, figures.balance.ma);
    return row;
}

} // namespace

TrialFigures& TrialFigures::operator+=(const TrialFigures& other)
{
    opening += other.opening;
    to_date += other.to_date;
    month += other.month;
    balance += other.balance;
    return *this;
}

std::optional<int> counting_group(const Account& account)
{
    // digitValue() gives -1 for a character that is no digit, and an empty account takes the same
    // value without calling front(). A first-level account 201 gives 2.
    const int digit = account.is_empty() ? -1 : account.text().front().digitValue();
    return account.level() == 1 && digit >= 0 ? std::optional(digit) : std::nullopt;
}

TrialBalance trial_balance(const Book& book, const AccountSelection& selection, const TrialChoice& choice)
{
    const Transaction reading = book.read();
    const Period period = def_salob(book, choice.month, choice.measure);
    TrialBalance result;
    for (const Konto& account : select_accounts(book, selection)) {
        const PeriodFigures figures = period_figures(book, period, account);
        const TrialBalance::Line line{account, {figures.zbo, figures.zor, figures.zom, figures.zsa}};
        const bool listed = is_listed(line, choice);
        if (listed)
            result.lines.push_back(line);
        if (const auto digit = counting_group(account.konto)) {
            TrialBalance::Group& group = result.groups[*digit];
            group.total += line.figures;
            // Once set, the flag stays set, even if a later account brings the group's sums back
            // to zero.
            group.shown |= !group.total.is_zero();
            if (!listed)
                group.unlisted += line.figures;
        }
    }
    return result;
}

std::vector<TrialCopyRow> lowest_level_copy(const TrialBalance& balance)
{
    std::vector<TrialCopyRow> rows;
    for (auto line = balance.lines.begin(); line != balance.lines.end(); ++line) {
        // Looks one line ahead only, so sub-accounts must directly follow their parent. Of 201,
        // 201-1, 201-2 and 202, only 201 is dropped; with both its sub-accounts unlisted it would
        // be kept.
        const auto next = std::next(line);
        if (next == balance.lines.end() || !line->account.konto.is_parent_of(next->account.konto))
            rows.push_back(copy_row(*line));
    }
    return rows;
}

QString trial_copy_name(Month month)
{
    return "OBR_" + strzero(month.month, 2) + '_' + strzero(month.year, 4);
}

} // namespace qal
