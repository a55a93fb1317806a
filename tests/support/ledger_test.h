#pragma once

#include "ledger/figures.h"
#include "ledger/journal.h"
#include "shell/account_mask.h"
#include "shell/fiscal_year.h"
#include "support/book_test.h"

namespace qal {

/// An account from its short form: "201-0001"_account.
inline Account operator""_account(const char* text, size_t)
{
    return fill_knt(text);
}

inline std::ostream& operator<<(std::ostream& out, Sides sides)
{
    return out << '(' << sides.wn << ", " << sides.ma << ')';
}

/// A line as a test writes it down.
struct TestLine {
    const char* konto; ///< in its short form
    const char* strona;
    Amount kwota;
    Quantity ilosc = {};
};

/// Writes a document into the journal and leaves the figures alone. Returns the record of its last line.
RecordNo write_document(Book& book, const JournalKey& key, const std::vector<TestLine>& lines,
                        const QString& symbol = "PK");

/// A book of the calendar year 2025 for tests of the figures.
class LedgerTest : public BookTest {
protected:
    /// Adds accounts, given in their short form.
    void add_accounts(std::initializer_list<const char*> accounts, const QString& rodzaj = "X");
    /// The figures of an account that must be in the chart.
    RunningFigures figures(const char* konto, Measure measure = Measure::money) const;
    /// The journal in key order.
    std::vector<Zapis> journal() const { return book.rows(zapisy1).all(); }

    FiscalYear year = FiscalYear::calendar(2025);
};

} // namespace qal
