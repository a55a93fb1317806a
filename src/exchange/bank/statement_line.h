#pragma once

#include "platform/values/date.h"
#include "platform/values/decimal.h"
#include "shell/account.h"

namespace qal {

/// The columns of a posting list that only the review shows.
struct ListColumns {
    QString rejestr;
    QString dummy; ///< shown without a caption
    QString arkusz;
    int lp = 0;
    QString nrwl; ///< shown as "Num."
};

/// A line of `ROB`: what a bank file says of one payment, with the posting that it proposes, which the user may
/// correct before the posting files are made.
struct StatementLine {
    qint64 line = 0; ///< where it lies in the file, from 1

    QString linia1; ///< MT940: the transaction after ":61:"; a list: its tenth column
    QString linia2; ///< MT940: the supplementary text; a list: its eleventh column
    QString linia3; ///< MT940: the description after ":86:"; a list: the comment
    ListColumns list;

    QString bank;  ///< the statement account; "X" on a list; a line without one is not written
    QString numer; ///< the statement number, which becomes the document number
    Date data;     ///< the statement date, which names the posting file
    QString symbol;
    Amount kwota; ///< never negative on a statement; a list keeps its sign
    Account konto_b;
    Side str_b = Side::wn;
    Account konto;
    Side str_k = Side::ma;
    QString opis_1;
    QString opis_2;
    QString opis_3; ///< the transaction text once more

    QString symbol_k; ///< the document that the payment settles
    QString dokument_k;
    Date z_dnia_k;

    Amount saldo_p;  ///< the statement's opening balance, negative for a debit one
    Amount saldo_k;  ///< its closing balance; 0 when the file ended before one
    Amount obr_wn;   ///< the statement's inflows up to this line
    Amount obr_ma;   ///< and its outflows
    int pozycja = 0; ///< the statement's place among those not skipped, from 1

    /// What the review shows below the balance: opening balance + inflows - outflows - closing balance. It is 0 on
    /// the last line of a whole statement.
    Amount difference() const { return saldo_p + obr_wn - obr_ma - saldo_k; }
};

} // namespace qal
