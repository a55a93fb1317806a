#pragma once

#include "ledger/figures.h"
#include "platform/files/data_table.h"

#include <array>

namespace qal {

class Book;
struct AccountSelection;

/// The balances or the turnovers of accounts in the twelve months of a calendar year.
struct YearlyStatement {
    enum class Content { balances, turnovers };
    struct Line {
        Account konto;
        QString opis;
        std::array<Sides, 12> months;
    };

    int year = 0;
    Content content = Content::balances;
    std::vector<Line> lines;
};

/// The statement of every selected account, with or without figures.
YearlyStatement yearly_statement(const Book& book, const AccountSelection& selection, int year,
                                 YearlyStatement::Content content, Measure measure);

/// The file copy: `konto`, `filtr`, `opis`, then `p01_wn`, `p01_ma` and so on.
DataTable yearly_copy(const YearlyStatement& statement);

} // namespace qal
