#pragma once

#include "platform/store/query.h"
#include "platform/values/progress.h"
#include "shell/tables/journal.h"

namespace qal {

class Book;

/// `z_ord`: the orders in which the journal is shown, numbered like their tags.
enum class JournalOrder { record, entry, date_account, account, due_date, date_entry, document };

/// The journal in one of its orders.
Query<Zapis> journal_in(const Book& book, JournalOrder order, bool with_deleted);

/// Where a seek has ended: on the first line at or after the key, or past the last line.
struct Landing {
    JournalOrder order;
    std::optional<Zapis> line;
    bool exact = false;
};

/// Near seeks in the journal.
struct JournalSeek {
    const Book& book;
    bool with_deleted = false;

    /// The first line of a document by its journal number.
    Landing entry(Month month, int station, int position) const;
    /// The first line of an account on a day.
    Landing account(const Account& account, Month month, Date date) const;
    /// The first line of an account, or of the accounts that begin so.
    Landing account_prefix(const QString& prefix) const;
    /// The first line of a source document.
    Landing document(const QString& number, Date date) const;
    /// `zap_seek`: the first line of a month in an order; by account, that of `account`. The orders that know no months
    /// go by the journal number and end in record order.
    Landing month(JournalOrder order, Month month, const Account& account) const;
};

/// The conditions of a scan of the journal.
struct JournalFilter {
    Month first_month;
    Month last_month;
    QString text; ///< part of either description, in any letter case
    Amount least;
    Amount most;
    Date posted_from;
    Date posted_until;
    Date issued_from;
    Date issued_until;
    QString kat_1 = "???????"; ///< "?" is any character
    QString kat_2 = "???????";
    QString symbol = "??"; ///< "??" is any symbol
};

/// The record numbers of the lines that meet the conditions, in the journal's order.
std::vector<RecordNo> scan_journal(const Book& book, JournalOrder order, bool with_deleted, const JournalFilter& filter,
                                   const Progress& progress = {});

} // namespace qal
