#pragma once

#include "ledger/journal.h"
#include "platform/values/progress.h"
#include "platform/values/result.h"

namespace qal {

/// The earliest year that a journal line or a fiscal year can be meant to have.
inline constexpr int earliest_book_year = 1492;
/// The latest such year.
inline constexpr int latest_book_year = 2099;

/// What stops a rebuild.
struct RebuildFault {
    Refusal message;
    RecordNo line = 0; ///< the journal line to show; 0 when no line is to blame
};

/// As much of the journal as the figures depend on, small enough to hold a million lines in memory.
struct JournalDigest {
    struct Line {
        JournalKey document;
        RecordNo recno = 0;
        Amount kwota;
        Quantity ilosc;
        int account = 0; ///< a place in `accounts`
        Side strona;     ///< as stored; the check mends a side that it does not know
        bool opening_balance = false;
    };

    std::vector<Account> accounts;
    std::vector<Line> lines; ///< document by document
};

/// Gives the lines that sort first for want of a year or month those of their posting date; deletes those with
/// neither. With `any_month` false only month 0 counts as missing.
void repair_journal_head(Book& book, bool any_month);

/// Reads the journal's live lines in one pass.
JournalDigest read_journal(const Book& book, const Progress& progress);

/// Looks for the first line of an impossible month, line on a parent account or unbalanced document. On the way a
/// line without a side is deleted when it is worth nothing and else made a credit, in the book and in `journal`.
std::optional<RebuildFault> check_journal(Book& book, JournalDigest& journal);

} // namespace qal
