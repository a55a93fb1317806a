#pragma once

#include "settlement/pairing.h"

// A balance confirmation states an account's balance as of a day and lists the open items that make it up.

namespace qal {

/// An open item of a balance confirmation, as its list and its specification show it.
struct ConfirmationRow {
    List list = List::charges; ///< "F" or "Z" on the screen
    Amount kwota;
    QString symbol;
    QString dokument;
    Date z_dnia;
    QString symbol_k;
    QString dokument_k;
    Date z_dnia_k;
    QString opis;
    QString opis_2;
};

/// The charges and then the payments of an analysis, each list in its order.
std::vector<ConfirmationRow> confirmation_rows(const AccountSettlement& lists);

/// On whose side the balance stands: ours ("Nasze") when the contractor owes us, theirs ("Wasze") otherwise.
struct ConfirmedBalance {
    Amount ours;
    Amount theirs;
    bool on_our_side = true; ///< also with a zero balance, where it follows the kind
};

/// The charges less the payments, put on the kind's own side (ours for receivables), or on the other one when negative.
ConfirmedBalance confirmed_balance(SettlementKind kind, const std::vector<ConfirmationRow>& rows);

} // namespace qal
