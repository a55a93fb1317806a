/*
 * Builds the document lines that reverse the balances of a branch of the chart and put them on a
 * target. The accounts at the bottom of the branch are collected first, then each gets its balance
 * from its own row or from a closed period. A target that follows its source gets its lines next
 * to each reversal, while a fixed target gets the totals at the end. Nothing is written to the
 * book.
 */
#include "posting/balance_transfer.h"

#include "ledger/accounts.h"
#include "ledger/periods.h"
#include "platform/values/text.h"

namespace qal {
namespace {

constexpr int range_length = 8;

struct Balance {
    Sides money;
    Sides parallel;
};

bool follows_source(const Account& target)
{
    return target.second_analytic() == u"??????";
}

/// The accounts of a branch that have none beneath them. A parent stands just before its sub-accounts.
std::vector<Konto> leaves_of(const Book& book, const QString& range)
{
    const Account top(range + "-000000");
    std::vector<Konto> leaves = book.rows(konta).key(top).limit(1).all();
    glebiej(book, top).for_each([&](const Konto& row) {
        // A row proves to be a parent when a sub-account comes right after it, and is then
        // dropped. Of 200-0000-000000, 200-0001-000000 and 200-0001-000001 only the last stays.
        // Looking at the last row alone is enough only while the rows come in account order.
        if (!leaves.empty() && leaves.back().konto.is_parent_of(row.konto))
            leaves.pop_back();
        leaves.push_back(row);
    });
    return leaves;
}

Balance current_balance(const Konto& row)
{
    return {figures_of(row, Measure::money).sal_new, figures_of(row, Measure::parallel).sal_new};
}

Balance closed_balance(const Book& book, Month month, const Account& account)
{
    const auto saldo = [&](Measure measure) {
        return fun_old_m(book, {month, measure, PeriodSource::closed}, account).saldo;
    };
    return {saldo(Measure::money), saldo(Measure::parallel)};
}

/// Adds a line that puts one side of a balance on `posted_on`, unless that side holds nothing.
void add_line(std::vector<Dokum>& lines, const Account& account, Side posted_on, const Balance& balance, Side side)
{
    // Both measures must be zero for the line to be left out; a balance held in just one of them
    // still has to be moved.
    if (balance.money[side].is_zero() && balance.parallel[side].is_zero())
        return;
    lines.push_back({.konto = account,
                     .strona = posted_on,
                     .ilosc = Quantity(balance.parallel[side]),
                     .kwota = balance.money[side],
                     .opis = "PRZEKSIĘGOWANIE"});
}

/// `add_data2`: reverses an account's balances, each followed by its counterpart when it has a target of its own.
void add_account(std::vector<Dokum>& lines, const Account& source, const Balance& balance, const Account& target)
{
    for (const Side side : {Side::wn, Side::ma}) {
        // A debit balance of 100 is cleared by 100 on the credit side of the source, and its
        // counterpart below keeps the debit side.
        add_line(lines, source, opposite(side), balance, side);
        if (follows_source(target))
            add_line(lines,
                     Account::from_segments(target.synthetic(), target.first_analytic(), source.second_analytic()),
                     side, balance, side);
    }
}

} // namespace

int current_balances_month(const Book& book, const FiscalYear& year)
{
    const Month active = book.active_month();
    // In a year that ends in December, an active October gives 11, while an active December stays
    // 12.
    return year.contains(active.next()) ? active.next().month : active.month;
}

std::optional<Konto> range_head(const Book& book, const QString& range)
{
    // Padding to the full eight characters keeps a short entry such as "200" from matching every
    // account that begins with it.
    return book.rows(konta).prefix(pad_right(range, range_length)).first();
}

Result<std::vector<Dokum>> transfer_lines(const Book& book, const FiscalYear& year, const BalanceTransfer& transfer)
{
    const Transaction reading = book.read();
    const Account& target = transfer.target;
    if (!range_head(book, transfer.range) || !(follows_source(target) || find_account(book, target)))
        return nic_z_tego("Musisz dokładniej określić konta...");

    const bool current = transfer.month == current_balances_month(book, year);
    const std::optional<Month> month = month_of_year(year, book.active_month(), transfer.month);
    std::vector<Dokum> lines;
    // A month that cannot be placed in the year gives an empty list, not a refusal. This exit also
    // guarantees that `month` holds a value when the loop reads a closed balance.
    if (!current && !month)
        return lines;
    Balance total;
    for (const Konto& row : leaves_of(book, transfer.range)) {
        const Balance balance = current ? current_balance(row) : closed_balance(book, *month, row.konto);
        add_account(lines, row.konto, balance, target);
        total.money += balance.money;
        total.parallel += balance.parallel;
    }
    if (!follows_source(target)) {
        // The two sides are carried over separately and not netted: totals of 300 debit and 100
        // credit give two lines.
        for (const Side side : {Side::ma, Side::wn})
            add_line(lines, target, side, total, side);
    }
    return lines;
}

} // namespace qal
