#pragma once

#include "settlement/accounts.h"
#include "settlement/pairing.h"

#include <array>
#include <optional>

// The settlement state and the ageing of open items over many accounts, each account paired afresh by the one engine:
//
//     const StateReport state = state_report(book, stamp, rules, choice, state_accounts(accounts, scope));
//     const std::vector<AgeingRow> invoices = ageing_report(book, stamp, rules, choice, ageing, accounts);
//
// A blocked account (`KONTA.blokada` "T") is printed by the state report but left out of its short copy and of the
// ageing altogether.

namespace qal {

/// The choices of lines that both reports share.
struct ReportChoice {
    SettlementKind kind = SettlementKind::receivables;
    Date as_of;
    Date today;
    bool currency_mode = false;      ///< settlements run per currency
    QString currency = "PLN";        ///< the analysed currency
    bool with_foreign = false;       ///< in złoty: every currency's lines; in a currency: its book amounts
    bool unpaired = false;           ///< nothing is paired, hidden or marked
    std::optional<int> overdue_days; ///< only lines whose due date lies more than so many days before today
    bool skip_instalments = false;   ///< leaves out the lines marked "RAT"
    bool demanded_only = false;      ///< only the keys whose charge a payment demand lists, with their payments
};

/// Which accounts of the page's list the state report takes.
struct StateScope {
    enum class Range { all, group, current };
    Range range = Range::current;
    Account current;
    QString group; ///< "201-????": the synthetic account and the first analytic level
    bool nonzero_only = true;
};

/// A row of the state report: the line as the lists hold it, with `rodzaj` "F" for a charge and "Z" for a payment of
/// a key that has one, `rozlicz` "T" for a paired key and "N" for a journal payment without a charge, `cena` the key's
/// open amount on its first charge, and `rekord`, `wskaznik` its source.
using StateRow = Zapis;

/// The order of the printed state report.
enum class StateOrder { by_key_date, by_due_date };

#define CONTRACTOR_NAME_FIELDS(FIELD) \
    FIELD(nazwa_1, C<50>)             \
    FIELD(nazwa_2, C<50>)             \
    FIELD(nazwa_3, C<50>)             \
    FIELD(nazwa_4, C<50>)             \
    FIELD(nip, C<14>)

#define STATE_COPY_FIELDS(FIELD)                                                                 \
    FIELD(rodzaj, C<1, SettlementRole>) /* the line's forced role */                             \
    SOURCE_DOCUMENT_FIELDS(FIELD)                                                                \
    SETTLEMENT_KEY_FIELDS(FIELD)                                                                 \
    FIELD(termin, D)                                                                             \
    FIELD(kwota_wn, N<16, 2>)                                                                    \
    FIELD(kwota_ma, N<16, 2>)                                                                    \
    FIELD(konto, C<50>)                                                                          \
    FIELD(opis, C<50>)                                                                           \
    CONTRACTOR_NAME_FIELDS(FIELD)                                                                \
    FIELD(opis_1, C<50>)                                                                         \
    FIELD(opis_2, C<50>)                                                                         \
    FIELD(system, C<3>)                                                                          \
    FIELD(zlecenie, C<13>)                                                                       \
    FIELD(status, C<1>)   /* the work order's state on the first day: "-", "N", "Z", "S", "?" */ \
    FIELD(status_2, C<1>) /* and on the second */

/// A row of the state report's short copy.
QAL_ROW(StateCopyRow, STATE_COPY_FIELDS);

/// What the state report found.
struct StateReport {
    std::vector<StateRow> rows;   ///< account by account, charges then payments, in key order
    std::vector<Account> blocked; ///< the blocked accounts among those reported

    /// The rows by account, then the due date when asked, the key's date, symbol and document, and the role.
    std::vector<StateRow> in_order(StateOrder order) const;
};

/// The accounts of the page's list that the state report takes, in account order.
std::vector<Account> state_accounts(const std::vector<SettledAccount>& accounts, const StateScope& scope);

/// Pairs each account afresh, all in one transaction, and gathers what stays open. `progress` hears of each account.
StateReport state_report(Book& book, const Stamp& stamp, const SettlementRules& rules, const ReportChoice& choice,
                         const std::vector<Account>& accounts, const Progress& progress = {});

/// The short copy of the state report, in due-date order, without the blocked accounts.
std::vector<StateCopyRow> state_copy(const Book& book, const StateReport& report);

/// The upper bounds of the first three age ranges, in days; the first begins at 0 and the last ends at 9999.
struct AgeRanges {
    std::array<int, 3> upper{30, 60, 90};

    /// Range 0 to 3 of an age.
    int of(int age) const;
    /// "poniżej 30", "od: 31 do: 60", ..., "powyżej: 90".
    QString heading(int range) const;
};

#define AGE_FIELDS(FIELD)                                                           \
    FIELD(kwota_wn, N<16, 2>)                                                       \
    FIELD(kwota_ma, N<16, 2>)                                                       \
    FIELD(kwota, N<16, 2>) /* the open amount, positive while the charge is owed */ \
    FIELD(dni_1, N<16, 2>)                                                          \
    FIELD(dni_2, N<16, 2>)                                                          \
    FIELD(dni_3, N<16, 2>)                                                          \
    FIELD(dni_4, N<16, 2>)                                                          \
    FIELD(dni_x, N<16, 2>) /* the payments of no charge */

/// What a row of the ageing stands for, as its `rodzaj` keeps it: "F" an open charge, "X" the payments of no charge;
/// an account's sub-total has none.
class AgeingRowKind : public Code<AgeingRowKind, 1> {
public:
    enum Named : unsigned char { open_charge, unassigned_payments };

    using Code::Code;
    constexpr AgeingRowKind(Named kind) : Code(kind == open_charge ? u"F" : u"X") {}

    constexpr bool is_unassigned_payments() const { return *this == unassigned_payments; }
};

/// The account, its contractor and the row's age and descriptions, which end both lists of the ageing.
#define AGEING_ACCOUNT_FIELDS(FIELD)       \
    FIELD(konto, C<50>)                    \
    FIELD(opis, C<50>)                     \
    CONTRACTOR_NAME_FIELDS(FIELD)          \
    FIELD(dni, N<6>) /* the age in days */ \
    FIELD(opis_1, C<50>)                   \
    FIELD(opis_2, C<50>)

#define AGEING_FIELDS(FIELD)           \
    FIELD(rodzaj, C<1, AgeingRowKind>) \
    SOURCE_DOCUMENT_FIELDS(FIELD)      \
    SETTLEMENT_KEY_FIELDS(FIELD)       \
    FIELD(typ, C<1>)                   \
    FIELD(termin, D)                   \
    AGE_FIELDS(FIELD)                  \
    AGEING_ACCOUNT_FIELDS(FIELD)

/// A row of the ageing: an open charge, an account's payments of no charge, or an account's sub-total (no account).
QAL_ROW(AgeingRow, AGEING_FIELDS);

#define FIRM_FIELDS(FIELD) \
    FIELD(rodzaj, C<1>)    \
    FIELD(typ, C<1>)       \
    FIELD(termin, D)       \
    AGE_FIELDS(FIELD)      \
    AGEING_ACCOUNT_FIELDS(FIELD)

/// An account's totals in the ageing's list of firms.
QAL_ROW(FirmRow, FIRM_FIELDS);

/// What the ageing takes beyond the lines' choice.
struct AgeingChoice {
    QString mask; ///< the accounts that fit it
    bool nonzero_only = true;
    AgeRanges ranges;
    Date reference; ///< ages count to this day
    bool with_subtotals = false;
};

/// The ageing's list of invoices, account by account: its open charges in key order, its "X" row and, when asked,
/// its sub-total; only rows that hold an amount.
std::vector<AgeingRow> ageing_report(Book& book, const Stamp& stamp, const SettlementRules& rules,
                                     const ReportChoice& choice, const AgeingChoice& ageing,
                                     const std::vector<SettledAccount>& accounts, const Progress& progress = {});

/// One row for each account of the list of invoices, with its totals; only rows that hold an amount.
std::vector<FirmRow> firm_list(const std::vector<AgeingRow>& rows);

} // namespace qal
