/*
 * Computes a year's figures month by month for the selected accounts and converts them into a flat
 * table. Both steps rely on positions: a line's index is that of its account in the selection, and
 * the months run from January at 0.
 */
#include "reports/yearly_statement.h"

#include "ledger/periods.h"
#include "reports/account_selection.h"
#include "shell/book.h"
#include "shell/numbers.h"

namespace qal {

YearlyStatement yearly_statement(const Book& book, const AccountSelection& selection, int year,
                                 YearlyStatement::Content content, Measure measure)
{
    // Held to the end, so that the accounts and all twelve months are read within one transaction.
    const Transaction reading = book.read();
    const std::vector<Konto> accounts = select_accounts(book, selection);
    YearlyStatement statement{year, content};
    for (const Konto& account : accounts)
        statement.lines.push_back({account.konto, account.opis});

    // The months form the outer loop because one period serves all accounts: it is worked out 12
    // times, not once for each account and month.
    for (int month = 1; month <= 12; ++month) {
        const Period period = def_salob(book, {year, month}, measure);
        for (size_t index = 0; index < accounts.size(); ++index) {
            const PeriodFigures figures = period_figures(book, period, accounts[index]);
            statement.lines[index].months[month - 1] =
                content == YearlyStatement::Content::balances ? figures.zsa : figures.zom;
        }
    }
    return statement;
}

DataTable yearly_copy(const YearlyStatement& statement)
{
    // Three fields and 12 x 2 amounts make 27; each row below must be filled in the same order.
    DataTable table{{{"konto", FieldType::text, 15}, {"filtr", FieldType::text, 1}, {"opis", FieldType::text, 60}}};
    for (int month = 1; month <= 12; ++month) {
        for (const char* side : {"_wn", "_ma"})
            table.fields.push_back({'p' + strzero(month, 2) + side, FieldType::number, 16, 2});
    }
    for (const YearlyStatement::Line& line : statement.lines) {
        std::vector<Value>& row = table.rows.emplace_back(std::vector<Value>{line.konto.text(), QString(), line.opis});
        for (const Sides& month : line.months)
            row.insert(row.end(), {Number(month.wn), Number(month.ma)});
    }
    return table;
}

} // namespace qal
