#pragma once

#include "platform/values/clock.h"
#include "platform/values/progress.h"
#include "settlement/key.h"
#include "settlement/rules.h"
#include "shell/book.h"

#include <functional>

// The one engine behind the settlements page, the settlement reports and the interest notes. For one account it
// gathers the journal lines and the additional entries into a list of charges and a list of payments, pairs them by
// settlement key and, where a key's charges and payments are equal to the grosz, stamps its lines as settled:
//
//     const SettlementRules rules(settings.settlements);
//     AccountSettlement lists = analyse_account(book, Stamp::of(user, clock), rules, {.as_of = today}, account);
//     for (const SettlementItem& charge : lists.charges)
//         if (charge.open)
//             show(charge.line.dokument_k, *charge.open);
//
// The lists belong to whoever asked; connecting, moving and re-keying (settlement/operations.h) change them and the
// book together.

namespace qal {

struct User;

/// Which of the paired keys stay in the lists.
enum class Hide {
    settled,   ///< the everyday view: what is still open
    unsettled, ///< the keys whose charges are paid in full, and the keys of payments alone
    nothing,   ///< every line, paired or not
};

/// What an analysis takes and what it does with the keys that balance.
struct PairingOptions {
    SettlementKind kind = SettlementKind::receivables;
    Date as_of;       ///< journal lines posted later are left out; additional entries always count; empty: no limit
    QString currency; ///< only lines of this currency, a blank one being "PLN"; empty: every line in złoty
    bool book_amounts = false;        ///< a foreign currency's lines keep their amounts in złoty
    bool blank_key_as_hashes = false; ///< a line without a key symbol stands under "##" / "##" in the lists only
    Hide hide = Hide::settled;
    bool stamp = true; ///< with `Hide::settled`, the lines of a balanced key get "R", the time and the user
    /// The rows that stay in the lists are loaded whole. Without it they hold the fields that the lists show and that
    /// pairing reads: key, document, dates, amounts, currency, side, descriptions, identity and marks.
    bool whole_rows = false;
    /// A further choice of journal lines, for the reports' filters; empty takes all. It sees the fields that the lists
    /// hold without `whole_rows`.
    std::function<bool(const Zapis&)> takes_line;

    /// Whether the pairing writes settled marks, and so needs the book's write lock.
    bool stamps() const { return stamp && hide == Hide::settled; }
};

/// Who and when, for the marks of a settlement change.
struct Stamp {
    DateTime time;
    int prac_upd = 0;

    static Stamp of(const User& user, const Clock& clock);
};

/// Where a gathered line comes from.
enum class Source { journal, additional };

/// A row of the charges or the payments list.
struct SettlementItem {
    /// A copy of the source line with `recno` its record number there; `kwota` is the currency amount where a
    /// foreign currency is analysed, and a line standing off its natural list has `kwota` negated and `strona` turned.
    Zapis line;
    Source source = Source::journal;
    List list = List::charges;
    SettlementKey key;          ///< as the list orders it
    std::optional<Amount> open; ///< on the first charge of a key that does not balance: its charges less its payments
    bool balanced = false;      ///< the key's charges equal its payments
    bool has_charge = false;    ///< the key has a charge; a payment without one never settles
    qint64 sequence = 0;        ///< the order of arrival, which orders the rows of one key
    bool complete = false;      ///< `line` holds all of the source's fields, not only those that the lists show
    bool turned = false;        ///< it stands off its natural list, so `kwota` is negated and `strona` turned

    /// "ZAP" or "DOD", as the lists show the source.
    QString wskaznik() const { return source == Source::journal ? "ZAP" : "DOD"; }
    /// The table that holds the source line.
    const Table<Zapis>& table() const;
    /// The source may be moved to the other list: it belongs to a month.
    bool is_movable() const { return line.rok != 0 && line.miesiac != 0; }
};

/// One account's charges and payments as the last pairing left them: only the rows that are shown, in key order.
struct AccountSettlement {
    Account konto;
    PairingOptions options;
    bool with_date = true; ///< the key form of the lists, fixed when they were gathered
    std::vector<SettlementItem> charges;
    std::vector<SettlementItem> payments;
    std::vector<QString> currencies; ///< the foreign currencies of the account's journal lines, as first met
    qint64 arrivals = 0;             ///< rows gathered or moved in so far

    std::vector<SettlementItem>& list(List which) { return which == List::charges ? charges : payments; }
    const std::vector<SettlementItem>& list(List which) const { return which == List::charges ? charges : payments; }
};

/// The key fields of a source line as a row of the lists holds them in its `line`.
SettlementKey key_as_listed(const PairingOptions& options, const Zapis& source);

/// An account's journal lines (`ZAPISY`) or additional entries (`ZAP_DOD`) with the fields that the lists hold, in the
/// order in which they are gathered.
Query<Zapis> lines_for_lists(const Book& book, const Table<Zapis>& table, const Account& account);

/// Pairs the lists as they stand: each key's charges against its payments. Rows hidden before stay hidden. The settled
/// marks are written in one transaction.
void pair(Book& book, const Stamp& stamp, AccountSettlement& lists);

/// Gathers and pairs, all in one transaction. `progress` hears of the journal lines, the additional entries and the
/// pairing as each begins.
AccountSettlement analyse_account(Book& book, const Stamp& stamp, const SettlementRules& rules,
                                  const PairingOptions& options, const Account& account, const Progress& progress = {});

/// Analyses the accounts one after the other inside one transaction and hands each analysis over as it is done.
/// `progress` hears of each step of each account, with the count of accounts done.
void analyse_accounts(Book& book, const Stamp& stamp, const SettlementRules& rules, const PairingOptions& options,
                      const std::vector<Account>& accounts, const std::function<void(const AccountSettlement&)>& visit,
                      const Progress& progress = {});

/// The sum of the amounts of a list's rows, or of those that `which` picks.
Amount total_of(const std::vector<SettlementItem>& list, const std::function<bool(const SettlementItem&)>& which = {});

} // namespace qal
