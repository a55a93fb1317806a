#pragma once

#include "ledger/figures.h"
#include "ledger/journal.h"
#include "platform/values/progress.h"
#include "platform/values/result.h"

#include <limits>
#include <map>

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

/// As much of the journal as the figures depend on, gathered in one pass and small whatever the count of lines:
/// each month's lines summed by account, and each document as the sums that its check needs. Within a month the
/// order of the lines changes no figure, as a leaf's balance follows from its difference alone and the changes that
/// it passes to its parents add up to the same however the lines are grouped.
struct JournalDigest {
    /// What the lines of one account and kind in one month add up to.
    struct Sums {
        int account = 0; ///< a place in `accounts`
        bool opening_balance = false;
        Sides money;
        Sides parallel; ///< the quantities, each line's rounded to the grosz as its posting rounds it
        std::pair<JournalKey, RecordNo> first; ///< the first line, document by document

        bool operator==(const Sums&) const = default;
    };
    struct MonthLines {
        std::vector<Sums> sums; ///< in the order of their first lines
        qint64 lines = 0;

        bool operator==(const MonthLines&) const = default;
    };
    /// What the check of one document needs, from a run of its lines in record order. A line whose side is not
    /// known counts where it will be mended to.
    struct Document {
        JournalKey key;
        Sides total;
        RecordNo first = 0;     ///< the first line that counts
        RecordNo last = 0;      ///< the last one
        RecordNo on_parent = 0; ///< the first one on an account with sub-accounts
        int parent = 0;         ///< that account, a place in `accounts`

        bool operator==(const Document&) const = default;
    };
    /// A line whose side is not known, which the check deletes when it is worth nothing and else gives the side on
    /// which it counts.
    struct Sideless {
        JournalKey document;
        RecordNo recno = 0;
        Side strona;
        bool worthless = false;

        bool operator==(const Sideless&) const = default;
    };

    std::vector<Account> accounts;
    std::map<Month, MonthLines> months; ///< those with lines to post
    std::vector<Document> documents;    ///< in record order; a document that was added to later comes more than once
    std::vector<Sideless> sideless;
    qint64 lines = 0;

    bool operator==(const JournalDigest&) const = default;
};

/// Gives the lines that sort first for want of a year or month those of their posting date; deletes those with
/// neither. With `any_month` false only month 0 counts as missing.
void repair_journal_head(Book& book, bool any_month);

/// The columns of the journal's live lines that `read_journal` reads, in record order: rok, miesiac, stanowisko,
/// pozycja, recno, kwota, ilosc, konto, strona and whether the line is an opening balance. A bare pass over them is
/// the yardstick of the rebuild. `first` and `last` bound the record numbers.
Statement journal_digest_rows(const Book& book, RecordNo first = 0,
                              RecordNo last = std::numeric_limits<RecordNo>::max());

/// The highest record number of the journal, of a deleted line too; 0 for an empty one.
RecordNo last_journal_record(const Book& book);

/// The records 1 to `records` in `parts` ranges of nearly one length, in their order. The last may reach beyond.
struct RecordRange {
    RecordNo first = 0;
    RecordNo last = 0;
};
std::vector<RecordRange> record_ranges(RecordNo records, int parts);

/// In how many parts `read_journal` had best read this book's journal: one for a short journal, and else one a core,
/// up to a few.
int journal_parts(const Book& book);

/// Reads the journal's live lines in one pass, or in the `parts` ranges of records side by side, each through a
/// connection of its own. Those see only what is stored, so the parts are for a caller that has written nothing yet
/// in its transaction. Either way the digest is the same.
JournalDigest read_journal(const Book& book, const Progress& progress, int parts = 1);

/// Looks for the first line of an impossible month, line on a parent account or unbalanced document, document by
/// document. The lines whose side is not known that come before it are deleted when they are worth nothing and else
/// given the side on which they count, as the sums already count them.
std::optional<RebuildFault> check_journal(Book& book, const JournalDigest& journal);

} // namespace qal
