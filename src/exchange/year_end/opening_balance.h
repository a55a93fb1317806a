#pragma once

#include "ledger/figures.h"
#include "platform/values/progress.h"
#include "platform/values/result.h"
#include "settlement/rules.h"
#include "shell/account_mask.h"
#include "shell/book.h"
#include "shell/tables/fields.h"

#include <array>

// The closing balances of a year as a posting file that the next year's book posts as its opening balances:
//
//     const OpeningBalanceOrder order{.specified = true, .receivables = {"201"}};
//     const auto made = make_opening_balance(book, SettlementRules(settings), order, folder, "BIL_OTW", today);
//     if (made)
//         show(made->totals);
//
// Each account without sub-accounts gives its balance in one line; a receivable or payable account may give its open
// items instead, each under its settlement key, so that settling goes on in the new year.

namespace qal {

/// The lines of the file: one document "BO" / "BO.1" of the day of the run.
#define BIL_OTW_FIELDS(FIELD)    \
    FIELD(symbol, C<2>)          \
    FIELD(dokument, C<20>)       \
    FIELD(z_dnia, D)             \
    FIELD(data_plat, D)          \
    SETTLEMENT_KEY_FIELDS(FIELD) \
    FIELD(kwota, N<16, 2>)       \
    FIELD(ilosc, N<16, 3>)       \
    FIELD(cena, N<16, 3>)        \
    FIELD(waluta, C<3>)          \
    FIELD(konto, C<15, Account>) \
    FIELD(rodzaj, C<1>)          \
    FIELD(rodzaj_2, C<1>)        \
    FIELD(strona, C<2, Side>)    \
    FIELD(opis, C<50>)           \
    FIELD(opis_2, C<50>) /* of an open item: its key, to be read by a person */
/// A line of the opening-balance file.
QAL_ROW(OpeningLine, BIL_OTW_FIELDS);

/// What a run takes from the options page.
struct OpeningBalanceOrder {
    /// Two masks of the accounts taken and two of those left out; `no_mask` where unset.
    std::array<QString, 4> masks{no_mask, no_mask, no_mask, no_mask};
    bool specified = false; ///< the accounts of the prefixes below give their open items
    std::array<QString, 6> receivables{"000", "000", "000", "000", "000", "000"}; ///< synthetic accounts; "000" none
    std::array<QString, 6> payables{"000", "000", "000", "000", "000", "000"};
};

/// The lines and the sums of their sides.
struct OpeningBalance {
    std::vector<OpeningLine> lines;
    Sides totals;
};

/// What a written file holds: the sums of its lines' sides.
struct OpeningBalanceFile {
    Sides totals;
};

/// The opening balance of the chart as it stands, read in one transaction; nothing in the book changes. `progress`
/// hears of each step of each account that gives its open items.
OpeningBalance opening_balance(Book& book, const SettlementRules& rules, const OpeningBalanceOrder& order, Date today,
                               const Progress& progress = {});

/// The path of the file: the folder, the stem without its blanks and ".QAL".
QString opening_balance_path(const QString& folder, const QString& stem);

/// What a refusal of `make_opening_balance` names: the file's name.
enum class OpeningBalancePart { file_name };

/// Makes the real folder when it is missing, then writes the file there as the lines come, replacing one of that name
/// only once it is whole. A file without a name and a folder that cannot be made are refused; a file that cannot be
/// written throws, naming it, and leaves the old one.
Result<OpeningBalanceFile> make_opening_balance(Book& book, const SettlementRules& rules,
                                                const OpeningBalanceOrder& order, const QString& folder,
                                                const QString& stem, Date today, const Progress& progress = {});

} // namespace qal
