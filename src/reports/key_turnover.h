#pragma once

#include "platform/files/data_table.h"
#include "platform/values/result.h"
#include "reports/category_turnover.h"
#include "reports/journal_walk.h"
#include "shell/account_mask.h"

#include <array>

namespace qal {

/// The side that sets no condition.
inline constexpr const char* any_side = "??";
/// The type field that sets no condition.
inline constexpr const char* no_types = "???????????????";

/// An account mask with its side, either of which may be left unset.
struct MaskedSide {
    /// The side that a typed text chooses; none for `any_side`.
    static std::optional<Side> typed_side(const QString& text)
    {
        return text == any_side ? std::nullopt : std::optional<Side>(text);
    }

    QString mask = no_mask;
    std::optional<Side> side; ///< any when none

    bool is_set() const { return mask != no_mask; }
    /// The side as typed, `any_side` when none.
    QString side_text() const { return side ? side->text() : QString(any_side); }
    /// The line's account fits the mask, and its side the side unless that is `any_side`.
    bool fits(const Account& account, Side line_side) const;
};

/// Which lines the turnover by key takes, and how it sums them.
struct KeyChoice {
    MaskedSide account;    ///< `pole_konto`, `pole_strona`
    MaskedSide or_account; ///< `pole_lub_konto`, `pole_lub_strona`; alone when the first is unset
    std::array<QString, 3> counter = {no_mask, no_mask,
                                      no_mask}; ///< masks of the counter-accounts; unset ones are `no_mask`
    MaskedSide skip;                            ///< `pole_pomin`, `strona_pomin`
    MaskedSide skip_too;                        ///< `pole_pomin2`, `strona_pomin2`
    Month first;
    Month last;
    QString symbol = DocumentFilter::any_symbol;
    QString description; ///< found in either description, in any letter case
    Amount lowest;
    Amount highest;
    Date posted_from, posted_until; ///< both included
    Date dated_from, dated_until;   ///< of the document; an empty date lies before every other
    QString category_1 = no_category_mask;
    QString category_2 = no_category_mask;
    QString group;             ///< a report group's code
    QString types = no_types;  ///< the accepted account type letters, "?" for none
    bool by_type = false;      ///< sums by type letter, then account
    bool split_months = false; ///< lines by month, then account

    /// The choice that the block shows until the user changes it, over a fiscal year ending on `today`.
    static KeyChoice usual(Month first, Month last, Date today);
    /// `tp_flt`: the letters of the type field other than "?".
    QString accepted_types() const;
    /// `typ_kn`: which accounts were taken, in words.
    QString accounts_caption() const;
};

#define KEY_LINE_FIELDS(FIELD)                                           \
    LINE_KEY_FIELDS(FIELD)                                               \
    FIELD(data, D)                                                       \
    SOURCE_DOCUMENT_FIELDS(FIELD)                                        \
    FIELD(opis_1, C<50>)                                                 \
    FIELD(opis_2, C<50>)                                                 \
    FIELD(konto, C<15, Account>)                                         \
    FIELD(opis, C<60>) /* the account's name */                          \
    FIELD(kwota, N<16, 2>)                                               \
    FIELD(strona, C<2, Side>)                                            \
    FIELD(ilosc, N<17, 3>)                                               \
    FIELD(waluta, C<3>)                                                  \
    FIELD(kat_1, C<7>)                                                   \
    FIELD(kat_2, C<7>)                                                   \
    FIELD(wskaznik, C<3>)                                                \
    FIELD(konto_2, C<50>) /* the counter-accounts found */               \
    SETTLEMENT_KEY_FIELDS(FIELD)                                         \
    FIELD(data_plat, D)                                                  \
    FIELD(data_rej, D)                                                   \
    FIELD(uzytkownik, C<4>)                                              \
    FIELD(komentarz, C<250>) /* the account's name and its contractor */ \
    FIELD(rodzaj_2, C<1>)    /* the account's type letter */
/// A selected line, as the list and its copy hold it.
QAL_ROW(KeyLine, KEY_LINE_FIELDS);

/// The sums of one account, or of one type letter and account.
struct KeySums {
    Account konto;
    QString opis;                ///< the account's name and its contractor
    QString rodzaj_2;            ///< blank unless summed by type
    Sides kwota;                 ///< over the period
    std::vector<Sides> by_month; ///< from the period's first month on
};

/// What the turnover by key found.
struct KeyTurnover {
    std::vector<KeySums> sums;             ///< by account, or by type letter and account
    std::vector<SyntheticTotal> synthetic; ///< by account
    QString typ_kn;                        ///< which accounts, in words
    QString ops_kat;                       ///< which categories, in words
    QString tp_flt;                        ///< the accepted account types
    QString gr_rap;                        ///< the report group's code
    /// The selected lines, read afresh on each call: by account, or by month and account.
    std::function<void(const std::function<void(const KeyLine&)>&)> lines;
};

/// A period of more months cannot be summed a column pair a month.
inline constexpr int most_summed_months = 124;

/// Selects the lines and sums them in one pass. Refused when sums by month cannot hold the period.
Result<KeyTurnover> key_turnover(const Book& book, const KeyChoice& choice, bool with_sums,
                                 const Progress& progress = {});

/// Every selected line, for the copy.
std::vector<KeyLine> held(const KeyTurnover& turnover);
/// The sums as the copy holds them: a pair of fields for each month, "WN_2025_03" and "MA_2025_03".
DataTable sums_table(const KeyTurnover& turnover, Month first);

} // namespace qal
